// The course of a round on the table: stakes, the deal, arranging, Done, the
// wallet line, the broke ending, Reset Wallet and what each side's rank line
// and tool tips show.
#include "test_support.h"

#include "table.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace paigow::testing {
namespace {

// One scripted round: four tiles a side, written as halves and parted by spaces. The first two
// tiles form one hand and the last two the other, so the order within a string matters as much as
// the tiles. In "5/5 2/5 1/2 1/4" the hands are 5/5 with 2/5 (17, counted as 7) and 1/2 with 1/4
// (8, with 1/2 used as a 3).
struct Deal {
    const char *player;
    const char *dealer;
};

// 7 and *8* against Gong 19 and Gow 13: the dealer wins both hands.
constexpr Deal kDealerWins{"5/5 2/5 1/2 1/4", "6/6 4/4 4/5 3/6"};
// Day 3 and 6 against the same dealer: it can only split them.
constexpr Deal kPush{"2/3 5/6 1/1 1/1", "6/6 4/4 4/5 3/6"};
// Gee Joon and Teen against four points twice: the dealer concedes.
constexpr Deal kPlayerWins{"1/2 2/4 6/6 6/6", "3/4 1/6 2/6 1/5"};

// The expected texts are taken from GameWords rather than typed out, so the tests check which
// message comes up and when, not how it is worded. They are std::string so that they compare
// directly with the recorded words and log entries.
const std::string kBrokeMessage = GameWords::brokeEnding().toStdString();
const std::string kConfirmReset = GameWords::confirmWalletReset().toStdString();
const std::string kProblem = GameWords::gamblingQuestion().toStdString();
const std::string kHelpLine = GameWords::helpLine().toStdString();

// Fixture for one table at play, with a shoe that deals what a test queues and a dialogue that
// records what is said and gives scripted answers. The tests drive the table through its public
// commands and then read the table, the shoe's calls, the dialogue and the shared log.
class TableTest : public ::testing::Test
{
protected:
    // The listeners are attached before startPlay, so nothing the table tells from then on is
    // missed. Changes, sayings and the end of the game go into one log, which is what lets a test
    // check their order against each other.
    TableTest()
    {
        RecordChanges(table, log);
        RecordSayings(dialogue, log);
        table.onGameEnded([this] { log.push_back("ended"); });
        table.startPlay();
    }

    // Scripts the tiles of one round. Deals are used up in the order queued, so a test that plays
    // two rounds queues two, each before the stake or Deal that draws it; a bet reaching $25 draws
    // at once.
    void queue(const Deal &deal) { shoe.queueDeal(deal.player, deal.dealer); }
    // Counts by intent and not by wording, so the prompts of Reset Wallet, which land in the same
    // list, are left out of the count.
    int BrokeEndings() const
    {
        return static_cast<int>(std::count_if(dialogue.said.begin(), dialogue.said.end(),
                                              [](const Said &s) { return s.intent == Intent::BrokeEnding; }));
    }

