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
        // Hand A stands at positions 0-1, hand B at 2-3; equal ranks make B
        // the high hand, as the showdown does.
        const int8_t rankA = tables.rank[a1][a2];
        const int8_t rankB = tables.rank[b1][b2];
        const int8_t bestA = tables.best[a1][a2];
        const int8_t bestB = tables.best[b1][b2];
        if (rankA < rankB)
            return Pairing{rankA, bestA, rankB, bestB};
        return Pairing{rankB, bestB, rankA, bestA};
    };
    const auto order = [](const Pairing &x, const Pairing &y) {
        return std::tie(x.highRank, x.highBest, x.lowRank, x.lowBest)
            < std::tie(y.highRank, y.highBest, y.lowRank, y.lowBest);
    };

    entries_.reserve(holdings_.size() * 2);
    for (size_t h = 0; h < holdings_.size(); ++h) {
        const Holding &t = holdings_[h];
        const size_t firstEntry = entries_.size();
        for (int first = 0; first < kTilesPerSide; ++first) {
            // The other three in position order; pairing m puts the first
            // tile with the m-th of them.
            std::array<int, kTilesPerSide - 1> others{};
            int n = 0;
            for (int p = 0; p < kTilesPerSide; ++p)
                if (p != first)
                    others[n++] = p;
            std::array<Pairing, kArrangements> pairings{
                pairingOf(t[first], t[others[0]], t[others[1]], t[others[2]]),
                pairingOf(t[first], t[others[1]], t[others[0]], t[others[2]]),
                pairingOf(t[first], t[others[2]], t[others[0]], t[others[1]])};
            std::sort(pairings.begin(), pairings.end(), order);

            auto same = std::find_if(entries_.begin() + static_cast<std::ptrdiff_t>(firstEntry),
                                     entries_.end(), [&](const Entry &e) { return e.pairings == pairings; });
            if (same != entries_.end())
                ++same->firsts;
            else
                entries_.push_back({pairings, static_cast<int32_t>(h), 1});
        }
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
