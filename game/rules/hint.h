// The exact worth of the player's three pairings.
//
// The dealer sees the player's final hands and plays by a fixed rule: the
// first of its pairings that beats both hands, else the first that splits
// them, else it concedes. So once the player's four tiles are known, what
// each pairing wins, pushes and loses can be counted exactly over every four
// tiles the dealer could hold out of the 28 the player cannot see.
//
// Which of its four tiles the dealer was dealt first matters too, in one
// corner of the rules: when a pairing gives the dealer two hands of equal
// rank, the hand holding its first tile counts as its low hand, and the
// best-tile tie-break against the player then reads that hand's best tile.
// Every count below therefore takes each holding once per tile that could
// have come first: 4 x 20,475 = 81,900 equally likely cases per deal.
#pragma once

#include "tiles.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace paigow {

// The Chinese set: 21 kinds of tile, each of the eleven pairs twice.
constexpr int kTileKinds = 21;
constexpr int kTilesInSet = 32;
constexpr int kUnknownKind = -1;

struct TileKind {
    int16_t low;
    int16_t high;
    int8_t count; // copies in one set
};

std::span<const TileKind> ChineseSetKinds();

// A tile's kind, or kUnknownKind for values that are no tile of the set.
// Takes the halves in either order.
int KindOf(int16_t low, int16_t high);

// How many tiles of each kind a pool holds.
using KindCounts = std::array<int8_t, kTileKinds>;
KindCounts ChineseSetCounts();

// Four kinds in ascending order, repeats allowed: what a side holds,
// regardless of the order it was dealt.
using Holding = std::array<int8_t, kTilesPerSide>;

// Every holding of four tiles a pool can make, in ascending order.
std::vector<Holding> HoldingsOfFour(const KindCounts &pool);

// How many distinct sets of four tiles of the pool look like the holding.
int64_t WaysToHold(const Holding &holding, const KindCounts &pool);

// The player's final hands as the dealer reads them: the hand at positions
// 0-1 is the low hand, at 2-3 the high hand.
struct FinalHands {
    int16_t lowRank = 0;
    int16_t lowBest = 0;  // best tile rank of the low hand
    int16_t highRank = 0;
    int16_t highBest = 0;
    bool operator==(const FinalHands &) const = default;
};

FinalHands FinalHandsOf(const SideTiles &finalTiles);

// The player's results over a set of equally likely cases.
struct Tally {
    int64_t wins = 0;
    int64_t pushes = 0;
    int64_t losses = 0;

    int64_t total() const { return wins + pushes + losses; }
    Tally &operator+=(const Tally &other);
    Tally scaled(int64_t factor) const;
    bool operator==(const Tally &) const = default;
};

// What a round nets the player at a stake already taken from the wallet: a
// win returns twice the stake less the $1 the house keeps, so it nets
// bet - 1; a push nets 0; a loss nets -bet. NetDollars sums that over every
// case of the tally; ExpectedNet is the average per round.
int64_t NetDollars(const Tally &tally, int16_t bet);
double ExpectedNet(const Tally &tally, int16_t bet);

// Which of three equally counted tallies plays best at a stake: the highest
// net; between equal nets the fewer losses, then the earlier one.
int BestOf(std::span<const Tally, kArrangements> tallies, int16_t bet);

// Every hand the dealer could hold out of a universe of tiles, with its three
// pairings ranked once, so that any player's final hands can be met against
// all of them with a few comparisons each.
class DealerHoldings {
public:
    explicit DealerHoldings(const KindCounts &universe);

    const KindCounts &universe() const { return universe_; }
    const std::vector<Holding> &holdings() const { return holdings_; }

    // For a pool inside the universe (the tiles the player cannot see): how
    // many ways each holding can be drawn from it, zero where it cannot.
    std::vector<int32_t> weightsFor(const KindCounts &pool) const;

    // The player's results against every holding, each counted by its
    // weight and once per tile that could have been dealt first.
    Tally against(const FinalHands &player, std::span<const int32_t> weights) const;
    Tally against(const FinalHands &player, const KindCounts &pool) const;

private:
    // One pairing of a holding before any tie-break: ranks and best tiles of
    // its high hand and of its low hand.
    struct Pairing {
        int8_t highRank, highBest, lowRank, lowBest;
        bool operator==(const Pairing &) const = default;
    };
    // A holding seen with one or more of its tiles first that all give the
    // same three pairings.
    struct Entry {
        std::array<Pairing, kArrangements> pairings;
        int32_t holding;
        int32_t firsts; // how many of the holding's four positions lead here
    };

    KindCounts universe_{};
    std::vector<Holding> holdings_;
    std::vector<Entry> entries_;
};

// The holdings of the whole set, built once on first use.
const DealerHoldings &ChineseSetHoldings();

// One of the player's pairings and its worth.
struct PairingOdds {
    int16_t arrangement = 0;
    SideTiles tiles;   // as Done leaves them: the stronger hand at 2-3
    FinalHands hands;
    Tally tally;       // out of 81,900 cases

    double winChance() const;
    double pushChance() const;
    double lossChance() const;
    double expectedNet(int16_t bet) const { return ExpectedNet(tally, bet); }
};

struct Hint {
    bool valid = false; // false unless the tiles are four tiles of one set
    std::array<PairingOdds, kArrangements> pairings{};

    // The pairing to play at a stake: the best expected return; between
    // equal returns the fewer losses, then the lower arrangement.
    int best(int16_t bet) const;
};

// The side's tiles put back in the order they were dealt (arrangement 0).
SideTiles DealtOrder(const SideTiles &tiles, int16_t arrangement);

// The worth of each pairing of the player's tiles as they stand now, in
// their current arrangement; pairing k of the result is arrangement k.
Hint HintFor(const SideTiles &tiles, int16_t arrangement);

} // namespace paigow
