#include "render/blend.h"

#include <initializer_list>

namespace zant {

namespace {

constexpr uint32_t kFullLevel = 255;

// Shades the border pixel at offset (dx, dy) of the piece, checking both the
// surface and the sheet; the slow path, for pieces that are partly off the
// surface.
void ShadeCheckedPixel(const DrawTarget &target, const PieceRect &piece,
                       const SheetView &sheet, int32_t cellX, int32_t cellY,
                       uint32_t average, int32_t dx, int32_t dy)
{
    if (dx < 0 || dy < 0 || dx >= piece.width || dy >= piece.height)
        return;
    const int64_t x = piece.x + dx, y = piece.y + dy;
    const int64_t sx = int64_t{cellX} + dx, sy = int64_t{cellY} + dy;
    if (!target.Contains(x, y) || !sheet.HasCell(sx, sy, 1, 1))
        return;
    target.SetPixel(x, y,
                    ShadeEdgePixel(average, sheet.At(static_cast<int32_t>(sx),
                                                     static_cast<int32_t>(sy))));
}

// Shades `count` pixels of one row, starting at piece offset (dx, dy), for a
// piece known to lie wholly on the surface and a cell wholly in the sheet.
inline void ShadeRun(const DrawTarget &target, const PieceRect &piece,
                     const SheetView &sheet, int32_t cellX, int32_t cellY,
                     uint32_t average, int32_t dx, int32_t dy, int32_t count)
{
    uint32_t *out = target.Row(piece.y + dy) + piece.x + dx;
    const uint32_t *in = sheet.pixels +
                         static_cast<size_t>(cellY + dy) * sheet.width +
                         static_cast<size_t>(cellX + dx);
    for (int32_t i = 0; i < count; ++i)
        out[i] = ShadeEdgePixel(average, in[i]);
}

} // namespace

void CornerPixelOffset(int32_t width, int32_t height, int index, int32_t *dx,
                       int32_t *dy)
{
    const int32_t right = width - 1, bottom = height - 1;
    const int32_t offsets[kCornerPixelCount][2] = {
        {0, 1},          {0, 0},          {1, 0},
        {right - 1, 0},  {right, 0},      {right, 1},
        {right, bottom - 1}, {right, bottom}, {right - 1, bottom},
        {1, bottom},     {0, bottom},     {0, bottom - 1},
    };
    *dx = offsets[index][0];
    *dy = offsets[index][1];
}

CornerPixels SaveCornerPixels(const DrawTarget &target, const PieceRect &piece)
{
    CornerPixels corners;
    for (int i = 0; i < kCornerPixelCount; ++i) {
        int32_t dx = 0, dy = 0;
        CornerPixelOffset(piece.width, piece.height, i, &dx, &dy);
        corners.saved[i] =
            target.GetPixel(piece.x + dx, piece.y + dy, &corners.value[i]);
    }
    return corners;
}

uint32_t AverageCornerColour(const CornerPixels &corners)
{
    uint32_t red = 0, green = 0, blue = 0, count = 0;
    for (int i = 0; i < kCornerPixelCount; ++i) {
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
    const uint32_t level = GreenOf(sheetPixel);
    if (level == kFullLevel)
        return kOpaque | average;
    // c x k / 255 computed in whole numbers is exact, so the truncation never
    // loses a level to rounding.
    return OpaqueRgb(RedOf(average) * level / kFullLevel,
                     GreenOf(average) * level / kFullLevel,
                     BlueOf(average) * level / kFullLevel);
}

void ShadeFrame(const DrawTarget &target, const PieceRect &piece,
                const SheetView &sheet, int32_t cellX, int32_t cellY,
                uint32_t average)
{
    const int32_t w = piece.width, h = piece.height;
    if (w <= 0 || h <= 0 || !target.IsUsable() || sheet.pixels == nullptr)
        return;
    const int32_t inner[4][2] = {{2, 2}, {w - 3, 2}, {2, h - 3}, {w - 3, h - 3}};

    if (w >= 6 && h >= 6 && target.ContainsRect(piece.x, piece.y, w, h) &&
        sheet.HasCell(cellX, cellY, w, h)) {
        for (int32_t dy : {0, 1, h - 2, h - 1})
            ShadeRun(target, piece, sheet, cellX, cellY, average, 0, dy, w);
        for (int32_t dy = 2; dy < h - 2; ++dy) {
            ShadeRun(target, piece, sheet, cellX, cellY, average, 0, dy, 2);
            ShadeRun(target, piece, sheet, cellX, cellY, average, w - 2, dy, 2);
        }
        for (const auto &p : inner)
            ShadeRun(target, piece, sheet, cellX, cellY, average, p[0], p[1], 1);
        return;
    }

    // Partly off the surface, or a piece too small for its frame rows and
    // columns to be distinct: visit the same pixels one by one. A pixel
    // visited twice gets the same value, since only the sheet is read.
    for (int32_t dy : {0, 1, h - 2, h - 1})
        for (int32_t dx = 0; dx < w; ++dx)
            ShadeCheckedPixel(target, piece, sheet, cellX, cellY, average, dx, dy);
    for (int32_t dy = 2; dy < h - 2; ++dy)
        for (int32_t dx : {0, 1, w - 2, w - 1})
            ShadeCheckedPixel(target, piece, sheet, cellX, cellY, average, dx, dy);
    for (const auto &p : inner)
        ShadeCheckedPixel(target, piece, sheet, cellX, cellY, average, p[0], p[1]);
}

void RestoreCornerPixels(const DrawTarget &target, const PieceRect &piece,
                         const CornerPixels &corners)
{
    for (int i = 0; i < kCornerPixelCount; ++i) {
        if (!corners.saved[i])
            continue;
        int32_t dx = 0, dy = 0;
        CornerPixelOffset(piece.width, piece.height, i, &dx, &dy);
        target.SetPixel(piece.x + dx, piece.y + dy, corners.value[i]);
    }
}

CornerBlend::CornerBlend(const DrawTarget &target, const PieceRect &piece)
    : target_(target), piece_(piece), corners_(SaveCornerPixels(target, piece))
{
}

void CornerBlend::Finish(const SheetView &sheet, int32_t shapeCellX,
                         int32_t shapeCellY)
{
    ShadeFrame(target_, piece_, sheet, shapeCellX, shapeCellY,
               AverageCornerColour(corners_));
    RestoreCornerPixels(target_, piece_, corners_);
}

} // namespace zant
