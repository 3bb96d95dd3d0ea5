// Drawing a domino, side by side with the two yardsticks a caller might use
// instead: pixman compositing a pre-rendered 50 x 100 premultiplied ARGB tile
// with OVER onto the same surface, and a plain row-by-row copy of the tile
// (the floor: no blending at all). Then every scale and two sizes between
// (widths 62 to 175), one piece at one place and, as a game draws them,
// thirty different dominoes in all orientations at scattered places of a
// 1200 x 1200 surface, each beside pixman compositing the same thirty tiles
// pre-rendered at that size at the same places; onto an opaque surface and
// onto premultiplied pixels.
#include <benchmark/benchmark.h>

#include <random>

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

// ---- Every size -------------------------------------------------------------

// A Chinese domino at `percent` (100 to 400) of its 1x size: through the
// "...At" drawing at whole scales, the "...Sized" one between.
int16_t DrawChineseAt(int16_t a, int16_t b, const ZANT_Surface *surface, int32_t x, int32_t y, int16_t o,
                      int32_t percent)
{
    if (percent % 100 == 0)
        return ZANT_DrawChineseDominoAt(a, b, surface, x, y, o, percent / 100);
    return ZANT_DrawChineseDominoSized(a, b, surface, x, y, o, ZANT_DOMINO_WIDTH * percent / 100, nullptr);
}

// The piece as a premultiplied ARGB tile, drawn once on black and once on
// white at `percent`.
std::vector<uint32_t> PrerenderedAt(int16_t a, int16_t b, int16_t o, int32_t percent, int32_t *w, int32_t *h)
{
    const int32_t shortSide = ZANT_DOMINO_WIDTH * percent / 100, longSide = ZANT_DOMINO_HEIGHT_FOR(shortSide);
    *w = o % 2 == 0 ? shortSide : longSide;
    *h = o % 2 == 0 ? longSide : shortSide;
    std::vector<uint32_t> onBlack(size_t(*w) * *h, 0xFF000000u), onWhite(size_t(*w) * *h, 0xFFFFFFFFu);
    const ZANT_Surface black{onBlack.data(), *w, *h, *w * 4}, white{onWhite.data(), *w, *h, *w * 4};
    DrawChineseAt(a, b, &black, 0, 0, o, percent);
    DrawChineseAt(a, b, &white, 0, 0, o, percent);
    std::vector<uint32_t> tile(onBlack.size());
    for (size_t i = 0; i < tile.size(); ++i) {
        const uint32_t shown = ((onWhite[i] >> 8) & 0xFF) - ((onBlack[i] >> 8) & 0xFF);
        tile[i] = ((255 - shown) << 24) | (onBlack[i] & 0xFFFFFFu);
    }
    return tile;
}

// Where the single piece at every size goes: wholly on the surface even at
// 4x (200 x 400).
constexpr int32_t kSizedAtX = 301, kSizedAtY = 103;

// One Chinese 6/6 at (kSizedAtX, kSizedAtY), upright, at state.range(0) per cent.
void BM_DrawChineseDominoAtSize(benchmark::State &state)
{
    Surface surface;
    const ZANT_Surface view = surface.View();
    const auto percent = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(DrawChineseAt(6, 6, &view, kSizedAtX, kSizedAtY, 0, percent));
        benchmark::ClobberMemory();
    }
}

void BM_PixmanOverPrerenderedTileAtSize(benchmark::State &state)
{
    Surface surface;
    const auto percent = static_cast<int32_t>(state.range(0));
    int32_t w = 0, h = 0;
    std::vector<uint32_t> tile = PrerenderedAt(6, 6, 0, percent, &w, &h);
    pixman_image_t *source = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, tile.data(), w * 4);
    pixman_image_t *target = pixman_image_create_bits(PIXMAN_x8r8g8b8, kSurfaceWidth, kSurfaceHeight,
                                                      surface.pixels.data(), kSurfaceWidth * 4);
    for (auto _ : state) {
        pixman_image_composite32(PIXMAN_OP_OVER, source, nullptr, target, 0, 0, 0, 0, kSizedAtX, kSizedAtY, w,
                                 h);
        benchmark::ClobberMemory();
    }
    pixman_image_unref(target);
    pixman_image_unref(source);
}

