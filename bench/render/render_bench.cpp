// Drawing a domino, side by side with the two yardsticks a caller might use
// instead: pixman compositing a pre-rendered 50 x 100 premultiplied ARGB tile
// with OVER onto the same surface, and a plain row-by-row copy of the tile
// (the floor: no blending at all).
#include <benchmark/benchmark.h>

#include "piece_bench.h"
#include "zantcard.h"

namespace {

using namespace zant::bench;

int16_t DrawChinese66(const ZANT_Surface *surface, uint16_t x, uint16_t y, int16_t orientation)
{
    return ZANT_DrawChineseDomino(6, 6, surface, x, y, orientation);
}

int16_t DrawDomino1211(const ZANT_Surface *surface, uint16_t x, uint16_t y, int16_t orientation)
{
    return ZANT_DrawDomino(12, 11, surface, x, y, orientation);
}

int16_t DrawChinese66TwiceSize(const ZANT_Surface *surface, uint16_t x, uint16_t y, int16_t orientation)
{
    return ZANT_DrawChineseDominoAt(6, 6, surface, x, y, orientation, 2);
}

int16_t DrawBackingTwiceSize(const ZANT_Surface *surface, uint16_t x, uint16_t y, int16_t orientation)
{
    return ZANT_DrawDominoBackingAt(surface, x, y, orientation, 2);
}

// The yardsticks' tile: a Chinese 6/6, at 1x and at twice the size.
constexpr Piece kTile{ZANT_DOMINO_WIDTH, ZANT_DOMINO_HEIGHT, &DrawChinese66};
constexpr Piece kTileTwiceSize{2 * ZANT_DOMINO_WIDTH, 2 * ZANT_DOMINO_HEIGHT, &DrawChinese66TwiceSize};

void BM_DrawChineseDomino(benchmark::State &state)
{
    DrawOnSurface(state, DrawChinese66);
}
void BM_DrawDominoBacking(benchmark::State &state)
{
    DrawOnSurface(state, ZANT_DrawDominoBacking);
}
void BM_DrawDomino(benchmark::State &state)
{
    DrawOnSurface(state, DrawDomino1211);
}
void BM_PixmanOverPrerenderedTile(benchmark::State &state)
{
    PixmanOverPrerendered(state, kTile);
}
void BM_RowCopyOfTile(benchmark::State &state)
{
    RowCopyOfPrerendered(state, kTile);
}
void BM_DrawChineseDominoTwiceSize(benchmark::State &state)
{
    DrawOnSurface(state, DrawChinese66TwiceSize);
}
void BM_DrawDominoBackingTwiceSize(benchmark::State &state)
{
    DrawOnSurface(state, DrawBackingTwiceSize);
}
void BM_PixmanOverPrerenderedTileTwiceSize(benchmark::State &state)
{
    PixmanOverPrerendered(state, kTileTwiceSize);
}

BENCHMARK(BM_DrawChineseDomino)->DenseRange(0, 3)->ArgName("orientation");
BENCHMARK(BM_DrawDominoBacking)->DenseRange(0, 3)->ArgName("orientation");
BENCHMARK(BM_DrawDomino)->DenseRange(0, 3)->ArgName("orientation");
BENCHMARK(BM_PixmanOverPrerenderedTile)->DenseRange(0, 3)->ArgName("orientation");
BENCHMARK(BM_RowCopyOfTile)->DenseRange(0, 3)->ArgName("orientation");
BENCHMARK(BM_DrawChineseDominoTwiceSize)->DenseRange(0, 3)->ArgName("orientation");
BENCHMARK(BM_DrawDominoBackingTwiceSize)->DenseRange(0, 3)->ArgName("orientation");
BENCHMARK(BM_PixmanOverPrerenderedTileTwiceSize)->DenseRange(0, 3)->ArgName("orientation");

} // namespace

BENCHMARK_MAIN();
