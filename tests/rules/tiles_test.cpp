// Ranking of single tiles and of hands, and the stepping through pairings.
#include "test_support.h"

#include "tiles.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace paigow::testing {
namespace {

struct TileRankCase {
    const char *tile;
    int16_t rank;
};

class TileRankTest : public ::testing::TestWithParam<TileRankCase> {};

TEST_P(TileRankTest, RanksTheTileAsTheTableSays)
{
    const Halves tile = ParseTile(GetParam().tile);
    EXPECT_EQ(RankTile(tile.first, tile.second), GetParam().rank);
}

INSTANTIATE_TEST_SUITE_P(
    EveryTileAndSomeNonTiles, TileRankTest,
    ::testing::Values(TileRankCase{"6/6", 1}, TileRankCase{"1/1", 2}, TileRankCase{"4/4", 3},
                      TileRankCase{"1/3", 4}, TileRankCase{"5/5", 5}, TileRankCase{"3/3", 6},
                      TileRankCase{"2/2", 7}, TileRankCase{"5/6", 8}, TileRankCase{"4/6", 9},
                      TileRankCase{"1/6", 10}, TileRankCase{"1/5", 11}, TileRankCase{"4/5", 12},
                      TileRankCase{"3/6", 12}, TileRankCase{"3/5", 13}, TileRankCase{"2/6", 13},
                      TileRankCase{"3/4", 14}, TileRankCase{"2/5", 14}, TileRankCase{"2/4", 15},
                      TileRankCase{"1/4", 16}, TileRankCase{"2/3", 16}, TileRankCase{"1/2", 17},
                      // values that are no tile of the set
                      TileRankCase{"0/0", 18}, TileRankCase{"6/7", 18}));

TEST(TileRankTest, EveryTileOfTheSetRanksSeventeenOrBetter)
{
    for (const Halves &tile : ChineseSet()) {
        SCOPED_TRACE(std::to_string(tile.first) + "/" + std::to_string(tile.second));
        const int16_t rank = RankTile(tile.first, tile.second);
        EXPECT_GE(rank, 1);
        EXPECT_LE(rank, 17);
    }
}

struct BestTileCase {
    const char *first;
    const char *second;
    int16_t best;
};

class BestTileRankTest : public ::testing::TestWithParam<BestTileCase> {};

TEST_P(BestTileRankTest, TakesTheBetterTileInEitherPlace)
{
    const Halves a = ParseTile(GetParam().first);
    const Halves b = ParseTile(GetParam().second);
    EXPECT_EQ(BestTileRank(a.first, a.second, b.first, b.second), GetParam().best);
}

INSTANTIATE_TEST_SUITE_P(Pairs, BestTileRankTest,
                         ::testing::Values(BestTileCase{"6/6", "1/2", 1},
                                           BestTileCase{"1/2", "6/6", 1},
                                           BestTileCase{"2/4", "1/4", 15},
                                           BestTileCase{"1/4", "2/4", 15},
                                           BestTileCase{"4/5", "3/6", 12},
                                           BestTileCase{"1/2", "2/3", 16}));

struct HandCase {
    const char *first;
    const char *second;
    const char *name;
    int16_t rank;
    const char *description;
};

void PrintTo(const HandCase &c, std::ostream *os) { *os << c.first << " + " << c.second; }

class RankHandTest : public ::testing::TestWithParam<HandCase> {};

TEST_P(RankHandTest, NamesRanksAndDescribesTheHand)
{
    const Halves a = ParseTile(GetParam().first);
    const Halves b = ParseTile(GetParam().second);
    // Stale values in the outputs must be overwritten on every call.
    int16_t rank = -99;
    std::string description = "stale";
    const std::string name = RankHand(a.first, a.second, b.first, b.second, rank, description);
    EXPECT_EQ(name, GetParam().name);
    EXPECT_EQ(rank, GetParam().rank);
    EXPECT_EQ(description, GetParam().description);
}

// The awkward hands: Gee Joon in both orders, Wongs and Gongs given the
// other way round, pairs that name nothing, and the wild tile counted as 3
// or 6 in first or second place.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, RankHandTest,
    ::testing::Values(
        HandCase{"1/2", "2/4", "Gee Joon 1", 1, "1/2 and 2/4 makes Gee Joon 1"},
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

INSTANTIATE_TEST_SUITE_P(
    NamedHands, RankHandTest,
    ::testing::Values(
        HandCase{"6/6", "6/6", "Teen 2", 2, "Double 6/6 makes Teen 2"},
        HandCase{"1/1", "1/1", "Day 3", 3, "Double 1/1 makes Day 3"},
        HandCase{"4/4", "4/4", "Yun 4", 4, "Double 4/4 makes Yun 4"},
        HandCase{"1/3", "1/3", "Gor 5", 5, "Double 1/3 makes Gor 5"},
        HandCase{"5/5", "5/5", "Mooy 6", 6, "Double 5/5 makes Mooy 6"},
        HandCase{"3/3", "3/3", "Chong 7", 7, "Double 3/3 makes Chong 7"},
        HandCase{"2/2", "2/2", "Bon 8", 8, "Double 2/2 makes Bon 8"},
        HandCase{"5/6", "5/6", "Foo 9", 9, "Double 5/6 makes Foo 9"},
        HandCase{"4/6", "4/6", "Ping 10", 10, "Double 4/6 makes Ping 10"},
        HandCase{"1/6", "1/6", "Tit 11", 11, "Double 1/6 makes Tit 11"},
        HandCase{"1/5", "1/5", "Look 12", 12, "Double 1/5 makes Look 12"},
        HandCase{"4/5", "3/6", "Gow 13", 13, "Unmatched 4/5 and 3/6 makes Gow 13"},
        HandCase{"3/6", "4/5", "Gow 13", 13, "Unmatched 3/6 and 4/5 makes Gow 13"},
        HandCase{"3/5", "2/6", "Bot 14", 14, "Unmatched 3/5 and 2/6 makes Bot 14"},
        HandCase{"2/6", "3/5", "Bot 14", 14, "Unmatched 2/6 and 3/5 makes Bot 14"},
        HandCase{"3/4", "2/5", "Chit 15", 15, "Unmatched 3/4 and 2/5 makes Chit 15"},
        HandCase{"2/5", "3/4", "Chit 15", 15, "Unmatched 2/5 and 3/4 makes Chit 15"},
        HandCase{"1/4", "2/3", "NG 16", 16, "Unmatched 1/4 and 2/3 makes NG 16"},
        HandCase{"2/3", "1/4", "NG 16", 16, "Unmatched 2/3 and 1/4 makes NG 16"},
        HandCase{"6/6", "4/5", "Wong 17", 17, "6/6 and 4/5 makes Wong 17"},
        HandCase{"6/6", "3/6", "Wong 17", 17, "6/6 and 3/6 makes Wong 17"},
        HandCase{"3/6", "6/6", "Wong 17", 17, "6/6 and 3/6 makes Wong 17"},
        HandCase{"1/1", "4/5", "Wong 18", 18, "1/1 and 4/5 makes Wong 18"},
        HandCase{"4/5", "1/1", "Wong 18", 18, "1/1 and 4/5 makes Wong 18"},
        HandCase{"1/1", "3/6", "Wong 18", 18, "1/1 and 3/6 makes Wong 18"},
        HandCase{"3/6", "1/1", "Wong 18", 18, "1/1 and 3/6 makes Wong 18"},
        HandCase{"6/6", "4/4", "Gong 19", 19, "6/6 and 4/4 makes Gong 19"},
        HandCase{"4/4", "6/6", "Gong 19", 19, "6/6 and 4/4 makes Gong 19"},
        HandCase{"6/6", "2/6", "Gong 19", 19, "6/6 and 2/6 makes Gong 19"},
        HandCase{"2/6", "6/6", "Gong 19", 19, "6/6 and 2/6 makes Gong 19"},
        HandCase{"6/6", "3/5", "Gong 19", 19, "6/6 and 3/5 makes Gong 19"},
        HandCase{"3/5", "6/6", "Gong 19", 19, "6/6 and 3/5 makes Gong 19"},
        HandCase{"1/1", "4/4", "Gong 20", 20, "1/1 and 4/4 makes Gong 20"},
        HandCase{"4/4", "1/1", "Gong 20", 20, "1/1 and 4/4 makes Gong 20"},
        HandCase{"1/1", "2/6", "Gong 20", 20, "1/1 and 2/6 makes Gong 20"},
        HandCase{"2/6", "1/1", "Gong 20", 20, "1/1 and 2/6 makes Gong 20"},
        HandCase{"1/1", "3/5", "Gong 20", 20, "1/1 and 3/5 makes Gong 20"}));

// Hands that look close to a named one but are plain points.
INSTANTIATE_TEST_SUITE_P(
    PointHands, RankHandTest,
    ::testing::Values(
        HandCase{"4/5", "4/5", "8", 22, "4+5 + 4+5 makes 18->8"},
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
    const std::vector<Halves> set = ChineseSet();
    std::set<int16_t> seen;
    for (size_t i = 0; i < set.size(); ++i) {
        for (size_t j = 0; j < set.size(); ++j) {
            if (i == j)
                continue;
            int16_t rank = 0;
            std::string description;
            const std::string name = RankHand(set[i].first, set[i].second, set[j].first,
                                              set[j].second, rank, description);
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

TEST(RankHandTest, WildAndPlainPointsOfTheSameValueShareTheirRank)
{
    int16_t wild = 0;
    int16_t plain = 0;
    std::string description;
    EXPECT_EQ(RankHand(1, 2, 1, 1, wild, description), "*8*");
    EXPECT_EQ(RankHand(4, 5, 4, 5, plain, description), "8");
    EXPECT_EQ(wild, plain);
}

TEST(SwapValuesTest, ExchangesTheTwoValues)
{
    int16_t a = 2;
    int16_t b = -7;
    SwapValues(a, b);
    EXPECT_EQ(a, -7);
    EXPECT_EQ(b, 2);
}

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

class NextArrangementTest : public ::testing::TestWithParam<ArrangementStep> {};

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
INSTANTIATE_TEST_SUITE_P(
    Steps, NextArrangementTest,
    ::testing::Values(ArrangementStep{0, "1/1 2/3 3/4 4/6", 1, "1/1 3/4 2/3 4/6"},
                      ArrangementStep{1, "1/1 3/4 2/3 4/6", 2, "1/1 4/6 2/3 3/4"},
                      ArrangementStep{2, "1/1 4/6 2/3 3/4", 0, "1/1 2/3 3/4 4/6"},
                      // a value that is no pairing starts the cycle over
                      ArrangementStep{7, "1/1 2/3 3/4 4/6", 1, "1/1 3/4 2/3 4/6"},
                      ArrangementStep{-1, "1/1 2/3 3/4 4/6", 1, "1/1 3/4 2/3 4/6"}));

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
