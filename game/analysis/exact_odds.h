// The exact odds of the player's final hands against every hand the dealer
// could hold.
//
// The dealer sees the player's final hands and plays by a fixed rule: the
// first of its pairings that beats both hands, else the first that splits
// them, else it concedes. So once the player's four tiles are known, what the
// player's hands win, push and lose can be counted exactly over every four
// tiles the dealer could hold, each once per tile that could have come first:
// for a deal, 4 x 20,475 = 81,900 equally likely cases.
#pragma once

#include "holdings.h"

#include <cstdint>
#include <span>

namespace paigow {

// The player's final hands as the dealer reads them: the hand at positions
// 0-1 is the low hand, at 2-3 the high hand.
struct FinalHands {
    int16_t lowRank = 0;
    int16_t lowBest = 0; // best tile rank of the low hand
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

// The player's results against every holding of the catalogue, each counted
// by its weight (see DealerHoldings::weightsFor) and once per tile that
// could have been dealt first.
Tally TallyAgainst(const DealerHoldings &dealer, const FinalHands &player, std::span<const int32_t> weights);
Tally TallyAgainst(const DealerHoldings &dealer, const FinalHands &player, const KindCounts &pool);

} // namespace paigow
