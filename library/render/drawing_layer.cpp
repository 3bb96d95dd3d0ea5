#include "render/drawing_layer.h"

#include <algorithm>
#include <new>

#include "render/kernels/rows.h"
#include "sheets/embedded_sheets.h"
#include "sheets/packed_sheet.h"

namespace zant::detail {

namespace {

// The sheets built into the library, in the order of the table; never
// destroyed, so that views stay valid to the end of the process.
PackedSheet *Sheets()
{
    static PackedSheet *sheets = [] {
        auto *made
            = static_cast<PackedSheet *>(::operator new(sizeof(PackedSheet) * (kEmbeddedSheetCount + 1)));
        for (size_t i = 0; i < kEmbeddedSheetCount; ++i)
            new (&made[i]) PackedSheet(kEmbeddedSheets[i].blob);
        return made;
    }();
    return sheets;
}

} // namespace

bool OpenSheet(int id, SheetView *sheet)
{
    for (size_t i = 0; i < kEmbeddedSheetCount; ++i) {
        const EmbeddedSheet &entry = kEmbeddedSheets[i];
        const int turn = id - entry.baseId;
        if (entry.blob == nullptr || turn < 0 || turn >= kOrientationCount)
            continue;
        return Sheets()[i].Open(turn, sheet);
    }
    return false;
}

bool PrepareSheetArea(const SheetView &sheet, int64_t x, int64_t y, int64_t w, int64_t h)
{
    return sheet.packed == nullptr || sheet.packed->Prepare(sheet.turn, x, y, w, h);
}

bool LoadSheet(int id, SheetView *sheet)
{
    SheetView opened;
    if (!OpenSheet(id, &opened) || !PrepareSheetArea(opened, 0, 0, opened.width, opened.height))
        return false;
    *sheet = opened;
    return true;
}

DrawTarget::DrawTarget(const ZANT_Surface &surface)
{
    // A stride that is not a whole number of pixels would leave rows
    // misaligned for 32-bit access; such a surface is treated as unusable
    // rather than read or written unaligned.
    const int64_t rowBytes = static_cast<int64_t>(surface.width) * 4;
    if (surface.pixels == nullptr || surface.width < 1 || surface.height < 1 || surface.stride < rowBytes
        || surface.stride % 4 != 0)
        return;
    bytes_ = reinterpret_cast<unsigned char *>(surface.pixels);
    width_ = surface.width;
    height_ = surface.height;
    stride_ = surface.stride;
    clipRight_ = width_;
    clipBottom_ = height_;
}

void DrawTarget::SetClip(int64_t x, int64_t y, int64_t w, int64_t h)
{
    clipLeft_ = std::max(clipLeft_, x);
    clipTop_ = std::max(clipTop_, y);
    clipRight_ = std::min(clipRight_, x + std::max<int64_t>(w, 0));
    clipBottom_ = std::min(clipBottom_, y + std::max<int64_t>(h, 0));
    if (clipLeft_ >= clipRight_ || clipTop_ >= clipBottom_)
        clipLeft_ = clipTop_ = clipRight_ = clipBottom_ = 0;
}

bool IsDrawable(const ZANT_Surface &surface)
{
    return DrawTarget(surface).IsUsable();
}

void DrawTarget::BlockCopy(int64_t x, int64_t y, const SheetView &sheet, int32_t sx, int32_t sy, int32_t w,
                           int32_t h) const
{
    if (!IsUsable() || sheet.pixels == nullptr || w <= 0 || h <= 0)
        return;
    // Clip the cell to the sheet, moving the destination along with it.
    int64_t left = 0, top = 0, right = w, bottom = h; // in cell coordinates
    left = std::max<int64_t>(left, -int64_t{sx});
    top = std::max<int64_t>(top, -int64_t{sy});
    right = std::min<int64_t>(right, int64_t{sheet.width} - sx);
    bottom = std::min<int64_t>(bottom, int64_t{sheet.height} - sy);
    // Then to the clip (the whole surface unless narrowed).
    left = std::max<int64_t>(left, clipLeft_ - x);
    top = std::max<int64_t>(top, clipTop_ - y);
    right = std::min<int64_t>(right, clipRight_ - x);
    bottom = std::min<int64_t>(bottom, clipBottom_ - y);
    if (left >= right || top >= bottom)
        return;
    Kernels().copyRows(Row(y + top) + x + left, RowPixels(),
                       sheet.pixels + (sy + top) * int64_t{sheet.width} + sx + left,
                       static_cast<size_t>(sheet.width), static_cast<size_t>(right - left),
                       static_cast<size_t>(bottom - top));
}

} // namespace zant::detail
