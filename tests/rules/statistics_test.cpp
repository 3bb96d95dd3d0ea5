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
    // An index into the stake buttons, not an amount: each step adds $5, so button 2 stakes $15.
    int betButton; // 0 stakes $5 ... 4 stakes $25
    const char *player;
    const char *dealer;
};

const Round kDealerWins{0, "5/5 2/5 1/2 1/4", "6/6 4/4 4/5 3/6"};
const Round kPush{0, "2/3 5/6 1/1 1/1", "6/6 4/4 4/5 3/6"};
// The dealer concedes here, and a win pays back twice the stake less one dollar: $5 staked returns
// $9, a net gain of $4.
const Round kPlayerWins{0, "1/2 2/4 6/6 6/6", "1/1 4/4 1/4 1/6"};

// Takes the round by value, so the shared constants keep their $5 stake and only the returned copy
// carries the new button.
Round Staked(Round round, int betButton)
{
    round.betButton = betButton;
    return round;
}

// Feeds the statistics the way the table window does: after every change
// the table reports.
class FollowingListener : public TableListener {
public:
    FollowingListener(const Table &table, SessionStatistics &statistics)
        : table_(table), statistics_(statistics)
    {
    }
    // Runs on every change, stakes and deals included, so it relies on follow() returning true
    // just for a newly settled round.
    void tableChanged() override
    {
        if (statistics_.follow(table_))
            ++rounds;
    }
    // Counts the follow() calls that recorded a round; a round missed or taken twice shows up as a
    // mismatch with the number played.
    int rounds = 0;

private:
    // Held by reference, so the table and the statistics must outlive the listener's last call.
    const Table &table_;
    SessionStatistics &statistics_;
};

struct Expected {
    // The cases fill this struct by position, so the order of the fields matters.
    int32_t rounds, wins, pushes, losses;
    // Won adds up gains net of the stake, lost adds up the stakes of lost rounds, and staked
    // counts pushes as well.
    int64_t won, lost, staked;
    // The largest net gain of a single round, 0 when no round was won.
    int32_t biggest;
};

struct SessionCase {
    const char *what;
    std::vector<Round> rounds;
    Expected expected;
};

// GoogleTest finds this overload through the argument's namespace and names the case by its text
// instead of dumping raw bytes.
void PrintTo(const SessionCase &c, std::ostream *os) { *os << c.what; }

class SessionTest : public ::testing::TestWithParam<SessionCase> {};

TEST_P(SessionTest, AddsUpTheRoundsTheTableSettles)
{
    const SessionCase &c = GetParam();
    ScriptedShoe shoe;
    ScriptedDialogue dialogue;
    Table table(shoe, dialogue);
    SessionStatistics statistics;
    FollowingListener listener(table, statistics);
    // Attached before play starts, so no settled round can go by unseen.
    table.setListener(&listener);
    table.startPlay();

    // Read before the first stake, so the difference at the end covers whole rounds: stakes taken
    // out and payouts put back.
    const int16_t walletBefore = table.wallet();
    for (const Round &round : c.rounds) {
        // The tiles must be queued before the bet, because a $25 bet deals at once.
        shoe.queueDeal(round.player, round.dealer);
        table.bet(round.betButton);
        table.deal(); // a $25 stake has dealt already; then this is a no-op
        table.done();
    }

    const Expected &e = c.expected;
    EXPECT_EQ(listener.rounds, e.rounds) << "each round seen exactly once";
    EXPECT_EQ(table.roundsSettled(), static_cast<uint32_t>(e.rounds));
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
    // With nothing staked the ratio is defined as 0, which avoids dividing by zero. In the mixed
    // session it is (18 - 35) / 70, about -0.243.
    EXPECT_DOUBLE_EQ(statistics.returnPerDollar(),
                     e.staked == 0 ? 0.0 : static_cast<double>(e.won - e.lost) / e.staked);
}

// Each win contributes its stake less one dollar. Stakes of $10, $20 and $5 therefore win 9 + 19 +
// 4 = 32, and the biggest win is 19 although it is neither the first nor the last.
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
                    {Staked(kDealerWins, 4), kPlayerWins, Staked(kPush, 2),
                     Staked(kPlayerWins, 2), Staked(kDealerWins, 1)},
                    {5, 2, 1, 2, 4 + 14, 25 + 10, 25 + 5 + 15 + 15 + 10, 14}}));