    // Holds entries such as "shown: Wallet: $2   Bet: $0", "said: ..." and "ended". Tests that
    // care only about the last command clear it just before running that command.
    EventLog log;
    // The shoe and the dialogue must stay declared above the table: members are built in the order
    // of declaration and destroyed in reverse, so the table is given finished objects and is gone
    // before they are.
    ScriptedShoe shoe;
    ScriptedDialogue dialogue;
    Table table{shoe, dialogue};
};

TEST_F(TableTest, StartsWithFiveHundredAndOneSetInTheShoe)
{
    EXPECT_EQ(WalletLine(table), "Wallet: $500   Bet: $0");
    EXPECT_EQ(table.wallet(), 500);
    EXPECT_EQ(table.bet(), 0);
    // The shoe notes one letter for a call. Start-up leaves just "A"; later tests expect an "S"
    // for the shuffle at each deal and a "D" for each of the eight tiles drawn.
    EXPECT_EQ(shoe.calls, "A");
    EXPECT_FALSE(table.faceUp(Side::Player));
    EXPECT_FALSE(table.faceUp(Side::Dealer));
    EXPECT_EQ(Caption(table, Side::Player), "");
    EXPECT_EQ(Caption(table, Side::Dealer), "");
    EXPECT_FALSE(table.hasEnded());
    EXPECT_TRUE(dialogue.said.empty());
}

// ---- enabled commands, and disabled ones doing nothing ----------------------

struct EnabledCase {
    const char *state;
    // Brings a fresh table to the state under test. It is given the shoe as well, because a state
    // beyond betting needs a deal queued before the stake or Deal that draws it.
    std::function<void(Table &, ScriptedShoe &)> reach;
    // The flags stand in the order in which the test checks them: Stake, Deal, Arrange, Done,
    // Reset Wallet. The rows below fill them by position, so a new flag has to be added at the
    // same place in every row.
    bool bets, deal, arrange, done, reset;
};

// GoogleTest finds PrintTo by the type of its argument and uses it to name the parameter in
// failure messages. Without it a struct such as this would be shown as raw bytes. The other case
// types have one for the same reason.
void PrintTo(const EnabledCase &c, std::ostream *os)
{
    *os << c.state;
}

// Joins the fixture with a parameter: TableTest already derives from Test, so WithParamInterface
// adds GetParam without bringing in a second Test base.
class EnabledStateTest : public TableTest, public ::testing::WithParamInterface<EnabledCase>
{
};

TEST_P(EnabledStateTest, EnablesTheCommandsOfTheStateAndIgnoresTheOthers)
{
    const EnabledCase &c = GetParam();
    c.reach(table, shoe);
    EXPECT_EQ(table.isAvailable(Command::Stake), c.bets);
    EXPECT_EQ(table.isAvailable(Command::Deal), c.deal);
    EXPECT_EQ(table.isAvailable(Command::Arrange), c.arrange);
    EXPECT_EQ(table.isAvailable(Command::Done), c.done);
    EXPECT_EQ(table.isAvailable(Command::ResetWallet), c.reset);

    // Each move whose command is disabled is run all the same and must change nothing. As a
    // refused move leaves the table as it was, one table serves for the whole loop, and a move
    // that did slip through would show up against the snapshot taken just before it.
    for (Move move : kAllMoves) {
        if (table.isAvailable(CommandOf(move)))
            continue;
        SCOPED_TRACE(MoveName(move));
        const TableSnapshot before = Snapshot(table);
        // The shoe and the dialogue are compared apart from the snapshot of the table, so a
        // refused Deal may not even shuffle and a refused Reset Wallet may not ask anything.
        const std::string shoeCalls = shoe.calls;
        const size_t prompts = dialogue.said.size();
        RunMove(table, move);
        EXPECT_EQ(Snapshot(table), before);
        EXPECT_EQ(shoe.calls, shoeCalls);
        EXPECT_EQ(dialogue.said.size(), prompts);
    }
}

// Does the work of the fixture's queue for the lambdas below, which are handed only a table and a
// shoe and have no fixture to call.
void QueueLoss(ScriptedShoe &shoe)
{
    shoe.queueDeal(kDealerWins.player, kDealerWins.dealer);
}

INSTANTIATE_TEST_SUITE_P(States, EnabledStateTest,
                         ::testing::Values(EnabledCase{"nothing staked", [](Table &, ScriptedShoe &) {}, true,
                                                       false, false, false, true},
                                           EnabledCase{"a stake on the table",
                                                       [](Table &t, ScriptedShoe &) { t.stake(5); }, true,
                                                       true, false, false, true},
                                           EnabledCase{"two stakes on the table",
                                                       [](Table &t, ScriptedShoe &) {
                                                           t.stake(10);
                                                           t.stake(5);
                                                       },
                                                       true, true, false, false, true},
                                           EnabledCase{"arranging after Deal",
                                                       [](Table &t, ScriptedShoe &s) {
                                                           QueueLoss(s);
                                                           t.stake(5);
                                                           t.deal();
                                                       },
                                                       false, false, true, true, false},
                                           EnabledCase{"arranging after the deal a $25 stake starts",
                                                       [](Table &t, ScriptedShoe &s) {
                                                           // The deal must be queued before this stake, not
                                                           // after it: $25 fills the bet, and the table draws
                                                           // the eight tiles within the same call.
                                                           QueueLoss(s);
                                                           t.stake(25);
                                                       },
                                                       false, false, true, true, false},
                                           EnabledCase{"arranging after Arrange",
                                                       [](Table &t, ScriptedShoe &s) {
                                                           // $15 stays below $25, so the round has to be
                                                           // started with Deal. The state is then reached by
                                                           // the other way in, and Arrange must leave both
                                                           // itself and Done enabled.
                                                           QueueLoss(s);
                                                           t.stake(15);
                                                           t.deal();
                                                           t.arrange();
                                                       },
                                                       false, false, true, true, false},
                                           EnabledCase{"after the showdown",
                                                       [](Table &t, ScriptedShoe &s) {
                                                           QueueLoss(s);
                                                           t.stake(5);
                                                           t.deal();
                                                           t.done();
                                                       },
                                                       true, false, false, false, true},
                                           EnabledCase{"a stake after a showdown",
                                                       [](Table &t, ScriptedShoe &s) {
                                                           // A full round is lost first, leaving $475. The $5
                                                           // staked afterwards is below $25, so it waits for
                                                           // Deal and the one queued round is enough.
                                                           QueueLoss(s);
                                                           t.stake(25);
                                                           t.done();
                                                           t.stake(5);
                                                       },
                                                       true, true, false, false, true},
                                           EnabledCase{"after Reset Wallet dropped a stake",
                                                       [](Table &t, ScriptedShoe &) {
                                                           // With $490 in the wallet no confirmation is asked.
                                                           // The reset takes the bet off the table, and so Deal
                                                           // is disabled again although stakes and Reset Wallet
                                                           // stay enabled.
                                                           t.stake(10);
                                                           t.resetWallet();
                                                       },
                                                       true, false, false, false, true}));

// ---- stakes ------------------------------------------------------------------

struct StakeCase {
    const char *what;
    int16_t wallet;
    std::vector<int16_t> stakes; // dollars staked, in order
    int16_t walletAfter;
    int16_t betAfter;
    // True when the stakes add up to $25 and so start the round by themselves. The test never
    // presses Deal, so this flag also decides the expected shuffles, whether Done is enabled and
    // whether the player's tiles are up.
    bool dealt;
};

void PrintTo(const StakeCase &c, std::ostream *os)
{
    *os << c.what;
}

class StakeTest : public TableTest, public ::testing::WithParamInterface<StakeCase>
{
};

TEST_P(StakeTest, MovesTheStakeFromTheWalletAndDealsAtTwentyFive)
{
    const StakeCase &c = GetParam();
    table.setWalletForTesting(c.wallet);
    // Queued for each case, whether or not it deals. It has to be there before the first stake,
    // since a single stake can already fill the bet.
    queue(kDealerWins);
    for (int16_t dollars : c.stakes)
        table.stake(dollars);
    EXPECT_EQ(table.wallet(), c.walletAfter);
    EXPECT_EQ(table.bet(), c.betAfter);
    // The line is checked apart from the two numbers, so that a stake which moves the money but
    // leaves the display behind is noticed too.
    EXPECT_EQ(WalletLine(table),
              "Wallet: $" + std::to_string(c.walletAfter) + "   Bet: $" + std::to_string(c.betAfter));
    // A round is shuffled once or not at all. In the case of five $5 stakes, for example, only the
    // fifth may reach the shoe.
    EXPECT_EQ(shoe.shuffles, c.dealt ? 1 : 0);
    EXPECT_EQ(table.isAvailable(Command::Done), c.dealt);
    EXPECT_EQ(table.faceUp(Side::Player), c.dealt);
    // An ignored stake is silent: even $15 against a wallet of $12 brings up no message and does
    // not end the game.
    EXPECT_FALSE(table.hasEnded());
    EXPECT_TRUE(dialogue.said.empty());
}

// The limit applies to the bet as a whole, and a refused stake leaves the round open. After $20, a
// further $10 would make $30 and is dropped, leaving 480 and 20; the $5 that follows still fits,
// fills the bet to 25 and deals. The last row holds amounts that are not on offer: 7 would fit
// both the wallet and the limit and is still refused.
INSTANTIATE_TEST_SUITE_P(
    Stakes, StakeTest,
    ::testing::Values(StakeCase{"$5 then $20 deals", 500, {5, 20}, 475, 25, true},
                      StakeCase{"$25 at once deals", 500, {25}, 475, 25, true},
                      StakeCase{"five $5 stakes deal", 500, {5, 5, 5, 5, 5}, 475, 25, true},
                      StakeCase{"$20 then $10 is ignored", 500, {20, 10}, 480, 20, false},
                      StakeCase{"$20, ignored $10, then $5 deals", 500, {20, 10, 5}, 475, 25, true},
                      StakeCase{"$15 and $10", 500, {15, 10}, 475, 25, true},
                      StakeCase{"$10 and $10 wait for Deal", 500, {10, 10}, 480, 20, false},
                      StakeCase{"a stake the wallet cannot cover", 12, {15}, 12, 0, false},
                      StakeCase{"$25 from a wallet of 20 is ignored", 20, {25}, 20, 0, false},
                      StakeCase{"a stake that leaves exactly $5", 30, {25}, 5, 25, true},
                      StakeCase{"amounts that are no stake", 500, {7, 0, -5, 30}, 500, 0, false}));

// Which stakes the table takes at each moment of a round, as the bet
// buttons must show them: a stake is taken only while betting, within $25
// with the bet and out of what the wallet holds.
struct TakenStakesCase {
    const char *moment;
    int16_t wallet;
    // Plays the table up to the moment in question. It may use one of the two queued rounds; the
    // other is kept for the stake that is tried afterwards.
    std::function<void(Table &, ScriptedShoe &)> reach;
    std::array<bool, 5> taken; // $5, $10, $15, $20, $25
};

void PrintTo(const TakenStakesCase &c, std::ostream *os)
{
    *os << c.moment;
}

// Takes no part in TableTest, because a case here needs several tables in the same state, one to
// ask and one for each stake tried, and builds them itself.
class TakenStakesTest : public ::testing::TestWithParam<TakenStakesCase>
{
};

TEST_P(TakenStakesTest, CanStakeSaysWhichStakesTheTableTakes)
{
    const TakenStakesCase &c = GetParam();
    // Builds a new table and plays it to the moment of the case. The table goes on drawing from
    // the shoe passed in, so the caller must own shoe and dialogue and keep them alive longer than
    // the returned table.
    const auto reached = [&c](ScriptedShoe &shoe, ScriptedDialogue &dialogue) {
        auto table = std::make_unique<Table>(shoe, dialogue);
        table->startPlay();
        table->setWalletForTesting(c.wallet);
        // Two rounds, because a case such as "after the showdown" uses one to get there and a $25
        // stake then deals the second at once.
        shoe.queueDeal(kDealerWins.player, kDealerWins.dealer);
        shoe.queueDeal(kDealerWins.player, kDealerWins.dealer);
        c.reach(*table, shoe);
        return table;
    };
    // Declared before the table, so that they are destroyed after it. The same order is kept for
    // the second set inside the loop.
    ScriptedShoe shoe;
    ScriptedDialogue dialogue;
    const std::unique_ptr<Table> table = reached(shoe, dialogue);
    for (size_t i = 0; i < kStakes.size(); ++i) {
        SCOPED_TRACE("$" + std::to_string(kStakes[i]));
        // Only asked, never staked on, so this table stays at its moment for the whole loop. The
        // flags go by index, which is why they must follow the order of kStakes.
        EXPECT_EQ(table->canStake(kStakes[i]), c.taken[i]);

        // And the stake does what canStake said: taken, or ignored.
        ScriptedShoe otherShoe;
        // Each stake is tried on a table of its own. On a shared one, an accepted $5 would lower
        // the wallet and raise the bet before $10 had its turn.
        ScriptedDialogue otherDialogue;
        const std::unique_ptr<Table> other = reached(otherShoe, otherDialogue);
        const TableSnapshot before = Snapshot(*other);
        other->stake(kStakes[i]);
        // Any difference in the snapshot counts as taken, none as ignored, so canStake and stake
        // are held to the same rule and cannot drift apart.
        EXPECT_EQ(Snapshot(*other) != before, c.taken[i]);
    }
    // Being small enough is not sufficient: 1 and 7 fit many of these moments and are refused
    // because they are none of the five stakes.
    for (int16_t nonsense : {0, 1, 7, 30, -5})
        EXPECT_FALSE(table->canStake(nonsense)) << nonsense;
}

constexpr std::array<bool, 5> kAllStakes{true, true, true, true, true};
constexpr std::array<bool, 5> kNoStakes{false, false, false, false, false};

// Two limits are at work, and the rows let each of them decide. With $5 staked from $17, the bet
// has room for $20 but the wallet holds only $12, so $10 is the most. With $10 staked from $30,
// the wallet holds $20 but the bet has room for only $15. With $5 staked from $5 nothing can be
// added, though the table is still betting.
INSTANTIATE_TEST_SUITE_P(
    Moments, TakenStakesTest,
    ::testing::Values(
        TakenStakesCase{"nothing staked", 500, [](Table &, ScriptedShoe &) {}, kAllStakes},
        TakenStakesCase{
            "$5 staked", 500, [](Table &t, ScriptedShoe &) { t.stake(5); }, {true, true, true, true, false}},
        TakenStakesCase{"$15 staked",
                        500,
                        [](Table &t, ScriptedShoe &) {
                            t.stake(10);
                            t.stake(5);
                        },
                        {true, true, false, false, false}},
        TakenStakesCase{"$20 staked",
                        500,
                        [](Table &t, ScriptedShoe &) { t.stake(20); },
                        {true, false, false, false, false}},
        TakenStakesCase{"arranging", 500, [](Table &t, ScriptedShoe &) { t.stake(25); }, kNoStakes},
        TakenStakesCase{"after the showdown", 500,
                        [](Table &t, ScriptedShoe &) {
                            t.stake(25);
                            t.done();
                        },
                        kAllStakes},
        TakenStakesCase{
            "a wallet of $12", 12, [](Table &, ScriptedShoe &) {}, {true, true, false, false, false}},
        TakenStakesCase{"$5 staked from $17 leaves $12",
                        17,
                        [](Table &t, ScriptedShoe &) { t.stake(5); },
                        {true, true, false, false, false}},
        TakenStakesCase{"$10 staked from $30 leaves $20",
                        30,
                        [](Table &t, ScriptedShoe &) { t.stake(10); },
                        {true, true, true, false, false}},
        TakenStakesCase{"a wallet of exactly $25", 25, [](Table &, ScriptedShoe &) {}, kAllStakes},
        TakenStakesCase{"$5 staked from $5 leaves nothing", 5, [](Table &t, ScriptedShoe &) { t.stake(5); },
                        kNoStakes},
        TakenStakesCase{"after Reset Wallet dropped $20", 40,
                        [](Table &t, ScriptedShoe &) {
                            // Leaves $20 in the wallet and room for $5 in the bet. The reset lifts
                            // both limits at once, with $500 in hand and no bet, so even $25 is
                            // taken again.
                            t.stake(20);
                            t.resetWallet();
                        },
                        kAllStakes},
        TakenStakesCase{"the game ended", 5,
                        [](Table &t, ScriptedShoe &) {
                            t.stake(5);
                            t.deal();
                            t.done();
                        },
                        kNoStakes}));

// The first stake of a new round hides the tiles of the last one, yet its rank lines stay readable
// until the next deal. The captions are read before the stake, so the test compares them with
// themselves and does not depend on their wording.
TEST_F(TableTest, AcceptedStakeTurnsAllTilesFaceDownAndKeepsTheLines)
{
    queue(kDealerWins);
    table.stake(25);
    table.done();
    const std::string player = Caption(table, Side::Player);
    const std::string dealer = Caption(table, Side::Dealer);

    table.stake(5);
    EXPECT_FALSE(table.faceUp(Side::Player));
    EXPECT_FALSE(table.faceUp(Side::Dealer));
    // The tips vanish with the faces: they name hands, and a tile that lies face down must not
    // give its hand away.
    for (int box = 0; box < kTilesPerSide; ++box) {
        EXPECT_EQ(Description(table, Side::Player, box), "");
        EXPECT_EQ(Description(table, Side::Dealer, box), "");
    }
    EXPECT_EQ(Caption(table, Side::Player), player);
    EXPECT_EQ(Caption(table, Side::Dealer), dealer);
}

// ---- the deal ----------------------------------------------------------------

TEST_F(TableTest, DealsAlternatelyAndKeepsEveryTileLowHalfFirst)
{
    // The pieces are put into the shoe one by one in drawing order, some with the high half first.
    // The player takes the first, third, fifth and seventh, the dealer the others, and 5/2 is kept
    // as 2/5.
    for (const char *piece : {"5/2", "6/6", "1/3", "4/2", "6/5", "1/1", "3/4", "2/1"})
        shoe.pieces.push_back(ParseHalves(piece));
    table.stake(5);
    table.deal();
    EXPECT_EQ(shoe.calls, "ASDDDDDDDD");
    EXPECT_EQ(SideText(table.tiles(Side::Player)), "2/5 1/3 5/6 3/4");
    EXPECT_EQ(SideText(table.tiles(Side::Dealer)), "6/6 2/4 1/1 1/2");
    EXPECT_TRUE(table.faceUp(Side::Player));
    EXPECT_FALSE(table.faceUp(Side::Dealer));
    EXPECT_EQ(table.arrangement(Side::Player), 0);
    EXPECT_EQ(table.arrangement(Side::Dealer), 0);
}

// Arranging in the first round is what gives the test its force: the second deal has to put the
// arrangement back to 0 and not carry the old one over.
TEST_F(TableTest, EveryDealReshufflesAndStartsFromTheDealtOrder)
{
    queue(kDealerWins);
    queue(kPush);
    table.stake(25);
    table.arrange();
    table.done();
    table.stake(25);
    // One "A" for two rounds: the shoe is set up at start-up only, and each deal brings its own
    // shuffle and eight draws.
    EXPECT_EQ(shoe.calls, "ASDDDDDDDDSDDDDDDDD");
    EXPECT_EQ(SideText(table.tiles(Side::Player)), kPush.player);
    EXPECT_EQ(SideText(table.tiles(Side::Dealer)), kPush.dealer);
    EXPECT_EQ(table.arrangement(Side::Player), 0);
    EXPECT_EQ(table.arrangement(Side::Dealer), 0);
}

// The first tile stays and its partner changes: with tiles a b c d the pairings are ab cd, then ac
// bd, then ad bc, then the dealt order again. A star marks a hand that counts a wild tile. 1/2
// with 5/6 makes *7*, as 6 and 11 are 17; used as a 3 it would make only 4. 3/4 with 5/6 makes a
// plain 8.
TEST_F(TableTest, ArrangeStepsThroughThePairingsAndBack)
{
    shoe.queueDeal("1/2 3/4 5/6 2/4", kDealerWins.dealer);
    table.stake(25);
    struct Step {
        int16_t arrangement;
        const char *tiles;
        const char *line;
    };
    const std::vector<Step> steps{{1, "1/2 5/6 3/4 2/4", "Player has *7* and *3*"},
                                  {2, "1/2 2/4 3/4 5/6", "Player has Gee Joon 1 and 8"},
                                  {0, "1/2 3/4 5/6 2/4", "Player has *3* and *7*"}};
    // The last step is the dealt order, so its line doubles as the expectation before the first
    // press.
    EXPECT_EQ(Caption(table, Side::Player), steps.back().line);
    for (const Step &step : steps) {
        table.arrange();
        EXPECT_EQ(table.arrangement(Side::Player), step.arrangement);
        EXPECT_EQ(SideText(table.tiles(Side::Player)), step.tiles);
        EXPECT_EQ(Caption(table, Side::Player), step.line);
    }
}

// ---- Done and the showdown -----------------------------------------------------

struct DoneCase {
    const char *what;
    const char *dealt;
    // Presses of Arrange before Done. The number need not equal the arrangement reached, since a
    // pairing that makes the same two hands as the one on show is passed over.
    int arranges;
    int16_t arrangement; // where the presses of Arrange lead
    const char *finalTiles;
};

void PrintTo(const DoneCase &c, std::ostream *os)
{
    *os << c.what;
}

class DoneTest : public TableTest, public ::testing::WithParamInterface<DoneCase>
{
};

// Done moves the stronger hand to boxes 2 and 3, counted from 0. The arrangement number is checked
// as well because this move must not alter it: it names the pairing, not which hand stands first.
TEST_P(DoneTest, PutsThePlayersStrongerHandAtTwoAndThree)
{
    shoe.queueDeal(GetParam().dealt, kPlayerWins.dealer);
    table.stake(25);
    for (int i = 0; i < GetParam().arranges; ++i)
        table.arrange();
    table.done();
    EXPECT_EQ(SideText(table.tiles(Side::Player)), GetParam().finalTiles);
    EXPECT_EQ(table.arrangement(Side::Player), GetParam().arrangement);
}

// In the first row the pair of 1/1 beats 2/3 with 5/6 (16, counted as 6) and so moves to the back.
// In the last row two presses return to the dealt pairing, where 1/1 with 2/3 makes 7 and 5/6 with
// 1/1 makes 3 (from 13), so the 7 moves behind the 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, DoneTest,
    ::testing::Values(
        DoneCase{"stronger hand first is moved", "1/1 1/1 2/3 5/6", 0, 0, "2/3 5/6 1/1 1/1"},
        DoneCase{"stronger hand already second", "2/3 5/6 1/1 1/1", 0, 0, "2/3 5/6 1/1 1/1"},
        // Two sevens: 6/6 + 2/3 has the better best tile (6/6 against 3/3).
        DoneCase{"equal hands, the better tile first is moved", "6/6 2/3 5/6 3/3", 0, 0, "5/6 3/3 6/6 2/3"},
        DoneCase{"equal hands, the better tile second stays", "5/6 3/3 6/6 2/3", 0, 0, "5/6 3/3 6/6 2/3"},
        // Two sevens, each with a 6/6: nothing tells them apart.
        DoneCase{"equal hands and best tiles stay", "6/6 2/3 6/6 1/4", 0, 0, "6/6 2/3 6/6 1/4"},
        DoneCase{"moved after arranging", "1/1 2/3 1/1 5/6", 1, 1, "2/3 5/6 1/1 1/1"},
        // 1/1+2/3 with 5/6+1/1 makes the same hands as 1/1+5/6 with
        // 2/3+1/1: the one press goes on to the pair of 1/1.
        DoneCase{"one press past the pairing alike", "1/1 2/3 5/6 1/1", 1, 2, "2/3 5/6 1/1 1/1"},
        DoneCase{"two presses back to the order dealt", "1/1 2/3 5/6 1/1", 2, 0, "5/6 1/1 1/1 2/3"}));

