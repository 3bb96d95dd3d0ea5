// How long the hint takes for one hand (it should feel instant: well under
// 20 ms), what building the dealer's holdings costs the first time, and one
// holding of the odds over every deal. The whole odds run is timed by hand:
//   /usr/bin/time build/bin/zantpaigow-odds --quiet
#include "every_deal_odds.h"
#include "hint.h"
#include "tile_catalogue.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

using paigow::SideTiles;

std::vector<SideTiles> RandomDeals(size_t count)
{
    std::vector<paigow::Tile> set;
    for (const paigow::TileKind &kind : paigow::ChineseSet())
        set.insert(set.end(), kind.copies, kind.tile);
    std::mt19937 rng(2024);
    std::vector<SideTiles> deals(count);
    for (SideTiles &deal : deals) {
        std::shuffle(set.begin(), set.end(), rng);
        std::copy_n(set.begin(), paigow::kTilesPerSide, deal.begin());
    }
    return deals;
}

// The hint as the table window asks for it, once the holdings exist.
void BM_HintForOneHand(benchmark::State &state)
{
    const auto deals = RandomDeals(256);
    benchmark::DoNotOptimize(&paigow::ChineseSetHoldings());
    size_t next = 0;
    for (auto _ : state) {
        const paigow::Hint hint = paigow::HintFor(deals[next], 0);
        next = (next + 1) % deals.size();
        benchmark::DoNotOptimize(hint.best(25));
    }
    state.SetLabel("goal: under 20 ms");
}
BENCHMARK(BM_HintForOneHand)->Unit(benchmark::kMillisecond);

// The one-off cost the first hint of a run pays on top.
void BM_BuildDealerHoldings(benchmark::State &state)
{
    for (auto _ : state) {
        paigow::DealerHoldings holdings(paigow::ChineseSetCounts());
        benchmark::DoNotOptimize(holdings.holdings().data());
    }
}
BENCHMARK(BM_BuildDealerHoldings)->Unit(benchmark::kMillisecond);

// One holding of the player against every dealer holding, over the 12
// orders of its first two tiles: the odds tool does this 8,130 times.
void BM_OddsForOneHolding(benchmark::State &state)
{
    const paigow::DealerHoldings &holdings = paigow::ChineseSetHoldings();
    const std::vector<int16_t> stakes{5, 25};
    size_t next = 0;
    for (auto _ : state) {
        const auto results = paigow::odds::OddsForHolding(holdings, holdings.holdings()[next], stakes);
        next = (next + 997) % holdings.holdings().size();
        benchmark::DoNotOptimize(results.dealtOrder.wins);
    }
}
BENCHMARK(BM_OddsForOneHolding)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
