// The card group as a holder of cards: its queries, the order of its list
// events (also while it is loaded and when it goes), and its setters with
// what they pass on to the cards. Its plays onto a table are in
// cardgroupplay_test.cpp.
#include "cardgrouptesting.h"

#include "cardlib/lusprite.h"
#include "platform/random.h"

#include <QLabel>

#include <memory>

using namespace group_testing;

namespace {

using CardGroupTest = GroupTest;

TEST_F(CardGroupTest, NewGroupIsOneEmptyCardPlaceWide)
{
    TLuCardGroup Group(&Form);
    EXPECT_EQ(Group.Buffer().size(), QSize(CardWidth, CardHeight));
    EXPECT_EQ(Group.size(), QSize(CardWidth, CardHeight));
    EXPECT_FALSE(Group.Empty());
    // A new group starts with Tightness 16. LoadingAdds… relies on this value staying through a
    // load.
    EXPECT_EQ(Group.Tightness(), 16);
    EXPECT_EQ(Group.CardCursor(), Qt::PointingHandCursor);
    EXPECT_EQ(Group.Controller(), ctComputer);
    EXPECT_EQ(Group.CascadeStyle(), csNormal);
    EXPECT_EQ(Group.CascadeSide(), csRight);
    EXPECT_EQ(Group.TablePlayPos(), tpAuto);
    EXPECT_EQ(Group.SortStyle(), soNone);
    EXPECT_TRUE(Group.ShowOnlyPointCards());
    EXPECT_TRUE(Group.ShowBack());
    EXPECT_EQ(Group.Table(), nullptr);
    // The queries of a group without items.
    EXPECT_EQ(Group.ItemCount(), 0);
    // Without items, each index query returns -1 or nullptr rather than failing.
    EXPECT_EQ(Group.CardAt(0), nullptr);
    EXPECT_EQ(Group.NonEmptyCount(), 0);
    EXPECT_EQ(Group.RandomNonEmptyIndex(), -1);
    EXPECT_EQ(Group.FirstEmptyIndex(), -1);
    EXPECT_EQ(Group.IndexOfSuit(stClub), -1);
}

TEST_F(CardGroupTest, QueriesSkipEmptyCards)
{
    // hearts 5, clubs 3, hearts 9, spades 2, diamonds 4; places 0 and 3 empty.
    TLuCardGroup* Group = MakeGroup({44, 3, 48, 28, 17});
    Group->CardAt(0)->SetEmpty(true);
    Group->CardAt(3)->SetEmpty(true);

    // Places 1, 2 and 4 hold cards, so NonEmptyIndexes lists exactly these in order.
    EXPECT_EQ(Group->NonEmptyCount(), 3);
    EXPECT_EQ(Group->NonEmptyIndexes(), (std::vector<std::int32_t>{1, 2, 4}));
    struct {
        TLuCardSuitType Suit;
        int Expected;
    } const Suits[] = {{stHeart, 2}, {stClub, 1}, {stDiamond, 4}, {stSpade, -1}, {stJoker, -1}};
    for (const auto& Row : Suits)
        EXPECT_EQ(Group->IndexOfSuit(Row.Suit), Row.Expected) << "suit " << int(Row.Suit);
    // Place 0 is empty, so FirstEmptyIndex gives 0 even though place 3 is empty too.
    EXPECT_EQ(Group->FirstEmptyIndex(), 0);

    // Negative and past-the-end indexes both give nullptr.
    for (int Outside : {-1, 5, 1000})
        EXPECT_EQ(Group->CardAt(Outside), nullptr) << Outside;
}

TEST_F(CardGroupTest, FirstEmptyIndexWithoutEmptyCardsIsTheLastPlace)
{
    TLuCardGroup* Group = MakeGroup({2, 3, 4});
    // With no empty card, FirstEmptyIndex gives the last index (2 for three cards), not -1.
    EXPECT_EQ(Group->FirstEmptyIndex(), 2);
    Group->CardAt(1)->SetEmpty(true);
    EXPECT_EQ(Group->FirstEmptyIndex(), 1);
}

TEST_F(CardGroupTest, RandomNonEmptyIndexDrawsFromTheProcessGenerator)
{
    TLuCardGroup* Group = MakeGroup({2, 3, 4, 5, 6, 7});
    Group->CardAt(1)->SetEmpty(true);
    Group->CardAt(4)->SetEmpty(true);
    // The non-empty places are 0, 2, 3 and 5; from these seeds one draw of
    // Random(4) gives 0, 1, 2 and 3 and steps the seed as listed.
    const struct {
        std::uint32_t Seed;
        int Index;
        std::uint32_t After;
    } Rows[] = {{1, 0, 134775814}, {8, 2, 1078206505}, {16, 3, 2156413009}, {24, 5, 3234619513}};
    for (const auto& Row : Rows) {
        platform::SetRandSeed(Row.Seed);
        EXPECT_EQ(Group->RandomNonEmptyIndex(), Row.Index) << "seed " << Row.Seed;
        EXPECT_EQ(platform::RandSeed(), Row.After) << "one draw per choice";
    }
    // No non-empty card: no draw at all.
    Group->EmptyAllCards();
    platform::SetRandSeed(77);
    EXPECT_EQ(Group->RandomNonEmptyIndex(), -1);
    // An unchanged seed shows that an all-empty group returns -1 without drawing.
    EXPECT_EQ(platform::RandSeed(), 77u);
}

TEST_F(CardGroupTest, AddFiresAfterUpdateBeforeAfterAddCard)
{
    TLuCardGroup* Group = MakeGroup({});
    Group->SetCardBack(cbRobot);
    Group->SetShowBack(false);
    TLuCardTable* Table = MakeTable();
    Group->SetTable(Table);
    QStringList Log;
    Group->AfterUpdate = [&](TLuCardGroup* Sender) {
        const int Last = Sender->ItemCount() - 1;
        Log << QStringLiteral("Update count %1 card %2").arg(Sender->ItemCount()).arg(Sender->CardAt(Last) ? "yes" : "none");
    };
    Group->AfterAddCard = [&](TLuCardGroup* Sender, TLuSingleCard* Card) {
        Log << QStringLiteral("AddCard index %1 same %2").arg(Card->Index()).arg(Card == Sender->CardAt(Card->Index()));
    };
    TLuCardItem* First = Group->CardList().Add();
    TLuCardItem* Second = Group->CardList().Add();
    // AfterUpdate runs before AfterAddCard. During the update ItemCount already counts the new
    // item, but CardAt of the last place gives no card yet. By AfterAddCard, CardAt(Index) is that
    // same card.
    EXPECT_EQ(Log, (QStringList{"Update count 1 card none", "AddCard index 0 same 1", "Update count 2 card none",
                                "AddCard index 1 same 1"}));

    // The new card takes the group's settings and knows its place.
    EXPECT_EQ(Second->Group(), Group);
    EXPECT_EQ(Second->Index(), 1);
    EXPECT_EQ(First->Card()->Owner(), Group);
    EXPECT_EQ(Second->Card()->CardBack(), cbRobot);
    EXPECT_FALSE(Second->Card()->ShowBack());
    EXPECT_EQ(Second->Card()->Table(), Table);
    // A fresh card in this setup is expected to carry ID 14.
    EXPECT_EQ(Second->Card()->ID(), 14);
}

TEST_F(CardGroupTest, ItemCardPropertyCopiesIntoTheOwnedCard)
{
    TLuCardGroup* Group = MakeGroup({2});
    TLuCardGroup* Other = MakeGroup({53}, false);
    Other->CardAt(0)->SetEmpty(true);
    TLuSingleCard* Owned = Group->CardAt(0);
    // SetCard copies the other card's properties into the group's own card. It does not take over
    // the other object, so Owner stays Group.
    Group->CardList().Items(0)->SetCard(*Other->CardAt(0));
    EXPECT_EQ(Group->CardAt(0), Owned) << "the owned card is never replaced";
    EXPECT_EQ(Owned->ID(), 53);
    EXPECT_TRUE(Owned->ShowBack());
    EXPECT_TRUE(Owned->Empty());
    EXPECT_EQ(Owned->Owner(), Group);
}

TEST_F(CardGroupTest, LoadingAddsItemsSilentlyAndAutoEmptyEmptiesThemAtTheEnd)
{
    for (bool AutoEmpty : {false, true}) {
        SCOPED_TRACE(AutoEmpty ? "AutoEmpty" : "not AutoEmpty");
        TLuCardGroup Group(&Form);
        QStringList Log;
        Group.AfterUpdate = [&](TLuCardGroup*) { Log << "Update"; };
        Group.AfterAddCard = [&](TLuCardGroup*, TLuSingleCard*) { Log << "AddCard"; };
        Group.BeginLoad();
        Group.SetAutoEmpty(AutoEmpty);
        Group.SetShowBack(false);
        Group.SetAutoTight(true);
        Group.SetBounds(0, 0, 300, 96);
        for (int ID : {20, 30, 40})
            Group.CardList().Add()->Card()->SetID(ID);
        // During BeginLoad … EndLoad, adding items fires neither AfterUpdate nor AfterAddCard.
        EXPECT_TRUE(Log.isEmpty()) << Log.join(',').toStdString();
        // Stored items come with no layout step: the stored Tightness stands.
        EXPECT_EQ(Group.Tightness(), 16);
        Group.EndLoad();
        EXPECT_EQ(Group.ItemCount(), 3);
        // AutoEmpty acts only at EndLoad: it empties every loaded card, yet keeps their IDs.
        EXPECT_EQ(Group.NonEmptyCount(), AutoEmpty ? 0 : 3);
        EXPECT_EQ(IDs(Group), (std::vector<int>{20, 30, 40}));
        // Loaded, the group reports its changes again.
        Group.CardList().Add();
        // After EndLoad one Add fires one Update and one AddCard again.
        EXPECT_EQ(Log, (QStringList{"Update", "AddCard"}));
    }
}

TEST_F(CardGroupTest, DeleteRenumbersAndClearEmptiesTheBuffer)
{
    TLuCardGroup* Group = MakeGroup({2, 3, 4, 5});
    QStringList Log;
    Group->AfterUpdate = [&](TLuCardGroup* Sender) { Log << QStringLiteral("Update %1").arg(Sender->ItemCount()); };
    Group->AfterDeleteCard = [&](TLuCardGroup* Sender) { Log << QStringLiteral("Delete %1").arg(Sender->ItemCount()); };

    Group->CardList().Delete(1);
    Group->CardList().Delete(-1);
    Group->CardList().Delete(3);
    // Only Delete(1) acts. Delete(-1) and then Delete(3), now past the three left, do nothing.
    // "Delete 4" shows that AfterDeleteCard fires while the item is still counted, and the Update
    // follows with 3.
    EXPECT_EQ(Log, (QStringList{"Delete 4", "Update 3"}));
    EXPECT_EQ(IDs(*Group), (std::vector<int>{2, 4, 5}));
    for (int I = 0; I < Group->ItemCount(); ++I)
        EXPECT_EQ(Group->CardAt(I)->Index(), I);
    // The layout follows: three cards side by side.
    EXPECT_EQ(Group->Buffer().width(), 223);

    Log.clear();
    Group->CardList().Clear();
    // Clear fires AfterDeleteCard once for each item, each time with the count still 3, and then a
    // single Update with 0.
    EXPECT_EQ(Log, (QStringList{"Delete 3", "Delete 3", "Delete 3", "Update 0"}));
    EXPECT_EQ(Group->ItemCount(), 0);
    // Without items, the whole group area is painted back to background.
    EXPECT_TRUE(AllBackground(Group->Buffer(), {0, 0, Group->Width(), Group->Height()}));
}

TEST_F(CardGroupTest, DestroyingTheGroupFiresNoListEvents)
{
    QStringList Log;
    {
        TLuCardGroup Group(&Form);
        for (int I = 0; I < 3; ++I)
            Group.CardList().Add();
        Group.AfterUpdate = [&](TLuCardGroup*) { Log << "Update"; };
        Group.AfterDeleteCard = [&](TLuCardGroup*) { Log << "Delete"; };
    }
    // Items going with the group itself report nothing, even though handlers are set.
    EXPECT_TRUE(Log.isEmpty()) << Log.join(',').toStdString();
}

TEST_F(CardGroupTest, ScorePlayerNameAndDealerWithTheirLabels)
{
    TLuCardGroup* Group = MakeGroup({});
    QLabel ScoreLabel;
    QLabel NameLabel;
    auto DealerLabel = std::make_unique<QLabel>(QStringLiteral("old"));
    int ScoreChanges = 0;
    int DealerChanges = 0;
    Group->AfterScoreChange = [&](TLuCardGroup*) { ++ScoreChanges; };
    Group->OnDealerChange = [&](TLuCardGroup*) { ++DealerChanges; };

    Group->SetScoreLabel(&ScoreLabel);
    // Attaching a label writes the current score into it at once.
    EXPECT_EQ(ScoreLabel.text(), "0");
    Group->SetScore(0);
    // SetScore with the value it already has fires no AfterScoreChange.
    EXPECT_EQ(ScoreChanges, 0) << "an unchanged score does nothing";
    Group->SetScore(-12);
    EXPECT_EQ(ScoreChanges, 1);
    EXPECT_EQ(ScoreLabel.text(), "-12");

    Group->SetPlayerName(QStringLiteral("Ann"));
    Group->SetPlayerNameLabel(&NameLabel);
    // A name set before the label exists is written when the label is attached, and later names
    // follow it.
    EXPECT_EQ(NameLabel.text(), "Ann");
    Group->SetPlayerName(QStringLiteral("Bob"));
    EXPECT_EQ(NameLabel.text(), "Bob");

    Group->SetDealerLabel(DealerLabel.get());
    // Not a dealer, so the attached label is cleared.
    EXPECT_EQ(DealerLabel->text(), "");
    Group->SetDealer(true);
    EXPECT_EQ(DealerLabel->text(), "Dealer");
    Group->SetDealer(true);
    // Unlike the score, OnDealerChange fires on each SetDealer.
    EXPECT_EQ(DealerChanges, 2) << "fired also when the value stays";
    // A label that goes before the group is forgotten, not written to.
    DealerLabel.reset();
    Group->SetDealer(false);
    EXPECT_EQ(DealerChanges, 3);
    // The group's pointer to a destroyed label reads null afterwards, not a stale address.
    EXPECT_EQ(Group->DealerLabel(), nullptr);
}

TEST_F(CardGroupTest, PlayDelayIgnoresNegativeValues)
{
    TLuCardGroup* Group = MakeGroup({});
    Group->SetPlayDelay(250);
    Group->SetPlayDelay(-1);
    // A negative delay is ignored and the old value kept. Zero is accepted.
    EXPECT_EQ(Group->PlayDelay(), 250);
    Group->SetPlayDelay(0);
    EXPECT_EQ(Group->PlayDelay(), 0);
}

TEST_F(CardGroupTest, CardBackAndShowBackPassOnToEveryCardInOrder)
{
    TLuCardGroup* Group = MakeGroup({2, 3, 4}, false);
    QStringList Log;
    RecordCardEvents(*Group, Log);
    Group->SetCardBack(cbFlower);
    // Each card gets the new back, in list order.
    EXPECT_EQ(Log, (QStringList{"Back(0)", "Back(1)", "Back(2)"}));
    Log.clear();
    Group->SetShowBack(true);
    // Setting the value already in place passes nothing on to the cards.
    EXPECT_TRUE(Log.isEmpty()) << "already face down";
    Group->SetShowBack(false);
    EXPECT_EQ(Log, (QStringList{"ShowBack(0)", "ShowBack(1)", "ShowBack(2)"}));
    Group->SetShowBack(true);
    // Face down now, and a new back design shows at once on every card.
    Log.clear();
    Group->SetCardBack(cbCastle);
    EXPECT_EQ(Log, (QStringList{"Back(0)", "Back(1)", "Back(2)"}));
    const QImage Back = Shown(CardImage(BackImageIndex(cbCastle)), CardWidth, CardHeight);
    EXPECT_TRUE(SameImage(Block(Group->Buffer(), 152, 0, CardWidth, CardHeight), Back));
    // Both the last card's place and the first show the new back face-down image.
    EXPECT_TRUE(SameImage(Block(Group->Buffer(), 0, 0, CardWidth, CardHeight), Back));
    // Cards created later take the group's settings.
    EXPECT_EQ(Group->CardList().Add()->Card()->CardBack(), cbCastle);
}

TEST_F(CardGroupTest, TableAndSpritePassOnToEveryCard)
{
    TLuCardGroup* Group = MakeGroup({2, 3});
    TLuCardTable* Table = MakeTable();
    TLuSprite Sprite(&Form);
    Group->SetTable(Table);
    Group->SetSprite(&Sprite);
    for (int I = 0; I < 2; ++I) {
        EXPECT_EQ(Group->CardAt(I)->Table(), Table);
        EXPECT_EQ(Group->CardAt(I)->Sprite(), &Sprite);
    }
    Group->SetTable(nullptr);
    Group->SetSprite(nullptr);
    EXPECT_EQ(Group->CardAt(1)->Table(), nullptr);
    EXPECT_EQ(Group->CardAt(1)->Sprite(), nullptr);
}

TEST_F(CardGroupTest, RandomCardsDealStandardCardsUnlessTheGroupStartsEmpty)
{
    TLuCardGroup* Group = MakeGroup({14, 14, 14, 14}, false);
    // 2 + Random(52), four times from this seed.
    const std::vector<int> Expected{7, 27, 35, 32};
    platform::SetRandSeed(4242);
    Group->SetRandomCards(true);
    EXPECT_TRUE(Group->RandomCards());
    // SetRandomCards deals new IDs to every card at once, drawing from the process generator.
    EXPECT_EQ(IDs(*Group), Expected);

    TLuCardGroup* Starting = MakeGroup({14, 20}, false);
    Starting->SetAutoEmpty(true);
    Starting->SetRandomCards(true);
    // With AutoEmpty the group starts empty, so SetRandomCards leaves the stored IDs alone.
    EXPECT_EQ(IDs(*Starting), (std::vector<int>{14, 20}));
    Group->SetRandomCards(false);
    // Turning random cards off keeps the dealt IDs; the earlier ones are not restored.
    EXPECT_EQ(IDs(*Group), Expected);
}

TEST_F(CardGroupTest, EmptyAllCardsGoesInListOrder)
{
    TLuCardGroup* Group = MakeGroup({2, 3, 4});
    Group->CardAt(1)->SetEmpty(true);
    QStringList Log;
    RecordCardEvents(*Group, Log);
    Group->EmptyAllCards();
    // The card at place 1, already empty, gets no Empty event. The others go in list order.
    EXPECT_EQ(Log, (QStringList{"Empty(0)", "Empty(2)"}));
    // Once all are empty, the strip of cards is background only.
    EXPECT_TRUE(AllBackground(Group->Buffer(), {0, 0, Group->Buffer().width(), CardHeight}));
}

} // namespace