// One Chinese 6/6 onto premultiplied pixels (a transparent sprite, half
// covered by a translucent colour), at state.range(0) per cent, whole scales
// and between; each drawing starts from the same pixels, as a sprite redrawn.
void BM_DrawChineseDominoPremultipliedAtSize(benchmark::State &state)
{
    Surface surface;
    for (size_t i = 0; i < surface.pixels.size(); i += 2)
        surface.pixels[i] = 0x80102040u;
    const ZANT_Surface view = surface.View();
    const auto percent = static_cast<int32_t>(state.range(0));
    const ZANT_DrawOptions premultiplied{ZANT_DrawPremultiplied, 0, 0, 0, 0};
    for (auto _ : state) {
        benchmark::DoNotOptimize(ZANT_DrawChineseDominoSized(
            6, 6, &view, kSizedAtX, kSizedAtY, 0, ZANT_DOMINO_WIDTH * percent / 100, &premultiplied));
        benchmark::ClobberMemory();
    }
}

// pixman compositing the pre-rendered tile OVER the same premultiplied pixels.
void BM_PixmanOverPrerenderedTileOntoPremultipliedAtSize(benchmark::State &state)
{
    Surface surface;
    for (size_t i = 0; i < surface.pixels.size(); i += 2)
        surface.pixels[i] = 0x80102040u;
    const auto percent = static_cast<int32_t>(state.range(0));
    int32_t w = 0, h = 0;
    std::vector<uint32_t> tile = PrerenderedAt(6, 6, 0, percent, &w, &h);
    pixman_image_t *source = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, tile.data(), w * 4);
    pixman_image_t *target = pixman_image_create_bits(PIXMAN_a8r8g8b8, kSurfaceWidth, kSurfaceHeight,
                                                      surface.pixels.data(), kSurfaceWidth * 4);
    for (auto _ : state) {
        pixman_image_composite32(PIXMAN_OP_OVER, source, nullptr, target, 0, 0, 0, 0, kSizedAtX, kSizedAtY, w,
                                 h);
        benchmark::ClobberMemory();
    }
    pixman_image_unref(target);
    pixman_image_unref(source);
}

// Thirty different Chinese dominoes, each in an orientation and at a place
// of its own, as a table of a game holds them.
struct Scatter {
    static constexpr int32_t kSide = 1200;
    static constexpr int kPieces = 30;
    struct Placed {
        int16_t a, b, o;
        int32_t x, y;
    };
    std::vector<Placed> pieces;

    explicit Scatter(int32_t percent)
    {
        std::mt19937 random(20261217);
        const int32_t longSide = ZANT_DOMINO_HEIGHT * percent / 100;
        std::uniform_int_distribution<int32_t> place(0, kSide - longSide);
        std::vector<std::pair<int16_t, int16_t>> kinds;
        for (int16_t a = 1; a <= 6; ++a)
            for (int16_t b = a; b <= 6; ++b)
                kinds.push_back({a, b});
        for (int i = 0; i < kPieces; ++i) {
            const auto &[a, b] = kinds[static_cast<size_t>(i) % kinds.size()];
            // The repeated kinds come back turned, so all thirty differ.
            pieces.push_back({a, b, static_cast<int16_t>((i + i / 21) % 4), place(random), place(random)});
        }
    }
};

void BM_DrawThirtyScatteredDominoes(benchmark::State &state)
{
    const auto percent = static_cast<int32_t>(state.range(0));
    const Scatter scatter(percent);
    std::vector<uint32_t> pixels(size_t{Scatter::kSide} * Scatter::kSide, kFelt);
    const ZANT_Surface view{pixels.data(), Scatter::kSide, Scatter::kSide, Scatter::kSide * 4};
    for (auto _ : state) {
        for (const auto &p : scatter.pieces)
            benchmark::DoNotOptimize(DrawChineseAt(p.a, p.b, &view, p.x, p.y, p.o, percent));
        benchmark::ClobberMemory();
    }
}

