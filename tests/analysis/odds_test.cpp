// The exact odds over every deal, checked against dealing every deal of a
// small set for real: each order of the player's four tiles, each of its
// pairings, each dealer hand played by the rules written a second time.
#include "reference.h"
#include "test_support.h"

#include "every_deal_odds.h"
#include "hint.h"

#include <gtest/gtest.h>

#include <sstream>
#include <tuple>

namespace paigow::testing {
namespace {

using namespace paigow::reference;

const std::vector<int16_t> kStakes{5, 25};

std::vector<Tile> ParseTiles(const std::string &text)
{
    std::istringstream in(text);
    std::vector<Tile> tiles;
    for (std::string word; in >> word;)
        tiles.push_back(ParseTile(word));
    return tiles;
}

KindCounts CountsOf(const std::vector<Tile> &tiles)
{
    KindCounts counts{};
    for (const Tile &tile : tiles)
        ++counts[KindOf(tile)];
    return counts;
}

// The three players, each deal dealt in every order the shoe could deal it.
odds::Results BruteForceOdds(const std::vector<Tile> &set)
{
    odds::Results results(kStakes);
    const size_t n = set.size();
    for (size_t a = 0; a < n; ++a)
        for (size_t b = 0; b < n; ++b)
            for (size_t c = 0; c < n; ++c)
                for (size_t d = 0; d < n; ++d) {
                    if (a == b || a == c || a == d || b == c || b == d || c == d)
                        continue;
                    const SideTiles dealt{set[a], set[b], set[c], set[d]};
                    std::vector<Tile> pool;
                    for (size_t i = 0; i < n; ++i)
                        if (i != a && i != b && i != c && i != d)
                            pool.push_back(set[i]);
                    const auto tallies = BruteForcePairings(dealt, pool, DealerOrders::EachFirstTile);

                    results.dealtOrder += tallies[0];
                    for (size_t s = 0; s < kStakes.size(); ++s) {
                        const int16_t bet = kStakes[s];
                        int best = 0;
                        for (int k = 1; k < kArrangements; ++k) {
                            const int64_t net = tallies[k].wins * (bet - 1) - tallies[k].losses * bet;
                            const int64_t bestNet
                                = tallies[best].wins * (bet - 1) - tallies[best].losses * bet;
                            if (net > bestNet || (net == bestNet && tallies[k].losses < tallies[best].losses))
                                best = k;
                        }
                        results.hint[s] += tallies[best];
                    }
                    int high = 0;
                    std::array<std::tuple<int, int, int, int>, kArrangements> keys;
                    for (int k = 0; k < kArrangements; ++k) {
                        const Split final = Pairing(dealt, k);
                        keys[k] = {final.high.rank(), final.high.best(), final.low.rank(), final.low.best()};
                        if (keys[k] < keys[high])
                            high = k;
                    }
                    results.strongerHigh += tallies[high];
                }
    return results;
}

void ExpectSameOdds(const odds::Results &counted, const odds::Results &brute)
{
    for (size_t s = 0; s < kStakes.size(); ++s)
        EXPECT_TRUE(SameOdds(counted.hint[s], brute.hint[s])) << "hint at $" << kStakes[s];
    EXPECT_TRUE(SameOdds(counted.dealtOrder, brute.dealtOrder)) << "dealt order";
    EXPECT_TRUE(SameOdds(counted.strongerHigh, brute.strongerHigh)) << "stronger high hand";
}

struct SetCase {
    const char *what;
    const char *tiles;
};

void PrintTo(const SetCase &c, std::ostream *os)
{
    *os << c.what;
}

class ReducedSetTest : public ::testing::TestWithParam<SetCase>
{
};

TEST_P(ReducedSetTest, MatchesDealingEveryDealForReal)
{
    std::vector<Tile> set = ParseTiles(GetParam().tiles);
    // Eight tiles leave the dealer one hand per deal: enough for the
    // sanitizer's slower showdown.
    if (kSanitizedBuild)
        set.pop_back();
    const DealerHoldings holdings(CountsOf(set));
    odds::Options options;
    options.stakes = kStakes;
    const odds::Results counted = odds::ComputeOdds(holdings, options);
    const odds::Results brute = BruteForceOdds(set);
    ExpectSameOdds(counted, brute);

    // Every deal of n tiles: C(n,4) player sets x 12 first-two orders x
    // C(n-4,4) dealer sets x 4 first tiles.
    const int64_t n = static_cast<int64_t>(set.size());
    const auto choose4 = [](int64_t m) { return m * (m - 1) * (m - 2) * (m - 3) / 24; };
    EXPECT_EQ(counted.dealtOrder.total(), choose4(n) * 12 * choose4(n - 4) * 4);
    EXPECT_EQ(counted.hint[0].total(), counted.dealtOrder.total());
}

// Small sets that still hold Gee Joon and wild tiles, Wongs and Gongs,
// repeated tiles and hands of equal rank.
INSTANTIATE_TEST_SUITE_P(
    Sets, ReducedSetTest,
    ::testing::Values(SetCase{"Teen, Wongs and Gee Joon", "6/6 6/6 1/1 4/5 3/6 1/2 2/4 5/5 2/2"},
                      SetCase{"Day, Gongs and NG", "1/1 1/1 4/4 3/5 2/6 6/6 2/3 1/4 3/4"},
                      SetCase{"pairs and point ties", "5/6 5/6 4/6 1/6 3/3 2/5 3/4 1/3 1/3"},
                      SetCase{"equal hands", "6/6 1/1 5/5 2/2 3/6 1/3 4/4 1/5 2/4"},
                      // 6/6 1/1 1/6 3/4 splits into two equal hands all three
                      // ways, so which tile came first decides which is high.
                      SetCase{"equal hands every way", "6/6 1/1 1/6 3/4 5/5 4/6 2/2 1/3 4/5"}));

// On the whole set, one holding at a time: the counting by first and second
// tile against the hint taken in all 24 orders the holding could be dealt.
TEST(FullSetOddsTest, EachHoldingAgreesWithTheHintInEveryDealOrder)
{
    const DealerHoldings &holdings = ChineseSetHoldings();
    const auto kinds = ChineseSet();
    // A spread of about 17 of the 8,130 holdings, and two that split into
    // hands of equal rank: one way, and all three ways (where which tile came
    // first decides every time which hand is high).
    constexpr size_t kEvery = 467;
    std::vector<Holding> sample;
    for (size_t h = 0; h < holdings.holdings().size(); h += kEvery)
        sample.push_back(holdings.holdings()[h]);
    for (const char *tiles : {"6/6 1/1 5/5 2/2", "6/6 1/1 1/6 3/4"}) {
        Holding holding{};
        const SideTiles side = MakeSide(tiles);
        for (int i = 0; i < kTilesPerSide; ++i)
            holding[i] = static_cast<int8_t>(KindOf(side[i]));
        std::sort(holding.begin(), holding.end());
        sample.push_back(holding);
    }
    for (const Holding &holding : sample) {
        const odds::Results counted = odds::OddsForHolding(holdings, holding, kStakes);

        odds::Results brute(kStakes);
        std::array<int, kTilesPerSide> order{0, 1, 2, 3};
        do {
            SideTiles dealt;
            for (int i = 0; i < kTilesPerSide; ++i)
                dealt[i] = kinds[holding[order[i]]].tile;
            const Hint hint = HintFor(dealt, 0);
            ASSERT_TRUE(hint.valid);
            brute.dealtOrder += hint.pairings[0].tally;
            for (size_t s = 0; s < kStakes.size(); ++s)
                brute.hint[s] += hint.pairings[hint.best(kStakes[s])].tally;
            const std::array<FinalHands, kArrangements> hands{hint.pairings[0].hands, hint.pairings[1].hands,
                                                              hint.pairings[2].hands};
            brute.strongerHigh += hint.pairings[odds::StrongerHighHand(hands)].tally;
        } while (std::next_permutation(order.begin(), order.end()));

        std::string text;
        for (int8_t kind : holding)
            text += kinds[kind].tile.text() + " ";
        SCOPED_TRACE("holding " + text);
        ExpectSameOdds(counted, brute);
    }
}

struct HighHandCase {
    const char *what;
    std::array<FinalHands, kArrangements> hands; // low rank, low best, high rank, high best
    int chosen;
};

void PrintTo(const HighHandCase &c, std::ostream *os)
{
    *os << c.what;
}

class StrongerHighHandTest : public ::testing::TestWithParam<HighHandCase>
{
};

TEST_P(StrongerHighHandTest, PrefersTheHighHandThenTheLowHand)
{
    EXPECT_EQ(odds::StrongerHighHand(GetParam().hands), GetParam().chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StrongerHighHandTest,
    ::testing::Values(
        HighHandCase{"lowest high rank", {{{29, 5, 22, 3}, {30, 4, 21, 9}, {24, 1, 23, 1}}}, 1},
        HighHandCase{
            "equal high ranks: better best tile", {{{25, 5, 21, 8}, {29, 4, 21, 3}, {22, 1, 21, 5}}}, 1},
        HighHandCase{
            "equal high hands: stronger low hand", {{{28, 5, 21, 3}, {26, 4, 21, 3}, {27, 1, 21, 3}}}, 1},
        HighHandCase{
            "equal low ranks: better low best tile", {{{26, 9, 21, 3}, {26, 4, 21, 3}, {26, 2, 21, 3}}}, 2},
        HighHandCase{"all alike: the first", {{{26, 4, 21, 3}, {26, 4, 21, 3}, {26, 4, 21, 3}}}, 0}));

TEST(ComputeOddsTest, GivesTheSameCountsOnAnyNumberOfThreadsAndReportsProgress)
{
    const std::vector<Tile> set = ParseTiles("6/6 6/6 1/1 1/1 4/5 3/6 1/2 2/4 5/5 2/2 3/4");
    const DealerHoldings holdings(CountsOf(set));
    odds::Options one;
    one.threads = 1;
    odds::Options three;
    three.threads = 3;
    size_t lastDone = 0;
    size_t reportedTotal = 0;
    three.progress = [&](size_t done, size_t total) {
        EXPECT_GE(done, lastDone);
        lastDone = done;
        reportedTotal = total;
    };
    const odds::Results a = odds::ComputeOdds(holdings, one);
    const odds::Results b = odds::ComputeOdds(holdings, three);
    ASSERT_EQ(a.hint.size(), b.hint.size());
    for (size_t s = 0; s < a.hint.size(); ++s)
        EXPECT_EQ(a.hint[s], b.hint[s]);
    EXPECT_EQ(a.dealtOrder, b.dealtOrder);
    EXPECT_EQ(a.strongerHigh, b.strongerHigh);
    EXPECT_EQ(reportedTotal, holdings.holdings().size());
    EXPECT_EQ(lastDone, reportedTotal);
}

} // namespace
} // namespace paigow::testing