// No listener is attached here: the test calls follow() by hand to check its answer at every stage
// of a round.
TEST(SessionStatisticsTest, FollowingTheSameTableTwiceAddsNothing)
{
    ScriptedShoe shoe;
    ScriptedDialogue dialogue;
    Table table(shoe, dialogue);
    table.startPlay();
    SessionStatistics statistics;
    EXPECT_FALSE(statistics.follow(table));

    shoe.queueDeal(kPlayerWins.player, kPlayerWins.dealer);
    // Button 4 stakes $25, which deals without a call to deal().
    table.bet(4);
    EXPECT_FALSE(statistics.follow(table)) << "dealt but not settled";
    table.done();
    EXPECT_TRUE(statistics.follow(table));
    EXPECT_FALSE(statistics.follow(table));
    table.bet(0); // a stake alone settles nothing
    EXPECT_FALSE(statistics.follow(table));
    EXPECT_EQ(statistics.rounds(), 1);
    // The $5 now on the table belongs to the next round; the last round still reports the $25 it
    // was settled with.
    EXPECT_EQ(table.lastRound().bet, 25);
    EXPECT_EQ(table.lastRound().dealerPlay, kDealerConcedes);
}

// Reset Wallet starts the money over, not the session.
TEST(SessionStatisticsTest, KeepsCountingAcrossAResetWallet)
{
    ScriptedShoe shoe;
    ScriptedDialogue dialogue; // answers OK, which ends every question
    Table table(shoe, dialogue);
    SessionStatistics statistics;
    FollowingListener listener(table, statistics);
    table.setListener(&listener);
    table.startPlay();

    shoe.queueDeal(kDealerWins.player, kDealerWins.dealer);
    table.bet(4);
    table.done();
    // The listener stays attached through the reset, which must neither add a round nor erase the
    // $25 loss.
    table.resetWallet();
    ASSERT_EQ(table.wallet(), kStartingWallet);
    shoe.queueDeal(kPlayerWins.player, kPlayerWins.dealer);
    table.bet(0);
    table.deal();
    table.done();

    EXPECT_EQ(statistics.rounds(), 2);
    // The wallet cannot serve as the check here: it ends only $4 above its starting amount, while
    // the session stands at 4 - 25 = -21.
    EXPECT_EQ(statistics.net(), 4 - 25);
}

struct RecordCase {
    int16_t bet;
    // The dealer's play as a number from 0 to 6: 0 concedes, 1 to 3 push, 4 to 6 win.
    int16_t play;
    bool counted;
};

void PrintTo(const RecordCase &c, std::ostream *os)
{
    *os << "$" << c.bet << ", dealer's play " << c.play;
}

class RecordTest : public ::testing::TestWithParam<RecordCase> {};

TEST_P(RecordTest, CountsOnlyRealRounds)
{
    SessionStatistics statistics;
    statistics.record(GetParam().bet, GetParam().play);
    EXPECT_EQ(statistics.rounds(), GetParam().counted ? 1 : 0);
    // A refused round must leave the money alone too, not just the round count.
    EXPECT_EQ(statistics.staked(), GetParam().counted ? GetParam().bet : 0);
}

// Covers both ends of the valid plays, 0 and 6, and the values just outside, -1 and 7. Play 0 is a
// real result, the player's win, so it must not be taken for "no round". A stake of zero or less
// is refused even with a valid play.
INSTANTIATE_TEST_SUITE_P(Plays, RecordTest,
                         ::testing::Values(RecordCase{5, 0, true}, RecordCase{5, 3, true},
                                           RecordCase{25, 6, true}, RecordCase{5, 7, false},
                                           RecordCase{5, -1, false}, RecordCase{0, 4, false},
                                           RecordCase{-5, 0, false}));

TEST(SessionStatisticsTest, ClearStartsTheCountsOverButNotTheTablesRounds)
{
    ScriptedShoe shoe;
    ScriptedDialogue dialogue;
    Table table(shoe, dialogue);
    table.startPlay();
    SessionStatistics statistics;
    // A push wins and loses nothing, but its $25 still counts as staked, so the zero expected
    // after clearing is a real change.
    shoe.queueDeal(kPush.player, kPush.dealer);
    table.bet(4);
    table.done();
    ASSERT_TRUE(statistics.follow(table));
    statistics.clear();
    EXPECT_EQ(statistics.rounds(), 0);
    EXPECT_EQ(statistics.staked(), 0);
    // The table still holds the settled round, so clear() has to keep the memory of what was
    // already followed; forgetting it would count the push again.
    EXPECT_FALSE(statistics.follow(table)) << "the round before clearing came back";
}

} // namespace
} // namespace paigow::testing
