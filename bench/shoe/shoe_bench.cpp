// Speed of the shuffle and the deal, each beside floors: plain loops that make
// the same number of draws and move the same number of pointers, which no
// shuffle of the same draws can beat. The shuffle is set beside two floors:
// its own generator's (the goal: within 1.2 times it) and the C library's
// rand(), which the shuffle drew from before it had a generator of its own
// (the goal: faster than it).
#include "shoe/platform.h"
#include "shoe/random.h"
#include "shoe/shoe.h"
#include "shoe/shuffle.h"
#include "zantcard.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <span>
#include <vector>

namespace {

enum Set : int { Chinese = 32, Pack = 52, DoubleTwelve = 91, DoubleTwoFiftyFour = 32640 };

void FillShoe(int set)
{
    ZANT_EmptyShoe();
    switch (set) {
    case Chinese: ZANT_AddChineseDominoesToShoe(); break;
    case Pack: ZANT_AddStandardDeckToShoe(0); break;
    case DoubleTwelve: ZANT_AddStandardDominoesToShoe(12); break;
    case DoubleTwoFiftyFour: ZANT_AddStandardDominoesToShoe(254); break;
    }
}

// Draws one shuffle of `set` pieces takes (it varies a little with the draws).
std::uint64_t DrawsPerShuffle(int set)
{
    std::vector<int> order(static_cast<std::size_t>(set)),
        scratch(order.size() + zant::detail::kScratchSpare);
    zant::detail::Pcg32 generator;
    generator.Seed(1, zant::detail::Pcg32::kShoeStream);
    std::uint64_t draws = 0;
    constexpr int kSamples = 5;
    for (int i = 0; i < kSamples; ++i)
        zant::detail::ShuffleOrder(std::span(order), std::span(scratch), [&] {
            ++draws;
            return generator();
        });
    return draws / kSamples;
}

void BM_Shuffle(benchmark::State &state)
{
    const int set = static_cast<int>(state.range(0));
    FillShoe(set);
    for (auto _ : state)
        benchmark::DoNotOptimize(ZANT_Shuffle());
    state.counters["pieces"] = ZANT_TotalCards();
    ZANT_EmptyShoe();
}

// Per pass: the pass's share of the draws, then every pointer moved out to
// the scratch list and back, as the riffle and the cut each move them once.
template <typename Draw> void ShuffleFloor(benchmark::State &state, Draw draw)
{
    const int set = static_cast<int>(state.range(0));
    const std::uint64_t draws = DrawsPerShuffle(set);
    std::vector<const void *> order(static_cast<std::size_t>(set));
    std::vector<const void *> scratch(order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = &order[i];
    for (auto _ : state) {
        unsigned sink = 0;
        for (int pass = 0; pass < zant::detail::kShufflePasses; ++pass) {
            const std::uint64_t share = draws / zant::detail::kShufflePasses
                + (static_cast<std::uint64_t>(pass) < draws % zant::detail::kShufflePasses ? 1 : 0);
            for (std::uint64_t d = 0; d < share; ++d)
                sink += static_cast<unsigned>(draw());
            std::copy(order.begin(), order.end(), scratch.begin());
            benchmark::ClobberMemory();
            std::copy(scratch.begin(), scratch.end(), order.begin());
            benchmark::ClobberMemory();
        }
        benchmark::DoNotOptimize(sink);
    }
    state.counters["pieces"] = set;
    state.counters["draws"] = static_cast<double>(draws);
}

void BM_ShuffleGeneratorFloor(benchmark::State &state)
{
    zant::detail::Pcg32 generator;
    generator.Seed(1, zant::detail::Pcg32::kShoeStream);
    ShuffleFloor(state, [&generator] { return generator(); });
}

void BM_ShuffleRandFloor(benchmark::State &state)
{
    ShuffleFloor(state, [] { return std::rand(); });
}

// Eight tiles dealt from a shuffled Chinese set, as at the table; the shoe is
// reshuffled outside the timing when fewer than eight are left.
void BM_DealEightTiles(benchmark::State &state)
{
    FillShoe(Chinese);
    ZANT_Shuffle();
    for (auto _ : state) {
        if (ZANT_CardsRemaining() < 8)
            ZANT_Shuffle();
        std::int16_t first[8], second[8];
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 8; ++i)
            ZANT_DealADomino(&first[i], &second[i]);
        const auto stop = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(first);
        benchmark::DoNotOptimize(second);
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
    }
    ZANT_EmptyShoe();
}

// A deal from one deck draws nothing but seeds the C library's generator
// from the calendar clock and hands out one piece's two values.
void BM_DealEightTilesFloor(benchmark::State &state)
{
    std::vector<zant::detail::Piece> pieces(8);
    std::vector<const zant::detail::Piece *> order;
    for (auto &piece : pieces)
        order.push_back(&piece);
    for (auto _ : state) {
        std::int16_t first[8], second[8];
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 8; ++i) {
            std::srand(static_cast<unsigned>(std::time(nullptr)));
            const zant::detail::Piece *piece = order[static_cast<std::size_t>(i)];
            benchmark::DoNotOptimize(piece);
            first[i] = piece->first;
            second[i] = piece->second;
        }
        const auto stop = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(first);
        benchmark::DoNotOptimize(second);
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
    }
}

BENCHMARK(BM_Shuffle)
    ->Arg(Chinese)
    ->Arg(Pack)
    ->Arg(DoubleTwelve)
    ->Arg(DoubleTwoFiftyFour)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShuffleGeneratorFloor)
    ->Arg(Chinese)
    ->Arg(Pack)
    ->Arg(DoubleTwelve)
    ->Arg(DoubleTwoFiftyFour)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShuffleRandFloor)
    ->Arg(Chinese)
    ->Arg(Pack)
    ->Arg(DoubleTwelve)
    ->Arg(DoubleTwoFiftyFour)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DealEightTiles)->UseManualTime()->Unit(benchmark::kNanosecond);
BENCHMARK(BM_DealEightTilesFloor)->UseManualTime()->Unit(benchmark::kNanosecond);

} // namespace

BENCHMARK_MAIN();
