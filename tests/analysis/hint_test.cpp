// The hint's exact odds for each of the player's pairings, checked against
// playing every dealer hand by the rules written a second time.
#include "reference.h"
#include "test_support.h"

#include "hint.h"
#include "showdown.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace paigow::testing {
namespace {

using namespace paigow::reference;

// The player's tiles after stepping `arrangement` times from the dealt order
// and pressing Done.
SideTiles FinalTiles(SideTiles dealt, int arrangement)
{
    int16_t step = 0;
    for (int k = 0; k < arrangement; ++k)
        NextArrangement(step, dealt);
    MoveHighHandUp(dealt);
    return dealt;
}

std::string DealText(const SideTiles &d)
{
    return SideText(d);
}

constexpr int64_t kCasesPerDeal = 4 * 20475; // each dealer hand once per first tile

// ---- the set and its holdings ----------------------------------------------

TEST(TileKindsTest, EveryPairOfValuesOneToSixIsAKindOfItsOwn)
{
    std::set<int> seen;
    for (int low = 1; low <= 6; ++low)
        for (int high = low; high <= 6; ++high) {
            const int kind = KindOf(Tile(low, high));
            ASSERT_NE(kind, kUnknownKind) << low << "/" << high;
            EXPECT_EQ(ChineseSet()[kind].tile, Tile(low, high));
            seen.insert(kind);
        }
    EXPECT_EQ(seen.size(), static_cast<size_t>(kTileKinds));
    for (const Tile &values : {Tile(0, 0), Tile(1, 7), Tile(5, 0), Tile(-1, 2)})
        EXPECT_EQ(KindOf(values), kUnknownKind) << values.text();
}

struct PoolCase {
    const char *what;
    std::vector<const char *> removed; // tiles taken out of the full set
};

void PrintTo(const PoolCase &c, std::ostream *os)
{
    *os << c.what;
}

class HoldingsTest : public ::testing::TestWithParam<PoolCase>
{
};

// Compared with the sets of four physical tiles: each distinct holding once,
// and its ways add up to every set.
TEST_P(HoldingsTest, CountEverySetOfFourTilesOnce)
{
    std::vector<Tile> pool = ChineseSetTiles();
    KindCounts counts = ChineseSetCounts();
    for (const char *tile : GetParam().removed) {
        const Tile t = ParseTile(tile);
        pool.erase(std::find(pool.begin(), pool.end(), t));
        --counts[KindOf(t)];
    }

    std::map<Holding, int64_t> bySets;
    const size_t n = pool.size();
    for (size_t a = 0; a < n; ++a)
        for (size_t b = a + 1; b < n; ++b)
            for (size_t c = b + 1; c < n; ++c)
                for (size_t d = c + 1; d < n; ++d) {
                    Holding h{};
                    size_t i = 0;
                    for (size_t t : {a, b, c, d})
                        h[i++] = static_cast<int8_t>(KindOf(pool[t]));
                    std::sort(h.begin(), h.end());
                    ++bySets[h];
                }

    const std::vector<Holding> holdings = HoldingsOfFour(counts);
    ASSERT_EQ(holdings.size(), bySets.size());
    for (const Holding &h : holdings) {
        const auto found = bySets.find(h);
        ASSERT_NE(found, bySets.end());
        EXPECT_EQ(WaysToHold(h, counts), found->second);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pools, HoldingsTest,
    ::testing::Values(PoolCase{"the whole set", {}},
                      PoolCase{"less a player's four", {"6/6", "4/5", "1/2", "2/2"}},
                      PoolCase{"less both 6/6 and a single", {"6/6", "6/6", "3/4", "1/1"}},
                      PoolCase{"less eight", {"1/1", "1/1", "5/5", "2/4", "1/2", "3/6", "4/6", "1/3"}}));

// ---- the dealer's order -------------------------------------------------------

// Two dealer hands of equal rank: the one with the better best tile is its
// high hand, whichever came first. Against 3/6 + 1/3 (3 points) and 4/4 +
// 1/5 (4 points, best tile 4/4), 6/6 + 1/1 and 5/5 + 2/2 both make 4
// points: 6/6 + 1/1 (best 6/6) is the dealer's high hand and wins the tie
// with 4/4 + 1/5, and 5/5 + 2/2 beats the 3. Taking 5/5 + 2/2 as high
// would lose that tie (5/5 against 4/4), and every other pairing of these
// tiles only splits the hands: in every one of the 24 orders the dealer
// wins.
TEST(DealerOrderTest, TheBetterBestTileIsTheHighHandInEveryOrder)
{
    const SideTiles player = FinalTiles(MakeSide("3/6 1/3 4/4 1/5"), 0);
    ASSERT_EQ(SideText(player), "3/6 1/3 4/4 1/5");
    std::array<int, kTilesPerSide> order{0, 1, 2, 3};
    const SideTiles hand = MakeSide("6/6 1/1 5/5 2/2");
    do {
        SideTiles dealer{hand[order[0]], hand[order[1]], hand[order[2]], hand[order[3]]};
        const std::string dealt = SideText(dealer);
        int16_t arrangement = 0;
        EXPECT_EQ(PlayDealer(player, dealer, arrangement).result, DealerResult::Wins) << dealt;
        // Shown with its 6/6 + 1/1 high.
        EXPECT_EQ(BestTileRankAt(dealer, kHighHandFirst), 1) << dealt;
    } while (std::next_permutation(order.begin(), order.end()));
}

struct DealCase {
    const char *what;
    const char *player; // as dealt
};

void PrintTo(const DealCase &c, std::ostream *os)
{
    *os << c.what << " (" << c.player << ")";
}

// Deals chosen for Gee Joon, wild tiles, named pairs, Wongs, ties of rank
// and best tile, repeated tiles and two hands of equal rank.
const auto kDeals = ::testing::Values(DealCase{"wild 1/2 with 1/4", "5/5 2/5 1/2 1/4"},
                                      DealCase{"Gee Joon or two wild hands", "1/2 2/4 6/6 5/5"},
                                      DealCase{"Wong 17 that the dealer can tie", "6/6 4/5 2/2 1/5"},
                                      DealCase{"two hands of 4 points", "6/6 1/1 5/5 2/2"},
                                      DealCase{"a pair of 6/6 and Chit 15", "6/6 3/4 6/6 2/5"},
                                      DealCase{"weak tiles and a wild 1/2", "1/2 3/4 2/3 1/6"},
                                      DealCase{"equal-hand dealer ties", "3/6 1/3 4/4 1/5"},
                                      DealCase{"wild 2/4 and Day", "2/4 1/1 1/1 3/5"});

class DealerOrderSampleTest : public ::testing::TestWithParam<DealCase>
{
};

// The order the dealer's tiles came in never changes the outcome: checked on
// a sample of dealer hands, all 24 orders each, against each of the
// player's pairings.
TEST_P(DealerOrderSampleTest, NoOrderOfTheDealersTilesChangesTheOutcome)
{
    const SideTiles dealt = MakeSide(GetParam().player);
    const std::vector<Tile> pool = Without(ChineseSetTiles(), dealt);
    // About 700 of the 20,475 hands; fewer under the sanitizer.
    const int kEvery = kSanitizedBuild ? 229 : 29;
    std::array<SideTiles, kArrangements> finals{};
    for (int k = 0; k < kArrangements; ++k)
        finals[k] = FinalTiles(dealt, k);

    int hand = 0;
    int orders = 0;
    std::array<int, kArrangements> firstOutcome{};
    ForEachDealerDeal(pool, DealerOrders::Every, [&](const SideTiles &d) {
        const bool firstOrder = orders++ % 24 == 0;
        if (firstOrder)
            ++hand;
        if (hand % kEvery != 0)
            return;
        for (int k = 0; k < kArrangements; ++k) {
            SideTiles dealer = d;
            int16_t arrangement = 0;
            const int outcome = static_cast<int>(PlayDealer(finals[k], dealer, arrangement).result);
            if (firstOrder)
                firstOutcome[k] = outcome;
            EXPECT_EQ(firstOutcome[k], outcome) << "dealer " << DealText(d) << ", pairing " << k;
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Deals, DealerOrderSampleTest, kDeals);

// ---- the hint against brute force -----------------------------------------

class HintTest : public ::testing::TestWithParam<DealCase>
{
};

Holding HoldingOf(const SideTiles &hand)
{
    Holding holding{};
    for (int i = 0; i < kTilesPerSide; ++i)
        holding[i] = static_cast<int8_t>(KindOf(hand[i]));
    std::sort(holding.begin(), holding.end());
    return holding;
}

TEST_P(HintTest, CountsEachPairingAsTheRulesPlayEveryDealerHand)
{
    const SideTiles dealt = MakeSide(GetParam().player);
    const Hint hint = HintFor(dealt, 0);
    ASSERT_TRUE(hint.valid);
    const DealerHoldings &holdings = ChineseSetHoldings();
    const auto &all = holdings.holdings();

    std::array<SideTiles, kArrangements> finals{};
    for (int k = 0; k < kArrangements; ++k) {
        finals[k] = FinalTiles(dealt, k);
        EXPECT_EQ(hint.pairings[k].arrangement, k);
        EXPECT_EQ(SideText(hint.pairings[k].tiles), SideText(finals[k]));
    }

    // Every dealer hand (a sample under the sanitizer) played four times,
    // each tile first once; every 41st also checked against the count of
    // its holding alone.
    constexpr int kCheckEvery = 41;
    std::array<Tally, kArrangements> brute{};
    std::vector<int32_t> oneHand(all.size(), 0);
    int index = 0;
    int orders = 0;
    std::array<Tally, kArrangements> ofHand{};
    std::array<Split, kArrangements> player{};
    for (int k = 0; k < kArrangements; ++k)
        player[k] = Pairing(dealt, k);
    // Each hand comes four times running, each of its tiles first once.
    ForEachDealerDeal(Without(ChineseSetTiles(), dealt), DealerOrders::EachFirstTile,
                      [&](const SideTiles &order) {
                          const bool check = index % kCheckEvery == 0;
                          const bool lastOrder = ++orders % kTilesPerSide == 0;
                          if (kSanitizedBuild && !check) {
                              index += lastOrder;
                              return;
                          }
                          for (int k = 0; k < kArrangements; ++k)
                              Count(ofHand[k], PlayOf(player[k], order).result);
                          if (!lastOrder)
                              return;
                          ++index;
                          const SideTiles &hand = order;
                          for (int k = 0; k < kArrangements; ++k)
                              brute[k] += ofHand[k];
                          const std::array<Tally, kArrangements> counted = ofHand;
                          ofHand = {};
                          if (!check)
                              return;
                          const auto at = std::lower_bound(all.begin(), all.end(), HoldingOf(hand));
                          ASSERT_NE(at, all.end());
                          const size_t h = static_cast<size_t>(at - all.begin());
                          oneHand[h] = 1;
                          for (int k = 0; k < kArrangements; ++k)
                              EXPECT_EQ(TallyAgainst(holdings, hint.pairings[k].hands, oneHand), counted[k])
                                  << "dealer " << DealText(hand) << ", pairing " << k;
                          oneHand[h] = 0;
                      });
    if (kSanitizedBuild)
        return; // only a sample was played

    for (int k = 0; k < kArrangements; ++k) {
        const PairingOdds &odds = hint.pairings[k];
        SCOPED_TRACE("pairing " + std::to_string(k));
        EXPECT_EQ(odds.tally, brute[k]);
        EXPECT_EQ(odds.tally.total(), kCasesPerDeal);
        EXPECT_DOUBLE_EQ(odds.winChance() + odds.pushChance() + odds.lossChance(), 1.0);
        EXPECT_DOUBLE_EQ(odds.winChance(), static_cast<double>(brute[k].wins) / kCasesPerDeal);
    }

    // The best pairing at each stake: the greatest sum of what every case
    // nets (a win nets the stake less $1, a loss the stake).
    for (int16_t bet : {int16_t{5}, int16_t{10}, int16_t{25}}) {
        int expected = 0;
        int64_t bestNet = 0;
        for (int k = 0; k < kArrangements; ++k) {
            const int64_t net = brute[k].wins * (bet - 1) - brute[k].losses * bet;
            if (k == 0 || net > bestNet || (net == bestNet && brute[k].losses < brute[expected].losses)) {
                expected = k;
                bestNet = net;
            }
        }
        EXPECT_EQ(hint.best(bet), expected) << "at $" << bet;
        EXPECT_DOUBLE_EQ(hint.pairings[expected].expectedNet(bet),
                         static_cast<double>(bestNet) / kCasesPerDeal);
    }
}

TEST_P(HintTest, IsTheSameFromWhicheverPairingTheTilesStandIn)
{
    SideTiles tiles = MakeSide(GetParam().player);
    const Hint fromDealt = HintFor(tiles, 0);
    int16_t arrangement = 0;
    for (int step = 1; step < kArrangements; ++step) {
        NextArrangement(arrangement, tiles);
        const Hint hint = HintFor(tiles, arrangement);
        ASSERT_TRUE(hint.valid);
        for (int k = 0; k < kArrangements; ++k) {
            EXPECT_EQ(SideText(hint.pairings[k].tiles), SideText(fromDealt.pairings[k].tiles));
            EXPECT_EQ(hint.pairings[k].tally, fromDealt.pairings[k].tally);
        }
        EXPECT_EQ(SideText(DealtOrder(tiles, arrangement)), GetParam().player);
    }
}

INSTANTIATE_TEST_SUITE_P(Deals, HintTest, kDeals);

// Two tiles of one kind: the pairings that make the same two hands are one
// row of the hint, named by both arrangements; the rows are the same from
// whichever pairing the tiles stand in. Worked by hand (see the pairing
// tests): 6/6 6/6 1/3 2/2 and 6/6 6/6 1/1 1/1 make their second and third
// pairings alike, 6/6 1/3 6/6 2/2 its first and third, and the two eights of
// 3/3 3/3 6/6 1/1, the other way round in pairings 2 and 3, end alike,
// Done putting 3/3 + 6/6 (the better best tile) high from either.
TEST(HintTest, ListsPairingsThatPlayAlikeOnce)
{
    using Rows = std::vector<std::vector<int16_t>>;
    const struct {
        const char *dealt;
        Rows rows;
        std::array<int, kArrangements> rowOf;
    } cases[] = {
        {"6/6 6/6 1/3 2/2", {{0}, {1, 2}}, {0, 1, 1}},   {"6/6 6/6 1/1 1/1", {{0}, {1, 2}}, {0, 1, 1}},
        {"6/6 1/3 6/6 2/2", {{0, 2}, {1}}, {0, 1, 0}},   {"3/3 3/3 6/6 1/1", {{0}, {1, 2}}, {0, 1, 1}},
        {"5/5 2/5 1/2 1/4", {{0}, {1}, {2}}, {0, 1, 2}},
    };
    for (const auto &c : cases) {
        const SideTiles dealt = MakeSide(c.dealt);
        SideTiles tiles = dealt;
        int16_t arrangement = 0;
        for (int start = 0; start < kArrangements; ++start) {
            SCOPED_TRACE(std::string(c.dealt) + " standing in pairing " + std::to_string(start + 1));
            const Hint hint = HintFor(tiles, arrangement);
            ASSERT_TRUE(hint.valid);
            EXPECT_EQ(hint.rows(), c.rows);
            for (int k = 0; k < kArrangements; ++k)
                EXPECT_EQ(hint.rowOf(k), c.rowOf[k]) << "pairing " << k + 1;
            EXPECT_EQ(hint.rowOf(-1), -1);
            EXPECT_EQ(hint.rowOf(kArrangements), -1);
            // The best pairing is the first of its row.
            for (int16_t bet : {int16_t(5), int16_t(25)}) {
                const int best = hint.best(bet);
                EXPECT_EQ(c.rows[static_cast<size_t>(c.rowOf[best])].front(), best);
            }
            NextArrangement(arrangement, tiles);
        }
    }
}

// Two dealer hands of equal rank stand high and low by their best tiles, so
// one order of each dealer hand gives the odds of all of them: here a deal
// whose player and dealer both meet many equal ranks.
TEST(HintTest, OneOrderOfEachDealerHandGivesTheSameOdds)
{
    const SideTiles dealt = MakeSide("3/6 1/3 4/4 1/5");
    const Hint hint = HintFor(dealt, 0);
    ASSERT_TRUE(hint.valid);
    const std::vector<Tile> pool = Without(ChineseSetTiles(), dealt);
    const Split final0 = Pairing(dealt, 0);

    // Each dealer hand dealt once only, in the order the set lists it.
    Tally oneOrderEach;
    ForEachDealerDeal(pool, DealerOrders::EachFirstTile, [&, n = 0](const SideTiles &d) mutable {
        if (n++ % kTilesPerSide == 0)
            Count(oneOrderEach, PlayOf(final0, d).result);
    });
    EXPECT_TRUE(SameOdds(oneOrderEach, hint.pairings[0].tally));
}

// ---- deal 12345 ----------------------------------------------------------------

// Deal 12345 gives the player 6/6 1/4 5/6 1/5. Its first pairing makes two
// sevens: 6/6 + 1/4 (best tile 6/6) and 5/6 + 1/5 (best tile 5/6); the one
// with the 6/6 is the stronger and plays high. The dealer's hand is counted
// here straight from the rules: every four of the 28 tiles left, in each of
// their 24 orders, played by the dealer's choice against that placement.
TEST(HintTest, Deal12345PlaysItsTwoSevensTheRightWayRound)
{
    const SideTiles dealt = MakeSide("6/6 1/4 5/6 1/5");
    const Hint hint = HintFor(dealt, 0);
    ASSERT_TRUE(hint.valid);
    EXPECT_EQ(SideText(hint.pairings[0].tiles), "5/6 1/5 6/6 1/4");
    if (kSanitizedBuild)
        GTEST_SKIP() << "every order of every dealer hand is too slow under the sanitizer";

    const std::vector<Tile> pool = Without(ChineseSetTiles(), dealt);
    ASSERT_EQ(pool.size(), 28u);
    const Split right{{Tile(5, 6), Tile(1, 5)}, {Tile(6, 6), Tile(1, 4)}};
    const Split wrong{{Tile(6, 6), Tile(1, 4)}, {Tile(5, 6), Tile(1, 5)}};
    Tally rightWay;
    Tally wrongWay;
    ForEachDealerDeal(pool, DealerOrders::Every, [&](const SideTiles &dealer) {
        Count(rightWay, PlayOf(right, dealer).result);
        Count(wrongWay, PlayOf(wrong, dealer).result);
    });
    ASSERT_EQ(rightWay.total(), 24 * 20475);
    EXPECT_TRUE(SameOdds(hint.pairings[0].tally, rightWay));

    // The hint's figures as a player reads them, to two places: 15.34 %
    // win, 56.39 % push, 28.28 % lose; the same hands the other way round
    // play otherwise.
    const auto hundredths = [](int64_t part, int64_t total) {
        return std::llround(10000.0 * static_cast<double>(part) / static_cast<double>(total));
    };
    const Tally &tally = hint.pairings[0].tally;
    EXPECT_EQ(hundredths(tally.wins, tally.total()), 1534);
    EXPECT_EQ(hundredths(tally.pushes, tally.total()), 5639);
    EXPECT_EQ(hundredths(tally.losses, tally.total()), 2828);
    EXPECT_FALSE(SameOdds(wrongWay, tally));
}

TEST(HintTest, ReadsTilesGivenHighHalfFirstAsTheSameTiles)
{
    SideTiles turned = MakeSide("5/5 5/2 2/1 4/1");
    const Hint hint = HintFor(turned, 0);
    const Hint plain = HintFor(MakeSide("5/5 2/5 1/2 1/4"), 0);
    ASSERT_TRUE(hint.valid);
    for (int k = 0; k < kArrangements; ++k) {
        EXPECT_EQ(hint.pairings[k].tally, plain.pairings[k].tally);
        EXPECT_EQ(SideText(hint.pairings[k].tiles), SideText(plain.pairings[k].tiles));
    }
}

TEST(HintTest, RefusesTilesThatNoOneSetHolds)
{
    for (const char *tiles :
         {"6/6 6/6 6/6 1/1", "4/5 4/5 1/1 2/2", "0/0 1/1 2/2 3/3", "1/7 1/1 2/2 3/3", "0/0 0/0 0/0 0/0"}) {
        const Hint hint = HintFor(MakeSide(tiles), 0);
        EXPECT_FALSE(hint.valid) << tiles;
        EXPECT_EQ(hint.best(5), -1) << tiles;
    }
}

// ---- what a round nets -------------------------------------------------------

struct NetCase {
    Tally tally;
    int16_t bet;
    int64_t net;
};

void PrintTo(const NetCase &c, std::ostream *os)
{
    *os << c.tally.wins << " wins, " << c.tally.pushes << " pushes, " << c.tally.losses << " losses at $"
        << c.bet;
}

class NetTest : public ::testing::TestWithParam<NetCase>
{
};

TEST_P(NetTest, KeepsTheHousesDollarOfEveryWin)
{
    const NetCase &c = GetParam();
    EXPECT_EQ(NetDollars(c.tally, c.bet), c.net);
    EXPECT_DOUBLE_EQ(ExpectedNet(c.tally, c.bet),
                     c.tally.total() == 0 ? 0.0 : static_cast<double>(c.net) / c.tally.total());
    // The same as settling every case through the showdown's settlement.
    int64_t settled = c.tally.wins * (SettlementFor(DealerResult::Concedes, c.bet) - c.bet)
        + c.tally.pushes * (SettlementFor(DealerResult::Pushes, c.bet) - c.bet)
        + c.tally.losses * (SettlementFor(DealerResult::Wins, c.bet) - c.bet);
    EXPECT_EQ(NetDollars(c.tally, c.bet), settled);
}

INSTANTIATE_TEST_SUITE_P(Stakes, NetTest,
                         ::testing::Values(NetCase{{1, 0, 0}, 5, 4}, NetCase{{1, 0, 0}, 25, 24},
                                           NetCase{{0, 1, 0}, 25, 0}, NetCase{{0, 0, 1}, 5, -5},
                                           NetCase{{3, 2, 1}, 10, 17}, NetCase{{2, 7, 2}, 5, -2},
                                           NetCase{{}, 5, 0}));

} // namespace
} // namespace paigow::testing
