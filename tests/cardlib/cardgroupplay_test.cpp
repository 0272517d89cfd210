// A card group playing onto a real card table: the handshake with the
// table, the flight and the landing place, the play delay under the busy
// state, automatic play, and the silent abort for groups a person plays.
#include "cardgrouptesting.h"

#include "cardlib/lubusy.h"
#include "cardlib/lusprite.h"
#include "cardlib/luwait.h"
#include "platform/abort.h"
#include "platform/random.h"

#include <QElapsedTimer>
#include <QTimer>

using namespace group_testing;

namespace {

class CardGroupPlayTest : public GroupTest {
protected:
    CardGroupPlayTest()
    {
        // Places the table at (400, 300); the flight test's landing point of 400,325 is measured
        // from this corner.
        Table = MakeTable(400, 300);
        Table->ClearTable(false);
        Table->GameOptions().SetTakeDelay(0);
        // Logs the card's ID and its empty flag. Every accepted play logs "empty 1", so the card
        // is already empty when the table is asked. Accept is ANDed with the fixture's Refuse
        // flag, so a refusal made earlier in the chain is never turned back into an acceptance.
        Table->BeforeAddCard = [this](TLuCardTable*, TLuSingleCard* Card, bool, bool& Accept) {
            Log << QStringLiteral("Table takes %1 empty %2").arg(Card->ID()).arg(Card->Empty());
            Accept = Accept && !Refuse;
        };
        // Logs only cards the table actually laid: a refused card never reaches this handler, as
        // the refusal test's log shows.
        Table->AfterAddCard = [this](TLuCardTable*, int Count, int TopPos, TLuSingleCard*, int TopID, int, bool Owned) {
            Log << QStringLiteral("Table laid %1 at %2 count %3 owned %4").arg(TopID).arg(TopPos).arg(Count).arg(Owned);
        };
    }

    // Builds a group at (100, 50) tied to the fixture's table, with card events and AfterPlay
    // logged. Every play therefore writes its steps to one shared Log, in the order the calls
    // happen.
    TLuCardGroup* MakePlayer(std::initializer_list<int> IDs)
    {
        TLuCardGroup* Group = MakeGroup(IDs);
        // Moves the group but keeps its size. The flight test's starting point comes from this:
        // the second card is 76 pixels right, so 100 + 76 + 1 = 177 and 50 + 1 = 51.
        Group->SetBounds(100, 50, Group->Width(), Group->Height());
        Group->SetTable(Table);
        RecordCardEvents(*Group, Log);
        Group->AfterPlay = [this](TLuCardGroup*, int Position, TLuTablePos Pos) {
            Log << QStringLiteral("AfterPlay %1 pos %2").arg(Position).arg(int(Pos));
        };
        return Group;
    }

