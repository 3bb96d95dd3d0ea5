#include "render/blend.h"

#include <algorithm>
#include <initializer_list>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Called for every row of every piece with runs of a few pixels: the call
// would cost more than the work.
#if defined(__GNUC__)
#define ZANT_INLINE __attribute__((always_inline)) inline
#else
#define ZANT_INLINE inline
#endif

namespace zant::detail {

namespace {

// ShadeEdgePixel for one mean colour, red and blue side by side in one word.
// floor(x / 255) = (x + 1 + (x >> 8)) >> 8 holds for every product x of two
// levels (0 to 65025), and a level of 255 gives each component back whole,
// so the mean itself needs no branch.
class EdgeShade
{
public:
    explicit EdgeShade(uint32_t average)
        : redBlue_(average & 0x00FF00FFu)
        , green_(GreenOf(average))
    {
    }

    uint32_t operator()(uint32_t sheetPixel) const
    {
        const uint32_t level = GreenOf(sheetPixel);
        uint32_t rb = redBlue_ * level;
        rb = ((rb + 0x00010001u + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
        uint32_t g = green_ * level;
        g = (g + 1 + (g >> 8)) >> 8;
        return kOpaque | rb | (g << 8);
    }

private:
    uint32_t redBlue_;
    uint32_t green_;
};

// ShadeEdgePixel over runs of a row. The frame is the only part of a piece
// handled pixel by pixel, so it is worth doing two or four pixels at a time:
// each component times the level in a 16-bit lane, truncated by the same
// exact division as EdgeShade.
class FrameShade
{
public:
    explicit FrameShade(uint32_t average)
        : scalar_(average)
    {
#if defined(__SSE2__)
        const __m128i mean
            = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(average)), _mm_setzero_si128());
        mean_ = _mm_unpacklo_epi64(mean, mean); // two pixels' worth
#endif
    }

    // out[i] = ShadeEdgePixel(average, in[i]) for i < n.
    ZANT_INLINE void Run(uint32_t *out, const uint32_t *in, int32_t n) const
    {
        int32_t i = 0;
#if defined(__SSE2__)
        for (; i + 4 <= n; i += 4) {
            const __m128i level = Levels(_mm_loadu_si128(reinterpret_cast<const __m128i *>(in + i)));
            const __m128i low = Scale(_mm_unpacklo_epi32(level, level));
            const __m128i high = Scale(_mm_unpackhi_epi32(level, level));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out + i),
                             _mm_or_si128(_mm_packus_epi16(low, high), Opaque()));
        }
        for (; i + 2 <= n; i += 2)
            Two(out + i, in + i);
#endif
        for (; i < n; ++i)
            out[i] = scalar_(in[i]);
    }

    // Two pixels, the frame's width along the sides.
    ZANT_INLINE void Two(uint32_t *out, const uint32_t *in) const
    {
#if defined(__SSE2__)
        const __m128i level = Levels(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(in)));
        const __m128i low = Scale(_mm_unpacklo_epi32(level, level));
        _mm_storel_epi64(reinterpret_cast<__m128i *>(out),
                         _mm_or_si128(_mm_packus_epi16(low, _mm_setzero_si128()), Opaque()));
#else
        out[0] = scalar_(in[0]);
        out[1] = scalar_(in[1]);
#endif
    }

    uint32_t One(uint32_t sheetPixel) const
    {
        return scalar_(sheetPixel);
    }

private:
#if defined(__SSE2__)
    static __m128i Opaque()
    {
        return _mm_set1_epi32(static_cast<int>(kOpaque));
    }
    // Each pixel's green level spread over that pixel's 16-bit lanes.
    static __m128i Levels(__m128i pixels)
    {
        const __m128i level = _mm_and_si128(_mm_srli_epi32(pixels, 8), _mm_set1_epi32(0xFF));
        return _mm_or_si128(level, _mm_slli_epi32(level, 16));
    }
    // Two pixels' levels (four lanes each) times the mean, divided by 255.
    __m128i Scale(__m128i levels) const
    {
        const __m128i product = _mm_mullo_epi16(mean_, levels);
        return _mm_srli_epi16(
            _mm_add_epi16(_mm_add_epi16(product, _mm_set1_epi16(1)), _mm_srli_epi16(product, 8)), 8);
    }
    __m128i mean_;
