// Ranking of single tiles and of hands, and the stepping through pairings.
#include "test_support.h"

#include "hand_ranking.h"
#include "reference.h"
#include "tile_catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace paigow::testing {
namespace {

// Checks how single tiles rank, how two tiles combine into a named, wild or plain hand, and how a
// side's four tiles step through their pairings. In tiles and hands alike a lower rank is
// stronger. The parameterized suites keep tiles as text in small case structs, and the test bodies
// turn that text into values with ParseTile or MakeSide before calling the rules. Other tests walk
// the whole set, and one of them holds every two-tile hand against a second implementation in the
// reference namespace. Each test builds its own values, so they can run in any order.
struct TileRankCase {
    const char *tile;
    int16_t rank;
};

// TEST_P needs a fixture derived from TestWithParam to supply GetParam(); it has no state of its
// own.
class TileRankTest : public ::testing::TestWithParam<TileRankCase>
{
};

TEST_P(TileRankTest, RanksTheTile)
{
    EXPECT_EQ(RankTile(ParseTile(GetParam().tile)), GetParam().rank);
}

// The worked cases of the rules: the 2/4 ranks above the fives and the 1/2
// below them; values that are no tile of the set rank 18.
INSTANTIATE_TEST_SUITE_P(WorkedCases, TileRankTest,
                         ::testing::Values(TileRankCase{"6/6", 1}, TileRankCase{"1/2", 17},
                                           TileRankCase{"2/4", 15}, TileRankCase{"1/4", 16},
                                           TileRankCase{"2/3", 16}, TileRankCase{"0/0", 18},
                                           TileRankCase{"6/7", 18}));

// The constructor sorts the halves, so a tile has one representation and equality need not try
// both ways round. The ordering looks at the low half first and not at strength or pips: 1/6 comes
// before 2/2 although it has seven pips against four.
TEST(TileTest, HoldsTheLowHalfFirstWhateverOrderItIsGiven)
{
    EXPECT_EQ(Tile(5, 2), Tile(2, 5));
    EXPECT_EQ(Tile(5, 2).low, 2);
    EXPECT_EQ(Tile(5, 2).text(), "2/5");
    EXPECT_LT(Tile(1, 6), Tile(2, 2));
}

// ChineseSetTiles lists physical tiles, with doubled kinds appearing twice, while ChineseSet lists
// each kind once with its number of copies. Halves from 1 to 6 allow 21 kinds, and eleven doubled
// plus ten single ones give 22 + 10 = 32 tiles.
TEST(ChineseSetTest, HoldsThirtyTwoTilesElevenOfThemTwice)
{
    const std::vector<Tile> set = ChineseSetTiles();
    EXPECT_EQ(set.size(), static_cast<size_t>(kTilesInSet));
    int doubled = 0;
    for (const TileKind &kind : ChineseSet()) {
        EXPECT_LE(kind.tile.low, kind.tile.high);
        EXPECT_GE(kind.tile.low, 1);
        EXPECT_LE(kind.tile.high, 6);
        // The comparison adds 1 for a doubled kind and 0 otherwise.
        doubled += kind.copies == 2;
        // The doubled tiles are the eleven best.
        EXPECT_EQ(kind.copies == 2, kind.rank <= 11) << kind.tile.text();
    }
    EXPECT_EQ(doubled, 11);
}

// Neighbours may be equal, because different kinds can share a rank: 1/4 and 2/3 are both 16. The
// loop starts at 1 so that each kind has a predecessor to compare with.
TEST(ChineseSetTest, KindsComeStrongestFirst)
{
    const auto set = ChineseSet();
    for (size_t i = 1; i < set.size(); ++i)
        EXPECT_LE(set[i - 1].rank, set[i].rank) << set[i].tile.text();
}

// Rank 18 is kept for values outside the set, so a tile of the set reaching it would mean the
// ranking failed to recognise it. This plain TEST does not use the fixture of the same name; the
// parameterized cases run as WorkedCases/TileRankTest, so the filter TileRankTest.* selects this
// test alone.
TEST(TileRankTest, EveryTileOfTheSetRanksSeventeenOrBetter)
{
    for (const Tile &tile : ChineseSetTiles()) {
        SCOPED_TRACE(tile.text());
        const int16_t rank = RankTile(tile);
        EXPECT_GE(rank, 1);
        EXPECT_LE(rank, 17);
    }
}

struct BestTileCase {
    const char *first;
    const char *second;
    int16_t best;
};

class BestTileRankTest : public ::testing::TestWithParam<BestTileCase>
{
};

// The better rank is the smaller number: 2/4 with 1/4 gives 15, not 16. Some pairs are listed in
// both orders to show that position does not matter.
TEST_P(BestTileRankTest, TakesTheBetterTileInEitherPlace)
{
    EXPECT_EQ(BestTileRank({ParseTile(GetParam().first), ParseTile(GetParam().second)}), GetParam().best);
}

INSTANTIATE_TEST_SUITE_P(Pairs, BestTileRankTest,
                         ::testing::Values(BestTileCase{"6/6", "1/2", 1}, BestTileCase{"1/2", "6/6", 1},
                                           BestTileCase{"2/4", "1/4", 15}, BestTileCase{"1/4", "2/4", 15},
                                           BestTileCase{"4/5", "3/6", 12}, BestTileCase{"1/2", "2/3", 16}));

// Named hands take ranks 1 to 20 and points rank 30 minus their value, so 9 points is 21 and 0 is
// 30. Stars around the name mark a wild hand. The wild tile counts as whichever of 3 or 6 leaves
// more points: 1/2 with 4/5 gives 15->5 as a 6 but only 12->2 as a 3, so 6 is used.
struct HandCase {
    const char *first;
    const char *second;
    const char *name;
    int16_t rank;
    const char *description;
};

// Makes GoogleTest show a case by its two tiles instead of its raw bytes. It has to sit in the
// same namespace as HandCase to be found.
void PrintTo(const HandCase &c, std::ostream *os)
{
    *os << c.first << " + " << c.second;
}

class RankHandTest : public ::testing::TestWithParam<HandCase>
{
};

// HandRank must agree with the rank inside the full RankHand result, so both are checked against
// the same expected number.
TEST_P(RankHandTest, NamesRanksAndDescribesTheHand)
{
    const Hand hand{ParseTile(GetParam().first), ParseTile(GetParam().second)};
    const HandRanking ranking = RankHand(hand);
    EXPECT_EQ(HandName(ranking), GetParam().name);
    EXPECT_EQ(ranking.rank, GetParam().rank);
    EXPECT_EQ(HandDescription(ranking), GetParam().description);
    EXPECT_EQ(HandRank(hand), GetParam().rank);
}

// The awkward hands: Gee Joon in both orders, Wongs and Gongs given the
// other way round, pairs that name nothing, and the wild tile counted as 3
// or 6 in first or second place.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, RankHandTest,
    ::testing::Values(HandCase{"1/2", "2/4", "Gee Joon 1", 1, "1/2 and 2/4 makes Gee Joon 1"},
                      HandCase{"2/4", "1/2", "Gee Joon 1", 1, "2/4 and 1/2 makes Gee Joon 1"},
                      HandCase{"4/5", "6/6", "Wong 17", 17, "6/6 and 4/5 makes Wong 17"},
                      HandCase{"3/5", "1/1", "Gong 20", 20, "1/1 and 3/5 makes Gong 20"},
                      HandCase{"6/6", "1/1", "4", 26, "6+6 + 1+1 makes 14->4"},
                      HandCase{"1/1", "2/3", "7", 23, "1+1 + 2+3 makes 7"},
                      HandCase{"1/2", "4/5", "*5*", 25, "Wild 1/2 used as a 6 + 4+5 makes 15->5"},
                      HandCase{"1/2", "1/1", "*8*", 22, "Wild 1/2 used as a 6 + 1+1 makes 8"},
                      HandCase{"1/1", "2/4", "*8*", 22, "Wild 2/4 used as a 6 + 1+1 makes 8"},
                      HandCase{"2/5", "1/2", "*3*", 27, "Wild 1/2 used as a 6 + 2+5 makes 13->3"},
                      HandCase{"2/4", "5/6", "*7*", 23, "Wild 2/4 used as a 6 + 5+6 makes 17->7"},
                      HandCase{"2/4", "3/3", "*9*", 21, "Wild 2/4 used as a 3 + 3+3 makes 9"},
                      HandCase{"4/6", "1/2", "*6*", 24, "Wild 1/2 used as a 6 + 4+6 makes 16->6"},
                      HandCase{"5/5", "2/4", "*6*", 24, "Wild 2/4 used as a 6 + 5+5 makes 16->6"},
                      HandCase{"1/3", "2/4", "*7*", 23, "Wild 2/4 used as a 3 + 1+3 makes 7"}));

