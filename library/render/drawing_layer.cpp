#include "render/drawing_layer.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <new>

#include <zlib.h>

#include "sheets/embedded_sheets.h"

namespace zant {

namespace {

// A sheet made once from its blob: the upright picture decoded, or turned.
struct DecodedSheet {
    std::once_flag made;
    SheetView view;
    std::unique_ptr<uint32_t[]> pixels;
};

// Decodes the upright picture of `blob` into 0xFFRRGGBB pixels; false for a
// blob that is not whole (or no memory).
bool DecodeUpright(const unsigned char *blob, int32_t *width, int32_t *height,
                   std::unique_ptr<uint32_t[]> *pixels)
{
    uint32_t header[4];
    std::memcpy(header, blob, sizeof header);
    if (header[0] != kSheetMagic || header[1] == 0 || header[2] == 0 ||
        header[1] > 0x4000 || header[2] > 0x4000)
        return false;
    const size_t w = header[1], h = header[2];
    const size_t rowBytes = w * 3;
    std::unique_ptr<unsigned char[]> rows(new (std::nothrow) unsigned char[rowBytes * h]);
    std::unique_ptr<uint32_t[]> out(new (std::nothrow) uint32_t[w * h]);
    if (!rows || !out)
        return false;
    uLongf size = static_cast<uLongf>(rowBytes * h);
    if (uncompress(rows.get(), &size, blob + kSheetHeaderBytes, header[3]) != Z_OK ||
        size != rowBytes * h)
        return false;
    // Each byte was stored as its difference from the byte above.
    for (size_t i = rowBytes; i < rowBytes * h; ++i)
        rows[i] = static_cast<unsigned char>(rows[i] + rows[i - rowBytes]);
    const unsigned char *in = rows.get();
    for (size_t i = 0; i < w * h; ++i, in += 3)
        out[i] = kOpaque | (uint32_t{in[0]} << 16) | (uint32_t{in[1]} << 8) | in[2];
    *width = static_cast<int32_t>(w);
    *height = static_cast<int32_t>(h);
    *pixels = std::move(out);
    return true;
}

// The upright w x h picture turned `turn` quarter turns clockwise, walked in
// small squares so that reading down the upright's columns stays in cache.
std::unique_ptr<uint32_t[]> Turned(const uint32_t *upright, int32_t w, int32_t h, int turn,
                                   int32_t *turnedWidth, int32_t *turnedHeight)
{
    const int32_t tw = turn % 2 ? h : w, th = turn % 2 ? w : h;
    std::unique_ptr<uint32_t[]> out(new (std::nothrow) uint32_t[static_cast<size_t>(w) * h]);
    if (!out)
        return out;
    constexpr int32_t kBlock = 32;
    for (int32_t by = 0; by < th; by += kBlock) {
        for (int32_t bx = 0; bx < tw; bx += kBlock) {
            for (int32_t y = by; y < std::min(th, by + kBlock); ++y) {
                uint32_t *row = out.get() + static_cast<size_t>(y) * tw;
                for (int32_t x = bx; x < std::min(tw, bx + kBlock); ++x) {
                    int32_t ux, uy; // the upright pixel that lands at (x, y)
                    switch (turn) {
                    case 1: ux = y; uy = h - 1 - x; break;
                    case 2: ux = w - 1 - x; uy = h - 1 - y; break;
                    default: ux = w - 1 - y; uy = x; break;
                    }
                    row[x] = upright[static_cast<size_t>(uy) * w + ux];
                }
            }
        }
    }
    *turnedWidth = tw;
    *turnedHeight = th;
    return out;
}

// One slot per orientation of every sheet in the table, made on first use.
DecodedSheet *Slots()
{
    static DecodedSheet *slots = new DecodedSheet[kEmbeddedSheetCount * kOrientationCount];
    return slots;
}

void MakeSheet(const EmbeddedSheet &entry, int turn, DecodedSheet *slot)
{
    int32_t w = 0, h = 0;
    std::unique_ptr<uint32_t[]> upright;
    if (!DecodeUpright(entry.blob, &w, &h, &upright))
        return;
    if (turn == 0) {
        slot->pixels = std::move(upright);
    } else {
        slot->pixels = Turned(upright.get(), w, h, turn, &w, &h);
        if (!slot->pixels)
            return;
    }
    slot->view.width = w;
    slot->view.height = h;
    slot->view.pixels = slot->pixels.get();
}

} // namespace

bool LoadSheet(int id, SheetView *sheet)
{
    for (size_t i = 0; i < kEmbeddedSheetCount; ++i) {
        const EmbeddedSheet &entry = kEmbeddedSheets[i];
        const int turn = id - entry.baseId;
        if (entry.blob == nullptr || turn < 0 || turn >= kOrientationCount)
            continue;
        DecodedSheet &slot = Slots()[i * kOrientationCount + static_cast<size_t>(turn)];
        std::call_once(slot.made, MakeSheet, std::cref(entry), turn, &slot);
        if (slot.view.pixels == nullptr)
            return false;
        *sheet = slot.view;
        return true;
    }
    return false;
}

DrawTarget::DrawTarget(const ZANT_Surface &surface)
{
    // A stride that is not a whole number of pixels would leave rows
    // misaligned for 32-bit access; such a surface is treated as unusable
    // rather than read or written unaligned.
    const int64_t rowBytes = static_cast<int64_t>(surface.width) * 4;
    if (surface.pixels == nullptr || surface.width < 1 || surface.height < 1 ||
        surface.stride < rowBytes || surface.stride % 4 != 0)
        return;
    bytes_ = reinterpret_cast<unsigned char *>(surface.pixels);
    width_ = surface.width;
    height_ = surface.height;
    stride_ = surface.stride;
}

void DrawTarget::BlockCopy(int64_t x, int64_t y, const SheetView &sheet,
                           int32_t sx, int32_t sy, int32_t w, int32_t h) const
{
    if (!IsUsable() || sheet.pixels == nullptr || w <= 0 || h <= 0)
        return;
    // Clip the cell to the sheet, moving the destination along with it.
    int64_t left = 0, top = 0, right = w, bottom = h; // in cell coordinates
    left = std::max<int64_t>(left, -int64_t{sx});
    top = std::max<int64_t>(top, -int64_t{sy});
    right = std::min<int64_t>(right, int64_t{sheet.width} - sx);
    bottom = std::min<int64_t>(bottom, int64_t{sheet.height} - sy);
    // Then to the surface.
    left = std::max<int64_t>(left, -x);
    top = std::max<int64_t>(top, -y);
    right = std::min<int64_t>(right, int64_t{width_} - x);
    bottom = std::min<int64_t>(bottom, int64_t{height_} - y);
    if (left >= right || top >= bottom)
        return;
    const size_t count = static_cast<size_t>(right - left);
    for (int64_t row = top; row < bottom; ++row) {
        const uint32_t *from = sheet.pixels +
                               (sy + row) * int64_t{sheet.width} + sx + left;
        CopyPixels(Row(y + row) + x + left, from, count);
    }
}

} // namespace zant
