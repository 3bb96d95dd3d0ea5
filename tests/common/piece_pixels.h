/*
 * piece_pixels.h - the tests' own account of how a drawn piece is made up,
 * shared by the domino and card checks: how a cell of an upright sheet reads
 * once turned, which pixels are the twelve corners that are put back and
 * which the frame that is shaded, and the truncating colour arithmetic of
 * the shading. Written apart from the library's blending on purpose, so that
 * the drawings are checked against an independent reading.
 */
#ifndef ZANT_TESTS_COMMON_PIECE_PIXELS_H
#define ZANT_TESTS_COMMON_PIECE_PIXELS_H

#include <array>
#include <cstdint>

#include "render/drawing_layer.h"

namespace zant::detail::piecetest {

struct Point {
    int32_t x;
    int32_t y;
};

// Pixel (dx, dy) of the upright w x h cell at `cell`, once the cell is turned
// `orientation` quarter turns clockwise.
inline uint32_t TurnedCellPixel(const SheetView &upright, Point cell, int32_t w, int32_t h, int orientation,
                                int32_t dx, int32_t dy)
{
    switch (orientation) {
    case 0: return upright.At(cell.x + dx, cell.y + dy);
    case 1: return upright.At(cell.x + dy, cell.y + h - 1 - dx);
    case 2: return upright.At(cell.x + w - 1 - dx, cell.y + h - 1 - dy);
    default: return upright.At(cell.x + w - 1 - dy, cell.y + dx);
    }
}

// The twelve corner pixels of a w x h piece, in the order they are saved.
inline std::array<Point, 12> CornerOffsets(int32_t w, int32_t h)
{
    return {{{0, 1},
             {0, 0},
             {1, 0},
             {w - 2, 0},
             {w - 1, 0},
             {w - 1, 1},
             {w - 1, h - 2},
             {w - 1, h - 1},
             {w - 2, h - 1},
             {1, h - 1},
             {0, h - 1},
             {0, h - 2}}};
}

inline bool IsCorner(int32_t w, int32_t h, int32_t dx, int32_t dy)
{
    for (const Point &p : CornerOffsets(w, h))
        if (p.x == dx && p.y == dy)
            return true;
    return false;
}

// The outline the corner blending reshades: the two outermost rows and
// columns and the four pixels diagonally inside the corners.
inline bool IsFrame(int32_t w, int32_t h, int32_t dx, int32_t dy)
{
    if (dx <= 1 || dy <= 1 || dx >= w - 2 || dy >= h - 2)
        return true;
    return (dx == 2 || dx == w - 3) && (dy == 2 || dy == h - 3);
}

inline uint32_t Red(uint32_t c)
{
    return (c >> 16) & 0xFF;
}
inline uint32_t Green(uint32_t c)
{
    return (c >> 8) & 0xFF;
}
inline uint32_t Blue(uint32_t c)
{
    return c & 0xFF;
}
inline bool IsGrey(uint32_t c)
{
    return Red(c) == Green(c) && Green(c) == Blue(c);
}

// The colour of a sheet's corners: what the corner blending replaces.
inline constexpr uint32_t kPureGreen = 0xFF00FF00u;
inline uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b)
{
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

// `colour` scaled by level/255, each component truncated.
inline uint32_t Scaled(uint32_t colour, uint32_t level)
{
    return Rgb(Red(colour) * level / 255, Green(colour) * level / 255, Blue(colour) * level / 255);
}

// Truncated mean of the pixels at `offsets` from (x, y) that lie on the
// canvas, read from a canvas as it was before drawing.
template <typename Canvas, typename Offsets>
uint32_t MeanOf(const Canvas &canvas, int64_t x, int64_t y, const Offsets &offsets)
{
    uint32_t r = 0, g = 0, b = 0, n = 0;
    for (const Point &p : offsets) {
        const int64_t px = x + p.x, py = y + p.y;
        if (px < 0 || py < 0 || px >= canvas.Width() || py >= canvas.Height())
            continue;
        const uint32_t c = canvas.At(px, py);
        r += Red(c);
        g += Green(c);
        b += Blue(c);
        ++n;
    }
    return n == 0 ? Rgb(0, 0, 0) : Rgb(r / n, g / n, b / n);
}

// The mean of the corner pixels of a w x h piece at (x, y) that lie on the
// canvas (all twelve for a piece wholly on it).
template <typename Canvas>
uint32_t CornerMean(const Canvas &canvas, int64_t x, int64_t y, int32_t w, int32_t h)
{
    return MeanOf(canvas, x, y, CornerOffsets(w, h));
}

} // namespace zant::detail::piecetest

#endif // ZANT_TESTS_COMMON_PIECE_PIXELS_H