// One hand of each way a named hand is written, in both orders.
INSTANTIATE_TEST_SUITE_P(
    NamedHands, RankHandTest,
    ::testing::Values(HandCase{"6/6", "6/6", "Teen 2", 2, "Double 6/6 makes Teen 2"},
                      HandCase{"1/5", "1/5", "Look 12", 12, "Double 1/5 makes Look 12"},
                      HandCase{"4/5", "3/6", "Gow 13", 13, "Unmatched 4/5 and 3/6 makes Gow 13"},
                      HandCase{"3/6", "4/5", "Gow 13", 13, "Unmatched 3/6 and 4/5 makes Gow 13"},
                      HandCase{"2/3", "1/4", "NG 16", 16, "Unmatched 2/3 and 1/4 makes NG 16"},
                      HandCase{"3/6", "6/6", "Wong 17", 17, "6/6 and 3/6 makes Wong 17"},
                      HandCase{"1/1", "4/5", "Wong 18", 18, "1/1 and 4/5 makes Wong 18"},
                      HandCase{"2/6", "6/6", "Gong 19", 19, "6/6 and 2/6 makes Gong 19"},
                      HandCase{"1/1", "3/5", "Gong 20", 20, "1/1 and 3/5 makes Gong 20"}));

// Hands that look close to a named one but are plain points.
INSTANTIATE_TEST_SUITE_P(
    PointHands, RankHandTest,
    ::testing::Values(HandCase{"4/5", "4/5", "8", 22, "4+5 + 4+5 makes 18->8"},
                      HandCase{"6/6", "5/6", "3", 27, "6+6 + 5+6 makes 23->3"},
                      HandCase{"4/4", "4/5", "7", 23, "4+4 + 4+5 makes 17->7"},
                      HandCase{"1/4", "1/5", "1", 29, "1+4 + 1+5 makes 11->1"},
                      HandCase{"2/2", "1/5", "0", 30, "2+2 + 1+5 makes 10->0"},
                      HandCase{"3/4", "1/1", "9", 21, "3+4 + 1+1 makes 9"},
                      HandCase{"2/4", "1/4", "*8*", 22, "Wild 2/4 used as a 3 + 1+4 makes 8"},
                      HandCase{"2/3", "1/2", "*8*", 22, "Wild 1/2 used as a 3 + 2+3 makes 8"},
                      HandCase{"1/2", "1/5", "*9*", 21, "Wild 1/2 used as a 3 + 1+5 makes 9"}));