struct ShowdownCase {
    const char *what;
    int16_t wallet;
    // These are positions in kStakes and not dollars, unlike in StakeCase: 4 is the $25 stake and
    // 0 the $5 one.
    std::vector<int> stakes; // Deal is pressed when they stop short of $25
    Deal deal;
    int16_t walletAfter;
    const char *dealerLine;
    const char *playerLine;
};

void PrintTo(const ShowdownCase &c, std::ostream *os)
{
    *os << c.what;
}

class ShowdownTest : public TableTest, public ::testing::WithParamInterface<ShowdownCase>
{
};

TEST_P(ShowdownTest, SettlesTheWalletAndMarksBothLines)
{
    const ShowdownCase &c = GetParam();
    table.setWalletForTesting(c.wallet);
    queue(c.deal);
    for (int index : c.stakes)
        table.stake(kStakes[index]);
    // Needed for the $5 case only. After $25 the round is already dealt, Deal is disabled and the
    // call does nothing, so the test can press it without asking.
    table.deal();
    table.done();

    EXPECT_EQ(table.wallet(), c.walletAfter);
    EXPECT_EQ(table.bet(), 0);
    EXPECT_EQ(WalletLine(table), "Wallet: $" + std::to_string(c.walletAfter) + "   Bet: $0");
    EXPECT_EQ(Caption(table, Side::Dealer), c.dealerLine);
    EXPECT_EQ(Caption(table, Side::Player), c.playerLine);
    // The verdict belongs to both lines: settled tells a line that names a finished round from one
    // that only names the hands on show.
    EXPECT_EQ(table.rankLine(Side::Dealer).settled, true);
    EXPECT_EQ(table.rankLine(Side::Player).settled, true);
    EXPECT_TRUE(table.faceUp(Side::Dealer));
    EXPECT_TRUE(table.faceUp(Side::Player));
    EXPECT_FALSE(table.hasEnded());
}

