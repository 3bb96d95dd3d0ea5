/*
 * pixel_math.h - each row operation for one pixel, in plain C++: the
 * reference the wider paths agree with, and the ends of their runs.
 *
 * Everything here has internal linkage: the files that include it are built
 * for different processors, and one shared copy of a function, built for the
 * widest, must not be what the plainest calls.
 */
#ifndef ZANT_RENDER_KERNELS_PIXEL_MATH_H
#define ZANT_RENDER_KERNELS_PIXEL_MATH_H

#include <cstddef>
#include <cstdint>

namespace zant::detail {
namespace {

inline constexpr uint32_t kOpaquePixel = 0xFF000000u;

inline uint32_t ChannelOf(uint32_t word, int shift)
{
    return (word >> shift) & 0xFFu;
}

inline int64_t Clamped(int64_t v, int64_t low, int64_t high)
{
    return v < low ? low : (v > high ? high : v);
}

// How many pixels of row dy of a w x h piece at scale s are frame at each
// side, or w for the frame rows: the 2s outermost rows and columns, and 3s
// on the rows of the blocks just inside the corners.
inline int32_t FrameEdge(int32_t w, int32_t h, int32_t s, int32_t dy)
{
    const int32_t band = 2 * s, inner = 3 * s;
    if (dy < band || dy >= h - band)
        return w;
    return (dy < inner || dy >= h - inner) ? inner : band;
}

// The mean colour scaled by k / 255 with k the sheet pixel's green level,
// truncated, opaque. floor(x / 255) = (x + 1 + (x >> 8)) >> 8 holds for
// every product x of two levels (0 to 65025), red and blue side by side in
// one word.
inline uint32_t ShadeOne(uint32_t average, uint32_t sheetPixel)
{
    const uint32_t level = ChannelOf(sheetPixel, 8);
    uint32_t rb = (average & 0x00FF00FFu) * level;
    rb = ((rb + 0x00010001u + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    uint32_t g = ChannelOf(average, 8) * level;
    g = (g + 1 + (g >> 8)) >> 8;
    return kOpaquePixel | rb | (g << 8);
}

// (a x b) / 255 rounded to the nearest, for a, b of 0 to 255.
inline uint32_t MulDiv255(uint32_t a, uint32_t b)
{
    const uint32_t t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

// A premultiplied colour laid OVER a premultiplied pixel. A colour of 0
// leaves the pixel as it was (255 x b / 255 is b).
inline uint32_t OverOne(uint32_t colour, uint32_t beneath)
{
    const uint32_t rest = 255 - (colour >> 24);
    uint32_t word = 0;
    for (int shift = 0; shift <= 24; shift += 8)
        word |= (ChannelOf(colour, shift) + MulDiv255(ChannelOf(beneath, shift), rest)) << shift;
    return word;
}

// The frame pixel of sheet grey `shapePixel` over `beneath`: black with
// alpha 255 - level.
inline uint32_t FrameColour(uint32_t shapePixel)
{
    return (255 - ChannelOf(shapePixel, 8)) << 24;
}

// A reduced pixel: its colour plus its share of `mean` (rounded), opaque.
inline uint32_t ReducedOne(uint32_t colour, uint32_t share, uint32_t mean)
{
    uint32_t word = kOpaquePixel;
    for (int shift = 0; shift <= 16; shift += 8) {
        const uint32_t v = ChannelOf(colour, shift) + (share * ChannelOf(mean, shift) + 127) / 255;
        word |= (v < 255 ? v : 255) << shift;
    }
    return word;
}

} // namespace
} // namespace zant::detail

#endif // ZANT_RENDER_KERNELS_PIXEL_MATH_H