#endif
    EdgeShade scalar_;
};

// Shades the border pixel at offset (dx, dy) of the piece, checking both the
// surface and the sheet; the slow path, for pieces that are partly off the
// surface.
void ShadeCheckedPixel(const DrawTarget &target, const PieceRect &piece, const SheetView &sheet,
                       int32_t cellX, int32_t cellY, uint32_t average, int32_t dx, int32_t dy)
{
    if (dx < 0 || dy < 0 || dx >= piece.width || dy >= piece.height)
        return;
    const int64_t x = piece.x + dx, y = piece.y + dy;
    const int64_t sx = int64_t{cellX} + dx, sy = int64_t{cellY} + dy;
    if (!target.Contains(x, y) || !sheet.HasCell(sx, sy, 1, 1))
        return;
    target.SetPixel(x, y,
                    ShadeEdgePixel(average, sheet.At(static_cast<int32_t>(sx), static_cast<int32_t>(sy))));
}

// The twelve corner pixels' offsets in their saving order.
inline void CornerOffsets(int32_t width, int32_t height, int32_t *xs, int32_t *ys)
{
    const int32_t r = width - 1, b = height - 1;
    const int32_t x[kCornerPixelCount] = {0, 0, 1, r - 1, r, r, r, r, r - 1, 1, 0, 0};
    const int32_t y[kCornerPixelCount] = {1, 0, 0, 0, 0, 1, b - 1, b, b, b, b, b - 1};
    for (int i = 0; i < kCornerPixelCount; ++i) {
        xs[i] = x[i];
        ys[i] = y[i];
    }
}

// The corner pixels of a piece at its scale: each of the twelve of the piece
// at 1x becomes a scale x scale block, walked row by row. Calls
// visit(i, dx, dy) for the i-th at offset (dx, dy); returns how many.
template <typename Visit> ZANT_INLINE int ForEachCornerPixel(const PieceRect &piece, Visit visit)
{
    const int32_t s = piece.scale;
    int32_t bx[kCornerPixelCount], by[kCornerPixelCount];
    CornerOffsets(piece.width / s, piece.height / s, bx, by);
    int n = 0;
    for (int i = 0; i < kCornerPixelCount; ++i)
        for (int32_t j = 0; j < s; ++j)
            for (int32_t k = 0; k < s; ++k)
                visit(n++, bx[i] * s + k, by[i] * s + j);
    return n;
}

// The frame's depth at the piece's scale: `band` outermost rows and columns,
// and the blocks that reach `inner` deep diagonally inside the corners.
struct FrameDepth {
    int32_t band;
    int32_t inner;
};

FrameDepth FrameOf(const PieceRect &piece)
{
    return {2 * piece.scale, 3 * piece.scale};
}

} // namespace

int32_t FrameColumns(const PieceRect &piece, int32_t dy)
{
    const FrameDepth f = FrameOf(piece);
    const int32_t h = piece.height;
    if (dy < f.band || dy >= h - f.band)
        return piece.width;
    return (dy < f.inner || dy >= h - f.inner) ? f.inner : f.band;
}

CornerPixels SaveCornerPixels(const DrawTarget &target, const PieceRect &piece)
{
    CornerPixels corners;
    if (target.ContainsRect(piece.x, piece.y, piece.width, piece.height)) {
        // Wholly inside the clip, so on the surface: every corner pixel is
        // there to read.
        corners.count = ForEachCornerPixel(piece, [&](int i, int32_t dx, int32_t dy) {
            corners.value[i] = target.Row(piece.y + dy)[piece.x + dx];
            corners.saved[i] = true;
        });
        return corners;
    }
    corners.count = ForEachCornerPixel(piece, [&](int i, int32_t dx, int32_t dy) {
        corners.saved[i] = target.GetPixel(piece.x + dx, piece.y + dy, &corners.value[i]);
    });
    return corners;
}