// The stake has left the wallet before the round is settled. A loss returns nothing: 500 - 25 =
// 475. A push gives it back. A win gives it back with as much again less $1, whether $5 or $25 was
// staked: 475 + 25 + 25 - 1 = 524. From 32744 this would come to 32768, one more than an int16_t
// holds, so the wallet stops at 32767; from 32743 it lands there exactly.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, ShowdownTest,
    ::testing::Values(ShowdownCase{"dealer wins",
                                   500,
                                   {4},
                                   kDealerWins,
                                   475,
                                   "Dealer has Gong 19 and Gow 13 - Winner",
                                   "Player has 7 and *8* - LOSE"},
                      ShowdownCase{"push returns the stake",
                                   500,
                                   {4},
                                   kPush,
                                   500,
                                   "Dealer has Gong 19 and Gow 13 - Push",
                                   "Player has 6 and Day 3 - PUSH"},
                      ShowdownCase{"player wins $25 less $1",
                                   500,
                                   {4},
                                   kPlayerWins,
                                   524,
                                   "Dealer has 4 and 4 - Lose",
                                   "Player has Teen 2 and Gee Joon 1 - WINNER"},
                      ShowdownCase{"player wins $5 less $1",
                                   500,
                                   {0},
                                   kPlayerWins,
                                   504,
                                   "Dealer has 4 and 4 - Lose",
                                   "Player has Teen 2 and Gee Joon 1 - WINNER"},
                      // The wallet stops at the most it can hold rather than wrapping round.
                      ShowdownCase{"a win that would pass the ceiling",
                                   32767,
                                   {4},
                                   kPlayerWins,
                                   32767,
                                   "Dealer has 4 and 4 - Lose",
                                   "Player has Teen 2 and Gee Joon 1 - WINNER"},
                      ShowdownCase{"a win one past the ceiling",
                                   32744,
                                   {4},
                                   kPlayerWins,
                                   32767,
                                   "Dealer has 4 and 4 - Lose",
                                   "Player has Teen 2 and Gee Joon 1 - WINNER"},
                      ShowdownCase{"a win that reaches the ceiling",
                                   32743,
                                   {4},
                                   kPlayerWins,
                                   32767,
                                   "Dealer has 4 and 4 - Lose",
                                   "Player has Teen 2 and Gee Joon 1 - WINNER"},
                      ShowdownCase{"a win just short of the ceiling",
                                   32742,
                                   {4},
                                   kPlayerWins,
                                   32766,
                                   "Dealer has 4 and 4 - Lose",
                                   "Player has Teen 2 and Gee Joon 1 - WINNER"},
                      ShowdownCase{"a push at the ceiling",
                                   32767,
                                   {4},
                                   kPush,
                                   32767,
                                   "Dealer has Gong 19 and Gow 13 - Push",
                                   "Player has 6 and Day 3 - PUSH"}));

