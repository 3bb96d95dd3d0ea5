// Numbered deals: reading a typed number, the number each round's shuffle
// follows, choosing the next deal and replaying the last one.
#include "test_support.h"

#include "deal_numbers.h"
#include "table.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace paigow::testing {
namespace {

// Each row pairs a text with both outputs of ParseDealNumber. A refused text must also yield
// number 0, so a caller can't pick up a half-read or wrapped value.
TEST(DealNumberText, AcceptsDigitsInRangeAndNamesEveryOtherProblem)
{
    const struct {
        const char *text;
        uint32_t number;
        DealNumberProblem problem;
    } cases[] = {
        {"12345", 12345, DealNumberProblem::None},
        {"1", 1, DealNumberProblem::None},
        {"999999999", 999'999'999, DealNumberProblem::None},
        {"000000042", 42, DealNumberProblem::None},
        {"", 0, DealNumberProblem::Empty},
        {"0", 0, DealNumberProblem::Zero},
        {"0000", 0, DealNumberProblem::Zero},
        {"1000000000", 0, DealNumberProblem::TooLarge},
        {"4294967297", 0, DealNumberProblem::TooLarge},           // 2^32 + 1 wraps to 1
        {"18446744073709551617", 0, DealNumberProblem::TooLarge}, // 2^64 + 1
        {"12a45", 0, DealNumberProblem::NotDigits},
        {"-5", 0, DealNumberProblem::NotDigits},
        {"+5", 0, DealNumberProblem::NotDigits},
        {" 5", 0, DealNumberProblem::NotDigits},
        {"5 ", 0, DealNumberProblem::NotDigits},
        {"1,000", 0, DealNumberProblem::NotDigits},
        {"1e3", 0, DealNumberProblem::NotDigits},
        {"1000000000x", 0, DealNumberProblem::NotDigits}, // a stray sign outweighs the size
        {"99999999999-", 0, DealNumberProblem::NotDigits},
        {"\xef\xbc\x95", 0, DealNumberProblem::NotDigits}, // a full-width 5
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const ParsedDealNumber parsed = ParseDealNumber(c.text);
        EXPECT_EQ(parsed.problem, c.problem);
        EXPECT_EQ(parsed.number, c.number);
        // The wording is empty for None and only for None, so every refusal has something to show
        // the player.
        EXPECT_EQ(GameWords::dealNumberProblem(c.problem).isEmpty(), c.problem == DealNumberProblem::None);
    }
}

// GoogleTest builds a new fixture for each test, so wallet, queued deal and last deal never carry
// over from one test to another.
class NumberedDeals : public ::testing::Test
{
protected:
    void SetUp() override { table.startPlay(); }

    // Stakes $25 (which deals) and returns both sides' tiles as dealt.
    std::string dealRound()
    {
        table.stake(kMaximumBet);
        // This shows that the stake alone dealt the tiles. It is an EXPECT because ASSERT macros
        // return without a value and can't be used in a function returning a string.
        EXPECT_TRUE(table.isAvailable(Command::Done));
        return SideText(table.tiles(Side::Player)) + " | " + SideText(table.tiles(Side::Dealer));
    }
    std::string playRound()
    {
        // The tiles are read before done(), which may reorder both sides. Only the dealt order can
        // be compared between rounds.
        const std::string dealt = dealRound();
        table.done();
        return dealt;
    }