uint32_t AverageCornerColour(const CornerPixels &corners)
{
    uint32_t red = 0, green = 0, blue = 0, count = 0;
    for (int i = 0; i < kMaxCornerPixels; ++i) {
        if (!corners.saved[i])
            continue;
        red += RedOf(corners.value[i]);
        green += GreenOf(corners.value[i]);
        blue += BlueOf(corners.value[i]);
        ++count;
    }
    if (count == 0)
        return OpaqueRgb(0, 0, 0);
    // Whole-number division is the exact truncation of sum x 1/count; a
    // background of one colour gives back that colour.
    return OpaqueRgb(red / count, green / count, blue / count);
}

uint32_t ShadeEdgePixel(uint32_t average, uint32_t sheetPixel)
{
    // c x k / 255 in whole numbers is exact, so the truncation never loses a
    // level to rounding; a full level gives the mean itself.
    return EdgeShade(average)(sheetPixel);
}

void ShadeFrame(const DrawTarget &target, const PieceRect &piece, const SheetView &sheet, int32_t cellX,
                int32_t cellY, uint32_t average)
{
    const int32_t w = piece.width, h = piece.height;
    if (w <= 0 || h <= 0 || !target.IsUsable() || sheet.pixels == nullptr)
        return;
    const FrameDepth frame = FrameOf(piece);
    if (piece.scale == 1 && w >= 6 && h >= 6 && target.ContainsRect(piece.x, piece.y, w, h)
        && sheet.HasCell(cellX, cellY, w, h)) {
        const FrameShade shade(average);
        const size_t sheetWidth = static_cast<size_t>(sheet.width);
        const uint32_t *in = sheet.pixels + static_cast<size_t>(cellY) * sheetWidth + cellX;
        for (int32_t dy = 0; dy < h; ++dy, in += sheetWidth) {
            uint32_t *out = target.Row(piece.y + dy) + piece.x;
            if (dy < 2 || dy >= h - 2) {
                shade.Run(out, in, w);
                continue;
            }
            shade.Two(out, in);
            shade.Two(out + w - 2, in + w - 2);
            if (dy == 2 || dy == h - 3) {
                out[2] = shade.One(in[2]);
                out[w - 3] = shade.One(in[w - 3]);
            }
        }
        return;
    }
    if (w >= 2 * frame.inner && h >= 2 * frame.inner && target.ContainsRect(piece.x, piece.y, w, h)
        && sheet.HasCell(cellX, cellY, w, h)) {
        const FrameShade shade(average);
        const size_t sheetWidth = static_cast<size_t>(sheet.width);
        const uint32_t *in = sheet.pixels + static_cast<size_t>(cellY) * sheetWidth + cellX;
        for (int32_t dy = 0; dy < h; ++dy, in += sheetWidth) {
            uint32_t *out = target.Row(piece.y + dy) + piece.x;
            const int32_t edge = FrameColumns(piece, dy);
            if (edge == w) {
                shade.Run(out, in, w);
                continue;
            }
            shade.Run(out, in, edge);
            shade.Run(out + w - edge, in + w - edge, edge);
        }
        return;
    }

    // Partly off the surface, or a piece too small for its frame rows and
    // columns to be distinct: visit the same pixels one by one. A pixel
    // visited twice gets the same value, since only the sheet is read.
    for (int32_t dy = 0; dy < h; ++dy) {
        const int64_t y = piece.y + dy;
        if (y < 0 || y >= target.Height())
            continue;
        const int32_t edge = std::min(FrameColumns(piece, dy), w);
        for (int32_t dx = 0; dx < edge; ++dx)
            ShadeCheckedPixel(target, piece, sheet, cellX, cellY, average, dx, dy);
        for (int32_t dx = std::max(edge, w - edge); dx < w; ++dx)
            ShadeCheckedPixel(target, piece, sheet, cellX, cellY, average, dx, dy);
    }
}