// ---- one change a command ---------------------------------------------------

// Each command that changes the table tells the listeners once, when it is
// done: a $25 stake stakes, turns the tiles, deals and names the hands in
// one go. A command that is not available tells nothing.
TEST_F(TableTest, EachCommandTellsItsChangeOnce)
{
    int changes = 0;
    std::vector<Phase> seen;
    // The phase is read inside the callback, so the test sees what a listener would see at that
    // moment and not just the state after the command has returned.
    table.onChanged([&] {
        ++changes;
        seen.push_back(table.phase());
    });
    // The order matters: the $25 stake uses up the push and the later Deal the loss, which leaves
    // $495 for the reset.
    queue(kPush);
    queue(kDealerWins);
    // At $495 the reset needs no confirmation, so both answers go to the gambling question: the
    // first is a denial, the question comes again and the second ends it. Asking twice must still
    // tell only one change.
    dialogue.answers = {false, true};

    // The steps share one table and run in order, each starting from where the last one left off,
    // so a step cannot be moved or dropped alone. The arranged hands are 2/3 with 1/1 (7) and 5/6
    // with 1/1 (3), so the first Done has to swap them as well as settle, still as one change.
    const struct {
        const char *command;
        std::function<void()> run;
        int changes;
        Phase phase;
    } steps[] = {
        {"$25 stake, dealt at once", [&] { table.stake(25); }, 1, Phase::Arranging},
        {"stake while arranging", [&] { table.stake(5); }, 0, Phase::Arranging},
        {"arrange", [&] { table.arrange(); }, 1, Phase::Arranging},
        {"done, the high hand moved up", [&] { table.done(); }, 1, Phase::Betting},
        {"done while betting", [&] { table.done(); }, 0, Phase::Betting},
        {"$5 stake", [&] { table.stake(5); }, 1, Phase::Betting},
        {"deal", [&] { table.deal(); }, 1, Phase::Arranging},
        {"done", [&] { table.done(); }, 1, Phase::Betting},
        {"reset wallet, asked twice", [&] { table.resetWallet(); }, 1, Phase::Betting},
    };
    // The count and the phases seen are cleared before each step. For an ignored command the list
    // stays empty, and the inner loop then has nothing to compare.
    for (const auto &step : steps) {
        SCOPED_TRACE(step.command);
        changes = 0;
        seen.clear();
        step.run();
        EXPECT_EQ(changes, step.changes);
        EXPECT_EQ(table.phase(), step.phase);
        // The listener sees the table as the command left it.
        for (Phase phase : seen)
            EXPECT_EQ(phase, step.phase);
    }
}

