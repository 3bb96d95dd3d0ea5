// The catalogue of dealer holdings: every hand of four tiles the dealer could
// hold out of a universe of tiles, with its three pairings ranked once, so
// that the exact odds can meet any player's final hands against all of them
// with a few comparisons each.
//
// Which of its four tiles the dealer was dealt first changes nothing: each
// pairing's stronger hand is its high hand whatever order the tiles came in.
// Every holding is still counted once per tile that could have come first,
// so that a holding's cases are the deals that give it.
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
    // A holding's three pairings (sorted: which the dealer tries first does
    // not change whether some pairing wins or splits).
    struct Entry {
        std::array<Pairing, kArrangements> pairings;
        int32_t holding;
        int32_t firsts; // the tiles that could have been dealt first: four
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
