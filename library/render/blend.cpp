#include "render/blend.h"

#include <algorithm>
#include <initializer_list>

#include "render/kernels/pixel_math.h"
#include "render/kernels/rows.h"

// Called for every row of every piece with runs of a few pixels: the call
// would cost more than the work.
#if defined(__GNUC__)
#define ZANT_INLINE __attribute__((always_inline)) inline
#else
#define ZANT_INLINE inline
#endif

namespace zant::detail {

namespace {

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

// The piece's rows for the kernels: on the target, wholly inside the clip,
// and its shape cell at (shapeX, shapeY) of the sheet.
CellRows CellOnTarget(const DrawTarget &target, const PieceRect &piece, const SheetView &sheet,
                      const uint32_t *picture, int32_t shapeX, int32_t shapeY)
{
    CellRows cell;
    cell.out = target.Row(piece.y) + piece.x;
    cell.outStride = target.RowPixels();
    cell.picture = picture;
    cell.shape = sheet.pixels + static_cast<size_t>(shapeY) * static_cast<size_t>(sheet.width) + shapeX;
    cell.sheetStride = static_cast<size_t>(sheet.width);
    cell.width = piece.width;
    cell.height = piece.height;
    cell.scale = piece.scale;
    return cell;
}

} // namespace

int32_t FrameColumns(const PieceRect &piece, int32_t dy)
{
    return FrameEdge(piece.width, piece.height, piece.scale, dy);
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
    return ShadeOne(average, sheetPixel);
}

void ShadeFrame(const DrawTarget &target, const PieceRect &piece, const SheetView &sheet, int32_t cellX,
                int32_t cellY, uint32_t average)
{
    const int32_t w = piece.width, h = piece.height;
    if (w <= 0 || h <= 0 || !target.IsUsable() || sheet.pixels == nullptr)
        return;
    const FrameDepth frame = FrameOf(piece);
    if (w >= 2 * frame.inner && h >= 2 * frame.inner && target.ContainsRect(piece.x, piece.y, w, h)
        && sheet.HasCell(cellX, cellY, w, h)) {
        Kernels().shadeCellFrame(CellOnTarget(target, piece, sheet, nullptr, cellX, cellY), average, false);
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
    const uint32_t *picture
        = sheet.pixels + static_cast<size_t>(cellY) * static_cast<size_t>(sheet.width) + cellX;
    Kernels().shadeCellFrame(CellOnTarget(target, piece, sheet, picture, shapeX, shapeY), average, true);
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
