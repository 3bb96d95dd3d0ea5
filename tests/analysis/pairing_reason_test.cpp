// The coach's figures for each hand of a pairing, checked against dealing
// the dealer every four tiles in every order and playing them by the rules
// written a second time; and the reason it gives for a table of deals, each
// picked to show one kind of difference.
#include "reference.h"

#include "gamewords.h"
#include "hand_odds.h"
#include "pairing_reason.h"

#include <gtest/gtest.h>

#include <vector>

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

// ---- the difference that decides --------------------------------------------

// Pairings that differ in two ways at once. The gap between the two averages
// is shared between the hands: a hand's share is what changing it alone is
// worth, beside the other hand of either pairing, the two averaged. A
// difference in one hand is worth that hand's share; a pair kept or split
// puts tiles in both hands and is worth the whole gap; the one worth most is
// named. The shares below, in dollars a round at the stake, are the ones the
// test counts from the rules; which hand holds which difference is read off
// the tiles. Pairings are numbered from 1 as the hint shows them.
struct DecidingCase {
    const char *what;
    const char *player; // as dealt
    int16_t bet;
    int better; // arrangements, from the order dealt
    int other;
    ReasonKind kind;
    const char *hand; // the hand the reason names, if it names one
};

void PrintTo(const DecidingCase &c, std::ostream *os)
{
    *os << c.what << " (" << c.player << ")";
}

class DecidingDifferenceTest : public ::testing::TestWithParam<DecidingCase>
{
};

// What a player's final hands net over every dealer hand of the pool, each
// once per tile it could start with.
int64_t NetOver(const Split &player, const std::vector<Tile> &pool, int16_t bet)
{
    Tally tally;
    ForEachDealerDeal(pool, DealerOrders::EachFirstTile,
                      [&](const SideTiles &dealer) { Count(tally, PlayOf(player, dealer).result); });
    return tally.wins * (bet - 1) - tally.losses * bet;
}

