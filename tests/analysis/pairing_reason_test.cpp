// The coach's figures for each hand of a pairing, checked against dealing
// the dealer every four tiles in every order and playing them by the rules
// written a second time; and the reason it gives for a table of deals, each
// picked to show one kind of difference.
#include "reference.h"

#include "gamewords.h"
#include "hand_odds.h"
#include "pairing_reason.h"

#include <gtest/gtest.h>

namespace paigow::testing {
namespace {

using namespace paigow::reference;

// Every dealer hand in each of its 24 orders.
constexpr int64_t kCasesPerDealInEveryOrder = 24 * 20475;

struct DealCase {
    const char *what;
    const char *player;
};

void PrintTo(const DealCase &c, std::ostream *os)
{
    *os << c.what << " (" << c.player << ")";
}

class HandOddsTest : public ::testing::TestWithParam<DealCase>
{
};

TEST_P(HandOddsTest, CountEachHandAsTheDealerPlaysEveryHandInEveryOrder)
{
    if (kSanitizedBuild)
        GTEST_SKIP() << "every order of every dealer hand is too slow under the sanitizer";
    const SideTiles dealt = MakeSide(GetParam().player);
    const Hint hint = HintFor(dealt, 0);
    ASSERT_TRUE(hint.valid);
    const std::array<HandOdds, kArrangements> odds = HandOddsFor(hint);
    const std::array<HandCount, kArrangements> brute
        = BruteForceHands(dealt, Without(ChineseSetTiles(), dealt));
    for (int k = 0; k < kArrangements; ++k) {
        SCOPED_TRACE("pairing " + std::to_string(k));
        ASSERT_EQ(brute[k].total, kCasesPerDealInEveryOrder);
        EXPECT_EQ(odds[k].total, brute[k].total);
        EXPECT_EQ(odds[k].highWins, brute[k].highWins);
        EXPECT_EQ(odds[k].lowWins, brute[k].lowWins);
        EXPECT_EQ(odds[k].highTiesLost, brute[k].highTiesLost);
        EXPECT_EQ(odds[k].lowTiesLost, brute[k].lowTiesLost);
        // Six orders for each case of the round's own odds: a round won
        // wins both hands, a push exactly one.
        const Tally &tally = hint.pairings[k].tally;
        EXPECT_EQ(odds[k].highWins + odds[k].lowWins, kDealerOrders * (2 * tally.wins + tally.pushes));
    }
}

// Deals where the dealer's order decides which hand a push takes: a wild
// tile, two hands of one rank that ties decide, a repeated tile.
INSTANTIATE_TEST_SUITE_P(Deals, HandOddsTest,
                         ::testing::Values(DealCase{"wild 1/2 with 1/4", "5/5 2/5 1/2 1/4"},
                                           DealCase{"two nines of unequal tiles", "5/5 4/6 1/6 4/5"},
                                           DealCase{"a pair of 2/2", "2/2 2/2 3/5 5/6"}));

TEST(HandOddsTest, AreAllZeroForTilesNoSetHolds)
{
    const Hint hint = HintFor(MakeSide("6/6 6/6 6/6 1/1"), 0);
    ASSERT_FALSE(hint.valid);
    for (const HandOdds &odds : HandOddsFor(hint))
        EXPECT_EQ(odds, HandOdds{});
}

// ---- the reason ------------------------------------------------------------

struct ReasonCase {
    const char *what;
    const char *player;
    int better; // the best pairing at $5, from the order dealt
    int other;
    ReasonKind kind;
    const char *hand; // the hand the reason names, in the game's words
};

void PrintTo(const ReasonCase &c, std::ostream *os)
{
    *os << c.what << " (" << c.player << ")";
}

class PairingReasonTest : public ::testing::TestWithParam<ReasonCase>
{
};

TEST_P(PairingReasonTest, NamesTheDifferenceThatDecides)
{
    const ReasonCase &c = GetParam();
    const Hint hint = HintFor(MakeSide(c.player), 0);
    ASSERT_TRUE(hint.valid);
    const std::array<PairingFigures, kArrangements> figures = FiguresFor(hint);
    const PairingReason reason = WhyBetter(figures[c.better], figures[c.other], 5);
    EXPECT_EQ(reason.kind, c.kind);
    if (c.hand[0] != '\0') {
        EXPECT_EQ(GameWords::handName(reason.hand).toStdString(), c.hand);
    }
    if (c.kind == ReasonKind::Equal)
        return;
    ASSERT_EQ(hint.best(5), c.better);
    // The differences are the two pairings' own figures.
    const double total = static_cast<double>(figures[c.better].hands.total);
    EXPECT_DOUBLE_EQ(reason.highDifference,
                     static_cast<double>(figures[c.better].hands.highWins - figures[c.other].hands.highWins)
                         / total);
    EXPECT_DOUBLE_EQ(reason.lowDifference,
                     static_cast<double>(figures[c.better].hands.lowWins - figures[c.other].hands.lowWins)
                         / total);
}

// Pairings count from the order dealt: 0 = d0 d1 | d2 d3, 1 = d0 d2 | d1 d3,
// 2 = d0 d3 | d1 d2.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PairingReasonTest,
    ::testing::Values(
        // 2/2 2/2 | 3/5 5/6 against 2/2 3/5 | 2/2 5/6: Bon against 0 and 3.
        ReasonCase{"keeps a pair", "2/2 2/2 3/5 5/6", 0, 1, ReasonKind::KeepsPair, "Bon 8"},
        // 3/6 1/1 | 5/5 4/5 (Wong and 9) against 3/6 4/5 | 1/1 5/5 (Gow and 2).
        ReasonCase{"splits a pair", "3/6 1/1 5/5 4/5", 0, 2, ReasonKind::SplitsPair, "Gow 13"},
        // 1/2 1/4 makes 8 with 1/2 as 3; 1/2 3/6 makes 5 with 1/2 as 6.
        ReasonCase{"the wild tile counted as 3, not 6", "1/2 3/6 1/4 5/5", 1, 0, ReasonKind::GeeJoonCount,
                   "*8*"},
        // Both pairings have a 9 high: 5/5 4/5 beats the ties 4/6 4/5 loses.
        ReasonCase{"a nine with the better tile", "5/5 4/6 1/6 4/5", 2, 1, ReasonKind::FewerTiesLost, ""},
        // 3/3 5/5 | 2/5 4/4 (6 and 5) against 3/3 2/5 | 5/5 4/4 (3 and 8).
        ReasonCase{"a weaker high hand for a stronger low hand", "3/3 5/5 2/5 4/4", 0, 1,
                   ReasonKind::HighForLow, ""},
        // 4/6 2/3 | 3/3 1/1 (5 and 8) against 4/6 3/3 | 1/1 2/3 (6 and 7).
        ReasonCase{"a weaker low hand for a stronger high hand", "4/6 3/3 1/1 2/3", 2, 0,
                   ReasonKind::LowForHigh, ""},
        // 1/3 1/4 | 5/6 3/5 (9 and 9) against 1/3 5/6 | 3/5 1/4 (5 and 3).
        ReasonCase{"both hands stronger", "1/3 5/6 3/5 1/4", 2, 0, ReasonKind::BothHands, ""},
        // The same two hands either way.
        ReasonCase{"the same hands", "4/4 4/6 4/4 5/5", 0, 2, ReasonKind::Equal, ""}));

TEST(PairingReasonTest, TheTieNamesTheHandOfEqualRankThatLosesMore)
{
    const std::array<PairingFigures, kArrangements> figures
        = FiguresFor(HintFor(MakeSide("5/5 4/6 1/6 4/5"), 0));
    const PairingReason reason = WhyBetter(figures[2], figures[1], 5);
    ASSERT_EQ(reason.kind, ReasonKind::FewerTiesLost);
    EXPECT_EQ(reason.tiedHand, WhichHand::High);
    EXPECT_DOUBLE_EQ(reason.tieDifference,
                     static_cast<double>(figures[1].hands.highTiesLost - figures[2].hands.highTiesLost)
                         / static_cast<double>(figures[2].hands.total));
    EXPECT_GT(reason.tieDifference, 0.0);
}

TEST(PairingReasonTest, TheGeeJoonReasonSaysWhatTheWildTileCountsInEach)
{
    const std::array<PairingFigures, kArrangements> figures
        = FiguresFor(HintFor(MakeSide("1/2 3/6 1/4 5/5"), 0));
    const PairingReason reason = WhyBetter(figures[1], figures[0], 5);
    ASSERT_EQ(reason.kind, ReasonKind::GeeJoonCount);
    EXPECT_EQ(reason.hand.wildAs, 3);
    EXPECT_EQ(reason.otherWildAs, 6);
}

// ---- the words -------------------------------------------------------------

struct WordsCase {
    PairingReason reason;
    const char *sentence;
};

TEST(PairingReasonWordsTest, SayTheReasonAndWhatItDoesToEachHand)
{
    PairingReason trade;
    trade.kind = ReasonKind::HighForLow;
    trade.highDifference = -0.02;
    trade.lowDifference = 0.26;
    PairingReason backwards = trade;
    backwards.kind = ReasonKind::LowForHigh;
    backwards.highDifference = 0.104;
    backwards.lowDifference = -0.004;
    PairingReason pair = trade;
    pair.kind = ReasonKind::KeepsPair;
    pair.hand = RankHand({Tile(2, 2), Tile(2, 2)});
    pair.highDifference = 0.857;
    pair.lowDifference = 0.887;
    PairingReason rounds;
    rounds.kind = ReasonKind::MoreRounds;
    rounds.lossDifference = -0.031;
    PairingReason equal;

    const WordsCase cases[] = {
        {trade, "The best pairing gives up 2 % on the high hand to win its low hand 26 % more often."},
        {backwards, "The best pairing gives up 0.4 % on the low hand to win its high hand 10 % more often."},
        {pair,
         "The best pairing keeps Bon 8 together. The best pairing wins its high hand 86 % and its low "
         "hand 89 % more often."},
        {rounds, "Neither hand wins more often, but the best pairing loses the round 3 % less often."},
        {equal, "Both pairings are worth the same."},
    };
    for (const WordsCase &c : cases)
        EXPECT_EQ(GameWords::pairingReason(c.reason).toStdString(), c.sentence);
}

} // namespace
} // namespace paigow::testing
