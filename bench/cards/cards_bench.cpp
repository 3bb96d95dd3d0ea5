// Drawing a card, side by side with the two yardsticks a caller might use
// instead: pixman compositing a pre-rendered 71 x 96 premultiplied ARGB card
// with OVER onto the same surface, and a plain row-by-row copy of the card
// (the floor: no blending at all). Then the king at every scale and at 150 %
// between, each beside pixman compositing it pre-rendered at that size.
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

// ---- Every size -------------------------------------------------------------

// The king of hearts, upright at (kAtX, kAtY), at `percent` (100 to 400) of
// its 1x size: through ZANT_DrawCardAt at whole scales, ZANT_DrawCardSized
// between.
int16_t DrawKingAt(const ZANT_Surface *surface, int32_t percent)
{
    if (percent % 100 == 0)
        return ZANT_DrawCardAt(ZANT_RankKing, ZANT_SuitHearts, surface, kAtX, kAtY, 0, percent / 100);
    return ZANT_DrawCardSized(ZANT_RankKing, ZANT_SuitHearts, surface, kAtX, kAtY, 0,
                              ZANT_CARD_WIDTH * percent / 100, nullptr);
}

void BM_DrawCardAtSize(benchmark::State &state)
{
    Surface surface;
    const ZANT_Surface view = surface.View();
    const auto percent = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(DrawKingAt(&view, percent));
        benchmark::ClobberMemory();
    }
}

void BM_PixmanOverPrerenderedCardAtSize(benchmark::State &state)
{
    const auto percent = static_cast<int32_t>(state.range(0));
    const int32_t w = ZANT_CARD_WIDTH * percent / 100, h = ZANT_CARD_HEIGHT_FOR(w);
    PixmanOverPicture(
        state,
        PrerenderedWith(w, h,
                        [&](const ZANT_Surface *onto) {
                            if (percent % 100 == 0)
                                ZANT_DrawCardAt(ZANT_RankKing, ZANT_SuitHearts, onto, 0, 0, 0, percent / 100);
                            else
                                ZANT_DrawCardSized(ZANT_RankKing, ZANT_SuitHearts, onto, 0, 0, 0, w, nullptr);
                        }),
        w, h);
}

BENCHMARK(BM_DrawCard)->DenseRange(0, 3)->ArgName("orientation");
BENCHMARK(BM_DrawJoker)->DenseRange(0, 3)->ArgName("orientation");
BENCHMARK(BM_DrawCardBacking)->DenseRange(0, 3)->ArgName("orientation");
BENCHMARK(BM_PixmanOverPrerenderedCard)->DenseRange(0, 3)->ArgName("orientation");
BENCHMARK(BM_RowCopyOfCard)->DenseRange(0, 3)->ArgName("orientation");
BENCHMARK(BM_DrawCardTwiceSize)->DenseRange(0, 3)->ArgName("orientation");
BENCHMARK(BM_PixmanOverPrerenderedCardTwiceSize)->DenseRange(0, 3)->ArgName("orientation");
// Sizes in per cent: each whole scale, and 150 % between.
#define ZANT_EVERY_SIZE ->Arg(100)->Arg(150)->Arg(200)->Arg(300)->Arg(400)->ArgName("percent")
BENCHMARK(BM_DrawCardAtSize) ZANT_EVERY_SIZE;
BENCHMARK(BM_PixmanOverPrerenderedCardAtSize) ZANT_EVERY_SIZE;

} // namespace

BENCHMARK_MAIN();