    TLuCardTable* Table = nullptr;
    QStringList Log;
    // When true, BeforeAddCard turns down every card, so the test can see a refused card come back
    // to its group.
    bool Refuse = false;
};

// The expected log fixes the order of a play: the group empties its card and fires AfterPlay
// before the table is asked to take it. tpTop lands at table position 2.
TEST_F(CardGroupPlayTest, PlayingAHandSlotOntoTheTopPosition)
{
    TLuCardGroup* Slot = MakePlayer({33});
    TLuSingleCard* Card = Slot->CardAt(0);
    Slot->PlayCard(0, false, tpTop);

    EXPECT_EQ(Log, (QStringList{"Empty(0)", QStringLiteral("AfterPlay 0 pos %1").arg(int(tpTop)),
                                "Table takes 33 empty 1", "Table laid 33 at 2 count 1 owned 1"}));
    EXPECT_EQ(Table->TopCardPos(), 2);
    EXPECT_EQ(Table->CardTop()->ID(), 33);
    EXPECT_FALSE(Table->CardTop()->ShowBack());
    // The card stays where it was, empty, with its ID.
    EXPECT_EQ(Slot->NonEmptyCount(), 0);
    EXPECT_EQ(Slot->CardAt(0), Card);
    EXPECT_TRUE(Card->Empty());
    EXPECT_EQ(Card->ID(), 33);
    // The card's area in the group's buffer is painted with background only, so the played card no
    // longer shows in the hand.
    EXPECT_TRUE(AllBackground(Slot->Buffer(), {0, 0, CardWidth, CardHeight}));
    // Zero means every busy bracket opened during the play has been closed again.
    EXPECT_EQ(BusyCount(), 0u);
}

TEST_F(CardGroupPlayTest, SpriteFliesFromTheCardToTheLandingPlaceBeforeAfterPlay)
{
    TLuSprite Sprite(&Form);
    // With increments far larger than the distance, the log expects exactly one AfterMove line for
    // the whole flight.
    Sprite.SetIncrementX(1000);
    Sprite.SetIncrementY(1000);
    Sprite.AfterMove = [this](TLuSprite* Flight) {
        Log << QStringLiteral("Flight %1,%2 to %3,%4")
                   .arg(Flight->HomeX())
                   .arg(Flight->HomeY())
                   .arg(Flight->X())
                   .arg(Flight->Y());
    };
    TLuCardGroup* Hand = MakePlayer({2, 3, 4}); // at (100, 50), cards 76 apart
    Hand->SetSprite(&Sprite);
    Hand->PlayCard(1, true, tpLeft);
    // From the card's corner plus one to the table (400, 300) plus the left place (0, 25).
    EXPECT_EQ(Log, (QStringList{"Empty(1)", "Flight 177,51 to 400,325",
                                QStringLiteral("AfterPlay 1 pos %1").arg(int(tpLeft)), "Table takes 3 empty 1",
                                "Table laid 3 at 1 count 1 owned 1"}));
    // A face-down play flies the card's back picture, not its face.
    EXPECT_TRUE(Sprite.Bitmap() == Hand->CardAt(1)->BackImage()->Picture) << "face down shows the back";
    EXPECT_FALSE(Sprite.Visible());
}

TEST_F(CardGroupPlayTest, TablePositionsAndFaceDown)
{
    // Each row pairs a table position with the index it lands at (bottom 0, left 1, top 2, right
    // 3) and alternates face up and face down.
    struct Row {
        TLuTablePos Pos;
        bool FaceDown;
        int Lands;
    } const Rows[] = {{tpBottom, false, 0}, {tpLeft, true, 1}, {tpTop, false, 2}, {tpRight, true, 3}};
    for (const Row& R : Rows) {
        SCOPED_TRACE(int(R.Pos));
        TLuCardGroup* Slot = MakePlayer({7});
        Slot->PlayCard(0, R.FaceDown, R.Pos);
        // ASSERT stops the row before PositionCard is read at an index the card did not land at.
        ASSERT_EQ(Table->TopCardPos(), R.Lands);
        EXPECT_EQ(Table->PositionCard(R.Lands)->ShowBack(), R.FaceDown);
    }
    // tpAuto keeps the landing position the table has, and AfterPlay hears tpAuto.
    Table->SetLandingPosition(1);
    Log.clear();
    TLuCardGroup* Slot = MakePlayer({9});
    // Cleared again after MakePlayer, so only lines written by the play itself are searched.
    Log.clear();
    Slot->PlayCard(0, false, tpAuto);
    EXPECT_EQ(Table->TopCardPos(), 1);
    EXPECT_TRUE(Log.contains(QStringLiteral("AfterPlay 0 pos %1").arg(int(tpAuto))));
}

// A refused card goes back to the slot: the second "Empty(0)" is the card becoming non-empty
// again. There is no "laid" line and the table's count stays at 0.
TEST_F(CardGroupPlayTest, RefusedCardComesBackToItsPlace)
{
    TLuCardGroup* Slot = MakePlayer({33});
    Refuse = true;
    Slot->PlayCard(0, false, tpTop);
    EXPECT_EQ(Log, (QStringList{"Empty(0)", QStringLiteral("AfterPlay 0 pos %1").arg(int(tpTop)),
                                "Table takes 33 empty 1", "Empty(0)"}));
    EXPECT_FALSE(Slot->CardAt(0)->Empty());
    EXPECT_EQ(Table->PlayedCardsCount(), 0);
}

// Each row breaks one precondition of PlayCard: an empty card, no table, or a position outside
// 0..0 for a one-card group. In every case PlayCard must log nothing and change nothing.
TEST_F(CardGroupPlayTest, NothingToPlayChangesNothing)
{
    struct Row {
        const char* What;
        int Position;
        bool EmptyCard;
        bool WithTable;
    } const Rows[] = {
        {"empty card", 0, true, true},
        {"no table", 0, false, false},
        {"position -1", -1, false, true},
        {"position past the end", 1, false, true},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.What);
        TLuCardGroup* Slot = MakePlayer({33});
        if (R.EmptyCard)
            Slot->CardAt(0)->SetEmpty(true);
        if (!R.WithTable)
            Slot->SetTable(nullptr);
        Log.clear();
        Slot->PlayCard(R.Position, false, tpTop);
        EXPECT_TRUE(Log.isEmpty()) << Log.join(',').toStdString();
        EXPECT_EQ(Slot->CardAt(0)->Empty(), R.EmptyCard);
        EXPECT_EQ(Table->PlayedCardsCount(), 0);
    }
}

