// The virtual deck: the shuffle from a fixed clock, the order cards come
// out in, and the visual deck's peeling. The same clock must give the same
// deal on every machine, and the stack on the table must shrink as the deck
// does.
#include "virtualdecktesting.h"

#include "cardlib/lubusy.h"
#include "cardlib/lusinglecard.h"
#include "platform/random.h"

#include <algorithm>
#include <cstdint>
#include <vector>

using namespace deck_testing;

namespace {

// Every card of the four suits Count times.
void SetAllCounts(TLuVirtualDeck& deck, std::uint8_t count)
{
    for (int s = 1; s <= 4; ++s)
        deck.IncludedCards().SuitByIndex(s).SetAll(count);
}

// A composition of exactly n cards without jokers: every card n / 52 times
// and the first n % 52 cards of the unshuffled order once more.
void SetCardCount(TLuVirtualDeck& deck, int n)
{
    SetAllCounts(deck, static_cast<std::uint8_t>(n / 52));
    int extra = n % 52;
    for (int s = 1; s <= 4 && extra > 0; ++s)
        for (int value = 2; value <= 14 && extra > 0; ++value, --extra)
            deck.IncludedCards().SuitByIndex(s).SetCount(value,
                                                         static_cast<std::uint8_t>(n / 52 + 1));
}

TEST_F(VirtualDeckTest, NewDeckHoldsFiftyTwoBlanks)
{
    EXPECT_EQ(deck.Cards(), TLuArrayInt(52, 0));
    EXPECT_EQ(deck.NextIndex(), 0);
    EXPECT_EQ(deck.CardCount(), 52);
    EXPECT_EQ(deck.ShuffleCount(), 0);
    EXPECT_TRUE(deck.DealAnimation());
    EXPECT_FALSE(deck.CustomDeck());
    EXPECT_EQ(deck.VisualDeck(), nullptr);
    EXPECT_EQ(deck.IncludedCards().CountCards(), 52);
}

TEST_F(VirtualDeckTest, WithoutShufflingTheLastCardComesFirst)
{
    deck.Prepare();
    EXPECT_EQ(deck.DrawNext(), 53) << "the ace of hearts";
    deck.IncludedCards().Jokers().SetBlueJoker(1);
    deck.Prepare();
    EXPECT_EQ(deck.CardCount(), 53);
    EXPECT_EQ(deck.DrawNext(), 55) << "the blue joker";
}

// Seed 01:02:03.004 UTC: S = ((1*60+2)*60+3)*1000+4 = 3723004. A four-card
// deck 2, 3, 4, 5 and one pass draw four numbers, S := S*134775813+1 mod 2^32
// and j := (S*4) >> 32:
//   i=0: S=2746612461, j=2  -> 4 3 2 5
//   i=1: S=1196956322, j=1  -> 4 3 2 5
//   i=2: S=3078884651, j=2  -> 4 3 2 5
//   i=3: S=1840672216, j=1  -> 4 5 2 3
// and the cards are dealt from the end: 3, 2, 5, 4.
TEST_F(VirtualDeckTest, ShuffleOfAFixedSeedWorkedByHand)
{
    SetAllCounts(deck, 0);
    for (int value = 2; value <= 5; ++value)
        deck.IncludedCards().Clubs().SetCount(value, 1);
    deck.SetShuffleCount(1);
    deck.Prepare();
    EXPECT_EQ(deck.Cards(), (TLuArrayInt{4, 5, 2, 3}));
    EXPECT_EQ(platform::RandSeed(), 1840672216u);
    EXPECT_EQ(DrawAll(deck), (std::vector<int>{3, 2, 5, 4}));
}

// The game's deck: 100 passes over 52 cards from the same seed. The first
// five cards dealt were worked out apart from this program, with the same
// generator rule and exchange steps; the whole order is checked against a
// second, independent run of that rule here.
TEST_F(VirtualDeckTest, GameShuffleOfAFixedSeed)
{
    deck.SetShuffleCount(100);
    deck.Prepare();

    std::vector<std::int32_t> expected(52);
    for (int i = 0; i < 52; ++i)
        expected[static_cast<std::size_t>(i)] = i + 2;
    std::uint32_t s = 3723004u;
    for (int pass = 0; pass < 100; ++pass)
        for (std::size_t i = 0; i < 52; ++i) {
            s = s * 134775813u + 1u;
            const auto j = static_cast<std::size_t>((std::uint64_t{s} * 52u) >> 32);
            std::swap(expected[i], expected[j]);
        }
    EXPECT_EQ(deck.Cards(), TLuArrayInt(expected.begin(), expected.end()));
    EXPECT_EQ(platform::RandSeed(), s) << "exactly 5,200 numbers drawn";

    const std::vector<int> dealt = DrawAll(deck);
    ASSERT_EQ(dealt.size(), 52u);
    EXPECT_EQ(std::vector<int>(dealt.begin(), dealt.begin() + 5),
              (std::vector<int>{37, 29, 30, 39, 17}));
    std::vector<int> sorted = dealt;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 52; ++i)
        EXPECT_EQ(sorted[static_cast<std::size_t>(i)], i + 2);
}

