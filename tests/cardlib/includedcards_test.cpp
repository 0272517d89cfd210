// The cards a virtual deck is made of: each suit's block of IDs, the counts
// per rank, and the unshuffled order the list is built in, which every
// shuffle and every deal starts from.
#include "cardlib/luincludedcards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

// Suit index 1..4 maps to clubs, diamonds, spades and hearts, each with a block of 13 IDs. Any
// other index returns clubs. Both joker counts start at 0.
TEST(IncludedCards, SuitsHaveTheirIDBlocks)
{
    TLuIncludedCards cards;
    EXPECT_EQ(cards.SuitByIndex(1).IDBase(), 0);
    EXPECT_EQ(cards.SuitByIndex(2).IDBase(), 13);
    EXPECT_EQ(cards.SuitByIndex(3).IDBase(), 26);
    EXPECT_EQ(cards.SuitByIndex(4).IDBase(), 39);
    EXPECT_EQ(&cards.SuitByIndex(1), &cards.Clubs());
    EXPECT_EQ(&cards.SuitByIndex(2), &cards.Diamonds());
    EXPECT_EQ(&cards.SuitByIndex(3), &cards.Spades());
    EXPECT_EQ(&cards.SuitByIndex(4), &cards.Hearts());
    // Indices 0, 5 and -1 all fall back to clubs rather than failing.
    for (int other : {0, 5, -1})
        EXPECT_EQ(&cards.SuitByIndex(other), &cards.Clubs()) << other;
    EXPECT_EQ(cards.Jokers().RedJoker(), 0);
    EXPECT_EQ(cards.Jokers().BlueJoker(), 0);
}

TEST(IncludedCards, SuitCountsOutsideTheRanksAreIgnored)
{
    // A new suit counts each rank 2..14 once. SetCount on a value outside that range is ignored,
    // and GetCount returns 0 for it.
    TLuSuit suit(13);
    for (int value = 2; value <= 14; ++value)
        EXPECT_EQ(suit.GetCount(value), 1) << value;
    for (int value : {0, 1, 15, -3}) {
        suit.SetCount(value, 9);
        EXPECT_EQ(suit.GetCount(value), 0) << value;
    }
    suit.SetJack(3);
    EXPECT_EQ(suit.GetCount(11), 3);
    suit.SetCount(14, 2);
    EXPECT_EQ(suit.Ace(), 2);
    suit.SetAll(0);
    EXPECT_EQ(suit.Two() + suit.Ten() + suit.King(), 0);
}

TEST(IncludedCards, BuildCardListInUnshuffledOrder)
{
    TLuIncludedCards cards;
    // The list starts with two stray values to show that BuildCardList replaces its contents
    // rather than appending.
    TLuArrayInt list{99, 99};
    cards.BuildCardList(list);
    ASSERT_EQ(list.size(), 52u);
    for (int i = 0; i < 52; ++i)
        EXPECT_EQ(list[static_cast<std::size_t>(i)], i + 2);
    EXPECT_EQ(cards.CountCards(), 52);

    for (int s = 1; s <= 4; ++s)
        cards.SuitByIndex(s).SetAll(2);
    cards.BuildCardList(list);
    ASSERT_EQ(list.size(), 104u);
    EXPECT_EQ(cards.CountCards(), 104);
    for (int i = 0; i < 104; ++i)
        EXPECT_EQ(list[static_cast<std::size_t>(i)], i / 2 + 2) << i;
}

TEST(IncludedCards, CopiesZeroesAndJokersChangeTheDeck)
{
    TLuIncludedCards cards;
    // Hearts base 39 + queen 12 = 51.
    cards.Hearts().SetQueen(3); // ID 51 three times
    cards.Clubs().SetTwo(0);    // ID 2 left out
    cards.Spades().SetAll(0);   // IDs 28..40 left out
    cards.Jokers().SetRedJoker(1);
    cards.Jokers().SetBlueJoker(2);
    TLuArrayInt list;
    cards.BuildCardList(list);
    // 52, minus the clubs two, minus 13 spades, plus two extra queens, plus three jokers: 43.
    EXPECT_EQ(cards.CountCards(), 52 + 2 - 1 - 13 + 3);
    ASSERT_EQ(static_cast<int>(list.size()), cards.CountCards());
    EXPECT_EQ(list.front(), 3);
    EXPECT_EQ(std::count(list.begin(), list.end(), 51), 3);
    EXPECT_EQ(std::count_if(list.begin(), list.end(), [](int id) { return id >= 28 && id <= 40; }),
              0);
    // The red joker has ID 54 and the blue joker 55. They come last, one red and then two blue.
    EXPECT_EQ(std::vector<int>(list.end() - 3, list.end()), (std::vector<int>{54, 55, 55}));
    // Diamonds (15..27) come before spades and hearts, whatever the member order.
    EXPECT_LT(std::find(list.begin(), list.end(), 27) - list.begin(),
              std::find(list.begin(), list.end(), 41) - list.begin());
}

TEST(IncludedCards, AssignCopiesCountsButKeepsIDBases)
{
    TLuIncludedCards source;
    source.Diamonds().SetAce(4);
    source.Jokers().SetBlueJoker(1);
    TLuIncludedCards copy;
    copy.Assign(source);
    EXPECT_EQ(copy.Diamonds().Ace(), 4);
    EXPECT_EQ(copy.Jokers().BlueJoker(), 1);
    EXPECT_EQ(copy.Diamonds().IDBase(), 13);
    // 52 + 3 extra diamond aces + 1 blue joker = 56. The copy keeps its own IDBase of 13 for
    // diamonds.
    EXPECT_EQ(copy.CountCards(), 56);
}

} // namespace