// The pixels of a sprite sheet the thirty are drawn into: transparent, half
// of them covered by a translucent colour.
std::vector<uint32_t> ScatterSprite()
{
    std::vector<uint32_t> pixels(size_t{Scatter::kSide} * Scatter::kSide, 0);
    for (size_t i = 0; i < pixels.size(); i += 2)
        pixels[i] = 0x80102040u;
    return pixels;
}

// The thirty onto premultiplied pixels, through the "...Sized" drawing at
// every width (a whole scale gives the "...At" drawing's pixels).
void BM_DrawThirtyScatteredDominoesPremultiplied(benchmark::State &state)
{
    const auto percent = static_cast<int32_t>(state.range(0));
    const Scatter scatter(percent);
    std::vector<uint32_t> pixels = ScatterSprite();
    const ZANT_Surface view{pixels.data(), Scatter::kSide, Scatter::kSide, Scatter::kSide * 4};
    const ZANT_DrawOptions premultiplied{ZANT_DrawPremultiplied, 0, 0, 0, 0};
    for (auto _ : state) {
        for (const auto &p : scatter.pieces)
            benchmark::DoNotOptimize(ZANT_DrawChineseDominoSized(
                p.a, p.b, &view, p.x, p.y, p.o, ZANT_DOMINO_WIDTH * percent / 100, &premultiplied));
        benchmark::ClobberMemory();
    }
}

void PixmanOverThirty(benchmark::State &state, bool premultiplied)
{
    const auto percent = static_cast<int32_t>(state.range(0));
    const Scatter scatter(percent);
    std::vector<uint32_t> pixels = premultiplied
        ? ScatterSprite()
        : std::vector<uint32_t>(size_t{Scatter::kSide} * Scatter::kSide, kFelt);
    pixman_image_t *target
        = pixman_image_create_bits(premultiplied ? PIXMAN_a8r8g8b8 : PIXMAN_x8r8g8b8, Scatter::kSide,
                                   Scatter::kSide, pixels.data(), Scatter::kSide * 4);
    std::vector<std::vector<uint32_t>> tiles;
    std::vector<pixman_image_t *> sources;
    std::vector<std::pair<int32_t, int32_t>> sizes;
    for (const auto &p : scatter.pieces) {
        int32_t w = 0, h = 0;
        tiles.push_back(PrerenderedAt(p.a, p.b, p.o, percent, &w, &h));
        sizes.push_back({w, h});
    }
    for (size_t i = 0; i < tiles.size(); ++i)
        sources.push_back(pixman_image_create_bits(PIXMAN_a8r8g8b8, sizes[i].first, sizes[i].second,
                                                   tiles[i].data(), sizes[i].first * 4));
    for (auto _ : state) {
        for (size_t i = 0; i < sources.size(); ++i) {
            const auto &p = scatter.pieces[i];
            pixman_image_composite32(PIXMAN_OP_OVER, sources[i], nullptr, target, 0, 0, 0, 0, p.x, p.y,
                                     sizes[i].first, sizes[i].second);
        }
        benchmark::ClobberMemory();
    }
    for (pixman_image_t *source : sources)
        pixman_image_unref(source);
    pixman_image_unref(target);
}

void BM_PixmanOverThirtyScatteredTiles(benchmark::State &state)
{
    PixmanOverThirty(state, false);
}

void BM_PixmanOverThirtyScatteredTilesOntoPremultiplied(benchmark::State &state)
{
    PixmanOverThirty(state, true);
}

// The thirty at every width from 62 to 175 pixels, one pixel apart (the
// per cent is twice the width): drawn, and pixman's compositing of them,
// plain and onto premultiplied pixels, once the pieces have been drawn at
// that width before (the first drawing at a width is zantcard_first_draw_bench's
// business). Compare with
//   --benchmark_filter=EveryWidth --benchmark_min_time=0.05
void DrawnOnceBefore(const benchmark::State &state)
{
    const auto percent = static_cast<int32_t>(state.range(0));
    const Scatter scatter(percent);
    std::vector<uint32_t> pixels(size_t{Scatter::kSide} * Scatter::kSide, kFelt);
    const ZANT_Surface view{pixels.data(), Scatter::kSide, Scatter::kSide, Scatter::kSide * 4};
    const ZANT_DrawOptions premultiplied{ZANT_DrawPremultiplied, 0, 0, 0, 0};
    for (const auto &p : scatter.pieces) {
        DrawChineseAt(p.a, p.b, &view, p.x, p.y, p.o, percent);
        ZANT_DrawChineseDominoSized(p.a, p.b, &view, p.x, p.y, p.o, ZANT_DOMINO_WIDTH * percent / 100,
                                    &premultiplied);
    }
}