TEST_F(VirtualDeckTest, SameMillisecondSameOrderNextMillisecondAnother)
{
    deck.SetShuffleCount(100);
    deck.Prepare();
    const TLuArrayInt first = deck.Cards();
    deck.Prepare();
    EXPECT_EQ(deck.Cards(), first);
    clock.Set(TimeOfDay(1, 2, 3, 5));
    deck.Prepare();
    EXPECT_NE(deck.Cards(), first);
}

TEST_F(VirtualDeckTest, PrepareSeedsFromTheTimeOfDayOnly)
{
    clock.Set(TimeOfDay(23, 59, 59, 999));
    deck.Prepare(); // no passes: nothing is drawn after seeding
    EXPECT_EQ(platform::RandSeed(), 86399999u);
}

TEST_F(VirtualDeckTest, PrepareResetsTheVisualDeckAndReportsWhileBusy)
{
    TLuCardDeck* visual = AddVisualDeck();
    visual->SetDeckEmpty(true);
    visual->SetDealtOut(true);
    deck.SetShuffleCount(100);
    int reports = 0;
    deck.AfterPrepareDeck = [&](TLuVirtualDeck* sender) {
        EXPECT_EQ(sender, &deck);
        EXPECT_TRUE(Busy());
        ++reports;
    };
    deck.Prepare();
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(Busy());
    EXPECT_EQ(visual->CardLast().ID(), deck.Cards().front());
    EXPECT_EQ(visual->CardFirst().ID(), deck.Cards().back());
    EXPECT_FALSE(visual->DeckEmpty());
    EXPECT_FALSE(visual->DealtOut());
    EXPECT_EQ(visual->LayerCount(), 3);
    EXPECT_EQ(deck.NextIndex(), 51);
}

TEST_F(VirtualDeckTest, OriginIsOnePixelInsideTheTopCardsCorner)
{
    deck.SetOriginX(5);
    deck.SetOriginY(6);
    EXPECT_EQ(deck.OriginX(), 5);
    EXPECT_EQ(deck.OriginY(), 6);
    TLuCardDeck* visual = AddVisualDeck();
    EXPECT_EQ(deck.OriginX(), 18 + 103 - 70);
    EXPECT_EQ(deck.OriginY(), 83 + 104 - 95);
    visual->move(100, 50);
    EXPECT_EQ(deck.OriginX(), 100 + 103 - 70);
    EXPECT_EQ(deck.OriginY(), 50 + 104 - 95);
}

// Each row deals a whole deck of Count cards through a visual deck of the
// given type: where layers are peeled, and whether the stack ends empty (it
// does when the peel points have brought it to 0 before it is dealt out).
struct PeelCase
{
    int Count;
    TLuVisualDeckType Type;
    std::vector<int> PeelAfter; // 1-based numbers of the cards after which a layer goes
    bool EndsEmpty;
};

class PeelTest : public VirtualDeckTest, public ::testing::WithParamInterface<PeelCase>
{
};