// Done that settles a round leaving less than $5 shows the settled table
// once, then the broke ending.
TEST_F(TableTest, BrokeEndingTellsTheChangeOnceBeforeTheMessage)
{
    // $12 less the $10 lost leaves $2, below the smallest stake, so this one Done both settles the
    // round and ends the game.
    table.setWalletForTesting(12);
    queue(kDealerWins);
    table.stake(10);
    table.deal();
    // Drops what the stake and the deal have logged, so the comparison below can demand the exact
    // list that Done alone produces.
    log.clear();
    table.done();
    EXPECT_EQ(log, (EventLog{"shown: Wallet: $2   Bet: $0", "said: " + kBrokeMessage, "ended"}));
    EXPECT_EQ(table.phase(), Phase::Ended);
}

// ---- the broke ending ------------------------------------------------------------

// A stake the wallet can cover is always played. The game ends only where a
// new round would have to start: back to betting, no bet on the table, and
// less than the smallest stake in the wallet.
struct BrokeCase {
    const char *what;
    int16_t wallet;
    // In dollars, not a position in kStakes.
    int16_t stake;
    Deal deal;
    int16_t walletAfter;
    bool broke;
};

void PrintTo(const BrokeCase &c, std::ostream *os)
{
    *os << c.what;
}

class BrokeTest : public TableTest, public ::testing::WithParamInterface<BrokeCase>
{
};

TEST_P(BrokeTest, TheStakeIsPlayedAndOnlyASettlementLeavingTooLittleEndsTheGame)
{
    const BrokeCase &c = GetParam();
    table.setWalletForTesting(c.wallet);
    queue(c.deal);
    table.stake(c.stake);
    // Looked at while the stake is still on the table: even a wallet emptied to $0 neither ends
    // the game nor brings up a message, because the round can still win the money back.
    EXPECT_EQ(WalletLine(table),
              "Wallet: $" + std::to_string(c.wallet - c.stake) + "   Bet: $" + std::to_string(c.stake));
    EXPECT_FALSE(table.hasEnded());
    EXPECT_TRUE(dialogue.said.empty());

    table.deal(); // a $25 bet has been dealt already
    // Asserted rather than expected: if the round was not dealt exactly once, or Done is not open,
    // the checks on the settlement would say nothing useful.
    ASSERT_EQ(shoe.shuffles, 1);
    ASSERT_TRUE(table.isAvailable(Command::Done));
    log.clear();
    table.done();

    const std::string line = "Wallet: $" + std::to_string(c.walletAfter) + "   Bet: $0";
    EXPECT_EQ(WalletLine(table), line);
    EXPECT_TRUE(table.faceUp(Side::Dealer));
    EXPECT_TRUE(table.rankLine(Side::Player).settled);
    EXPECT_EQ(table.hasEnded(), c.broke);
    EXPECT_EQ(dialogue.said.size(), c.broke ? 1u : 0u);
    EXPECT_EQ(BrokeEndings(), c.broke ? 1 : 0);
    if (c.broke) {
        // The settled round and the wallet line were on show before the
        // message came up, and nothing after it.
        ASSERT_GE(log.size(), 3u);
        // The size has been asserted just above because these positions are counted from the end;
        // with fewer than three entries the unsigned subtraction would wrap round and index far
        // outside the log.
        EXPECT_EQ(log[log.size() - 3], "shown: " + line);
        EXPECT_EQ(log[log.size() - 2], "said: " + kBrokeMessage);
        EXPECT_EQ(log.back(), "ended");
    } else {
        // With at least $5 left the table goes straight back to betting, and the finished round
        // cannot be settled a second time.
        EXPECT_TRUE(table.isAvailable(Command::Stake));
        EXPECT_FALSE(table.isAvailable(Command::Done));
    }
}

