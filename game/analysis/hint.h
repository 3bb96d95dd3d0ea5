// The hint: the exact worth of each of the player's three pairings of the
// tiles in hand, against every four tiles the dealer could hold out of the
// 28 the player cannot see (see exact_odds.h).
#pragma once

#include "exact_odds.h"

#include <array>
#include <cstdint>
#include <vector>

namespace paigow {

// One of the player's pairings and its worth.
struct PairingOdds {
    int16_t arrangement = 0;
    SideTiles tiles{}; // as Done leaves them: the stronger hand at 2-3
    FinalHands hands;
    Tally tally; // out of 81,900 cases

    double winChance() const;
    double pushChance() const;
    double lossChance() const;
    double expectedNet(int16_t bet) const { return ExpectedNet(tally, bet); }
};

struct Hint {
    bool valid = false; // false unless the tiles are four tiles of one set
    std::array<PairingOdds, kArrangements> pairings{};
    // For each pairing, the first that plays alike with it (see pairings.h).
    std::array<int16_t, kArrangements> firstAlike{0, 1, 2};

    // The pairing to play at a stake: the best expected return; between
    // equal returns the fewer losses, then the lower arrangement.
    int best(int16_t bet) const;

    // The pairings a window lists, one row for each different way of
    // playing the tiles: each row names its arrangements, lowest first (two
    // where two tiles of one kind make two pairings alike).
    std::vector<std::vector<int16_t>> rows() const;
    // The row of rows() that holds an arrangement; -1 for no arrangement.
    int rowOf(int arrangement) const;
};

// The side's tiles put back in the order they were dealt (arrangement 0).
SideTiles DealtOrder(const SideTiles &tiles, int16_t arrangement);

// The worth of each pairing of the player's tiles as they stand now, in
// their current arrangement; pairing k of the result is arrangement k.
Hint HintFor(const SideTiles &tiles, int16_t arrangement);

} // namespace paigow