    SeededShoe shoe;
    ScriptedDialogue dialogue;
    // Declared last because it is built from the shoe and the dialogue, and members are
    // initialised in order of declaration.
    Table table{shoe, dialogue};
};

TEST_F(NumberedDeals, EveryRoundDrawsANumberInRangeAndSeedsTheShoeBeforeItsShuffle)
{
    std::set<uint32_t> numbers;
    for (int round = 0; round < 20; ++round) {
        // The call log is emptied each round so the exact comparison below covers one round. The
        // seeds are kept, so their count must be round + 1.
        shoe.calls.clear();
        playRound();
        EXPECT_EQ(shoe.calls, "NSDDDDDDDD");
        // Must stop the test on failure, since back() on an empty vector is undefined.
        ASSERT_EQ(shoe.seeds.size(), static_cast<size_t>(round + 1));
        EXPECT_EQ(shoe.seeds.back(), table.dealNumber());
        EXPECT_TRUE(IsDealNumber(table.dealNumber())) << table.dealNumber();
        numbers.insert(table.dealNumber());
    }
    // At least 16 different numbers in 20 rounds are required, not 20, because independent draws
    // may repeat by chance.
    EXPECT_GT(numbers.size(), 15u) << "the numbers are not drawn afresh";
}

TEST_F(NumberedDeals, OneNumberDealsTheSameTilesWhateverCameBefore)
{
    ASSERT_TRUE(table.queueDeal(12345));
    EXPECT_EQ(table.queuedDeal(), 12345u);
    const std::string first = playRound();
    EXPECT_EQ(table.dealNumber(), 12345u);
    // Dealing uses up the queued number, so the rounds that follow draw their own.
    EXPECT_FALSE(table.queuedDeal());

    for (int round = 0; round < 3; ++round)
        EXPECT_NE(playRound(), first) << "an unnumbered round dealt deal 12345";
    ASSERT_TRUE(table.queueDeal(12346));
    EXPECT_NE(playRound(), first);

    // Chosen while a stake is already on the table.
    table.stake(5);
    // With $5 down the table is still betting. The next $20 reaches the $25 maximum and deals, so
    // the number queued between the two stakes must be the one used.
    ASSERT_TRUE(table.queueDeal(12345));
    table.stake(20);
    EXPECT_EQ(SideText(table.tiles(Side::Player)) + " | " + SideText(table.tiles(Side::Dealer)), first);
    EXPECT_EQ(table.dealNumber(), 12345u);
}

TEST_F(NumberedDeals, ReplayingTheLastDealDealsItAgainOnce)
{
    EXPECT_FALSE(table.canReplayLastDeal());
    EXPECT_FALSE(table.replayLastDeal()) << "there is no last deal yet";
    const std::string first = playRound();
    const uint32_t number = table.dealNumber();

    ASSERT_TRUE(table.replayLastDeal());
    // Replaying only queues the last number; the tiles come with the next full stake, in
    // playRound().
    EXPECT_EQ(table.queuedDeal(), number);
    EXPECT_EQ(playRound(), first);
    EXPECT_EQ(table.dealNumber(), number);
    // Replayed once: the round after is a new deal.
    EXPECT_NE(playRound(), first);
    EXPECT_NE(table.dealNumber(), number);
}

TEST_F(NumberedDeals, TheNextDealIsChosenOnlyWhileBetting)
{
    EXPECT_TRUE(table.canChooseNextDeal());
    EXPECT_FALSE(table.canReplayLastDeal());
    // dealRound() stops short of done(), which leaves the table arranging for the refusals below.
    dealRound();
    EXPECT_FALSE(table.canChooseNextDeal());
    EXPECT_FALSE(table.canReplayLastDeal());
    EXPECT_FALSE(table.queueDeal(7)) << "queued while arranging";
    EXPECT_FALSE(table.replayLastDeal()) << "replay queued while arranging";
    EXPECT_FALSE(table.queuedDeal());
    table.done();
    EXPECT_TRUE(table.canChooseNextDeal());
    EXPECT_TRUE(table.canReplayLastDeal());

    // Zero lies just below the range and 1,000,000,000 just above 999,999,999. 4,000,000,000 still
    // fits uint32_t but would be negative as a signed 32-bit value.
    for (uint32_t outOfRange : {0u, 1'000'000'000u, 4'000'000'000u}) {
        EXPECT_FALSE(table.queueDeal(outOfRange)) << outOfRange;
        EXPECT_FALSE(table.queuedDeal());
    }

    // Once the game has ended nothing is chosen any more: $5 rounds from a
    // $5 wallet until one is lost.
    for (int round = 0; round < 200 && !table.hasEnded(); ++round) {
        // Resetting the wallet each round keeps earlier wins from building up. The $5 stake then
        // takes all of it, so the first loss ends the game.
        table.setWalletForTesting(5);
        table.stake(5);
        // A $5 stake is below the maximum and doesn't deal by itself, so deal() is called here.
        table.deal();
        table.done();
    }
    // The loop also stops after 200 rounds; without an ended game the checks below would test the
    // wrong state.
    ASSERT_TRUE(table.hasEnded());
    EXPECT_FALSE(table.canChooseNextDeal());
    EXPECT_FALSE(table.canReplayLastDeal());
    EXPECT_FALSE(table.queueDeal(5));
}

// Choosing the next deal changes the table as a command does: the listeners
// hear of each queued deal once, and of a refused one not at all.
TEST_F(NumberedDeals, QueuingADealTellsTheListenersOnce)
{
    int changes = 0;
    table.onChanged([&changes] { ++changes; });
    // The steps share one table and run in order, each relying on the state the one before left.
    // Reordering them changes the expected counts.
    const struct {
        const char *step;
        std::function<void()> run;
        int changes;
    } steps[] = {
        {"replay before any deal", [&] { table.replayLastDeal(); }, 0},
        {"queue deal 42", [&] { table.queueDeal(42); }, 1},
        {"queue deal 0", [&] { table.queueDeal(0); }, 0},
        {"queue a number past the last", [&] { table.queueDeal(1'000'000'000); }, 0},
        {"queue deal 7 over 42", [&] { table.queueDeal(7); }, 1},
        {"$25 stake deals deal 7", [&] { table.stake(kMaximumBet); }, 1},
        {"queue while arranging", [&] { table.queueDeal(9); }, 0},
        {"replay while arranging", [&] { table.replayLastDeal(); }, 0},
        {"done", [&] { table.done(); }, 1},
        {"replay the last deal", [&] { table.replayLastDeal(); }, 1},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.step);
        // Zeroed before each step, so a row's count is that step's own notifications and not a
        // running total.
        changes = 0;
        step.run();
        EXPECT_EQ(changes, step.changes);
    }
    EXPECT_EQ(table.dealNumber(), 7u);
    // Deal 7 replaced 42 in the queue and was dealt, and the final replay queued it again. It is
    // therefore both the last deal and the next one.
    EXPECT_EQ(table.queuedDeal(), std::optional<uint32_t>(7));
}

TEST(UnnumberedShoe, DealsWithoutNumbersAndOffersNoChoice)
{
    SeededShoe shoe;
    // Set before the table is built, so the table never sees this shoe as seedable.
    shoe.seedable = false;
    ScriptedDialogue dialogue;
    Table table(shoe, dialogue);
    std::vector<SettledRound> settled;
    table.onRoundSettled([&settled](const SettledRound &round) { settled.push_back(round); });
    table.startPlay();
    EXPECT_FALSE(table.canNumberDeals());
    EXPECT_FALSE(table.canChooseNextDeal());
    EXPECT_FALSE(table.queueDeal(12345));
    table.stake(kMaximumBet);
    table.done();
    EXPECT_TRUE(shoe.seeds.empty());
    // Zero stands for a deal without a number. It can't be mistaken for a real one, since numbers
    // start at 1.
    EXPECT_EQ(table.dealNumber(), 0u);
    ASSERT_EQ(settled.size(), 1u);
    EXPECT_EQ(settled[0].dealNumber, 0u);
    // A finished round normally makes replay available, but this one left no number to queue.
    EXPECT_FALSE(table.canReplayLastDeal());
}

} // namespace
} // namespace paigow::testing