// What counts is the wallet after settling. Losing $5 of $9 leaves $4 and ends the game, while
// winning with the last $5 gives 0 + 5 + 5 - 1 = 9 and play goes on. A push at $5 leaves exactly
// the smallest stake, which is still enough.
INSTANTIATE_TEST_SUITE_P(Wallets, BrokeTest,
                         ::testing::Values(BrokeCase{"$12, $10 lost", 12, 10, kDealerWins, 2, true},
                                           BrokeCase{"$12, $10 pushed", 12, 10, kPush, 12, false},
                                           BrokeCase{"$12, $10 won", 12, 10, kPlayerWins, 21, false},
                                           BrokeCase{"$5, $5 lost", 5, 5, kDealerWins, 0, true},
                                           BrokeCase{"$5, $5 pushed", 5, 5, kPush, 5, false},
                                           BrokeCase{"$5, $5 won", 5, 5, kPlayerWins, 9, false},
                                           BrokeCase{"$27, $25 dealt at once and lost", 27, 25, kDealerWins,
                                                     2, true},
                                           BrokeCase{"$9, $5 lost leaves $4", 9, 5, kDealerWins, 4, true}));

// The stake is refused, but $12 still covers $5 or $10, so refusing it must not be taken for being
// broke.
TEST_F(TableTest, StakeTheWalletCannotCoverIsIgnoredWithoutEnding)
{
    table.setWalletForTesting(12);
    table.stake(15);
    EXPECT_EQ(WalletLine(table), "Wallet: $12   Bet: $0");
    EXPECT_FALSE(table.hasEnded());
    EXPECT_TRUE(dialogue.said.empty());
}

// The second queued deal is never meant to be drawn. It lies ready so that a command wrongly
// accepted after the end could play a round and be caught by the snapshot and the shoe's calls.
TEST_F(TableTest, EndedTableIgnoresEveryCommand)
{
    table.setWalletForTesting(5);
    queue(kDealerWins);
    queue(kPlayerWins);
    table.stake(5);
    table.deal();
    table.done();
    ASSERT_TRUE(table.hasEnded());
    for (Move move : kAllMoves)
        EXPECT_FALSE(table.isAvailable(CommandOf(move))) << MoveName(move);

    const TableSnapshot before = Snapshot(table);
    const std::string shoeCalls = shoe.calls;
    for (Move move : kAllMoves)
        RunMove(table, move);
    // Starting play again does not revive an ended table either: the wallet stays as it was, the
    // shoe notes no second "A" and the broke message is not repeated.
    table.startPlay();
    EXPECT_EQ(Snapshot(table), before);
    EXPECT_EQ(shoe.calls, shoeCalls);
    EXPECT_EQ(dialogue.said.size(), 1u);
    EXPECT_EQ(BrokeEndings(), 1);
}

// Walks the wallet from 30 to 5 to 0. It passes through exactly $5 with no bet, and through $0
// with $5 staked, and neither ends the game; only the second lost settlement does.
TEST_F(TableTest, WalletOfThirtyLastsTwoLostRounds)
{
    table.setWalletForTesting(30);
    queue(kDealerWins);
    queue(kDealerWins);
    table.stake(25);
    EXPECT_EQ(WalletLine(table), "Wallet: $5   Bet: $25");
    table.done();
    EXPECT_EQ(WalletLine(table), "Wallet: $5   Bet: $0");
    EXPECT_FALSE(table.hasEnded());

    table.stake(5);
    EXPECT_EQ(WalletLine(table), "Wallet: $0   Bet: $5");
    EXPECT_FALSE(table.hasEnded());
    EXPECT_TRUE(dialogue.said.empty());
    table.deal();
    EXPECT_EQ(shoe.shuffles, 2);
    table.done();
    EXPECT_EQ(WalletLine(table), "Wallet: $0   Bet: $0");
    EXPECT_TRUE(table.hasEnded());
    ASSERT_EQ(dialogue.said.size(), 1u);
    EXPECT_EQ(dialogue.said[0].words, kBrokeMessage);
}

// ---- Reset Wallet ------------------------------------------------------------------

struct ResetCase {
    const char *what;
    int16_t wallet;
    int stake; // bet button index, or -1 for none
    // Replies in the order they are used up. The help line that closes the sequence takes none, so
    // a reset that goes through has one prompt more than answers.
    std::vector<bool> answers;
    std::vector<std::string> prompts;
    int16_t walletAfter;
    int16_t betAfter;
    // Deal is enabled afterwards only where a stake is still on the table, which here means a
    // reset that was declined.
    bool dealAfter;
};

void PrintTo(const ResetCase &c, std::ostream *os)
{
    *os << c.what;
}

class ResetWalletTest : public TableTest, public ::testing::WithParamInterface<ResetCase>
{
};

// Above $500 the player is first asked to confirm, and a No stops there with wallet and bet
// untouched. Otherwise the gambling question comes back until it is answered Yes, then the help
// line is shown and the wallet is set to $500 with no bet.
TEST_P(ResetWalletTest, AsksAsLongAsItMustThenStartsAfresh)
{
    const ResetCase &c = GetParam();
    table.setWalletForTesting(c.wallet);
    if (c.stake >= 0)
        table.stake(kStakes[c.stake]);
    dialogue.answers.assign(c.answers.begin(), c.answers.end());
    table.resetWallet();

    std::vector<std::string> shown;
    for (const Said &prompt : dialogue.said) {
        shown.push_back(prompt.words);
    }
    EXPECT_EQ(shown, c.prompts);
    // A leftover answer would mean that a question was skipped, which shows here even if the
    // wallet came out right.
    EXPECT_TRUE(dialogue.answers.empty()) << "every scripted answer is used";
    EXPECT_EQ(table.wallet(), c.walletAfter);
    EXPECT_EQ(table.bet(), c.betAfter);
    EXPECT_EQ(WalletLine(table),
              "Wallet: $" + std::to_string(c.walletAfter) + "   Bet: $" + std::to_string(c.betAfter));
    EXPECT_EQ(table.isAvailable(Command::Deal), c.dealAfter);
    EXPECT_FALSE(table.hasEnded());
}

constexpr bool kYes = true;
constexpr bool kNo = false;

// The confirmation starts just above $500: 501 is asked and 500 is not. In the second row the
// first Yes confirms the reset, and the two No and the last Yes go to the question. In the last
// row the $5 is already staked, so a declined reset leaves 595 and 5, not 600.
INSTANTIATE_TEST_SUITE_P(
    Answers, ResetWalletTest,
    ::testing::Values(ResetCase{"600, not confirmed", 600, -1, {kNo}, {kConfirmReset}, 600, 0, false},
                      ResetCase{"600, confirmed after denials",
                                600,
                                -1,
                                {kYes, kNo, kNo, kYes},
                                {kConfirmReset, kProblem, kProblem, kProblem, kHelpLine},
                                500,
                                0,
                                false},
                      ResetCase{"300 with $10 staked: no confirmation, stake dropped",
                                300,
                                1,
                                {kYes},
                                {kProblem, kHelpLine},
                                500,
                                0,
                                false},
                      ResetCase{"exactly 500 asks no confirmation",
                                500,
                                -1,
                                {kNo, kYes},
                                {kProblem, kProblem, kHelpLine},
                                500,
                                0,
                                false},
                      ResetCase{"501 asks for confirmation", 501, -1, {kNo}, {kConfirmReset}, 501, 0, false},
                      ResetCase{
                          "declined with a stake keeps it", 600, 0, {kNo}, {kConfirmReset}, 595, 5, true}));

