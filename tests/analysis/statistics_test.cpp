// The session's results: counted from the rounds the table settles.
#include "test_support.h"

#include "showdown.h"
#include "statistics.h"

#include <gtest/gtest.h>

#include <vector>

namespace paigow::testing {
namespace {

// Three deals whose outcomes are known: the dealer's Gong 19 and Gow 13 beat
// 7 and *8*; nothing beats Day 3 but Gong 19 takes the low hand (a push); and
// Gee Joon with Teen 2 beats anything.
struct Round {
    int betButton; // 0 stakes $5 ... 4 stakes $25
    const char *player;
    const char *dealer;
};

// The 0 is just a default stake; the session cases restake these deals through Staked.
const Round kDealerWins{0, "5/5 2/5 1/2 1/4", "6/6 4/4 4/5 3/6"};
const Round kPush{0, "2/3 5/6 1/1 1/1", "6/6 4/4 4/5 3/6"};
const Round kPlayerWins{0, "1/2 2/4 6/6 6/6", "1/1 4/4 1/4 1/6"};

// Takes the round by value, so the shared constants keep their own stake: Staked(kPlayerWins, 4)
// is the same tiles played at kStakes[4], $25.
Round Staked(Round round, int betButton)
{
    round.betButton = betButton;
    return round;
}

// Counts the rounds the table announces, beside the statistics.
struct RoundCounter {
    // The callback holds a pointer to this counter, so the counter must not be copied or moved,
    // and the table must settle no round once it is gone.
    explicit RoundCounter(Table &table)
    {
        table.onRoundSettled([this](const SettledRound &round) {
            ++rounds;
            last = round;
        });
    }
    int rounds = 0;
    SettledRound last;
};

// The order matters, because the cases fill these by position. A win adds the stake less $1 to
// `won`, a loss adds the whole stake to `lost`, and `staked` takes in pushes as well.
struct Expected {
    int32_t rounds, wins, pushes, losses;
    int64_t won, lost, staked;
    int32_t biggest;
};

struct SessionCase {
    const char *what;
    std::vector<Round> rounds;
    Expected expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SessionCase; without it a failure would print the case as raw bytes.
void PrintTo(const SessionCase &c, std::ostream *os)
{
    *os << c.what;
}

class SessionTest : public ::testing::TestWithParam<SessionCase>
{
};

TEST_P(SessionTest, AddsUpTheRoundsTheTableSettles)
{
    const SessionCase &c = GetParam();
    ScriptedShoe shoe;
    ScriptedDialogue dialogue;
    Table table(shoe, dialogue);
    SessionStatistics statistics;
    statistics.follow(table);
    // A second listener on the same table tells a round announced twice from a round counted
    // twice.
    RoundCounter listener(table);
    table.startPlay();

    // Read after startPlay and before the first stake, so the later difference covers just the
    // rounds of the case.
    const int16_t walletBefore = table.wallet();
    for (const Round &round : c.rounds) {
        // The tiles must be queued before the stake is placed, since a $25 stake deals at once.
        shoe.queueDeal(round.player, round.dealer);
        table.stake(kStakes[round.betButton]);
        table.deal(); // a $25 stake has dealt already; then this is a no-op
        table.done();
    }

    const Expected &e = c.expected;
    EXPECT_EQ(listener.rounds, e.rounds) << "each round announced exactly once";
    EXPECT_EQ(statistics.rounds(), e.rounds);
    EXPECT_EQ(statistics.wins(), e.wins);
    EXPECT_EQ(statistics.pushes(), e.pushes);
    EXPECT_EQ(statistics.losses(), e.losses);
    EXPECT_EQ(statistics.moneyWon(), e.won);
    EXPECT_EQ(statistics.moneyLost(), e.lost);
    EXPECT_EQ(statistics.staked(), e.staked);
    EXPECT_EQ(statistics.biggestWin(), e.biggest);
    // What the statistics say was won and lost is what the wallet shows.
    EXPECT_EQ(statistics.net(), table.wallet() - walletBefore);
    // The empty session must give 0, not 0 / 0. The mixed session gives (18 - 35) / 70, about
    // -0.24.
    EXPECT_DOUBLE_EQ(statistics.returnPerDollar(),
                     e.staked == 0 ? 0.0 : static_cast<double>(e.won - e.lost) / e.staked);
}

// In the mixed session the wins at $5 and $15 bring 4 + 14, the losses at $25 and $10 cost 35, and
// the $15 push shows up in the $70 staked alone. The biggest win is then 14, the net of the $15
// one.
INSTANTIATE_TEST_SUITE_P(
    Sessions, SessionTest,
    ::testing::Values(
        SessionCase{"no round yet", {}, {0, 0, 0, 0, 0, 0, 0, 0}},
        SessionCase{"one $5 win nets $4", {kPlayerWins}, {1, 1, 0, 0, 4, 0, 5, 4}},
        SessionCase{"one $25 win nets $24", {Staked(kPlayerWins, 4)}, {1, 1, 0, 0, 24, 0, 25, 24}},
        SessionCase{"a loss costs the stake", {Staked(kDealerWins, 2)}, {1, 0, 0, 1, 0, 15, 15, 0}},
        SessionCase{"a push costs nothing", {Staked(kPush, 1)}, {1, 0, 1, 0, 0, 0, 10, 0}},
        SessionCase{"the biggest of several wins",
                    {Staked(kPlayerWins, 1), Staked(kPlayerWins, 3), kPlayerWins},
                    {3, 3, 0, 0, 9 + 19 + 4, 0, 10 + 20 + 5, 19}},
        SessionCase{"a mixed session",
                    {Staked(kDealerWins, 4), kPlayerWins, Staked(kPush, 2), Staked(kPlayerWins, 2),
                     Staked(kDealerWins, 1)},
                    {5, 2, 1, 2, 4 + 14, 25 + 10, 25 + 5 + 15 + 15 + 10, 14}}));

TEST(SessionStatisticsTest, HearsOfARoundOnlyWhenItIsSettled)
{
    ScriptedShoe shoe;
    ScriptedDialogue dialogue;
    Table table(shoe, dialogue);
    SessionStatistics statistics;
    statistics.follow(table);
    RoundCounter counter(table);
    table.startPlay();

    shoe.queueDeal(kPlayerWins.player, kPlayerWins.dealer);
    // This deals without a call to deal(), which leaves the round open for the check that follows.
    table.stake(25);
    EXPECT_EQ(statistics.rounds(), 0) << "dealt but not settled";
    table.done();
    EXPECT_EQ(statistics.rounds(), 1);
    table.stake(5); // a stake alone settles nothing
    EXPECT_EQ(statistics.rounds(), 1);
    EXPECT_EQ(counter.rounds, 1);
    // Still 25 although $5 has been staked since: the settled round carries the stake it was
    // played at.
    EXPECT_EQ(counter.last.stake, 25);
    EXPECT_EQ(counter.last.play.result, DealerResult::Concedes);
}

// Reset Wallet starts the money over, not the session.
TEST(SessionStatisticsTest, KeepsCountingAcrossAResetWallet)
{
    ScriptedShoe shoe;
    ScriptedDialogue dialogue; // answers yes, which ends every question
    Table table(shoe, dialogue);
    SessionStatistics statistics;
    statistics.follow(table);
    RoundCounter listener(table);
    table.startPlay();

    shoe.queueDeal(kDealerWins.player, kDealerWins.dealer);
    table.stake(25);
    table.done();
    table.resetWallet();
    // Makes sure the reset took place; otherwise the counts below would prove nothing about it.
    ASSERT_EQ(table.wallet(), kStartingWallet);
    shoe.queueDeal(kPlayerWins.player, kPlayerWins.dealer);
    table.stake(5);
    table.deal();
    table.done();

    EXPECT_EQ(statistics.rounds(), 2);
    // The total is -21 across both rounds, while the wallet, started over in between, has seen
    // just the $4 win. The net therefore can't be taken from the wallet here.
    EXPECT_EQ(statistics.net(), 4 - 25);
}

struct RecordCase {
    int16_t bet;
    DealerResult result;
    bool counted;
};

void PrintTo(const RecordCase &c, std::ostream *os)
{
    *os << "$" << c.bet << ", dealer's result " << static_cast<int>(c.result);
}

class RecordTest : public ::testing::TestWithParam<RecordCase>
{
};

TEST_P(RecordTest, CountsOnlyRealRounds)
{
    SessionStatistics statistics;
    // Recorded directly, with no table, so that bets of zero and below can be tried. The inner
    // braces fill the play, starting with the dealer's result.
    statistics.record({GetParam().bet, {GetParam().result, 0}});
    EXPECT_EQ(statistics.rounds(), GetParam().counted ? 1 : 0);
    // A refused round must leave the money alone too: a bet of -5 that slipped through would pull
    // the total staked below zero.
    EXPECT_EQ(statistics.staked(), GetParam().counted ? GetParam().bet : 0);
}

INSTANTIATE_TEST_SUITE_P(Plays, RecordTest,
                         ::testing::Values(RecordCase{5, DealerResult::Concedes, true},
                                           RecordCase{5, DealerResult::Pushes, true},
                                           RecordCase{25, DealerResult::Wins, true},
                                           RecordCase{0, DealerResult::Wins, false},
                                           RecordCase{-5, DealerResult::Concedes, false}));

TEST(SessionStatisticsTest, ClearStartsTheCountsOverAndKeepsFollowing)
{
    ScriptedShoe shoe;
    ScriptedDialogue dialogue;
    Table table(shoe, dialogue);
    SessionStatistics statistics;
    statistics.follow(table);
    table.startPlay();
    shoe.queueDeal(kPush.player, kPush.dealer);
    table.stake(25);
    table.done();
    ASSERT_EQ(statistics.rounds(), 1);
    statistics.clear();
    EXPECT_EQ(statistics.rounds(), 0);
    EXPECT_EQ(statistics.staked(), 0);
    shoe.queueDeal(kPush.player, kPush.dealer);
    table.stake(25);
    table.done();
    // There was no second follow(), so a count of 1 shows both that clear() kept the subscription
    // and that counting resumed from zero.
    EXPECT_EQ(statistics.rounds(), 1);
}

} // namespace
} // namespace paigow::testing
