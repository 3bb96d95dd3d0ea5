// The exact odds of the game, over every deal.
//
// Every deal gives the player four tiles and the dealer four of the rest.
// What the player wins depends on how the tiles are set, so three players are
// followed through every deal:
//   - the hint player takes the pairing with the best expected return at the
//     stake (between equal returns the fewer losses);
//   - the dealt-order player keeps the tiles as dealt, pairing the first two
//     tiles dealt and the last two;
//   - the high-hand player takes the pairing whose high hand is strongest
//     (lowest hand rank, then best tile), and between equal high hands the
//     one whose low hand is strongest the same way.
// The player's deal order counts: the dealt-order player's pairing depends
// on which two tiles came first. Each set of four player tiles is therefore
// taken once per choice of its first and second tile (12 cases), and each
// dealer holding once per choice of its first tile (4 cases), though the
// dealer's order changes nothing: every side plays its stronger hand high.
// Repeated tiles are counted once with their number of ways, so the work is
// one pass over the distinct holdings.
#pragma once

#include "exact_odds.h"

#include <span>

#include <cstdint>
#include <functional>
#include <vector>

namespace paigow::odds {

struct Results {
    std::vector<int16_t> stakes;
    std::vector<Tally> hint; // one per stake: the hint's choice depends on it
    Tally dealtOrder;
    Tally strongerHigh;

    explicit Results(std::vector<int16_t> stakeList = {});
    Results &operator+=(const Results &other);
    Results scaled(int64_t factor) const;
};

// The pairing whose high hand is strongest, then whose low hand is; the
// earlier one between hands alike.
int StrongerHighHand(std::span<const FinalHands, kArrangements> hands);

// One holding of the player against every dealer holding of the tiles left
// in the set, over the 12 cases of its first two tiles. Not weighted by the
// number of ways the holding can be drawn.
Results OddsForHolding(const DealerHoldings &dealer, const Holding &player,
                       const std::vector<int16_t> &stakes);

struct Options {
    std::vector<int16_t> stakes{5, 25};
    int threads = 2;
    // Called now and then from the calling thread with the holdings done so
    // far and their number.
    std::function<void(size_t done, size_t total)> progress;
};

// Every deal of the set held by `dealer` (its universe).
Results ComputeOdds(const DealerHoldings &dealer, const Options &options);

} // namespace paigow::odds
