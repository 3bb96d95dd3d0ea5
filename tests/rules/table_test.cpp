// The course of a round on the table: stakes, the deal, arranging, Done, the
// wallet line, the broke ending, Reset Wallet and what each side's rank line
// and tool tips show.
#include "test_support.h"

#include "table.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace paigow::testing {
namespace {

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

constexpr const char *kBrokeMessage =
    "Congratulations! You are flat broke. I hope you learned your lesson. Gambling is evil.";
constexpr const char *kConfirmReset = "Are you sure you wish to reset your wallet back to $500.00?";
constexpr const char *kProblem = "Do you have a gambling problem?";
constexpr const char *kHelpLine =
    "The first step to recovery is to admit you need help.\r\n\r\nIf you need help with a "
    "gambling problem in the US, call 1-800-GAMBLER";

class TableTest : public ::testing::Test {
protected:
    TableTest()
    {
        table.setListener(&listener);
        table.startPlay();
    }

    void queue(const Deal &deal) { shoe.queueDeal(deal.player, deal.dealer); }

    EventLog log;
    ScriptedShoe shoe;
    ScriptedDialogue dialogue{&log};
    Table table{shoe, dialogue};
    RecordingListener listener{table, log};
};

TEST_F(TableTest, StartsWithFiveHundredAndOneSetInTheShoe)
{
    EXPECT_EQ(table.walletLine(), "Wallet: $500   Bet: $0");
    EXPECT_EQ(table.wallet(), 500);
    EXPECT_EQ(table.bet(), 0);
    EXPECT_EQ(shoe.calls, "A");
    EXPECT_FALSE(table.faceUp(Side::Player));
    EXPECT_FALSE(table.faceUp(Side::Dealer));
    EXPECT_TRUE(table.tileRankChecked());
    EXPECT_TRUE(table.rankingTipsChecked());
    EXPECT_EQ(table.rankLine(Side::Player).caption, "");
    EXPECT_EQ(table.rankLine(Side::Dealer).caption, "");
    EXPECT_FALSE(table.hasEnded());
    EXPECT_TRUE(dialogue.prompts.empty());
}

// ---- enabled commands, and disabled ones doing nothing ----------------------

struct EnabledCase {
    const char *state;
    std::function<void(Table &, ScriptedShoe &)> reach;
    bool bets, deal, arrange, done, reset;
};

void PrintTo(const EnabledCase &c, std::ostream *os) { *os << c.state; }

class EnabledStateTest : public TableTest, public ::testing::WithParamInterface<EnabledCase> {};

TEST_P(EnabledStateTest, EnablesTheCommandsOfTheStateAndIgnoresTheOthers)
{
    const EnabledCase &c = GetParam();
    c.reach(table, shoe);
    for (int i = 0; i < kBetButtons; ++i)
        EXPECT_EQ(table.isEnabled(kAllCommands[i]), c.bets) << "bet " << i;
    EXPECT_EQ(table.isEnabled(Command::Deal), c.deal);
    EXPECT_EQ(table.isEnabled(Command::Arrange), c.arrange);
    EXPECT_EQ(table.isEnabled(Command::Done), c.done);
    EXPECT_EQ(table.isEnabled(Command::ResetWallet), c.reset);

    for (Command command : kAllCommands) {
        if (table.isEnabled(command))
            continue;
        SCOPED_TRACE(CommandName(command));
        const TableSnapshot before = Snapshot(table);
        const std::string shoeCalls = shoe.calls;
        const size_t prompts = dialogue.prompts.size();
        RunCommand(table, command);
        EXPECT_EQ(Snapshot(table), before);
        EXPECT_EQ(shoe.calls, shoeCalls);
        EXPECT_EQ(dialogue.prompts.size(), prompts);
    }
}

void QueueLoss(ScriptedShoe &shoe) { shoe.queueDeal(kDealerWins.player, kDealerWins.dealer); }

INSTANTIATE_TEST_SUITE_P(
    States, EnabledStateTest,
    ::testing::Values(
        EnabledCase{"nothing staked", [](Table &, ScriptedShoe &) {}, true, false, false, false,
                    true},
        EnabledCase{"a stake on the table", [](Table &t, ScriptedShoe &) { t.bet(0); }, true,
                    true, false, false, true},
        EnabledCase{"two stakes on the table",
                    [](Table &t, ScriptedShoe &) {
                        t.bet(1);
                        t.bet(0);
                    },
                    true, true, false, false, true},
        EnabledCase{"arranging after Deal",
                    [](Table &t, ScriptedShoe &s) {
                        QueueLoss(s);
                        t.bet(0);
                        t.deal();
                    },
                    false, false, true, true, false},
        EnabledCase{"arranging after the deal a $25 stake starts",
                    [](Table &t, ScriptedShoe &s) {
                        QueueLoss(s);
                        t.bet(4);
                    },
                    false, false, true, true, false},
        EnabledCase{"arranging after Arrange",
                    [](Table &t, ScriptedShoe &s) {
                        QueueLoss(s);
                        t.bet(2);
                        t.deal();
                        t.arrange();
                    },
                    false, false, true, true, false},
        EnabledCase{"after the showdown",
                    [](Table &t, ScriptedShoe &s) {
                        QueueLoss(s);
                        t.bet(0);
                        t.deal();
                        t.done();
                    },
                    true, false, false, false, true},
        EnabledCase{"a stake after a showdown",
                    [](Table &t, ScriptedShoe &s) {
                        QueueLoss(s);
                        t.bet(4);
                        t.done();
                        t.bet(0);
                    },
                    true, true, false, false, true},
        EnabledCase{"after Reset Wallet dropped a stake",
                    [](Table &t, ScriptedShoe &) {
                        t.bet(1);
                        t.resetWallet();
                    },
                    true, false, false, false, true}));

// ---- stakes ------------------------------------------------------------------

struct StakeCase {
    const char *what;
    int16_t wallet;
    std::vector<int> stakes; // bet button indices, in order
    int16_t walletAfter;
    int16_t betAfter;
    bool dealt;
};

void PrintTo(const StakeCase &c, std::ostream *os) { *os << c.what; }

class StakeTest : public TableTest, public ::testing::WithParamInterface<StakeCase> {};

TEST_P(StakeTest, MovesTheStakeFromTheWalletAndDealsAtTwentyFive)
{
    const StakeCase &c = GetParam();
    table.setWalletForTesting(c.wallet);
    queue(kDealerWins);
    for (int index : c.stakes)
        table.bet(index);
    EXPECT_EQ(table.wallet(), c.walletAfter);
    EXPECT_EQ(table.bet(), c.betAfter);
    EXPECT_EQ(table.walletLine(), "Wallet: $" + std::to_string(c.walletAfter) + "   Bet: $" +
                                      std::to_string(c.betAfter));
    EXPECT_EQ(shoe.shuffles, c.dealt ? 1 : 0);
    EXPECT_EQ(table.isEnabled(Command::Done), c.dealt);
    EXPECT_EQ(table.faceUp(Side::Player), c.dealt);
    EXPECT_FALSE(table.hasEnded());
    EXPECT_TRUE(dialogue.prompts.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Stakes, StakeTest,
    ::testing::Values(
        StakeCase{"$5 then $20 deals", 500, {0, 3}, 475, 25, true},
        StakeCase{"$25 at once deals", 500, {4}, 475, 25, true},
        StakeCase{"five $5 stakes deal", 500, {0, 0, 0, 0, 0}, 475, 25, true},
        StakeCase{"$20 then $10 is ignored", 500, {3, 1}, 480, 20, false},
        StakeCase{"$20, ignored $10, then $5 deals", 500, {3, 1, 0}, 475, 25, true},
        StakeCase{"$15 and $10", 500, {2, 1}, 475, 25, true},
        StakeCase{"$10 and $10 wait for Deal", 500, {1, 1}, 480, 20, false},
        StakeCase{"a stake the wallet cannot cover", 12, {2}, 12, 0, false},
        StakeCase{"$25 from a wallet of 20 is ignored", 20, {4}, 20, 0, false},
        StakeCase{"a stake that leaves exactly $5", 30, {4}, 5, 25, true},
        StakeCase{"an index that is no button", 500, {5, -1}, 500, 0, false}));

TEST_F(TableTest, AcceptedStakeTurnsAllTilesFaceDownAndKeepsTheLines)
{
    queue(kDealerWins);
    table.bet(4);
    table.done();
    const RankLine player = table.rankLine(Side::Player);
    const RankLine dealer = table.rankLine(Side::Dealer);

    table.bet(0);
    EXPECT_FALSE(table.faceUp(Side::Player));
    EXPECT_FALSE(table.faceUp(Side::Dealer));
    for (int box = 0; box < kTilesPerSide; ++box) {
        EXPECT_EQ(table.toolTip(Side::Player, box), "");
        EXPECT_EQ(table.toolTip(Side::Dealer, box), "");
    }
    EXPECT_EQ(table.rankLine(Side::Player).caption, player.caption);
    EXPECT_EQ(table.rankLine(Side::Dealer).caption, dealer.caption);
}

// ---- the deal ----------------------------------------------------------------

TEST_F(TableTest, DealsAlternatelyAndKeepsEveryTileLowHalfFirst)
{
    for (const char *piece : {"5/2", "6/6", "1/3", "4/2", "6/5", "1/1", "3/4", "2/1"})
        shoe.pieces.push_back(ParseTile(piece));
    table.bet(0);
    table.deal();
    EXPECT_EQ(shoe.calls, "ASDDDDDDDD");
    EXPECT_EQ(SideText(table.tiles(Side::Player)), "2/5 1/3 5/6 3/4");
    EXPECT_EQ(SideText(table.tiles(Side::Dealer)), "6/6 2/4 1/1 1/2");
    EXPECT_TRUE(table.faceUp(Side::Player));
    EXPECT_FALSE(table.faceUp(Side::Dealer));
    EXPECT_EQ(table.arrangement(Side::Player), 0);
    EXPECT_EQ(table.arrangement(Side::Dealer), 0);
}

TEST_F(TableTest, EveryDealReshufflesAndStartsFromTheDealtOrder)
{
    queue(kDealerWins);
    queue(kPush);
    table.bet(4);
    table.arrange();
    table.done();
    table.bet(4);
    EXPECT_EQ(shoe.calls, "ASDDDDDDDDSDDDDDDDD");
    EXPECT_EQ(SideText(table.tiles(Side::Player)), kPush.player);
    EXPECT_EQ(SideText(table.tiles(Side::Dealer)), kPush.dealer);
    EXPECT_EQ(table.arrangement(Side::Player), 0);
    EXPECT_EQ(table.arrangement(Side::Dealer), 0);
}

TEST_F(TableTest, ArrangeStepsThroughThePairingsAndBack)
{
    shoe.queueDeal("1/2 3/4 5/6 2/4", kDealerWins.dealer);
    table.bet(4);
    struct Step {
        int16_t arrangement;
        const char *tiles;
        const char *line;
    };
    const std::vector<Step> steps{{1, "1/2 5/6 3/4 2/4", "Player has *7* and *3*"},
                                  {2, "1/2 2/4 3/4 5/6", "Player has Gee Joon 1 and 8"},
                                  {0, "1/2 3/4 5/6 2/4", "Player has *3* and *7*"}};
    EXPECT_EQ(table.rankLine(Side::Player).caption, steps.back().line);
    for (const Step &step : steps) {
        table.arrange();
        EXPECT_EQ(table.arrangement(Side::Player), step.arrangement);
        EXPECT_EQ(SideText(table.tiles(Side::Player)), step.tiles);
        EXPECT_EQ(table.rankLine(Side::Player).caption, step.line);
    }
}

// ---- Done and the showdown -----------------------------------------------------

struct DoneCase {
    const char *what;
    const char *dealt;
    int arranges;
    const char *finalTiles;
};

void PrintTo(const DoneCase &c, std::ostream *os) { *os << c.what; }

class DoneTest : public TableTest, public ::testing::WithParamInterface<DoneCase> {};

TEST_P(DoneTest, PutsThePlayersStrongerHandAtTwoAndThree)
{
    shoe.queueDeal(GetParam().dealt, kPlayerWins.dealer);
    table.bet(4);
    for (int i = 0; i < GetParam().arranges; ++i)
        table.arrange();
    table.done();
    EXPECT_EQ(SideText(table.tiles(Side::Player)), GetParam().finalTiles);
    EXPECT_EQ(table.arrangement(Side::Player), GetParam().arranges % kArrangements);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DoneTest,
    ::testing::Values(DoneCase{"stronger hand first is moved", "1/1 1/1 2/3 5/6", 0,
                               "2/3 5/6 1/1 1/1"},
                      DoneCase{"stronger hand already second", "2/3 5/6 1/1 1/1", 0,
                               "2/3 5/6 1/1 1/1"},
                      DoneCase{"equal hands stay", "6/6 2/3 5/6 3/3", 0, "6/6 2/3 5/6 3/3"},
                      DoneCase{"moved after arranging", "1/1 2/3 1/1 5/6", 1,
                               "2/3 5/6 1/1 1/1"},
                      DoneCase{"kept after two arranges", "1/1 2/3 5/6 1/1", 2,
                               "2/3 5/6 1/1 1/1"}));

struct ShowdownCase {
    const char *what;
    int16_t wallet;
    std::vector<int> stakes; // Deal is pressed when they stop short of $25
    Deal deal;
    int16_t walletAfter;
    const char *dealerLine;
    const char *playerLine;
};

void PrintTo(const ShowdownCase &c, std::ostream *os) { *os << c.what; }

class ShowdownTest : public TableTest, public ::testing::WithParamInterface<ShowdownCase> {};

TEST_P(ShowdownTest, SettlesTheWalletAndMarksBothLines)
{
    const ShowdownCase &c = GetParam();
    table.setWalletForTesting(c.wallet);
    queue(c.deal);
    for (int index : c.stakes)
        table.bet(index);
    table.deal();
    table.done();

    EXPECT_EQ(table.wallet(), c.walletAfter);
    EXPECT_EQ(table.bet(), 0);
    EXPECT_EQ(table.walletLine(), "Wallet: $" + std::to_string(c.walletAfter) + "   Bet: $0");
    EXPECT_EQ(table.rankLine(Side::Dealer).caption, c.dealerLine);
    EXPECT_EQ(table.rankLine(Side::Player).caption, c.playerLine);
    EXPECT_EQ(table.rankLine(Side::Dealer).tag, "NO");
    EXPECT_EQ(table.rankLine(Side::Player).tag, "NO");
    EXPECT_TRUE(table.faceUp(Side::Dealer));
    EXPECT_TRUE(table.faceUp(Side::Player));
    EXPECT_FALSE(table.hasEnded());
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, ShowdownTest,
    ::testing::Values(
        ShowdownCase{"dealer wins", 500, {4}, kDealerWins, 475,
                     "Dealer has Gong 19 and Gow 13 - Winner", "Player has 7 and *8* - LOSE"},
        ShowdownCase{"push returns the stake", 500, {4}, kPush, 500,
                     "Dealer has Gong 19 and Gow 13 - Push", "Player has 6 and Day 3 - PUSH"},
        ShowdownCase{"player wins $25 less $1", 500, {4}, kPlayerWins, 524,
                     "Dealer has 4 and 4 - Lose", "Player has Teen 2 and Gee Joon 1 - WINNER"},
        ShowdownCase{"player wins $5 less $1", 500, {0}, kPlayerWins, 504,
                     "Dealer has 4 and 4 - Lose", "Player has Teen 2 and Gee Joon 1 - WINNER"},
        // The wallet stops at the most it can hold rather than wrapping round.
        ShowdownCase{"a win that would pass the ceiling", 32767, {4}, kPlayerWins, 32767,
                     "Dealer has 4 and 4 - Lose", "Player has Teen 2 and Gee Joon 1 - WINNER"},
        ShowdownCase{"a win one past the ceiling", 32744, {4}, kPlayerWins, 32767,
                     "Dealer has 4 and 4 - Lose", "Player has Teen 2 and Gee Joon 1 - WINNER"},
        ShowdownCase{"a win that reaches the ceiling", 32743, {4}, kPlayerWins, 32767,
                     "Dealer has 4 and 4 - Lose", "Player has Teen 2 and Gee Joon 1 - WINNER"},
        ShowdownCase{"a win just short of the ceiling", 32742, {4}, kPlayerWins, 32766,
                     "Dealer has 4 and 4 - Lose", "Player has Teen 2 and Gee Joon 1 - WINNER"},
        ShowdownCase{"a push at the ceiling", 32767, {4}, kPush, 32767,
                     "Dealer has Gong 19 and Gow 13 - Push", "Player has 6 and Day 3 - PUSH"}));

// ---- the broke ending ------------------------------------------------------------

TEST_F(TableTest, StakeThatBreaksTheWalletShowsTheLineThenTheMessageAndEnds)
{
    table.setWalletForTesting(12);
    table.bet(2); // $15: more than the wallet holds
    EXPECT_EQ(table.wallet(), 12);
    EXPECT_TRUE(dialogue.prompts.empty());

    log.clear();
    table.bet(1);
    EXPECT_EQ(table.walletLine(), "Wallet: $2   Bet: $10");
    ASSERT_EQ(dialogue.prompts.size(), 1u);
    EXPECT_EQ(dialogue.prompts[0].text, kBrokeMessage);
    EXPECT_EQ(dialogue.prompts[0].style, 192);
    EXPECT_EQ(dialogue.endings, 1);
    EXPECT_TRUE(table.hasEnded());
    // The player saw the new wallet line before the message came up.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[log.size() - 3], "shown: Wallet: $2   Bet: $10");
    EXPECT_EQ(log[log.size() - 2], std::string("message: ") + kBrokeMessage);
    EXPECT_EQ(log.back(), "ended");
}

TEST_F(TableTest, StakeOfTwentyFiveThatBreaksTheWalletDealsNothing)
{
    table.setWalletForTesting(27);
    queue(kDealerWins);
    table.bet(4);
    EXPECT_EQ(table.walletLine(), "Wallet: $2   Bet: $25");
    EXPECT_TRUE(table.hasEnded());
    EXPECT_EQ(dialogue.endings, 1);
    EXPECT_EQ(shoe.calls, "A");
    EXPECT_FALSE(table.faceUp(Side::Player));
}

TEST_F(TableTest, EndedTableIgnoresEveryCommand)
{
    table.setWalletForTesting(5);
    queue(kPlayerWins);
    table.bet(0);
    ASSERT_TRUE(table.hasEnded());
    for (Command command : kAllCommands)
        EXPECT_FALSE(table.isEnabled(command)) << CommandName(command);

    const TableSnapshot before = Snapshot(table);
    for (Command command : kAllCommands)
        RunCommand(table, command);
    table.toggleTileRank();
    table.toggleRankingTips();
    table.startPlay();
    EXPECT_EQ(Snapshot(table), before);
    EXPECT_EQ(shoe.calls, "A");
    EXPECT_EQ(dialogue.prompts.size(), 1u);
    EXPECT_EQ(dialogue.endings, 1);
}

TEST_F(TableTest, WalletOfThirtyLastsOneLostRound)
{
    table.setWalletForTesting(30);
    queue(kDealerWins);
    table.bet(4);
    EXPECT_EQ(table.walletLine(), "Wallet: $5   Bet: $25");
    EXPECT_FALSE(table.hasEnded());
    table.done();
    EXPECT_EQ(table.walletLine(), "Wallet: $5   Bet: $0");
    EXPECT_FALSE(table.hasEnded());
    EXPECT_TRUE(dialogue.prompts.empty());

    table.bet(0);
    EXPECT_EQ(table.walletLine(), "Wallet: $0   Bet: $5");
    EXPECT_TRUE(table.hasEnded());
    ASSERT_EQ(dialogue.prompts.size(), 1u);
    EXPECT_EQ(dialogue.prompts[0].text, kBrokeMessage);
}

// ---- Reset Wallet ------------------------------------------------------------------

struct ResetCase {
    const char *what;
    int16_t wallet;
    int stake; // bet button index, or -1 for none
    std::vector<int32_t> answers;
    std::vector<std::string> prompts;
    int16_t walletAfter;
    int16_t betAfter;
    bool dealAfter;
};

void PrintTo(const ResetCase &c, std::ostream *os) { *os << c.what; }

class ResetWalletTest : public TableTest, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(ResetWalletTest, AsksAsLongAsItMustThenStartsAfresh)
{
    const ResetCase &c = GetParam();
    table.setWalletForTesting(c.wallet);
    if (c.stake >= 0)
        table.bet(c.stake);
    dialogue.answers.assign(c.answers.begin(), c.answers.end());
    table.resetWallet();

    std::vector<std::string> shown;
    for (const Prompt &prompt : dialogue.prompts) {
        shown.push_back(prompt.text);
        const int32_t style = prompt.text == kHelpLine ? 64 : 420;
        EXPECT_EQ(prompt.style, style) << prompt.text;
    }
    EXPECT_EQ(shown, c.prompts);
    EXPECT_TRUE(dialogue.answers.empty()) << "every scripted answer is used";
    EXPECT_EQ(table.wallet(), c.walletAfter);
    EXPECT_EQ(table.bet(), c.betAfter);
    EXPECT_EQ(table.walletLine(), "Wallet: $" + std::to_string(c.walletAfter) + "   Bet: $" +
                                      std::to_string(c.betAfter));
    EXPECT_EQ(table.isEnabled(Command::Deal), c.dealAfter);
    EXPECT_FALSE(table.hasEnded());
}

constexpr int32_t kYes = msgbox::kResultYes;
constexpr int32_t kNo = msgbox::kResultNo;
constexpr int32_t kOk = msgbox::kResultOk;

INSTANTIATE_TEST_SUITE_P(
    Answers, ResetWalletTest,
    ::testing::Values(
        ResetCase{"600, not confirmed", 600, -1, {kNo}, {kConfirmReset}, 600, 0, false},
        ResetCase{"600, confirmed after denials",
                  600,
                  -1,
                  {kYes, kNo, kNo, kYes, kOk},
                  {kConfirmReset, kProblem, kProblem, kProblem, kHelpLine},
                  500,
                  0,
                  false},
        ResetCase{"300 with $10 staked: no confirmation, stake dropped",
                  300,
                  1,
                  {kYes, kOk},
                  {kProblem, kHelpLine},
                  500,
                  0,
                  false},
        ResetCase{"exactly 500 asks no confirmation", 500, -1, {kNo, kYes, kOk},
                  {kProblem, kProblem, kHelpLine}, 500, 0, false},
        ResetCase{"501 asks for confirmation", 501, -1, {kNo}, {kConfirmReset}, 501, 0, false},
        ResetCase{"declined with a stake keeps it", 600, 0, {kNo}, {kConfirmReset}, 595, 5,
                  true}));

// ---- rank lines, tool tips and the View toggles -----------------------------------

constexpr const char *kLow = "5+5 + 2+5 makes 17->7";             // 5/5 + 2/5
constexpr const char *kHigh = "Wild 1/2 used as a 3 + 1+4 makes 8"; // 1/2 + 1/4
constexpr const char *kArrangedLow = "Wild 1/2 used as a 6 + 5+5 makes 16->6";
constexpr const char *kArrangedHigh = "2+5 + 1+4 makes 12->2";
constexpr const char *kDealerLow = "6/6 and 4/4 makes Gong 19";
constexpr const char *kDealerHigh = "Unmatched 4/5 and 3/6 makes Gow 13";
constexpr const char *kPlayerLine = "Player has 7 and *8*";
constexpr const char *kPlayerFinal = "Player has 7 and *8* - LOSE";
constexpr const char *kDealerFinal = "Dealer has Gong 19 and Gow 13 - Winner";

struct ViewCase {
    const char *moment;
    std::function<void(Table &)> steps; // kDealerWins is queued twice
    const char *playerLine;
    const char *playerTag;
    const char *dealerLine;
    const char *dealerTag;
    std::array<const char *, 4> playerTips;
    std::array<const char *, 4> dealerTips;
};

void PrintTo(const ViewCase &c, std::ostream *os) { *os << c.moment; }

class ViewTest : public TableTest, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(ViewTest, ShowsTheLinesAndTipsTheSettingsAllow)
{
    const ViewCase &c = GetParam();
    queue(kDealerWins);
    queue(kDealerWins);
    c.steps(table);
    EXPECT_EQ(table.rankLine(Side::Player).caption, c.playerLine);
    EXPECT_EQ(table.rankLine(Side::Player).tag, c.playerTag);
    EXPECT_EQ(table.rankLine(Side::Dealer).caption, c.dealerLine);
    EXPECT_EQ(table.rankLine(Side::Dealer).tag, c.dealerTag);
    for (int box = 0; box < kTilesPerSide; ++box) {
        EXPECT_EQ(table.toolTip(Side::Player, box), c.playerTips[box]) << "player box " << box;
        EXPECT_EQ(table.toolTip(Side::Dealer, box), c.dealerTips[box]) << "dealer box " << box;
    }
    // Boxes that do not exist have no tip.
    EXPECT_EQ(table.toolTip(Side::Player, kTilesPerSide), "");
    EXPECT_EQ(table.toolTip(Side::Dealer, -1), "");
}

constexpr std::array<const char *, 4> kNoTips{"", "", "", ""};
constexpr std::array<const char *, 4> kPlayerTips{kLow, kLow, kHigh, kHigh};
constexpr std::array<const char *, 4> kDealerTips{kDealerLow, kDealerLow, kDealerHigh,
                                                  kDealerHigh};

INSTANTIATE_TEST_SUITE_P(
    Moments, ViewTest,
    ::testing::Values(
        ViewCase{"start-up", [](Table &) {}, "", "", "", "", kNoTips, kNoTips},
        ViewCase{"tips toggled before a deal", [](Table &t) { t.toggleRankingTips(); }, "", "",
                 "", "", kNoTips, kNoTips},
        ViewCase{"tips toggled twice before a deal",
                 [](Table &t) {
                     t.toggleRankingTips();
                     t.toggleRankingTips();
                 },
                 "", "", "", "", kNoTips, kNoTips},
        ViewCase{"tile rank toggled before a deal", [](Table &t) { t.toggleTileRank(); }, "", "",
                 "", "", kNoTips, kNoTips},
        ViewCase{"a stake before any deal", [](Table &t) { t.bet(0); }, "", "", "", "", kNoTips,
                 kNoTips},
        ViewCase{"dealt", [](Table &t) { t.bet(4); }, kPlayerLine, "", "", "", kPlayerTips,
                 kNoTips},
        ViewCase{"dealt with tile rank off",
                 [](Table &t) {
                     t.toggleTileRank();
                     t.bet(4);
                 },
                 "", "", "", "", kPlayerTips, kNoTips},
        ViewCase{"tile rank turned off while arranging",
                 [](Table &t) {
                     t.bet(4);
                     t.toggleTileRank();
                 },
                 "", "", "", "", kPlayerTips, kNoTips},
        ViewCase{"tile rank turned on again while arranging",
                 [](Table &t) {
                     t.toggleTileRank();
                     t.bet(4);
                     t.toggleTileRank();
                 },
                 kPlayerLine, "", "", "", kPlayerTips, kNoTips},
        ViewCase{"tips off while arranging",
                 [](Table &t) {
                     t.bet(4);
                     t.toggleRankingTips();
                 },
                 kPlayerLine, "", "", "", kNoTips, kNoTips},
        ViewCase{"dealt with tips off",
                 [](Table &t) {
                     t.toggleRankingTips();
                     t.bet(4);
                 },
                 kPlayerLine, "", "", "", kNoTips, kNoTips},
        ViewCase{"arranged once",
                 [](Table &t) {
                     t.bet(4);
                     t.arrange();
                 },
                 "Player has *6* and 2", "", "", "", {kArrangedLow, kArrangedLow, kArrangedHigh,
                                                      kArrangedHigh},
                 kNoTips},
        ViewCase{"arranged with tile rank off",
                 [](Table &t) {
                     t.toggleTileRank();
                     t.bet(4);
                     t.arrange();
                 },
                 "", "", "", "", {kArrangedLow, kArrangedLow, kArrangedHigh, kArrangedHigh},
                 kNoTips},
        ViewCase{"after the showdown",
                 [](Table &t) {
                     t.bet(4);
                     t.done();
                 },
                 kPlayerFinal, "NO", kDealerFinal, "NO", kPlayerTips, kDealerTips},
        ViewCase{"after the showdown with tile rank off",
                 [](Table &t) {
                     t.toggleTileRank();
                     t.bet(4);
                     t.done();
                 },
                 kPlayerFinal, "NO", kDealerFinal, "NO", kPlayerTips, kDealerTips},
        ViewCase{"tile rank toggled after the showdown",
                 [](Table &t) {
                     t.bet(4);
                     t.done();
                     t.toggleTileRank();
                 },
                 kPlayerFinal, "NO", kDealerFinal, "NO", kPlayerTips, kDealerTips},
        ViewCase{"tips off after the showdown",
                 [](Table &t) {
                     t.bet(4);
                     t.done();
                     t.toggleRankingTips();
                 },
                 kPlayerFinal, "NO", kDealerFinal, "NO", kNoTips, kNoTips},
        ViewCase{"tips off and on after the showdown",
                 [](Table &t) {
                     t.bet(4);
                     t.done();
                     t.toggleRankingTips();
                     t.toggleRankingTips();
                 },
                 kPlayerFinal, "NO", kDealerFinal, "NO", kPlayerTips, kDealerTips},
        ViewCase{"a new stake after the showdown",
                 [](Table &t) {
                     t.bet(4);
                     t.done();
                     t.bet(0);
                 },
                 kPlayerFinal, "NO", kDealerFinal, "NO", kNoTips, kNoTips},
        ViewCase{"tips toggled on a new stake",
                 [](Table &t) {
                     t.bet(4);
                     t.done();
                     t.bet(0);
                     t.toggleRankingTips();
                     t.toggleRankingTips();
                 },
                 kPlayerFinal, "NO", kDealerFinal, "NO", kNoTips, kNoTips},
        ViewCase{"the next deal",
                 [](Table &t) {
                     t.bet(4);
                     t.done();
                     t.bet(4);
                 },
                 kPlayerLine, "", "", "", kPlayerTips, kNoTips},
        ViewCase{"the next deal with tile rank off",
                 [](Table &t) {
                     t.bet(4);
                     t.done();
                     t.toggleTileRank();
                     t.bet(4);
                 },
                 "", "", "", "", kPlayerTips, kNoTips}));

} // namespace
} // namespace paigow::testing