namespace {

// The rows of CopyCellShadingFrame once its checks have passed, the inside
// of each row copied by `copy` (inlined into each caller, so that a caller
// built for wider moves copies with them).
template <typename Copy>
ZANT_INLINE void CopyRowsShadingFrame(const DrawTarget &target, const PieceRect &piece,
                                      const uint32_t *picture, const uint32_t *shape, size_t sheetWidth,
                                      const FrameShade &shade, Copy copy)
{
    const int32_t w = piece.width, h = piece.height;
    if (piece.scale != 1) {
        for (int32_t dy = 0; dy < h; ++dy, picture += sheetWidth, shape += sheetWidth) {
            uint32_t *out = target.Row(piece.y + dy) + piece.x;
            const int32_t edge = FrameColumns(piece, dy);
            if (edge == w) {
                shade.Run(out, shape, w);
                continue;
            }
            shade.Run(out, shape, edge);
            copy(out + edge, picture + edge, static_cast<size_t>(w - 2 * edge));
            shade.Run(out + w - edge, shape + w - edge, edge);
        }
        return;
    }
    for (int32_t dy = 0; dy < h; ++dy, picture += sheetWidth, shape += sheetWidth) {
        uint32_t *out = target.Row(piece.y + dy) + piece.x;
        if (dy < 2 || dy >= h - 2) {
            shade.Run(out, shape, w);
            continue;
        }
        // Two frame columns each side; three on the rows of the pixels just
        // inside the corners.
        const int32_t edge = (dy == 2 || dy == h - 3) ? 3 : 2;
        copy(out + edge, picture + edge, static_cast<size_t>(w - 2 * edge));
        shade.Two(out, shape);
        shade.Two(out + w - 2, shape + w - 2);
        if (edge == 3) {
            out[2] = shade.One(shape[2]);
            out[w - 3] = shade.One(shape[w - 3]);
        }
    }
}

#if defined(ZANT_AVX2_ROWS)
// The rows of CopyCellShadingFrame with 256-bit moves: the same loops, the
// same pixels.
ZANT_AVX2 void CopyRowsShadingFrameAvx2(const DrawTarget &target, const PieceRect &piece,
                                        const uint32_t *picture, const uint32_t *shape, size_t sheetWidth,
                                        const FrameShade &shade)
{
    CopyRowsShadingFrame(target, piece, picture, shape, sheetWidth, shade, &CopyPixelsAvx2);
}
#endif

} // namespace

void CopyCellShadingFrame(const DrawTarget &target, const PieceRect &piece, const SheetView &sheet,
                          int32_t cellX, int32_t cellY, int32_t shapeX, int32_t shapeY, uint32_t average)
{
    const int32_t w = piece.width, h = piece.height;
    if (w < 6 || h < 6 || !target.ContainsRect(piece.x, piece.y, w, h) || !sheet.HasCell(cellX, cellY, w, h)
        || !sheet.HasCell(shapeX, shapeY, w, h)
        || (piece.scale != 1 && (w < 2 * FrameOf(piece).inner || h < 2 * FrameOf(piece).inner))) {
        target.BlockCopy(piece.x, piece.y, sheet, cellX, cellY, w, h);
        ShadeFrame(target, piece, sheet, shapeX, shapeY, average);
        return;
    }
    const FrameShade shade(average);
    const size_t sheetWidth = static_cast<size_t>(sheet.width);
    const uint32_t *picture = sheet.pixels + static_cast<size_t>(cellY) * sheetWidth + cellX;
    const uint32_t *shape = sheet.pixels + static_cast<size_t>(shapeY) * sheetWidth + shapeX;
#if defined(ZANT_AVX2_ROWS)
    static const bool hasAvx2 = __builtin_cpu_supports("avx2");
    if (hasAvx2) {
        CopyRowsShadingFrameAvx2(target, piece, picture, shape, sheetWidth, shade);
        return;
    }
#endif
    CopyRowsShadingFrame(target, piece, picture, shape, sheetWidth, shade, &CopyPixels);
}