// ---- rank lines and hand descriptions -----------------------------------

constexpr const char *kLow = "5+5 + 2+5 makes 17->7";               // 5/5 + 2/5
// The wild tile takes the value that makes the better hand: as a 3 it gives 3 + 5 = 8, as a 6 it
// would give 11, which counts as 1.
constexpr const char *kHigh = "Wild 1/2 used as a 3 + 1+4 makes 8"; // 1/2 + 1/4
// Here the other value is better: 6 + 10 = 16 counts as 6, where 3 + 10 = 13 would count only as
// 3. The arranged pair is named for its place, boxes 0 and 1, and not for its strength: this 6
// beats the 2 behind it.
constexpr const char *kArrangedLow = "Wild 1/2 used as a 6 + 5+5 makes 16->6";
constexpr const char *kArrangedHigh = "2+5 + 1+4 makes 12->2";
constexpr const char *kDealerLow = "6/6 and 4/4 makes Gong 19";
constexpr const char *kDealerHigh = "Unmatched 4/5 and 3/6 makes Gow 13";
constexpr const char *kPlayerLine = "Player has 7 and *8*";
// The same hands as in kPlayerLine with the verdict added. The 8 already stands behind the 7, so
// Done has nothing to move and the tips per box stay valid too.
constexpr const char *kPlayerFinal = "Player has 7 and *8* - LOSE";
constexpr const char *kDealerFinal = "Dealer has Gong 19 and Gow 13 - Winner";

struct ViewCase {
    const char *moment;
    std::function<void(Table &)> steps; // kDealerWins is queued twice
    const char *playerLine;
    bool playerSettled;
    const char *dealerLine;
    bool dealerSettled;
    // One tip a box. The tip describes the hand and not the single tile, so the two boxes of a
    // hand carry the same text.
    std::array<const char *, 4> playerTips;
    std::array<const char *, 4> dealerTips;
};

void PrintTo(const ViewCase &c, std::ostream *os)
{
    *os << c.moment;
}

class ViewTest : public TableTest, public ::testing::WithParamInterface<ViewCase>
{
};

TEST_P(ViewTest, NamesTheHandsOfEachSideThatIsUp)
{
    const ViewCase &c = GetParam();
    // Queued twice because the last case deals a second round. Both rounds have the same tiles, so
    // its expected line and tips can be reused.
    queue(kDealerWins);
    queue(kDealerWins);
    c.steps(table);
    EXPECT_EQ(Caption(table, Side::Player), c.playerLine);
    EXPECT_EQ(table.rankLine(Side::Player).settled, c.playerSettled);
    EXPECT_EQ(Caption(table, Side::Dealer), c.dealerLine);
    EXPECT_EQ(table.rankLine(Side::Dealer).settled, c.dealerSettled);
    // The tips follow the faces and the captions follow the round, so both are checked for each
    // side; after a new stake, for instance, the captions are still there and the tips are gone.
    for (int box = 0; box < kTilesPerSide; ++box) {
        EXPECT_EQ(Description(table, Side::Player, box), c.playerTips[box]) << "player box " << box;
        EXPECT_EQ(Description(table, Side::Dealer, box), c.dealerTips[box]) << "dealer box " << box;
    }
    // Boxes that do not exist have no tip.
    EXPECT_EQ(Description(table, Side::Player, kTilesPerSide), "");
    EXPECT_EQ(Description(table, Side::Dealer, -1), "");
}

constexpr std::array<const char *, 4> kNoTips{"", "", "", ""};
constexpr std::array<const char *, 4> kPlayerTips{kLow, kLow, kHigh, kHigh};
constexpr std::array<const char *, 4> kDealerTips{kDealerLow, kDealerLow, kDealerHigh, kDealerHigh};

// The dealer's line and tips stay empty until the showdown, since his tiles are face down while
// the player arranges. A new stake keeps both settled lines but takes the tips away; the next deal
// then replaces the player's line with one that has no verdict and empties the dealer's.
INSTANTIATE_TEST_SUITE_P(
    Moments, ViewTest,
    ::testing::Values(ViewCase{"start-up", [](Table &) {}, "", false, "", false, kNoTips, kNoTips},
                      ViewCase{"a stake before any deal", [](Table &t) { t.stake(5); }, "", false, "", false,
                               kNoTips, kNoTips},
                      ViewCase{"dealt", [](Table &t) { t.stake(25); }, kPlayerLine, false, "", false,
                               kPlayerTips, kNoTips},
                      ViewCase{"arranged once",
                               [](Table &t) {
                                   t.stake(25);
                                   // One press pairs 5/5 with 1/2 and 2/5 with 1/4. The hands stay
                                   // in that order, *6* before 2, because only Done moves the
                                   // stronger one to the back.
                                   t.arrange();
                               },
                               "Player has *6* and 2",
                               false,
                               "",
                               false,
                               {kArrangedLow, kArrangedLow, kArrangedHigh, kArrangedHigh},
                               kNoTips},
                      ViewCase{"after the showdown",
                               [](Table &t) {
                                   t.stake(25);
                                   t.done();
                               },
                               kPlayerFinal, true, kDealerFinal, true, kPlayerTips, kDealerTips},
                      ViewCase{"a new stake after the showdown",
                               [](Table &t) {
                                   t.stake(25);
                                   t.done();
                                   t.stake(5);
                               },
                               kPlayerFinal, true, kDealerFinal, true, kNoTips, kNoTips},
                      ViewCase{"the next deal",
                               [](Table &t) {
                                   // Both stakes are $25, so each deals at once, and Done in
                                   // between is what makes the second stake possible at all.
                                   t.stake(25);
                                   t.done();
                                   t.stake(25);
                               },
                               kPlayerLine, false, "", false, kPlayerTips, kNoTips}));

} // namespace
} // namespace paigow::testing
