// Setting a pairing directly (arrangeAs) and by naming two tiles
// (pairTiles): the table must land exactly where pressing Arrange lands,
// and the hands must be the ones the rules reference makes of the deal.
#include "reference.h"
#include "test_support.h"

#include "pairings.h"
#include "table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace paigow::testing {
namespace {

struct FixedDeal {
    const char *player;
    const char *dealer;
};

// Four different tiles for the player in each, so a tile names its place;
// the dealer's hands make it win, push and concede against some pairings.
const std::vector<FixedDeal> kDeals{
    {"5/5 2/5 1/2 1/4", "6/6 4/4 4/5 3/6"}, {"1/2 3/4 5/6 2/4", "6/6 4/4 4/5 3/6"},
    {"2/3 5/6 1/1 4/6", "6/6 4/4 4/5 3/6"}, {"3/4 1/6 2/6 1/5", "1/2 2/4 6/6 1/1"},
    {"6/6 1/3 4/5 2/2", "3/5 1/5 4/6 2/6"},
};

// A table at the start of arranging a deal, after `presses` of Arrange.
struct ArrangingTable {
    ScriptedShoe shoe;
    ScriptedDialogue dialogue;
    Table table{shoe, dialogue};
    std::optional<SettledRound> settled;

    ArrangingTable(const FixedDeal &deal, int presses)
    {
        table.onRoundSettled([this](const SettledRound &round) { settled = round; });
        table.startPlay();
        shoe.queueDeal(deal.player, deal.dealer);
        table.stake(25);
        for (int i = 0; i < presses; ++i)
            table.arrange();
    }
};

// The two hands of a side as the reference sees them: each hand's tiles
// sorted, the two hands sorted.
std::vector<std::vector<Tile>> HandsOf(Tile a, Tile b, Tile c, Tile d)
{
    std::vector<Tile> first{a, b};
    std::vector<Tile> second{c, d};
    std::sort(first.begin(), first.end());
    std::sort(second.begin(), second.end());
    std::vector<std::vector<Tile>> hands{first, second};
    std::sort(hands.begin(), hands.end());
    return hands;
}

std::vector<std::vector<Tile>> HandsOf(const SideTiles &t)
{
    return HandsOf(t[0], t[1], t[2], t[3]);
}

std::vector<std::vector<Tile>> HandsOf(const reference::Split &split)
{
    return HandsOf(split.low.a, split.low.b, split.high.a, split.high.b);
}

TEST(ArrangeAs, ReachesWhatArrangeReachesForEveryPairing)
{
    for (const FixedDeal &deal : kDeals) {
        const SideTiles dealt = MakeSide(deal.player);
        const SideTiles dealerDealt = MakeSide(deal.dealer);
        for (int start = 0; start < kArrangements; ++start) {
            for (int16_t pairing = 0; pairing < kArrangements; ++pairing) {
                SCOPED_TRACE(std::string(deal.player) + " from pairing " + std::to_string(start) + " to "
                             + std::to_string(pairing));
                ArrangingTable set(deal, start);
                ArrangingTable pressed(deal, start);
                set.table.arrangeAs(pairing);
                for (int k = 0; k < (pairing - start + kArrangements) % kArrangements; ++k)
                    pressed.table.arrange();

                EXPECT_EQ(Snapshot(set.table), Snapshot(pressed.table));
                EXPECT_EQ(set.table.arrangement(Side::Player), pairing);
                const reference::Split split = reference::Pairing(dealt, pairing);
                EXPECT_EQ(HandsOf(set.table.tiles(Side::Player)), HandsOf(split));

                set.table.done();
                pressed.table.done();
                EXPECT_EQ(Snapshot(set.table), Snapshot(pressed.table));
                ASSERT_TRUE(set.settled.has_value());
                const DealerPlay expected = reference::PlayOf(split, dealerDealt);
                EXPECT_EQ(set.settled->play.result, expected.result);
                EXPECT_EQ(set.settled->play.arrangement, expected.arrangement);
                EXPECT_EQ(set.settled->playerArrangement, pairing);
            }
        }
    }
}

TEST(ArrangeAs, IgnoresNoPairingAndATableNotArranging)
{
    const FixedDeal &deal = kDeals.front();
    for (int16_t nonsense : {int16_t(-1), int16_t(3), int16_t(100)}) {
        ArrangingTable t(deal, 1);
        const TableSnapshot before = Snapshot(t.table);
        t.table.arrangeAs(nonsense);
        t.table.pairTiles(0, 0);
        t.table.pairTiles(-1, 2);
        t.table.pairTiles(1, 4);
        EXPECT_EQ(Snapshot(t.table), before);
    }

    ScriptedShoe shoe;
    ScriptedDialogue dialogue;
    Table betting{shoe, dialogue};
    betting.startPlay();
    betting.stake(5);
    const TableSnapshot before = Snapshot(betting);
    betting.arrangeAs(1);
    betting.pairTiles(0, 2);
    EXPECT_EQ(Snapshot(betting), before);
}

TEST(PairTiles, MakesAHandOfTheTwoTilesNamedFromEveryPairing)
{
    for (const FixedDeal &deal : kDeals) {
        const SideTiles dealt = MakeSide(deal.player);
        for (int start = 0; start < kArrangements; ++start) {
            for (int box = 0; box < kTilesPerSide; ++box) {
                for (int other = 0; other < kTilesPerSide; ++other) {
                    if (box == other)
                        continue;
                    SCOPED_TRACE(std::string(deal.player) + " from pairing " + std::to_string(start)
                                 + ", boxes " + std::to_string(box) + " and " + std::to_string(other));
                    ArrangingTable t(deal, start);
                    const Tile picked = t.table.tiles(Side::Player)[box];
                    const Tile target = t.table.tiles(Side::Player)[other];

                    // The reference's pairing of the dealt tiles that has
                    // the two in one hand (the tiles of a deal differ).
                    int expected = -1;
                    for (int k = 0; k < kArrangements; ++k) {
                        const reference::Split s = reference::Pairing(dealt, k);
                        for (const reference::RefHand &h : {s.low, s.high})
                            if ((h.a == picked && h.b == target) || (h.a == target && h.b == picked))
                                expected = k;
                    }
                    ASSERT_GE(expected, 0);

                    ArrangingTable pressed(deal, start);
                    while (pressed.table.arrangement(Side::Player) != expected)
                        pressed.table.arrange();
                    t.table.pairTiles(box, other);
                    EXPECT_EQ(Snapshot(t.table), Snapshot(pressed.table));
                    EXPECT_EQ(Table::pairingJoining(static_cast<int16_t>(start), box, other), expected);
                }
            }
        }
    }
}

// ---- two tiles of one kind ----------------------------------------------------

// With two tiles of one kind two pairings can make the same two hands; Arrange
// passes over the second of them. Worked by hand from the order dealt:
//   6/6 6/6 1/3 2/2: 1 Teen 2 | 8, 2 and 3 both 6/6+1/3 (6) | 6/6+2/2 (6);
//   6/6 6/6 1/1 1/1: 1 Teen 2 | Day 3, 2 and 3 both 6/6+1/1 (4) twice;
//   6/6 1/3 6/6 2/2: 1 and 3 both 6 | 6, 2 Teen 2 | 8;
//   3/3 3/3 6/6 1/1: 2 and 3 make the same two eights, 3/3+6/6 and
//   3/3+1/1, the other way round; Done puts 3/3+6/6, the better best tile,
//   high from either, so they play alike.
struct AlikeCase {
    const char *dealt;
    std::array<int16_t, kArrangements> firstAlike;
    std::vector<int16_t> arrangeSteps; // where each press of Arrange lands
    std::vector<const char *> lines;   // the player's line after each press
};

void PrintTo(const AlikeCase &c, std::ostream *os)
{
    *os << c.dealt;
}

class IdenticalTiles : public ::testing::TestWithParam<AlikeCase>
{
};

TEST_P(IdenticalTiles, ArrangeGoesOnToTheNextDifferentPairing)
{
    const AlikeCase &c = GetParam();
    ArrangingTable t({c.dealt, "3/4 1/6 2/6 1/5"}, 0);
    for (size_t press = 0; press < c.arrangeSteps.size(); ++press) {
        SCOPED_TRACE("press " + std::to_string(press + 1));
        t.table.arrange();
        EXPECT_EQ(t.table.arrangement(Side::Player), c.arrangeSteps[press]);
        EXPECT_EQ(Caption(t.table, Side::Player), c.lines[press]);
        // The tiles stand as that pairing puts them, however it was reached.
        ArrangingTable set({c.dealt, "3/4 1/6 2/6 1/5"}, 0);
        set.table.arrangeAs(c.arrangeSteps[press]);
        EXPECT_EQ(SideText(t.table.tiles(Side::Player)), SideText(set.table.tiles(Side::Player)));
    }
}

TEST_P(IdenticalTiles, PairingsThatPlayAlikeAreFoundAndDoPlayAlike)
{
    const AlikeCase &c = GetParam();
    const SideTiles dealt = MakeSide(c.dealt);
    EXPECT_EQ(FirstAlikePairings(dealt), c.firstAlike);

    // Pairings found alike have the same odds against every dealer hand,
    // counted by the rules written a second time.
    const std::array<Tally, kArrangements> tallies = reference::BruteForcePairings(
        dealt, reference::Without(ChineseSetTiles(), dealt), reference::DealerOrders::EachFirstTile);
    for (int k = 0; k < kArrangements; ++k) {
        for (int other = 0; other < k; ++other) {
            if (c.firstAlike[k] == c.firstAlike[other]) {
                EXPECT_EQ(tallies[k], tallies[other]) << "pairings " << other + 1 << " and " << k + 1;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Deals, IdenticalTiles,
    ::testing::Values(AlikeCase{"6/6 6/6 1/3 2/2",
                                {0, 1, 1},
                                {1, 0, 1, 0},
                                {"Player has 6 and 6", "Player has Teen 2 and 8", "Player has 6 and 6",
                                 "Player has Teen 2 and 8"}},
                      AlikeCase{"6/6 6/6 1/1 1/1",
                                {0, 1, 1},
                                {1, 0, 1},
                                {"Player has 4 and 4", "Player has Teen 2 and Day 3", "Player has 4 and 4"}},
                      AlikeCase{"6/6 1/3 6/6 2/2",
                                {0, 1, 0},
                                {1, 2, 1, 2},
                                {"Player has Teen 2 and 8", "Player has 6 and 6", "Player has Teen 2 and 8",
                                 "Player has 6 and 6"}},
                      AlikeCase{"3/3 3/3 6/6 1/1",
                                {0, 1, 1},
                                {1, 0, 1},
                                {"Player has 8 and 8", "Player has Chong 7 and 4", "Player has 8 and 8"}}));

// The two eights of 3/3 3/3 6/6 1/1 stand one way round in pairing 2 and the
// other in pairing 3 (3/3 6/6 | 3/3 1/1 and 3/3 1/1 | 3/3 6/6); Done plays
// either with 3/3+6/6 high (best tile 6/6 against 1/1), so both end alike.
TEST(IdenticalTilesPlay, EqualEightsEndWithTheBetterBestTileHigh)
{
    for (int16_t pairing : {int16_t{1}, int16_t{2}}) {
        SCOPED_TRACE("pairing " + std::to_string(pairing + 1));
        ArrangingTable t({"3/3 3/3 6/6 1/1", "3/4 1/6 2/6 1/5"}, 0);
        t.table.arrangeAs(pairing);
        t.table.done();
        EXPECT_EQ(SideText(t.table.tiles(Side::Player)), "3/3 1/1 3/3 6/6");
    }
}

// The dealer still tries its three pairings in order and takes the first
// that wins (or else splits), two alike pairings or not. Worked by hand:
//   6/6 6/6 1/3 2/2 against 7 | Gee Joon: Teen 2 loses to Gee Joon, 8 beats
//   7: a push with its first pairing, shown as 8 and Teen 2;
//   6/6 1/3 6/6 2/2 against 7 | 9: its first pairing (6 and 6) loses both,
//   the second (8 and Teen 2) wins both.
TEST(IdenticalTilesPlay, TheDealerPlaysAsBefore)
{
    const struct {
        const char *player;
        const char *dealer;
        DealerPlay play;
        const char *dealerFinal;
        const char *dealerLine;
    } cases[] = {
        {"5/5 2/5 1/2 2/4",
         "6/6 6/6 1/3 2/2",
         {DealerResult::Pushes, 0},
         "1/3 2/2 6/6 6/6",
         "Dealer has 8 and Teen 2 - Push"},
        {"5/5 2/5 4/5 4/6",
         "6/6 1/3 6/6 2/2",
         {DealerResult::Wins, 1},
         "1/3 2/2 6/6 6/6",
         "Dealer has 8 and Teen 2 - Winner"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.player) + " against " + c.dealer);
        ArrangingTable t({c.player, c.dealer}, 0);
        t.table.done();
        ASSERT_TRUE(t.settled.has_value());
        EXPECT_EQ(t.settled->play, c.play);
        EXPECT_EQ(t.settled->play,
                  reference::PlayOf(reference::Pairing(MakeSide(c.player), 0), MakeSide(c.dealer)));
        EXPECT_EQ(SideText(t.table.tiles(Side::Dealer)), c.dealerFinal);
        EXPECT_EQ(Caption(t.table, Side::Dealer), c.dealerLine);
    }
}

} // namespace
} // namespace paigow::testing
