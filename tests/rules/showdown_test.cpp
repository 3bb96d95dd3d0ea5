// The dealer's choice of pairing, the best-tile tie-break and what each
// outcome pays.
#include "test_support.h"

#include "reference.h"
#include "showdown.h"

#include <random>

#include <gtest/gtest.h>

namespace paigow::testing {
namespace {

// The dealer's play written as a number, as the rules' tables give it: 0
// concedes, 1-3 push with pairing 0-2, 4-6 win with pairing 0-2.
DealerPlay Play(int code)
{
    if (code == 0)
        return {DealerResult::Concedes, 0};
    if (code <= 3)
        return {DealerResult::Pushes, static_cast<int16_t>(code - 1)};
    return {DealerResult::Wins, static_cast<int16_t>(code - 4)};
}

struct FindPlayCase {
    const char *what;
    int16_t playerLow, playerHigh;
    DealerRanks low, high;
    int16_t play;
};

void PrintTo(const FindPlayCase &c, std::ostream *os)
{
    *os << c.what;
}

class FindDealerPlayTest : public ::testing::TestWithParam<FindPlayCase>
{
};

TEST_P(FindDealerPlayTest, PrefersAWinOverAPushOverConceding)
{
    const FindPlayCase &c = GetParam();
    EXPECT_EQ(FindDealerPlay(c.playerLow, c.playerHigh, c.low, c.high), Play(c.play));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindDealerPlayTest,
    ::testing::Values(FindPlayCase{"pairing 0 wins both", 25, 20, {24, 26, 26}, {19, 21, 21}, 4},
                      FindPlayCase{"pairing 1 wins both", 25, 20, {26, 24, 24}, {21, 19, 19}, 5},
                      FindPlayCase{
                          "a later win beats an earlier split", 25, 20, {24, 26, 24}, {21, 21, 19}, 6},
                      FindPlayCase{"first split: low hand only", 25, 20, {24, 26, 26}, {21, 21, 21}, 1},
                      FindPlayCase{"first split: high hand only", 25, 20, {26, 26, 26}, {21, 19, 21}, 2},
                      FindPlayCase{"first of two splits", 25, 20, {26, 26, 24}, {21, 19, 21}, 2},
                      FindPlayCase{"split only under pairing 2", 25, 20, {26, 26, 24}, {21, 21, 21}, 3},
                      FindPlayCase{"loses everything", 25, 20, {26, 26, 26}, {21, 21, 21}, 0},
                      FindPlayCase{"equal ranks win nothing", 25, 20, {25, 25, 25}, {20, 20, 20}, 0},
                      FindPlayCase{"an equal rank is no split", 25, 20, {25, 24, 26}, {19, 21, 21}, 2}));

struct TieCase {
    const char *what;
    const char *player; // final: low hand at 0-1, high hand at 2-3
    const char *dealer; // as dealt
    int pairing;
    int16_t low, high; // the dealer's entries for that pairing
};

void PrintTo(const TieCase &c, std::ostream *os)
{
    *os << c.what;
}

class DealerPairingRanksTest : public ::testing::TestWithParam<TieCase>
{
};

TEST_P(DealerPairingRanksTest, BreaksTiesByTheBestTileAndLeavesTheDealtOrder)
{
    const TieCase &c = GetParam();
    const SideTiles player = MakeSide(c.player);
    SideTiles dealer = MakeSide(c.dealer);
    int16_t arrangement = 0;
    DealerRanks low{};
    DealerRanks high{};
    RankDealerPairings(player, dealer, arrangement, low, high);
    EXPECT_EQ(low[c.pairing], c.low);
    EXPECT_EQ(high[c.pairing], c.high);
    EXPECT_EQ(arrangement, 0);
    EXPECT_EQ(SideText(dealer), c.dealer);
}

INSTANTIATE_TEST_SUITE_P(
    Ties, DealerPairingRanksTest,
    ::testing::Values(
        // Wong 17 against Wong 17: both best tiles are 6/6, the dealer wins.
        TieCase{"Wong 17 against Wong 17", "2/2 1/5 6/6 4/5", "6/6 3/6 1/4 1/6", 0, 28, 16},
        TieCase{"Wong 17 met under pairing 1", "2/2 1/5 6/6 4/5", "6/6 1/4 3/6 1/6", 1, 28, 16},
        // Wong 18 against Wong 18: both best tiles are 1/1.
        TieCase{"Wong 18, dealer's at 0-1", "2/2 1/5 1/1 4/5", "3/6 1/1 1/4 1/6", 0, 28, 17},
        TieCase{"Wong 18, dealer's at 2-3", "2/2 1/5 1/1 4/5", "1/4 1/6 3/6 1/1", 0, 28, 17},
        // Seven points each; the player's 6/6 beats the dealer's 3/3.
        TieCase{"points, player's best tile better", "6/6 2/3 1/1 1/1", "5/6 3/3 4/4 4/4", 0, 24, 4},
        TieCase{"points, dealer's low hand at 2-3", "6/6 2/3 1/1 1/1", "4/4 4/4 5/6 3/3", 0, 24, 4},
        // Two points each with 1/1 as both best tiles: the dealer's.
        TieCase{"points, equal best tiles", "4/6 1/1 6/6 6/6", "1/1 5/5 4/4 4/4", 0, 27, 4},
        // The dealer's stronger hand stands at 0-1 (4/6 + 3/4, 7 points, best
        // tile 4/6); the weaker 6/6 + 1/3 at 2-3 must not decide the tie.
        TieCase{"dealer's stronger hand at 0-1", "1/4 1/5 5/6 1/5", "4/6 3/4 6/6 1/3", 0, 24, 24},
        // Both dealer hands score 7; the one with the better best tile is the
        // high hand wherever it stands: 6/6 + 2/3 (best 6/6) meets the
        // player's 4/4 + 4/5 (7, best 4/4) and wins the tie, 5/6 + 3/3 (best
        // 3/3) would have lost it.
        TieCase{"dealer's equal hands, better tile at 0-1", "1/4 1/5 4/4 4/5", "6/6 2/3 5/6 3/3", 0, 23, 22},
        TieCase{"dealer's equal hands, better tile at 2-3", "1/4 1/5 4/4 4/5", "5/6 3/3 6/6 2/3", 0, 23, 22},
        // Both dealer hands score 7 with 6/6 as best tile: either is the high
        // hand and it wins the tie with the player's 4/4 + 4/5.
        TieCase{"dealer's equal hands, equal best tiles", "1/3 1/5 4/4 4/5", "6/6 1/4 6/6 2/3", 0, 23, 22},
        // The same two hands against a player whose low hand ties them: the
        // dealer's low hand is the one with the worse best tile, 5/6 + 3/3,
        // which loses the tie with 1/1 + 1/4 (best 1/1).
        TieCase{"dealer's low hand the weaker of equal hands", "1/1 1/4 4/4 4/4", "6/6 2/3 5/6 3/3", 0, 24,
                23}));

struct PlayCase {
    const char *what;
    const char *player;
    const char *dealer;
    int16_t play;
    int16_t arrangement;
    const char *dealerAfter;
};

void PrintTo(const PlayCase &c, std::ostream *os)
{
    *os << c.what;
}

class PlayDealerTest : public ::testing::TestWithParam<PlayCase>
{
};

TEST_P(PlayDealerTest, ChoosesAPairingAndPutsItsHighHandAtTwoAndThree)
{
    const PlayCase &c = GetParam();
    SideTiles dealer = MakeSide(c.dealer);
    int16_t arrangement = 0;
    EXPECT_EQ(PlayDealer(MakeSide(c.player), dealer, arrangement), Play(c.play));
    EXPECT_EQ(arrangement, c.arrangement);
    EXPECT_EQ(SideText(dealer), c.dealerAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Plays, PlayDealerTest,
    ::testing::Values(
        PlayCase{"Gong 19 and Gow 13 beat 7 and *8*", "5/5 2/5 1/2 1/4", "6/6 4/4 4/5 3/6", 4, 0,
                 "6/6 4/4 4/5 3/6"},
        PlayCase{"nothing beats Day 3: push", "2/3 5/6 1/1 1/1", "6/6 4/4 4/5 3/6", 1, 0, "6/6 4/4 4/5 3/6"},
        PlayCase{"win found under pairing 2", "1/4 1/5 5/6 1/5", "4/6 3/4 6/6 1/3", 6, 2, "4/6 1/3 3/4 6/6"},
        PlayCase{"push under pairing 1, high hand moved", "1/3 4/5 1/5 1/5", "1/2 4/4 2/2 3/4", 2, 1,
                 "4/4 3/4 1/2 2/2"},
        PlayCase{"push under pairing 2 after two ties", "6/6 1/1 1/3 2/3", "3/6 5/5 1/4 4/4", 3, 2,
                 "5/5 1/4 3/6 4/4"},
        PlayCase{"win under pairing 1, high hand moved", "3/5 2/3 1/3 5/6", "3/4 2/2 4/6 5/5", 5, 1,
                 "2/2 5/5 3/4 4/6"},
        PlayCase{"concedes in pairing 0, high hand moved", "6/6 6/6 1/2 2/4", "1/1 4/4 1/4 1/6", 0, 0,
                 "1/4 1/6 1/1 4/4"},
        // The dealer's 3/3 + 1/5 and 1/6 + 1/4 both make 2; 3/3 is the better
        // best tile, so 3/3 + 1/5 is its high hand (losing to the player's
        // 6), and 1/6 + 1/4 its low hand, which loses the tie with the
        // player's 3/5 + 2/2 (best 2/2 against 1/6). Its other pairings
        // (3 and 1; 1 and 3) lose both hands: it concedes, its 3/3 + 1/5
        // moved up. Counting 1/6 + 1/4 as high would have won the low hand
        // with 3/3 and pushed.
        PlayCase{"equal twos, the better best tile high", "3/5 2/2 2/2 6/6", "3/3 1/5 1/6 1/4", 0, 0,
                 "1/6 1/4 3/3 1/5"},
        // 6/6 + 2/3 and 5/6 + 3/3 both make 7 and win both hands against 4
        // and *6*; the one with the 6/6 is put high.
        PlayCase{"equal sevens, the better best tile moved up", "1/4 4/5 1/2 4/6", "6/6 2/3 5/6 3/3", 4, 0,
                 "5/6 3/3 6/6 2/3"}));

struct MoveCase {
    const char *before;
    bool moved;
    const char *after;
};

class MoveHighHandUpTest : public ::testing::TestWithParam<MoveCase>
{
};

TEST_P(MoveHighHandUpTest, MovesOnlyAStrongerFirstHand)
{
    SideTiles tiles = MakeSide(GetParam().before);
    EXPECT_EQ(MoveHighHandUp(tiles), GetParam().moved);
    EXPECT_EQ(SideText(tiles), GetParam().after);
}

// Of two hands of equal rank the one whose best tile is better is the
// stronger; with equal best tiles they stay. Tile ranks: 6/6 1, 1/1 2, 4/4 3,
// 5/5 5, 3/3 6, 5/6 8, 4/6 9, 1/5 11, 1/4 16.
INSTANTIATE_TEST_SUITE_P(Cases, MoveHighHandUpTest,
                         ::testing::Values(MoveCase{"1/1 1/1 2/3 5/6", true, "2/3 5/6 1/1 1/1"},
                                           MoveCase{"2/3 5/6 1/1 1/1", false, "2/3 5/6 1/1 1/1"},
                                           MoveCase{"1/2 2/4 6/6 6/6", true, "6/6 6/6 1/2 2/4"},
                                           // 7 and 7: 6/6 is better than 3/3, and than 5/6
                                           MoveCase{"6/6 2/3 5/6 3/3", true, "5/6 3/3 6/6 2/3"},
                                           MoveCase{"5/6 3/3 6/6 2/3", false, "5/6 3/3 6/6 2/3"},
                                           MoveCase{"6/6 1/4 5/6 1/5", true, "5/6 1/5 6/6 1/4"},
                                           // 7 and 7, both with 6/6: nothing moves
                                           MoveCase{"6/6 2/3 6/6 1/4", false, "6/6 2/3 6/6 1/4"},
                                           MoveCase{"6/6 1/4 6/6 2/3", false, "6/6 1/4 6/6 2/3"},
                                           // a wild *6* (best 4/6) and a plain 6 (best 5/5)
                                           MoveCase{"5/5 3/3 1/2 4/6", true, "1/2 4/6 5/5 3/3"},
                                           MoveCase{"1/2 4/6 5/5 3/3", false, "1/2 4/6 5/5 3/3"},
                                           // Gong 19 twice, both with 6/6
                                           MoveCase{"6/6 4/4 6/6 2/6", false, "6/6 4/4 6/6 2/6"},
                                           // 2 with 1/1 against 6 with 5/6: the rank decides
                                           MoveCase{"1/1 4/6 2/3 5/6", false, "1/1 4/6 2/3 5/6"}));

struct SettlementCase {
    int16_t play;
    int16_t bet;
    int32_t back;
    const char *dealerText;
    const char *playerText;
};

class SettlementTest : public ::testing::TestWithParam<SettlementCase>
{
};

TEST_P(SettlementTest, PaysAndNamesTheOutcome)
{
    const SettlementCase &c = GetParam();
    const DealerResult result = Play(c.play).result;
    EXPECT_EQ(SettlementFor(result, c.bet), c.back);
    // The outcome closes both rank lines: 1/1 with 2/3 makes 7, 6/6 twice Teen.
    const RankLine line{.named = true,
                        .low = {Tile(1, 1), Tile(2, 3)},
                        .high = {Tile(6, 6), Tile(6, 6)},
                        .settled = true,
                        .result = result};
    EXPECT_EQ(GameWords::rankLine(Side::Dealer, line).toStdString(),
              std::string("Dealer has 7 and Teen 2") + c.dealerText);
    EXPECT_EQ(GameWords::rankLine(Side::Player, line).toStdString(),
              std::string("Player has 7 and Teen 2") + c.playerText);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, SettlementTest,
                         ::testing::Values(SettlementCase{0, 25, 49, " - Lose", " - WINNER"},
                                           SettlementCase{0, 5, 9, " - Lose", " - WINNER"},
                                           SettlementCase{1, 25, 25, " - Push", " - PUSH"},
                                           SettlementCase{2, 10, 10, " - Push", " - PUSH"},
                                           SettlementCase{3, 15, 15, " - Push", " - PUSH"},
                                           SettlementCase{4, 25, 0, " - Winner", " - LOSE"},
                                           SettlementCase{5, 20, 0, " - Winner", " - LOSE"},
                                           SettlementCase{6, 5, 0, " - Winner", " - LOSE"}));

// The dealer's play against the rules written a second time, over random
// deals and every pairing of the player's tiles.
TEST(PlayDealerTest, AgreesWithTheRulesOnRandomDeals)
{
    std::vector<Tile> set = ChineseSetTiles();
    std::mt19937 rng(20240611);
    constexpr int kDeals = 20000;
    for (int deal = 0; deal < kDeals; ++deal) {
        std::shuffle(set.begin(), set.end(), rng);
        const SideTiles playerDealt{set[0], set[2], set[4], set[6]};
        const SideTiles dealerDealt{set[1], set[3], set[5], set[7]};
        for (int k = 0; k < kArrangements; ++k) {
            SideTiles player = playerDealt;
            int16_t step = 0;
            for (int i = 0; i < k; ++i)
                NextArrangement(step, player);
            MoveHighHandUp(player);
            SideTiles dealer = dealerDealt;
            int16_t arrangement = 0;
            const DealerPlay play = PlayDealer(player, dealer, arrangement);
            const DealerPlay expected = reference::PlayOf(reference::Pairing(playerDealt, k), dealerDealt);
            ASSERT_EQ(play, expected)
                << SideText(playerDealt) << " pairing " << k << " against " << SideText(dealerDealt);
            ASSERT_EQ(arrangement, expected.arrangement);
            ASSERT_GE(HandRankAt(dealer, kLowHandFirst), HandRankAt(dealer, kHighHandFirst));
        }
    }
}

} // namespace
} // namespace paigow::testing
