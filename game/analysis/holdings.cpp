#include "holdings.h"

#include "hand_ranking.h"

#include <algorithm>
#include <tuple>

namespace paigow {
namespace {

// Hand rank and best tile rank of every two kinds.
struct KindPairTables {
    std::array<std::array<int8_t, kTileKinds>, kTileKinds> rank{};
    std::array<std::array<int8_t, kTileKinds>, kTileKinds> best{};

    KindPairTables()
    {
        for (int a = 0; a < kTileKinds; ++a) {
            for (int b = 0; b < kTileKinds; ++b) {
                const Hand hand{ChineseSet()[a].tile, ChineseSet()[b].tile};
                rank[a][b] = static_cast<int8_t>(HandRank(hand));
                best[a][b] = static_cast<int8_t>(BestTileRank(hand));
            }
        }
    }
};

const KindPairTables &PairTables()
{
    static const KindPairTables tables;
    return tables;
}

} // namespace

DealerHoldings::DealerHoldings(const KindCounts &universe)
    : universe_(universe)
    , holdings_(HoldingsOfFour(universe))
{
    const KindPairTables &tables = PairTables();
    const auto pairingOf = [&tables](int a1, int a2, int b1, int b2) {
        const HandStrength a{tables.rank[a1][a2], tables.best[a1][a2]};
        const HandStrength b{tables.rank[b1][b2], tables.best[b1][b2]};
        // Two hands alike in rank and best tile read the same in either
        // place.
        const bool aIsHigh = IsStrongerHand(a, b);
        const HandStrength high = aIsHigh ? a : b;
        const HandStrength low = aIsHigh ? b : a;
        return Pairing{static_cast<int8_t>(high.rank), static_cast<int8_t>(high.best),
                       static_cast<int8_t>(low.rank), static_cast<int8_t>(low.best)};
    };
    const auto order = [](const Pairing &x, const Pairing &y) {
        return std::tie(x.highRank, x.highBest, x.lowRank, x.lowBest)
            < std::tie(y.highRank, y.highBest, y.lowRank, y.lowBest);
    };

    entries_.reserve(holdings_.size());
    for (size_t h = 0; h < holdings_.size(); ++h) {
        const Holding &t = holdings_[h];
        // Pairing m puts the first tile with the (m+1)-th; which tile came
        // first changes neither the three pairings nor, the stronger hand
        // being high in each, how the dealer reads them.
        std::array<Pairing, kArrangements> pairings{pairingOf(t[0], t[1], t[2], t[3]),
                                                    pairingOf(t[0], t[2], t[1], t[3]),
                                                    pairingOf(t[0], t[3], t[1], t[2])};
        std::sort(pairings.begin(), pairings.end(), order);
        entries_.push_back({pairings, static_cast<int32_t>(h), kTilesPerSide});
    }
}

std::vector<int32_t> DealerHoldings::weightsFor(const KindCounts &pool) const
{
    std::vector<int32_t> weights(holdings_.size());
    for (size_t h = 0; h < holdings_.size(); ++h)
        weights[h] = static_cast<int32_t>(WaysToHold(holdings_[h], pool));
    return weights;
}

const DealerHoldings &ChineseSetHoldings()
{
    static const DealerHoldings holdings(ChineseSetCounts());
    return holdings;
}

} // namespace paigow
