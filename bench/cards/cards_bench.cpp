// Drawing a card, side by side with the two yardsticks a caller might use
// instead: pixman compositing a pre-rendered 71 x 96 premultiplied ARGB card
// with OVER onto the same surface, and a plain row-by-row copy of the card
// (the floor: no blending at all).
#include <benchmark/benchmark.h>

#include "piece_bench.h"
#include "zantcard.h"

namespace {

using namespace zant::bench;

int16_t DrawKingOfHearts(const ZANT_Surface *surface, uint16_t x, uint16_t y, int16_t orientation)
{
    return ZANT_DrawCard(ZANT_RankKing, ZANT_SuitHearts, surface, x, y, orientation);
}

int16_t DrawJoker(const ZANT_Surface *surface, uint16_t x, uint16_t y, int16_t orientation)
{
    return ZANT_DrawCard(ZANT_RankJoker, 0, surface, x, y, orientation);
}

int16_t DrawBack6(const ZANT_Surface *surface, uint16_t x, uint16_t y, int16_t orientation)
{
    return ZANT_DrawCardBacking(6, surface, x, y, orientation);
}

int16_t DrawKingOfHeartsTwiceSize(const ZANT_Surface *surface, uint16_t x, uint16_t y, int16_t orientation)
{
    return ZANT_DrawCardAt(ZANT_RankKing, ZANT_SuitHearts, surface, x, y, orientation, 2);
}

// The yardsticks' card: the king of hearts, at 1x and at twice the size.
constexpr Piece kCard{ZANT_CARD_WIDTH, ZANT_CARD_HEIGHT, &DrawKingOfHearts};
constexpr Piece kCardTwiceSize{2 * ZANT_CARD_WIDTH, 2 * ZANT_CARD_HEIGHT, &DrawKingOfHeartsTwiceSize};

void BM_DrawCard(benchmark::State &state)
{
    DrawOnSurface(state, DrawKingOfHearts);
}
void BM_DrawJoker(benchmark::State &state)
{
    DrawOnSurface(state, DrawJoker);
}
void BM_DrawCardBacking(benchmark::State &state)
{
    DrawOnSurface(state, DrawBack6);
}
void BM_PixmanOverPrerenderedCard(benchmark::State &state)
{
    PixmanOverPrerendered(state, kCard);
}
void BM_RowCopyOfCard(benchmark::State &state)
{
    RowCopyOfPrerendered(state, kCard);
}
void BM_DrawCardTwiceSize(benchmark::State &state)
{
    DrawOnSurface(state, DrawKingOfHeartsTwiceSize);
}
void BM_PixmanOverPrerenderedCardTwiceSize(benchmark::State &state)
{
    PixmanOverPrerendered(state, kCardTwiceSize);
}

BENCHMARK(BM_DrawCard)->DenseRange(0, 3)->ArgName("orientation");
BENCHMARK(BM_DrawJoker)->DenseRange(0, 3)->ArgName("orientation");
BENCHMARK(BM_DrawCardBacking)->DenseRange(0, 3)->ArgName("orientation");
BENCHMARK(BM_PixmanOverPrerenderedCard)->DenseRange(0, 3)->ArgName("orientation");
BENCHMARK(BM_RowCopyOfCard)->DenseRange(0, 3)->ArgName("orientation");
BENCHMARK(BM_DrawCardTwiceSize)->DenseRange(0, 3)->ArgName("orientation");
BENCHMARK(BM_PixmanOverPrerenderedCardTwiceSize)->DenseRange(0, 3)->ArgName("orientation");

} // namespace

BENCHMARK_MAIN();