TEST(RankHandTest, EveryHandOfTwoTilesRanksBetweenOneAndThirty)
{
    const std::vector<Tile> set = ChineseSetTiles();
    std::set<int16_t> seen;
    for (size_t i = 0; i < set.size(); ++i) {
        for (size_t j = 0; j < set.size(); ++j) {
            // Skips the same physical tile, not the same value: the two copies of a doubled tile
            // have different indices and still form a pair. That leaves 32 * 31 = 992 ordered
            // hands.
            if (i == j)
                continue;
            const HandRanking ranking = RankHand({set[i], set[j]});
            const int16_t rank = ranking.rank;
            const std::string name = HandName(ranking);
            const std::string description = HandDescription(ranking);
            // The same rank without the texts, in either order, and as the
            // rules written a second time count it.
            ASSERT_EQ(HandRank({set[i], set[j]}), rank);
            ASSERT_EQ(HandRank({set[j], set[i]}), rank);
            ASSERT_EQ(reference::RankOf(set[i], set[j]), rank);
            // The bounds matter to the count at the end: 30 distinct ranks, all within 1 to 30,
            // means none was missed. The assertions are fatal, so one broken rule stops the walk
            // at its first hand instead of reporting hundreds.
            ASSERT_GE(rank, 1);
            ASSERT_LE(rank, 30);
            ASSERT_FALSE(name.empty());
            ASSERT_NE(description.find(" makes "), std::string::npos) << description;
            seen.insert(rank);
        }
    }
    // Two tiles of one set reach every hand rank.
    EXPECT_EQ(seen.size(), 30u);
}

