// Drawing a domino, side by side with the two yardsticks a caller might use
// instead: pixman compositing a pre-rendered 50 x 100 premultiplied ARGB tile
// with OVER onto the same surface, and a plain row-by-row copy of the tile
// (the floor: no blending at all).
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include <pixman.h>

#include "zantcard.h"

namespace {

constexpr int32_t kSurfaceWidth = 800, kSurfaceHeight = 600;
constexpr uint16_t kAtX = 301, kAtY = 203;
constexpr uint32_t kFelt = 0xFF0E4E26u;

struct Surface {
    std::vector<uint32_t> pixels = std::vector<uint32_t>(size_t{kSurfaceWidth} * kSurfaceHeight, kFelt);
    ZANT_Surface View() { return {pixels.data(), kSurfaceWidth, kSurfaceHeight, kSurfaceWidth * 4}; }
};

int32_t TileWidth(int orientation) { return orientation % 2 == 0 ? ZANT_DOMINO_WIDTH : ZANT_DOMINO_HEIGHT; }
int32_t TileHeight(int orientation) { return orientation % 2 == 0 ? ZANT_DOMINO_HEIGHT : ZANT_DOMINO_WIDTH; }

// A Chinese 6/6 as a premultiplied ARGB tile: drawn once on black and once on
// white, the difference gives how much of the background shows through.
std::vector<uint32_t> PrerenderedTile(int orientation)
{
    const int32_t w = TileWidth(orientation), h = TileHeight(orientation);
    std::vector<uint32_t> onBlack(size_t(w) * h, 0xFF000000u), onWhite(size_t(w) * h, 0xFFFFFFFFu);
    ZANT_Surface black{onBlack.data(), w, h, w * 4}, white{onWhite.data(), w, h, w * 4};
    ZANT_DrawChineseDomino(6, 6, &black, 0, 0, static_cast<int16_t>(orientation));
    ZANT_DrawChineseDomino(6, 6, &white, 0, 0, static_cast<int16_t>(orientation));
    std::vector<uint32_t> tile(size_t(w) * h);
    for (size_t i = 0; i < tile.size(); ++i) {
        const uint32_t shown = ((onWhite[i] >> 8) & 0xFF) - ((onBlack[i] >> 8) & 0xFF);
        tile[i] = ((255 - shown) << 24) | (onBlack[i] & 0xFFFFFFu);
    }
    return tile;
}

void BM_DrawChineseDomino(benchmark::State &state)
{
    Surface surface;
    const ZANT_Surface view = surface.View();
    const auto orientation = static_cast<int16_t>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(ZANT_DrawChineseDomino(6, 6, &view, kAtX, kAtY, orientation));
        benchmark::ClobberMemory();
    }
}

void BM_DrawDominoBacking(benchmark::State &state)
{
    Surface surface;
    const ZANT_Surface view = surface.View();
    const auto orientation = static_cast<int16_t>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(ZANT_DrawDominoBacking(&view, kAtX, kAtY, orientation));
        benchmark::ClobberMemory();
    }
}

void BM_DrawDomino(benchmark::State &state)
{
    Surface surface;
    const ZANT_Surface view = surface.View();
    const auto orientation = static_cast<int16_t>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(ZANT_DrawDomino(12, 11, &view, kAtX, kAtY, orientation));
        benchmark::ClobberMemory();
    }
}

void BM_PixmanOverPrerenderedTile(benchmark::State &state)
{
    Surface surface;
    const int orientation = static_cast<int>(state.range(0));
    const int32_t w = TileWidth(orientation), h = TileHeight(orientation);
    std::vector<uint32_t> tile = PrerenderedTile(orientation);
    pixman_image_t *source = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, tile.data(), w * 4);
    pixman_image_t *target = pixman_image_create_bits(PIXMAN_x8r8g8b8, kSurfaceWidth, kSurfaceHeight,
                                                      surface.pixels.data(), kSurfaceWidth * 4);
    for (auto _ : state) {
        pixman_image_composite32(PIXMAN_OP_OVER, source, nullptr, target, 0, 0, 0, 0, kAtX, kAtY, w, h);
        benchmark::ClobberMemory();
    }
    pixman_image_unref(target);
    pixman_image_unref(source);
}

void BM_RowCopyOfTile(benchmark::State &state)
{
    Surface surface;
    const int orientation = static_cast<int>(state.range(0));
    const int32_t w = TileWidth(orientation), h = TileHeight(orientation);
    const std::vector<uint32_t> tile = PrerenderedTile(orientation);
    for (auto _ : state) {
        for (int32_t row = 0; row < h; ++row)
            std::memcpy(&surface.pixels[size_t(kAtY + row) * kSurfaceWidth + kAtX], &tile[size_t(row) * w],
                        size_t(w) * 4);
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_DrawChineseDomino)->DenseRange(0, 3)->ArgName("orientation");
BENCHMARK(BM_DrawDominoBacking)->DenseRange(0, 3)->ArgName("orientation");
BENCHMARK(BM_DrawDomino)->DenseRange(0, 3)->ArgName("orientation");
BENCHMARK(BM_PixmanOverPrerenderedTile)->DenseRange(0, 3)->ArgName("orientation");
BENCHMARK(BM_RowCopyOfTile)->DenseRange(0, 3)->ArgName("orientation");

} // namespace

BENCHMARK_MAIN();