TEST_P(PeelTest, LayersGoAtThePeelPoints)
{
    const PeelCase& c = GetParam();
    TLuCardDeck* visual = AddVisualDeck(c.Type);
    SetCardCount(deck, c.Count);
    deck.SetShuffleCount(1);
    deck.Prepare();
    ASSERT_EQ(deck.CardCount(), c.Count);
    const TLuArrayInt order = deck.Cards();

    std::vector<int> peeledAfter;
    int layers = visual->LayerCount();
    for (int n = 1; n <= c.Count; ++n) {
        const int id = deck.DrawNext();
        ASSERT_EQ(id, order[static_cast<std::size_t>(c.Count - n)]) << "card " << n;
        EXPECT_EQ(visual->CardFirst().ID(), id);
        if (n < c.Count) {
            EXPECT_EQ(static_cast<int>(deck.Cards().size()), c.Count - n) << "card " << n;
            if (visual->LayerCount() != layers)
                peeledAfter.push_back(n);
            layers = visual->LayerCount();
        }
    }
    EXPECT_EQ(peeledAfter, c.PeelAfter);
    EXPECT_EQ(visual->DeckEmpty(), c.EndsEmpty);
    EXPECT_EQ(visual->LayerCount(), 0);
    EXPECT_TRUE(visual->DealtOut());
    EXPECT_EQ(deck.NextIndex(), -1);
    EXPECT_TRUE(deck.Cards().empty());
    EXPECT_EQ(deck.DrawNext(), -1);
    EXPECT_EQ(deck.NextIndex(), -1);
    EXPECT_FALSE(Busy());
}

std::vector<int> EveryEighth(int upTo)
{
    std::vector<int> result;
    for (int n = 8; n <= upTo; n += 8)
        result.push_back(n);
    return result;
}

INSTANTIATE_TEST_SUITE_P(
    DeckSizes, PeelTest,
    ::testing::Values(
        // The single deck: after the 14th, 27th and 40th card; the 52nd card's
        // peel finds the stack at 0 and the deal-out turns it empty.
        PeelCase{52, dcSingle, {14, 27, 40}, true}, PeelCase{20, dcSingle, {8}, false},
        PeelCase{25, dcSingle, {13}, false}, PeelCase{26, dcSingle, {1, 14}, true},
        // The double deck: one of thirteen layers every eight cards.
        PeelCase{104, dcDouble, EveryEighth(96), true},
        PeelCase{53, dcDouble, {5, 13, 21, 29, 37, 45}, false},
        PeelCase{88, dcDouble, {8, 16, 24, 32, 40, 48, 56, 64, 72, 80}, false},
        PeelCase{89, dcDouble, {1, 9, 17, 25, 33, 41, 49, 57, 65, 73, 81}, true},
        // Beyond a thousand cards nothing is peeled while dealing.
        PeelCase{1001, dcSingle, {}, false}));

TEST_F(VirtualDeckTest, WithoutAVisualDeckTheSameOrderComesOut)
{
    deck.SetShuffleCount(100);
    deck.Prepare();
    const TLuArrayInt order = deck.Cards();
    for (int n = 1; n < 52; ++n) {
        EXPECT_EQ(deck.DrawNext(), order[static_cast<std::size_t>(52 - n)]);
        EXPECT_EQ(deck.Cards().size(), 52u) << "not shortened card by card";
    }
    EXPECT_EQ(deck.DrawNext(), order[0]);
    EXPECT_TRUE(deck.Cards().empty());
    EXPECT_EQ(deck.DrawNext(), -1);
}

TEST_F(VirtualDeckTest, EmptyCompositionDealsNothingAndShowsTheStackEmpty)
{
    TLuCardDeck* visual = AddVisualDeck();
    SetAllCounts(deck, 0);
    deck.Prepare();
    EXPECT_EQ(deck.CardCount(), 0);
    EXPECT_EQ(deck.NextIndex(), -1);
    EXPECT_TRUE(visual->DeckEmpty());
    EXPECT_EQ(deck.DrawNext(), -1);
}

} // namespace
