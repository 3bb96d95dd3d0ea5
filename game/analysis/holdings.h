// The catalogue of dealer holdings: every hand of four tiles the dealer could
// hold out of a universe of tiles, with its three pairings ranked once, so
// that the exact odds can meet any player's final hands against all of them
// with a few comparisons each.
//
// Which of its four tiles the dealer was dealt first matters in one corner
// of the rules: when a pairing gives the dealer two hands of equal rank, the
// hand holding its first tile counts as its low hand, and the best-tile
// tie-break against the player then reads that hand's best tile. Each
// holding is therefore kept once per distinct set of pairings its possible
// first tiles give, with the number of first tiles that lead there.
#pragma once

#include "combinatorics.h"

#include <array>
#include <cstdint>
#include <vector>

namespace paigow {

class DealerHoldings
{
public:
    // One pairing of a holding before any tie-break: ranks and best tiles of
    // its high hand and of its low hand.
    struct Pairing {
        int8_t highRank, highBest, lowRank, lowBest;
        bool operator==(const Pairing &) const = default;
    };
    // A holding seen with one or more of its tiles first that all give the
    // same three pairings (sorted: which the dealer tries first does not
    // change whether some pairing wins or splits).
    struct Entry {
        std::array<Pairing, kArrangements> pairings;
        int32_t holding;
        int32_t firsts; // how many of the holding's four positions lead here
    };

    explicit DealerHoldings(const KindCounts &universe);

    const KindCounts &universe() const { return universe_; }
    const std::vector<Holding> &holdings() const { return holdings_; }
    const std::vector<Entry> &entries() const { return entries_; }

    // For a pool inside the universe (the tiles the player cannot see): how
    // many ways each holding can be drawn from it, zero where it cannot.
    std::vector<int32_t> weightsFor(const KindCounts &pool) const;

private:
    KindCounts universe_{};
    std::vector<Holding> holdings_;
    std::vector<Entry> entries_;
};

// The holdings of the whole set, built once on first use.
const DealerHoldings &ChineseSetHoldings();

} // namespace paigow
