/*
 * drawing_layer.h - the library's own drawing platform: finding a bitmap
 * sheet carried in the library, and reading, writing and block-copying the
 * pixels of a caller's surface with clipping.
 *
 * Everything the piece drawings do to a surface goes through DrawTarget, so
 * that no call can read or write outside the caller's pixels whatever the
 * position asked for.
 */
#ifndef ZANT_RENDER_DRAWING_LAYER_H
#define ZANT_RENDER_DRAWING_LAYER_H

#include <cstddef>
#include <cstdint>

#include "zantcard.h"

namespace zant::detail {

// Pixels written by the library are opaque.
inline constexpr uint32_t kOpaque = 0xFF000000u;

inline constexpr uint32_t RedOf(uint32_t argb)
{
    return (argb >> 16) & 0xFFu;
}
inline constexpr uint32_t GreenOf(uint32_t argb)
{
    return (argb >> 8) & 0xFFu;
}
inline constexpr uint32_t BlueOf(uint32_t argb)
{
    return argb & 0xFFu;
}
inline constexpr uint32_t OpaqueRgb(uint32_t r, uint32_t g, uint32_t b)
{
    return kOpaque | (r << 16) | (g << 8) | b;
}

class PackedSheet;

// A bitmap sheet, decoded: 0xFFRRGGBB pixels, rows packed one after
// another, top row first. A view from OpenSheet is unpacked only where
// PrepareSheetArea has been asked for; any other view is whole.
struct SheetView {
    int32_t width = 0;
    int32_t height = 0;
    const uint32_t *pixels = nullptr;
    PackedSheet *packed = nullptr; // where the pixels are unpacked from, if anywhere
    int turn = 0;                  // ...and turned how

    uint32_t At(int32_t x, int32_t y) const
    {
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
    // True when the w x h cell at (x, y) lies wholly inside the sheet.
    bool HasCell(int64_t x, int64_t y, int64_t w, int64_t h) const
    {
        return x >= 0 && y >= 0 && w >= 0 && h >= 0 && x + w <= width && y + h <= height;
    }
};

// Where a cell lies on its sheet: its top-left corner.
struct SheetCell {
    int32_t x = 0;
    int32_t y = 0;
};

// Ids of the sheets drawn at twice the size: the 1x id + this.
inline constexpr int kTwiceSizeSheetOffset = 1000;

// Finds sheet `id` (401 to 404 the dominoes, 101/201/301 + orientation the
// cards; the same + 1000 drawn at twice the size) among the sheets built
// into the library, with none of its pixels unpacked yet unless some were
// before: the drawings then unpack, with PrepareSheetArea, just the cells
// they read (sheets/packed_sheet.h). Nothing is read from a file. The view
// stays valid for the life of the process. Returns false, leaving `sheet`
// alone, when the library carries no such sheet or there is no memory for
// it. Safe to call from several threads at once.
bool OpenSheet(int id, SheetView *sheet);

// Makes the w x h area at (x, y) of `sheet` ready to read (the part of it
// on the sheet). Nothing to do for a whole view. False when it cannot be
// unpacked. Safe to call from several threads at once, on the same area or
// not.
bool PrepareSheetArea(const SheetView &sheet, int64_t x, int64_t y, int64_t w, int64_t h);

// OpenSheet, with the whole sheet unpacked: every pixel of the view can be
// read. False as OpenSheet, or when some of it cannot be unpacked.
bool LoadSheet(int id, SheetView *sheet);

// OpenSheet or LoadSheet, or a stand-in for them.
using SheetLoader = bool (*)(int id, SheetView *sheet);

// Every piece is drawn in one of four orientations: 0 upright, 1 a quarter
// turn clockwise, 2 a half turn, 3 a quarter turn counter-clockwise.
inline constexpr int kOrientationCount = 4;

// False for a surface no drawing can touch (see DrawTarget).
bool IsDrawable(const ZANT_Surface &surface);

// Runs a piece drawing after the checks every drawing export makes first, in
// this order: a null surface gives ZANT_StatusNullArgument, then an
// orientation other than 0 to 3 ZANT_StatusBadArgument (read as unsigned 16
// bits, so a negative one is out of range too), then a surface that cannot
// be drawn on ZANT_StatusBadArgument. `draw(surface, orientation)`
// then checks the drawing's own arguments, draws and gives the status.
template <typename Draw> int16_t DrawChecked(const ZANT_Surface *surface, int16_t orientation, Draw draw)
{
    if (surface == nullptr)
        return ZANT_StatusNullArgument;
    const unsigned o = static_cast<uint16_t>(orientation);
    if (o >= kOrientationCount)
        return ZANT_StatusBadArgument;
    // Drawing that cannot succeed says so rather than report success.
    if (!IsDrawable(*surface))
        return ZANT_StatusBadArgument;
    return draw(*surface, o);
}

// The largest scale the sheets are drawn at.
inline constexpr int32_t kLargestScale = ZANT_LARGEST_SCALE;

// As DrawChecked, for the drawings at a scale: after the orientation, a
// scale outside 1 to kLargestScale gives ZANT_StatusBadArgument.
// `draw(surface, orientation, scale)` then goes on as above.
template <typename Draw>
int16_t DrawCheckedAtScale(const ZANT_Surface *surface, int16_t orientation, int32_t scale, Draw draw)
{
    return DrawChecked(surface, orientation, [&](const ZANT_Surface &onto, unsigned o) -> int16_t {
        if (scale < 1 || scale > kLargestScale)
            return ZANT_StatusBadArgument;
        return draw(onto, o, scale);
    });
}

// The id of the sheet drawn at `scale` (1 to 4) whose 1x id is `id`: the
// sheets drawn larger follow at steps of kTwiceSizeSheetOffset.
inline int SheetAtScale(int id, int32_t scale)
{
    return id + kTwiceSizeSheetOffset * (scale - 1);
}

// The caller's surface, checked once. A surface with null pixels, a width or
// height below 1, or a stride that is shorter than a row or not a whole
// number of pixels is unusable: it clips everything, so every read fails and
// every write is dropped.
//
// Reads see the whole surface; writes may be kept to a clip rectangle inside
// it (SetClip), so that a repaint of part of a surface reads the same
// corners as a full paint and writes the same pixels in its part.
class DrawTarget
{
public:
    explicit DrawTarget(const ZANT_Surface &surface);