// A 500 ms delay for the default controller. The zero-length timer can fire only if the event loop
// runs during the pause, and it records whether the busy state was on at that moment.
TEST_F(CardGroupPlayTest, ComputerWaitsThePlayDelayUnderTheBusyState)
{
    TLuCardGroup* Slot = MakePlayer({33});
    Slot->SetPlayDelay(500);
    bool SeenBusy = false;
    bool TimerRan = false;
    QTimer::singleShot(0, [&] {
        TimerRan = true;
        SeenBusy = Busy();
    });
    QElapsedTimer Clock;
    Clock.start();
    Slot->PlayCard(0, false, tpTop);
    EXPECT_GE(Clock.elapsed(), 500);
    EXPECT_TRUE(TimerRan) << "the event loop runs during the pause";
    EXPECT_TRUE(SeenBusy);
    // After the pause the busy state is off again, and the card has reached the table.
    EXPECT_FALSE(Busy());
    EXPECT_EQ(Table->PlayedCardsCount(), 1);
}

TEST_F(CardGroupPlayTest, OtherControllersPlayWithoutTheDelay)
{
    for (TLuController Controller : {ctHuman, ctNetwork}) {
        TLuCardGroup* Slot = MakePlayer({33});
        Slot->SetController(Controller);
        Slot->SetPlayDelay(500);
        bool TimerRan = false;
        // A local QTimer is stopped when it is destroyed at the end of the iteration, so a timer
        // left over from the first controller cannot fire during the second.
        QTimer Timer;
        Timer.setSingleShot(true);
        QObject::connect(&Timer, &QTimer::timeout, [&] { TimerRan = true; });
        Timer.start(0);
        Slot->PlayCard(0, false, tpTop);
        // The timer was due immediately, so if it did not fire, PlayCard returned without running
        // the event loop, that is, without any pause.
        EXPECT_FALSE(TimerRan) << "no pause, so no event loop";
        EXPECT_TRUE(Slot->CardAt(0)->Empty());
    }
}

// The group is deleted by a timer that fires during its own 50 ms delay. PlayCard must notice
// this, play nothing and release the busy state. The test never touches Slot again after the call.
TEST_F(CardGroupPlayTest, GroupClosedDuringThePlayDelayPlaysNothing)
{
    TLuCardGroup* Slot = MakePlayer({33});
    Slot->SetPlayDelay(50);
    QTimer::singleShot(0, [Slot] { delete Slot; });
    Slot->PlayCard(0, false, tpTop);
    EXPECT_EQ(Table->PlayedCardsCount(), 0);
    EXPECT_FALSE(Busy());
}

TEST_F(CardGroupPlayTest, ComputerTurnPlaysARandomNonEmptyCard)
{
    TLuCardGroup* Group = MakePlayer({2, 3, 4, 5});
    // With card 0 empty, only places 1, 2 and 3 can be chosen.
    Group->CardAt(0)->SetEmpty(true);
    Group->SetTablePlayPos(tpRight);
    // One of the three non-empty places 1..3: from this seed the third.
    const int Expected = 3;
    // The seed is set immediately before PlayTurn, so that the random choice is the first number
    // drawn after it.
    platform::SetRandSeed(22);
    QStringList Before;
    Group->BeforePlay = [&](TLuCardGroup*, int& Position, TLuTablePos& Pos, bool& FaceDown) {
        Before << QStringLiteral("%1 %2 %3").arg(Position).arg(int(Pos)).arg(FaceDown);
    };
    Group->PlayTurn();
    // BeforePlay sees the position already chosen, the group's TablePlayPos (tpRight) and face up
    // (0).
    EXPECT_EQ(Before, QStringList{QStringLiteral("%1 %2 0").arg(Expected).arg(int(tpRight))});
    EXPECT_TRUE(Group->CardAt(Expected)->Empty());
    EXPECT_EQ(Table->TopCardPos(), 3);
    // The card at place 3 has ID 5, and tpRight lands at table position 3.
    EXPECT_EQ(Table->TopCardID(), 5);
}