TEST_P(DecidingDifferenceTest, NamesTheDifferenceWorthMost)
{
    const DecidingCase &c = GetParam();
    const SideTiles dealt = MakeSide(c.player);
    const Hint hint = HintFor(dealt, 0);
    ASSERT_TRUE(hint.valid);
    ASSERT_EQ(hint.best(c.bet), c.better);
    const std::array<PairingFigures, kArrangements> figures = FiguresFor(hint);
    const PairingReason reason = WhyBetter(figures[c.better], figures[c.other], c.bet);
    EXPECT_EQ(reason.kind, c.kind);
    if (c.hand[0] != '\0') {
        EXPECT_EQ(GameWords::handName(reason.hand).toStdString(), c.hand);
    }
    if (kSanitizedBuild)
        GTEST_SKIP() << "every dealer hand for four pairs of hands is too slow under the sanitizer";

    // Each hand's share counted from the rules: the better pairing's high
    // hand beside the other's low hand, and the other way round.
    const std::vector<Tile> pool = Without(ChineseSetTiles(), dealt);
    const Split better = Pairing(dealt, c.better);
    const Split other = Pairing(dealt, c.other);
    const int64_t both = NetOver(better, pool, c.bet);
    const int64_t neither = NetOver(other, pool, c.bet);
    const int64_t highOnly = NetOver({other.low, better.high}, pool, c.bet);
    const int64_t lowOnly = NetOver({better.low, other.high}, pool, c.bet);
    const double twiceCases = 2.0 * kTilesPerSide * 20475;
    EXPECT_DOUBLE_EQ(reason.highHandValue,
                     static_cast<double>((highOnly - neither) + (both - lowOnly)) / twiceCases);
    EXPECT_DOUBLE_EQ(reason.lowHandValue,
                     static_cast<double>((lowOnly - neither) + (both - highOnly)) / twiceCases);
    EXPECT_NEAR(reason.highHandValue + reason.lowHandValue,
                hint.pairings[c.better].expectedNet(c.bet) - hint.pairings[c.other].expectedNet(c.bet), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(TwoKinds, DecidingDifferenceTest,
                         ::testing::Values(
                             // Deal 4552720. Pairing 2, 1/3 1/2 | 6/6 4/4, plays Gong 19 high and
                             // *7* low (1/2 as 3); pairing 1, 1/3 6/6 | 1/2 4/4, plays 6 high and
                             // *4* low (1/2 as 6). The high hand's change, 6 to Gong 19, is worth
                             // $15.70; the low hand's, *4* to *7*, $10.34: the Gong decides.
                             DecidingCase{"deal 4552720: the Gong before the Gee Joon as 3",
                                          "1/3 6/6 1/2 4/4", 25, 1, 0, ReasonKind::MakesWongGong, "Gong 19"},
                             // The same against pairing 3, 1/3 4/4 | 6/6 1/2: *8* high (1/2 as 6)
                             // and 2 low. Here the low hand's change, 2 to *7*, is worth $16.82,
                             // the high hand's, *8* to Gong 19, $8.92: the 1/2 counted as 3
                             // decides.
                             DecidingCase{"deal 4552720: the Gee Joon as 3 before the Gong",
                                          "1/3 6/6 1/2 4/4", 25, 1, 2, ReasonKind::GeeJoonCount, "*7*"},
                             // 6/6 3/3 | 3/5 6/6 (Gong 19 high, 8 low) against 3/3 3/5 | 6/6 6/6
                             // (Teen 2 high, 4 low). Gong 19 for Teen 2 costs $0.94, 8 for 4 gains
                             // $2.77; the split, in both hands, is worth the whole $1.84.
                             DecidingCase{"a pair split, not the Gong it makes", "6/6 3/3 3/5 6/6", 5, 0, 2,
                                          ReasonKind::SplitsPair, "Teen 2"},
                             // 3/5 1/1 | 4/5 1/1 (Wong 18 high, Gong 20 low) against 3/5 4/5 |
                             // 1/1 1/1 (Day 3 high, 7 low). Splitting Day 3 is worth the whole
                             // gap, $0.43: the high hand loses $0.80 and the low hand's Gong 20
                             // for 7 gains $1.23, more than the split as a whole.
                             DecidingCase{"a Gong worth more than the pair it splits", "3/5 4/5 1/1 1/1", 5,
                                          1, 0, ReasonKind::MakesWongGong, "Gong 20"},
                             // 1/2 1/4 | 1/1 1/1 (Day 3 high, *8* low, 1/2 as 3) against 1/4 1/1 |
                             // 1/2 1/1 (*8* high, 1/2 as 6, 7 low). The low hand's *8* for 7 is
                             // worth $0.02, the pair the whole $2.70.
                             DecidingCase{"a pair kept, not the Gee Joon as 3", "1/2 1/4 1/1 1/1", 5, 0, 1,
                                          ReasonKind::KeepsPair, "Day 3"},
                             // 4/5 1/5 | 5/6 2/4 (*7* high, 2/4 as 6; 5 low) against 4/5 5/6 | 1/5
                             // 2/4 (*9* high, 2/4 as 3; 0 low). Counting 2/4 as 6 gives a weaker
                             // high hand (-$1.19); the low hand, 5 for 0, gains $2.22: the trade.
                             DecidingCase{"a weaker high hand for a stronger low one, not the Gee Joon",
                                          "4/5 1/5 5/6 2/4", 5, 0, 1, ReasonKind::HighForLow, ""},
                             // 6/6 2/6 | 4/4 4/5 (Gong 19 high, 7 low) against 6/6 4/5 | 4/4 2/6
                             // (Wong 17 high, 6 low): Gong 19 for Wong 17 costs $0.18, 7 for 6
                             // gains $0.77.
                             DecidingCase{"a weaker high hand for a stronger low one, not the Gong",
                                          "6/6 4/4 4/5 2/6", 5, 2, 1, ReasonKind::HighForLow, ""},
                             // 6/6 1/3 | 1/1 4/5 (Wong 18 high, 6 low with 6/6) against 1/3 1/1 |
                             // 6/6 4/5 (Wong 17 high, 6 low with 1/1): Wong 18 for Wong 17 costs
                             // $0.04, the 6 with the 6/6 wins more ties: $0.05.
                             DecidingCase{"a tie won, not the Wong", "6/6 1/3 1/1 4/5", 5, 0, 2,
                                          ReasonKind::FewerTiesLost, ""},
                             // 2/2 4/4 | 3/5 2/6 (Bot 14 high, 2 low with 4/4) against 3/5 2/2 |
                             // 2/6 4/4 (6 high, 2 low with 2/2): the low hand's better tile is
                             // worth $0.09, the pair the whole $3.67.
                             DecidingCase{"a pair kept, not a tie won", "3/5 2/2 2/6 4/4", 5, 1, 0,
                                          ReasonKind::KeepsPair, "Bot 14"}));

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
    PairingReason gong = trade;
    gong.kind = ReasonKind::MakesWongGong;
    gong.hand = RankHand({Tile(4, 4), Tile(6, 6)});
    gong.highDifference = 0.92;
    gong.lowDifference = 0.011;
    PairingReason tie;
    tie.kind = ReasonKind::FewerTiesLost;
    tie.tiedHand = WhichHand::Low;
    tie.tieDifference = 0.012;
    tie.highDifference = -0.0004;
    tie.lowDifference = 0.012;

    // The differences are of two percentages: percentage points.
    const WordsCase cases[] = {
        {trade,
         "The best pairing gives up 2 percentage points on the high hand to win its low hand 26 percentage "
         "points more often."},
        {backwards,
         "The best pairing gives up 0.4 percentage points on the low hand to win its high hand 10 percentage "
         "points more often."},
        {pair,
         "The best pairing keeps Bon 8 together. The best pairing wins its high hand 86 percentage points "
         "and its low hand 89 percentage points more often."},
        {rounds,
         "Neither hand wins more often, but the best pairing loses the round 3 percentage points less "
         "often."},
        {equal, "Both pairings are worth the same."},
        // A Wong or Gong names its 6/6 or 1/1 first, however it stands.
        {gong,
         "The best pairing puts 6/6 with 4/4 to make Gong 19. The best pairing wins its high hand 92 "
         "percentage points and its low hand 1 percentage point more often."},
        {tie,
         "The other pairing's low hand, as strong but with a weaker tile, loses a tie to the dealer 1 "
         "percentage point more often (copies go to the dealer). The best pairing gives up 0.04 "
         "percentage points on the high hand to win its low hand 1 percentage point more often."},
    };
    for (const WordsCase &c : cases)
        EXPECT_EQ(GameWords::pairingReason(c.reason).toStdString(), c.sentence);
}

} // namespace
} // namespace paigow::testing