// The wild 1/2 counts as 6 and makes 6 + 2 = 8, while 4/5 twice makes 18, which also leaves 8.
// Both rank 22 and differ only in the stars of the name. The set holds a single 4/5, but RankHand
// works on the values alone and does not check that a hand could be dealt.
TEST(RankHandTest, WildAndPlainPointsOfTheSameValueShareTheirRank)
{
    const HandRanking wild = RankHand({Tile(1, 2), Tile(1, 1)});
    const HandRanking plain = RankHand({Tile(4, 5), Tile(4, 5)});
    EXPECT_EQ(HandName(wild), "*8*");
    EXPECT_EQ(HandName(plain), "8");
    EXPECT_EQ(wild.rank, plain.rank);
}

// The first tile stays where it is while the second place takes each of the other three in turn,
// which covers the three ways to split four tiles into two pairs.
struct ArrangementStep {
    int16_t before;
    const char *tiles;
    int16_t after;
    const char *tilesAfter;
};

void PrintTo(const ArrangementStep &s, std::ostream *os)
{
    *os << "arrangement " << s.before << ": " << s.tiles;
}

class NextArrangementTest : public ::testing::TestWithParam<ArrangementStep>
{
};

// NextArrangement changes both arguments in place, and the parameter is const, so the test works
// on local copies.
TEST_P(NextArrangementTest, MovesTheTilesToTheNextPairing)
{
    int16_t arrangement = GetParam().before;
    SideTiles tiles = MakeSide(GetParam().tiles);
    NextArrangement(arrangement, tiles);
    EXPECT_EQ(arrangement, GetParam().after);
    EXPECT_EQ(SideText(tiles), GetParam().tilesAfter);
}

// Tiles with different low and high halves, so that exchanging one half
// array without the other would show.
INSTANTIATE_TEST_SUITE_P(Steps, NextArrangementTest,
                         ::testing::Values(ArrangementStep{0, "1/1 2/3 3/4 4/6", 1, "1/1 3/4 2/3 4/6"},
                                           ArrangementStep{1, "1/1 3/4 2/3 4/6", 2, "1/1 4/6 2/3 3/4"},
                                           ArrangementStep{2, "1/1 4/6 2/3 3/4", 0, "1/1 2/3 3/4 4/6"},
                                           // a value that is no pairing starts the cycle over
                                           ArrangementStep{7, "1/1 2/3 3/4 4/6", 1, "1/1 3/4 2/3 4/6"},
                                           ArrangementStep{-1, "1/1 2/3 3/4 4/6", 1, "1/1 3/4 2/3 4/6"}));

// The same variables run through all three steps, so each result is the input of the next and a
// slip in one step would carry forward. From the dealt order, 1 swaps the second and third tiles,
// 2 then swaps the second and fourth, and the step back to 0 moves the second tile to the end.
TEST(NextArrangementTest, VisitsTheThreePairingsAndReturnsToTheDealtOrder)
{
    int16_t arrangement = 0;
    SideTiles tiles = MakeSide("1/2 3/4 5/6 2/4");
    const std::vector<std::pair<int16_t, std::string>> expected{
        {1, "1/2 5/6 3/4 2/4"}, {2, "1/2 2/4 3/4 5/6"}, {0, "1/2 3/4 5/6 2/4"}};
    for (const auto &[arrangementAfter, tilesAfter] : expected) {
        NextArrangement(arrangement, tiles);
        EXPECT_EQ(arrangement, arrangementAfter);
        EXPECT_EQ(SideText(tiles), tilesAfter);
    }
}

} // namespace
} // namespace paigow::testing
