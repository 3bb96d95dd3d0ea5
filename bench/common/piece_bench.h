/*
 * piece_bench.h - what the piece drawing benchmarks share: an 800 x 600
 * felt-green surface, and the two yardsticks a caller might use instead of
 * the library's drawing: pixman compositing a pre-rendered premultiplied
 * ARGB piece with OVER onto the same surface, and a plain row-by-row copy of
 * that piece (the floor: no blending at all).
 *
 * A piece is described by its upright size and a function drawing it at a
 * given place and orientation with the library; the pre-rendered piece is
 * made by drawing it once on black and once on white.
 */
#ifndef ZANT_BENCH_COMMON_PIECE_BENCH_H
#define ZANT_BENCH_COMMON_PIECE_BENCH_H

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include <pixman.h>

#include "zantcard.h"

namespace zant::bench {

inline constexpr int32_t kSurfaceWidth = 800, kSurfaceHeight = 600;
inline constexpr uint16_t kAtX = 301, kAtY = 203;
inline constexpr uint32_t kFelt = 0xFF0E4E26u;

struct Surface {
    std::vector<uint32_t> pixels = std::vector<uint32_t>(size_t{kSurfaceWidth} * kSurfaceHeight, kFelt);
    ZANT_Surface View() { return {pixels.data(), kSurfaceWidth, kSurfaceHeight, kSurfaceWidth * 4}; }
};

// One kind of piece: its upright size and how the library draws it.
struct Piece {
    int32_t width;
    int32_t height;
    int16_t (*draw)(const ZANT_Surface *surface, uint16_t x, uint16_t y, int16_t orientation);

    int32_t Width(int orientation) const { return orientation % 2 == 0 ? width : height; }
    int32_t Height(int orientation) const { return orientation % 2 == 0 ? height : width; }
};

// A w x h piece as a premultiplied ARGB picture: `draw(surface)` draws it
// at (0, 0) once on black and once on white, and the difference gives how
// much of the background shows through.
template <typename Draw> std::vector<uint32_t> PrerenderedWith(int32_t w, int32_t h, Draw draw)
{
    std::vector<uint32_t> onBlack(size_t(w) * h, 0xFF000000u), onWhite(size_t(w) * h, 0xFFFFFFFFu);
    ZANT_Surface black{onBlack.data(), w, h, w * 4}, white{onWhite.data(), w, h, w * 4};
    draw(&black);
    draw(&white);
    std::vector<uint32_t> picture(size_t(w) * h);
    for (size_t i = 0; i < picture.size(); ++i) {
        const uint32_t shown = ((onWhite[i] >> 8) & 0xFF) - ((onBlack[i] >> 8) & 0xFF);
        picture[i] = ((255 - shown) << 24) | (onBlack[i] & 0xFFFFFFu);
    }
    return picture;
}

inline std::vector<uint32_t> Prerendered(const Piece &piece, int orientation)
{
    return PrerenderedWith(
        piece.Width(orientation), piece.Height(orientation),
        [&](const ZANT_Surface *onto) { piece.draw(onto, 0, 0, static_cast<int16_t>(orientation)); });
}

// The library drawing a piece with `draw` at (kAtX, kAtY), in orientation
// state.range(0), again and again on the same surface.
template <typename Draw> void DrawOnSurface(benchmark::State &state, Draw draw)
{
    Surface surface;
    const ZANT_Surface view = surface.View();
    const auto orientation = static_cast<int16_t>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(draw(&view, kAtX, kAtY, orientation));
        benchmark::ClobberMemory();
    }
}

// pixman compositing a pre-rendered w x h picture with OVER at (kAtX, kAtY).
inline void PixmanOverPicture(benchmark::State &state, std::vector<uint32_t> picture, int32_t w, int32_t h)
{
    Surface surface;
    pixman_image_t *source = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, picture.data(), w * 4);
    pixman_image_t *target = pixman_image_create_bits(PIXMAN_x8r8g8b8, kSurfaceWidth, kSurfaceHeight,
                                                      surface.pixels.data(), kSurfaceWidth * 4);
    for (auto _ : state) {
        pixman_image_composite32(PIXMAN_OP_OVER, source, nullptr, target, 0, 0, 0, 0, kAtX, kAtY, w, h);
        benchmark::ClobberMemory();
    }
    pixman_image_unref(target);
    pixman_image_unref(source);
}

// pixman compositing the pre-rendered piece with OVER at (kAtX, kAtY), in
// orientation state.range(0).
inline void PixmanOverPrerendered(benchmark::State &state, const Piece &piece)
{
    const int orientation = static_cast<int>(state.range(0));
    PixmanOverPicture(state, Prerendered(piece, orientation), piece.Width(orientation),
                      piece.Height(orientation));
}

// A plain row-by-row copy of the pre-rendered piece to (kAtX, kAtY).
inline void RowCopyOfPrerendered(benchmark::State &state, const Piece &piece)
{
    Surface surface;
    const int orientation = static_cast<int>(state.range(0));
    const int32_t w = piece.Width(orientation), h = piece.Height(orientation);
    const std::vector<uint32_t> picture = Prerendered(piece, orientation);
    for (auto _ : state) {
        for (int32_t row = 0; row < h; ++row)
            std::memcpy(&surface.pixels[size_t(kAtY + row) * kSurfaceWidth + kAtX], &picture[size_t(row) * w],
                        size_t(w) * 4);
        benchmark::ClobberMemory();
    }
}

} // namespace zant::bench

#endif // ZANT_BENCH_COMMON_PIECE_BENCH_H