    bool IsUsable() const { return bytes_ != nullptr; }
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }

    // Keeps every later write inside the w x h rectangle at (x, y) (and the
    // surface). An empty rectangle drops every write.
    void SetClip(int64_t x, int64_t y, int64_t w, int64_t h);
    int64_t ClipLeft() const { return clipLeft_; }
    int64_t ClipTop() const { return clipTop_; }
    int64_t ClipRight() const { return clipRight_; }
    int64_t ClipBottom() const { return clipBottom_; }

    // On the surface: may be read.
    bool Contains(int64_t x, int64_t y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    // Inside the clip: may be written.
    bool Writable(int64_t x, int64_t y) const
    {
        return x >= clipLeft_ && y >= clipTop_ && x < clipRight_ && y < clipBottom_;
    }
    // True when the whole w x h rectangle at (x, y) may be written, so that
    // Row() may be used for it without further checks.
    bool ContainsRect(int64_t x, int64_t y, int64_t w, int64_t h) const
    {
        return IsUsable() && w >= 0 && h >= 0 && x >= clipLeft_ && y >= clipTop_ && x + w <= clipRight_
            && y + h <= clipBottom_;
    }

    // Reads the pixel at (x, y); false, with *value untouched, when the
    // pixel is off the surface.
    bool GetPixel(int64_t x, int64_t y, uint32_t *value) const
    {
        if (!IsUsable() || !Contains(x, y))
            return false;
        *value = Row(y)[x];
        return true;
    }
    // Writes the pixel at (x, y) exactly as given; outside the clip it is
    // dropped.
    void SetPixel(int64_t x, int64_t y, uint32_t value) const
    {
        if (IsUsable() && Writable(x, y))
            Row(y)[x] = value;
    }

    // Copies the w x h cell at (sx, sy) of `sheet` so that its top-left
    // corner lands at (x, y), a plain source copy. The part of the cell that
    // falls outside the clip, or that lies outside the sheet, is skipped.
    void BlockCopy(int64_t x, int64_t y, const SheetView &sheet, int32_t sx, int32_t sy, int32_t w,
                   int32_t h) const;

    // The distance from a row to the next, in pixels.
    size_t RowPixels() const { return static_cast<size_t>(stride_) / 4; }

    // First pixel of row y; only for rows and columns already checked with
    // ContainsRect.
    uint32_t *Row(int64_t y) const
    {
        return reinterpret_cast<uint32_t *>(bytes_ + static_cast<ptrdiff_t>(y) * stride_);
    }

private:
    unsigned char *bytes_ = nullptr;
    int32_t width_ = 0;
    int32_t height_ = 0;
    ptrdiff_t stride_ = 0;
    int64_t clipLeft_ = 0, clipTop_ = 0, clipRight_ = 0, clipBottom_ = 0;
};

} // namespace zant::detail

#endif // ZANT_RENDER_DRAWING_LAYER_H