TEST_F(CardGroupPlayTest, BeforePlayMayChooseTheCardThePlaceAndTheFace)
{
    TLuCardGroup* Group = MakePlayer({2, 3, 4});
    // The handler's reference parameters replace the group's choice of card, landing place and
    // face.
    Group->BeforePlay = [](TLuCardGroup*, int& Position, TLuTablePos& Pos, bool& FaceDown) {
        Position = 2;
        Pos = tpLeft;
        FaceDown = true;
    };
    Group->PlayTurn();
    EXPECT_TRUE(Group->CardAt(2)->Empty());
    EXPECT_EQ(Table->TopCardPos(), 1);
    EXPECT_TRUE(Table->CardLeft()->ShowBack());
}

TEST_F(CardGroupPlayTest, ComputerTurnWithOnlyEmptyCardsPlaysNothing)
{
    TLuCardGroup* Group = MakePlayer({2, 3});
    Group->EmptyAllCards();
    int Seen = 0;
    // With no non-empty card, BeforePlay is offered position -1.
    Group->BeforePlay = [&](TLuCardGroup*, int& Position, TLuTablePos&, bool&) { Seen = Position; };
    Log.clear();
    Group->PlayTurn();
    EXPECT_EQ(Seen, -1);
    EXPECT_TRUE(Log.isEmpty()) << Log.join(',').toStdString();
    // A handler that names an empty card still plays nothing.
    Group->BeforePlay = [](TLuCardGroup*, int& Position, TLuTablePos&, bool&) { Position = 1; };
    Group->PlayTurn();
    EXPECT_EQ(Table->PlayedCardsCount(), 0);
}

TEST_F(CardGroupPlayTest, HumanAndNetworkTurnsAbortSilentlyAfterBeforePlay)
{
    for (TLuController Controller : {ctHuman, ctNetwork}) {
        SCOPED_TRACE(int(Controller));
        TLuCardGroup* Group = MakePlayer({2, 3});
        Group->SetController(Controller);
        int BeforePlayCalls = 0;
        // Counts the calls to show that BeforePlay still runs once before the abort for a person's
        // group.
        Group->BeforePlay = [&](TLuCardGroup*, int& Position, TLuTablePos&, bool&) {
            ++BeforePlayCalls;
            Position = 0; // even a chosen card is not played
        };
        // For human and network controllers, PlayTurn ends by throwing EAbort without playing;
        // both cards stay in the group.
        EXPECT_THROW(Group->PlayTurn(), platform::EAbort);
        EXPECT_EQ(BeforePlayCalls, 1);
        EXPECT_EQ(Group->NonEmptyCount(), 2);
        EXPECT_EQ(Table->PlayedCardsCount(), 0);
    }
}

TEST_F(CardGroupPlayTest, AutomaticPlayReentersTheNextGroupAndAbortsAtAPerson)
{
    // Turn order: the computer, then the person. The computer's card is
    // accepted; the table then asks the person's group to play, which ends
    // the operation, and every busy bracket on the way closes.
    TLuCardGroup* Computer = MakePlayer({5});
    TLuCardGroup* Person = MakePlayer({6});
    Person->SetController(ctHuman);
    Table->GameOptions().SetAutoPlay(true);
    Table->PlayerList().AddGroup(Computer);
    Table->PlayerList().AddGroup(Person);
    // The EAbort thrown when the person's turn comes escapes from the computer's own PlayCard
    // call, because the table starts the next turn from inside it.
    EXPECT_THROW(Computer->PlayCard(0, false, tpTop), platform::EAbort);
    EXPECT_EQ(Table->TopCardID(), 5);
    EXPECT_FALSE(Person->CardAt(0)->Empty());
    EXPECT_EQ(BusyCount(), 0u);

    // On a fresh table (turn at player 0), two computer groups: the first
    // plays, the table hands the turn to the second, which plays one card
    // from inside the first one's play, and back to the first, who has none.
    TLuCardTable* Fresh = MakeTable(600, 300);
    Fresh->GameOptions().SetAutoPlay(true);
    TLuCardGroup* Mine = MakePlayer({9});
    TLuCardGroup* Other = MakePlayer({7, 8});
    Mine->SetTable(Fresh);
    Other->SetTable(Fresh);
    Fresh->PlayerList().AddGroup(Mine);
    Fresh->PlayerList().AddGroup(Other);
    // Mine plays 9. The table then hands the turn to Other, which plays one of its two cards, and
    // back to Mine, which has nothing left. That makes two cards played in all.
    Mine->PlayCard(0, false, tpAuto);
    EXPECT_EQ(Mine->NonEmptyCount(), 0);
    EXPECT_EQ(Other->NonEmptyCount(), 1);
    EXPECT_EQ(Fresh->PlayedCardsCount(), 2);
    EXPECT_EQ(BusyCount(), 0u);
}

} // namespace