void RestoreCornerPixels(const DrawTarget &target, const PieceRect &piece, const CornerPixels &corners)
{
    const bool inside = target.ContainsRect(piece.x, piece.y, piece.width, piece.height);
    ForEachCornerPixel(piece, [&](int i, int32_t dx, int32_t dy) {
        if (i >= corners.count || !corners.saved[i])
            return;
        if (inside)
            target.Row(piece.y + dy)[piece.x + dx] = corners.value[i];
        else
            target.SetPixel(piece.x + dx, piece.y + dy, corners.value[i]);
    });
}

CornerBlend::CornerBlend(const DrawTarget &target, const PieceRect &piece)
    : target_(target)
    , piece_(piece)
    , corners_(SaveCornerPixels(target, piece))
{
}

void CornerBlend::Finish(const SheetView &sheet, int32_t shapeCellX, int32_t shapeCellY)
{
    ShadeFrame(target_, piece_, sheet, shapeCellX, shapeCellY, AverageCornerColour(corners_));
    RestoreCornerPixels(target_, piece_, corners_);
}

void CornerBlend::DrawCell(const SheetView &sheet, int32_t cellX, int32_t cellY, int32_t shapeCellX,
                           int32_t shapeCellY)
{
    CopyCellShadingFrame(target_, piece_, sheet, cellX, cellY, shapeCellX, shapeCellY,
                         AverageCornerColour(corners_));
    RestoreCornerPixels(target_, piece_, corners_);
}

void DrawCellBlended(const DrawTarget &target, const PieceRect &piece, const SheetView &sheet,
                     SheetCell picture, SheetCell shape)
{
    if (!target.ContainsRect(piece.x, piece.y, piece.width, piece.height)) {
        CornerBlend blend(target, piece);
        blend.DrawCell(sheet, picture.x, picture.y, shape.x, shape.y);
        return;
    }
    // Every corner pixel is on the surface: the mean of all of them, with
    // no record of which could be read (the same as AverageCornerColour of
    // a full record).
    uint32_t under[kMaxCornerPixels];
    uint32_t red = 0, green = 0, blue = 0;
    const uint32_t count
        = static_cast<uint32_t>(ForEachCornerPixel(piece, [&](int i, int32_t dx, int32_t dy) {
              const uint32_t value = target.Row(piece.y + dy)[piece.x + dx];
              under[i] = value;
              red += RedOf(value);
              green += GreenOf(value);
              blue += BlueOf(value);
          }));
    CopyCellShadingFrame(target, piece, sheet, picture.x, picture.y, shape.x, shape.y,
                         OpaqueRgb(red / count, green / count, blue / count));
    ForEachCornerPixel(
        piece, [&](int i, int32_t dx, int32_t dy) { target.Row(piece.y + dy)[piece.x + dx] = under[i]; });
}

bool DrawSheetCell(SheetLoader load, int sheetId, const DrawTarget &target, const PieceRect &piece,
                   SheetCell picture, SheetCell shape, SheetView *sheet)
{
    SheetView loaded;
    if (!load(sheetId, &loaded) || !PrepareSheetArea(loaded, picture.x, picture.y, piece.width, piece.height)
        || ((shape.x != picture.x || shape.y != picture.y)
            && !PrepareSheetArea(loaded, shape.x, shape.y, piece.width, piece.height)))
        return false;
    DrawCellBlended(target, piece, loaded, picture, shape);
    if (sheet != nullptr)
        *sheet = loaded;
    return true;
}

} // namespace zant::detail
