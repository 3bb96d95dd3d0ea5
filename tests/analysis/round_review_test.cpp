// The coach: the figures of the pairing played and of the best pairing, for
// fixed deals, against the results counted the slow way over every hand the
// dealer could hold with the rules written a second time; and the session's
// coaching figures after a scripted session.
#include "test_support.h"

#include "reference.h"
#include "round_review.h"
#include "statistics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace paigow::testing {
namespace {

// What each pairing of the tiles as dealt nets, counted over every dealer
// hand of the 28 unseen tiles, each once per tile it could start with.
struct Counted {
    std::array<int64_t, kArrangements> net{}; // dollars summed over the cases
    int64_t cases = 0;
    int best = -1;  // the highest net; then the fewer losses; then the first
    int worst = -1; // the lowest net
    double expected(int k) const { return static_cast<double>(net[k]) / cases; }
};

Counted CountByHand(const SideTiles &dealt, int16_t stake)
{
    const std::array<Tally, kArrangements> tallies = reference::BruteForcePairings(
        dealt, reference::Without(ChineseSetTiles(), dealt), reference::DealerOrders::EachFirstTile);
    Counted counted;
    counted.cases = tallies[0].total();
    for (int k = 0; k < kArrangements; ++k) {
        // A win pays the stake less the house's $1; a loss costs the stake.
        counted.net[k] = tallies[k].wins * (stake - 1) - tallies[k].losses * stake;
        const bool better = counted.best < 0 || counted.net[k] > counted.net[counted.best]
            || (counted.net[k] == counted.net[counted.best]
                && tallies[k].losses < tallies[counted.best].losses);
        if (better)
            counted.best = k;
        if (counted.worst < 0 || counted.net[k] < counted.net[counted.worst])
            counted.worst = k;
    }
    return counted;
}

// A sum of dollars over `cases` cases, averaged and rounded to the nearest
// cent (halves away from zero) in whole numbers.
int64_t CentsOfAverage(int64_t net, int64_t cases)
{
    const int64_t magnitude = (std::abs(net) * 200 + cases) / (2 * cases);
    return net < 0 ? -magnitude : magnitude;
}

// Stakes with the bet buttons ($25 deals at once, else Deal), then arranges.
void PlayTo(Table &table, int16_t stake, int arrangement)
{
    table.stake(stake);
    table.deal();
    for (int step = 0; step < arrangement; ++step)
        table.arrange();
    ASSERT_EQ(table.arrangement(Side::Player), arrangement);
}

struct FixedDeal {
    const char *player;
    const char *dealer;
    int16_t stake;
    int arrangement; // the pairing the player plays
};

TEST(RoundReview, FiguresOfAFixedDealMatchACountOverEveryDealerHand)
{
    const FixedDeal deals[] = {
        {"5/5 2/5 1/2 1/4", "6/6 4/4 4/5 3/6", 25, 0}, {"5/5 2/5 1/2 1/4", "6/6 4/4 4/5 3/6", 25, 2},
        {"2/3 5/6 1/1 1/1", "6/6 4/4 4/5 3/6", 5, 1},  {"6/6 3/4 1/3 4/6", "2/2 5/6 1/6 3/3", 10, 0},
        {"6/6 3/4 1/3 4/6", "2/2 5/6 1/6 3/3", 10, 1},
    };
    int gaveAway = 0;
    int playedBest = 0;
    for (const FixedDeal &deal : deals) {
        SCOPED_TRACE(std::string(deal.player) + " pairing " + std::to_string(deal.arrangement) + " at $"
                     + std::to_string(deal.stake));
        ScriptedShoe shoe;
        ScriptedDialogue dialogue;
        Table table(shoe, dialogue);
        Coach coach;
        coach.follow(table);
        table.startPlay();
        shoe.queueDeal(deal.player, deal.dealer);
        PlayTo(table, deal.stake, deal.arrangement);
        table.done();

        ASSERT_TRUE(coach.lastReview());
        const RoundReview &review = *coach.lastReview();
        ASSERT_TRUE(review.valid);
        const Counted counted = CountByHand(MakeSide(deal.player), deal.stake);
        ASSERT_EQ(counted.cases, 81900);
        EXPECT_EQ(review.stake, deal.stake);
        EXPECT_EQ(review.chosen, deal.arrangement);
        EXPECT_EQ(review.best, counted.best);
        EXPECT_DOUBLE_EQ(review.expectedChosen, counted.expected(deal.arrangement));
        EXPECT_DOUBLE_EQ(review.expectedBest, counted.expected(counted.best));
        const int64_t lost = counted.net[counted.best] - counted.net[deal.arrangement];
        EXPECT_NEAR(review.givenAway(), static_cast<double>(lost) / counted.cases, 1e-12);
        EXPECT_EQ(review.playedBest(), lost == 0);
        for (int k = 0; k < kArrangements; ++k)
            EXPECT_DOUBLE_EQ(review.hint.pairings[k].expectedNet(deal.stake), counted.expected(k));
        // The round as it was shown.
        EXPECT_EQ(SideText(review.playerFinal), SideText(table.tiles(Side::Player)));
        EXPECT_EQ(SideText(review.dealerFinal), SideText(table.tiles(Side::Dealer)));
        EXPECT_EQ(review.dealerPlay,
                  reference::PlayOf(reference::Pairing(MakeSide(deal.player), deal.arrangement),
                                    MakeSide(deal.dealer)));
        EXPECT_EQ(review.dealNumber, 0u) << "a scripted shoe numbers no deal";
        (lost == 0 ? playedBest : gaveAway) += 1;
    }
    // The cases hold both kinds of round, or they would not show a mix-up.
    EXPECT_GT(gaveAway, 0);
    EXPECT_GT(playedBest, 0);
}

// Reviews one round of a scripted deal, played with the given pairing.
RoundReview ReviewOf(const char *player, int16_t stake, int arrangement,
                     SessionStatistics *statistics = nullptr)
{
    ScriptedShoe shoe;
    ScriptedDialogue dialogue;
    Table table(shoe, dialogue);
    Coach coach;
    coach.follow(table);
    if (statistics)
        statistics->follow(coach);
    table.startPlay();
    shoe.queueDeal(player, "6/6 4/4 4/5 3/6");
    PlayTo(table, stake, arrangement);
    table.done();
    return coach.lastReview().value_or(RoundReview{});
}

// Found by the search below: the best pairing of these tiles at $5 is not
// the best at $25 (the house's $1 weighs more at a small stake).
constexpr const char *kBestFollowsTheStake = "3/3 4/4 5/5 2/5";

TEST(RoundReview, TheBestPairingIsTheBestAtTheStakePlayed)
{
    const Counted atFive = CountByHand(MakeSide(kBestFollowsTheStake), 5);
    const Counted atTwentyFive = CountByHand(MakeSide(kBestFollowsTheStake), 25);
    ASSERT_NE(atFive.best, atTwentyFive.best) << "the deal does not tell the stakes apart";
    for (const auto &[stake, counted] :
         {std::pair{int16_t{5}, atFive}, std::pair{int16_t{25}, atTwentyFive}}) {
        SCOPED_TRACE("at $" + std::to_string(stake));
        // Played with the other stake's best pairing: the review must find
        // this stake's own.
        const int other = stake == 5 ? atTwentyFive.best : atFive.best;
        const RoundReview review = ReviewOf(kBestFollowsTheStake, stake, other);
        ASSERT_TRUE(review.valid);
        EXPECT_EQ(review.stake, stake);
        EXPECT_EQ(review.best, counted.best);
        EXPECT_FALSE(review.playedBest());
        EXPECT_DOUBLE_EQ(review.expectedBest, counted.expected(counted.best));
        EXPECT_DOUBLE_EQ(review.expectedChosen, counted.expected(other));
    }
}

// Found by the search below: played with this pairing at this stake, the
// exact difference rounds to another cent than the two rounded figures'.
constexpr const char *kRoundsApart = "1/1 1/3 3/4 4/6";
constexpr int16_t kRoundsApartStake = 5;
constexpr int kRoundsApartPairing = 2;

TEST(RoundReview, TheFiguresShownAddUpWhereTheExactOnesRoundApart)
{
    const Counted counted = CountByHand(MakeSide(kRoundsApart), kRoundsApartStake);
    const int64_t bestCents = CentsOfAverage(counted.net[counted.best], counted.cases);
    const int64_t chosenCents = CentsOfAverage(counted.net[kRoundsApartPairing], counted.cases);
    const int64_t exactCents
        = CentsOfAverage(counted.net[counted.best] - counted.net[kRoundsApartPairing], counted.cases);
    ASSERT_NE(bestCents - chosenCents, exactCents) << "the deal's figures do not round apart";

    SessionStatistics statistics;
    const RoundReview review = ReviewOf(kRoundsApart, kRoundsApartStake, kRoundsApartPairing, &statistics);
    ASSERT_TRUE(review.valid);
    ASSERT_EQ(review.best, counted.best);
    EXPECT_EQ(RoundedCents(review.expectedBest), bestCents);
    EXPECT_EQ(RoundedCents(review.expectedChosen), chosenCents);
    EXPECT_EQ(review.givenAwayCents(), bestCents - chosenCents);
    // The statistics' total is what the reviews showed, cent for cent.
    EXPECT_EQ(std::llround(statistics.expectedGivenAway() * 100.0), bestCents - chosenCents);
}

// Not part of the suite (slow): finds deals for the two tests above. Run
// with --gtest_also_run_disabled_tests --gtest_filter='*DISABLED_Search*'.
TEST(RoundReview, DISABLED_SearchDealsForTheCoachTests)
{
    std::mt19937 random(23);
    std::vector<Tile> set = ChineseSetTiles();
    int stakeBound = 0;
    int roundApart = 0;
    for (int deal = 0; deal < 3000 && (stakeBound < 3 || roundApart < 3); ++deal) {
        std::shuffle(set.begin(), set.end(), random);
        const SideTiles tiles{set[0], set[1], set[2], set[3]};
        const Hint hint = HintFor(tiles, 0);
        if (hint.best(5) != hint.best(25) && stakeBound < 3) {
            ++stakeBound;
            std::printf("best at $5 %d, at $25 %d: %s\n", hint.best(5), hint.best(25),
                        SideText(tiles).c_str());
        }
        for (int16_t stake : kStakes) {
            const int best = hint.best(stake);
            for (int k = 0; k < kArrangements && roundApart < 3; ++k) {
                const double bestNet = hint.pairings[best].expectedNet(stake);
                const double chosenNet = hint.pairings[k].expectedNet(stake);
                const int64_t shown = RoundedCents(bestNet) - RoundedCents(chosenNet);
                if (k != best && shown != RoundedCents(bestNet - chosenNet)) {
                    ++roundApart;
                    std::printf("apart at $%d, pairing %d: %s (%.5f, %.5f)\n", stake, k,
                                SideText(tiles).c_str(), bestNet, chosenNet);
                }
            }
        }
    }
    EXPECT_GT(stakeBound + roundApart, 0);
}

// A round played with two 6/6: the review lists the alike second and third
// pairings once, and the pairing played is found in its row whichever of
// the two it was.
TEST(RoundReview, ListsPairingsThatPlayAlikeOnce)
{
    for (int16_t played : {int16_t(1), int16_t(2)}) {
        SCOPED_TRACE("played pairing " + std::to_string(played + 1));
        ScriptedShoe shoe;
        ScriptedDialogue dialogue;
        Table table(shoe, dialogue);
        Coach coach;
        coach.follow(table);
        table.startPlay();
        shoe.queueDeal("6/6 6/6 1/3 2/2", "3/4 1/6 2/6 1/5");
        table.stake(kMaximumBet);
        table.arrangeAs(played);
        table.done();
        ASSERT_TRUE(coach.lastReview().has_value());
        const RoundReview &review = *coach.lastReview();
        ASSERT_TRUE(review.valid);
        EXPECT_EQ(review.chosen, played);
        EXPECT_EQ(review.hint.rows(), (std::vector<std::vector<int16_t>>{{0}, {1, 2}}));
        EXPECT_EQ(review.hint.rowOf(review.chosen), 1);
        // Alike pairings net alike: the figures of the one played are those
        // of the first of its row.
        EXPECT_EQ(review.hint.pairings[1].tally, review.hint.pairings[2].tally);
    }
}

TEST(RoundReview, TilesOfNoSetGiveNoFigures)
{
    ScriptedShoe shoe;
    ScriptedDialogue dialogue;
    Table table(shoe, dialogue);
    Coach coach;
    SessionStatistics statistics;
    coach.follow(table);
    statistics.follow(table);
    statistics.follow(coach);
    table.startPlay();
    shoe.queueDeal("6/6 6/6 6/6 1/3", "2/2 5/6 1/6 3/3"); // three 6/6: no set has them
    PlayTo(table, 25, 0);
    table.done();
    ASSERT_TRUE(coach.lastReview());
    EXPECT_FALSE(coach.lastReview()->valid);
    EXPECT_FALSE(coach.lastReview()->playedBest());
    EXPECT_EQ(statistics.rounds(), 1);
    EXPECT_EQ(statistics.reviewedRounds(), 0);
    EXPECT_EQ(statistics.expectedGivenAway(), 0.0);
}

TEST(SessionCoaching, AScriptedSessionCountsBestPairingsGivenAwayAndTheLastNumber)
{
    SeededShoe shoe;
    ScriptedDialogue dialogue;
    Table table(shoe, dialogue);
    Coach coach;
    SessionStatistics statistics;
    statistics.follow(table);
    coach.follow(table);
    statistics.follow(coach);
    table.startPlay();

    const struct {
        uint32_t deal;
        int16_t stake;
        bool playBest;
    } rounds[] = {{11, 25, true}, {22, 10, false}, {33, 5, true}, {44, 25, false}, {55, 15, false}};
    int bestRounds = 0;
    int64_t givenAwayCents = 0;
    for (const auto &round : rounds) {
        ASSERT_TRUE(table.queueDeal(round.deal));
        table.stake(round.stake);
        table.deal();
        ASSERT_TRUE(table.isAvailable(Command::Done));
        const Counted counted = CountByHand(table.tiles(Side::Player), round.stake);
        const int chosen = round.playBest ? counted.best : counted.worst;
        for (int step = 0; step < chosen; ++step)
            table.arrange();
        table.done();
        const int64_t lost = counted.net[counted.best] - counted.net[chosen];
        bestRounds += lost == 0;
        // What the review showed: the difference of the two rounded figures.
        givenAwayCents += CentsOfAverage(counted.net[counted.best], counted.cases)
            - CentsOfAverage(counted.net[chosen], counted.cases);
    }
    ASSERT_LT(bestRounds, 5) << "no deal of the session has a worse pairing";

    EXPECT_EQ(statistics.rounds(), 5);
    EXPECT_EQ(statistics.reviewedRounds(), 5);
    EXPECT_EQ(statistics.bestPairingRounds(), bestRounds);
    EXPECT_EQ(statistics.expectedGivenAwayCents(), givenAwayCents);
    EXPECT_DOUBLE_EQ(statistics.expectedGivenAway(), static_cast<double>(givenAwayCents) / 100.0);
    EXPECT_EQ(statistics.lastDealNumber(), 55u);

    statistics.clear();
    EXPECT_EQ(statistics.reviewedRounds(), 0);
    EXPECT_EQ(statistics.bestPairingRounds(), 0);
    EXPECT_EQ(statistics.expectedGivenAway(), 0.0);
    EXPECT_EQ(statistics.lastDealNumber(), 0u);
}

} // namespace
} // namespace paigow::testing
