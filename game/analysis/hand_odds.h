// How often each of the player's two hands beats the dealer's, once the
// dealer has played.
//
// The dealer sees both of the player's hands and tries its own three
// pairings in the order they were dealt; which pairing it ends with decides
// which of the player's hands a push gives to whom, so the order counts
// here where it does not for win, push and lose. Every one of the 24 orders
// a holding can be dealt in is equally likely: for each tile dealt first,
// every order of its three pairings comes up once in six. The counts are
// therefore out of 6 x 81,900 = 491,400 equally likely cases, six for each
// case of the exact odds.
#pragma once

#include "hint.h"

#include <array>
#include <cstdint>

namespace paigow {

// The dealer tries its three pairings in one of six orders for each tile
// dealt first.
constexpr int64_t kDealerOrders = 6;

struct HandOdds {
    int64_t highWins = 0; // the player's high hand beats the dealer's high hand
    int64_t lowWins = 0;
    // Hands lost to a dealer's hand of the same rank: the better single tile
    // went to the dealer, or both were copies of one tile, which the dealer
    // wins.
    int64_t highTiesLost = 0;
    int64_t lowTiesLost = 0;
    int64_t total = 0;

    double highChance() const;
    double lowChance() const;
    double highTieLossChance() const;
    double lowTieLossChance() const;
    bool operator==(const HandOdds &) const = default;
};

// The hand figures of one set of final hands against every holding of the
// catalogue, each counted by its weight (see DealerHoldings::weightsFor),
// once per tile that could have come first and once per order of the
// dealer's pairings.
HandOdds HandOddsAgainst(const DealerHoldings &dealer, const FinalHands &player,
                         std::span<const int32_t> weights);

// The hand figures of each pairing of a valid hint, pairing k of the result
// being the hint's pairing k; all zero for a hint that is not valid.
std::array<HandOdds, kArrangements> HandOddsFor(const Hint &hint);

} // namespace paigow