void BM_DrawThirtyEveryWidth(benchmark::State &state)
{
    DrawnOnceBefore(state);
    BM_DrawThirtyScatteredDominoes(state);
}

void BM_PixmanOverThirtyEveryWidth(benchmark::State &state)
{
    PixmanOverThirty(state, false);
}

void BM_DrawThirtyPremultipliedEveryWidth(benchmark::State &state)
{
    DrawnOnceBefore(state);
    BM_DrawThirtyScatteredDominoesPremultiplied(state);
}

void BM_PixmanOverThirtyOntoPremultipliedEveryWidth(benchmark::State &state)
{
    PixmanOverThirty(state, true);
}

BENCHMARK(BM_DrawChineseDomino)->DenseRange(0, 3)->ArgName("orientation");
BENCHMARK(BM_DrawDominoBacking)->DenseRange(0, 3)->ArgName("orientation");
BENCHMARK(BM_DrawDomino)->DenseRange(0, 3)->ArgName("orientation");
BENCHMARK(BM_PixmanOverPrerenderedTile)->DenseRange(0, 3)->ArgName("orientation");
BENCHMARK(BM_RowCopyOfTile)->DenseRange(0, 3)->ArgName("orientation");
BENCHMARK(BM_DrawChineseDominoTwiceSize)->DenseRange(0, 3)->ArgName("orientation");
BENCHMARK(BM_DrawDominoBackingTwiceSize)->DenseRange(0, 3)->ArgName("orientation");
BENCHMARK(BM_PixmanOverPrerenderedTileTwiceSize)->DenseRange(0, 3)->ArgName("orientation");
// Sizes in per cent: each whole scale (widths 50, 100, 150 and 200), and
// widths 62, 75, 77, 107 and 175 between.
#define ZANT_EVERY_SIZE                                                                                      \
    ->Arg(100)->Arg(124)->Arg(150)->Arg(154)->Arg(200)->Arg(214)->Arg(300)->Arg(350)->Arg(400)->ArgName(     \
        "percent")
BENCHMARK(BM_DrawChineseDominoAtSize) ZANT_EVERY_SIZE;
BENCHMARK(BM_PixmanOverPrerenderedTileAtSize) ZANT_EVERY_SIZE;
BENCHMARK(BM_DrawThirtyScatteredDominoes) ZANT_EVERY_SIZE;
BENCHMARK(BM_PixmanOverThirtyScatteredTiles) ZANT_EVERY_SIZE;
BENCHMARK(BM_DrawChineseDominoPremultipliedAtSize) ZANT_EVERY_SIZE;
BENCHMARK(BM_PixmanOverPrerenderedTileOntoPremultipliedAtSize) ZANT_EVERY_SIZE;
BENCHMARK(BM_DrawThirtyScatteredDominoesPremultiplied) ZANT_EVERY_SIZE;
BENCHMARK(BM_PixmanOverThirtyScatteredTilesOntoPremultiplied) ZANT_EVERY_SIZE;
#define ZANT_EVERY_WIDTH ->DenseRange(124, 350, 2)->ArgName("percent")
BENCHMARK(BM_DrawThirtyEveryWidth) ZANT_EVERY_WIDTH;
BENCHMARK(BM_PixmanOverThirtyEveryWidth) ZANT_EVERY_WIDTH;
BENCHMARK(BM_DrawThirtyPremultipliedEveryWidth) ZANT_EVERY_WIDTH;
BENCHMARK(BM_PixmanOverThirtyOntoPremultipliedEveryWidth) ZANT_EVERY_WIDTH;

} // namespace

BENCHMARK_MAIN();
