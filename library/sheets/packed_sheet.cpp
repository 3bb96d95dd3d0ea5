#include "sheets/packed_sheet.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include <sys/mman.h>

#include <zlib.h>

#include "sheets/embedded_sheets.h"

namespace zant::detail {

namespace {

uint32_t WordAt(const unsigned char *bytes, size_t index)
{
    uint32_t word;
    std::memcpy(&word, bytes + 4 * index, sizeof word);
    return word;
}

// The pictures of the sheets drawn larger run to megabytes, and the
// first drawing from one touches a page of it for every row of every tile it
// unpacks: in large pages that is a handful of page faults instead of
// hundreds, which is most of what a first drawing costs.
constexpr size_t kLargePage = size_t{2} << 20;
// Pictures from this size up go in large pages.
constexpr size_t kLargePictureBytes = size_t{512} << 10;

// Room for `count` pixels, not filled; null when there is no memory.
uint32_t *AllocatePixels(size_t count)
{
    const size_t bytes = count * sizeof(uint32_t);
    if (bytes < kLargePictureBytes)
        return static_cast<uint32_t *>(std::malloc(bytes));
    const size_t rounded = (bytes + kLargePage - 1) / kLargePage * kLargePage;
    void *pixels = std::aligned_alloc(kLargePage, rounded);
#if defined(MADV_HUGEPAGE)
    if (pixels != nullptr)
        madvise(pixels, rounded, MADV_HUGEPAGE); // only advice: a refusal costs nothing
#endif
    return static_cast<uint32_t *>(pixels);
}

} // namespace

void PackedSheet::FreePixels::operator()(uint32_t *pixels) const
{
    std::free(pixels);
}

PackedSheet::PackedSheet(const unsigned char *blob)
{
    if (blob == nullptr || WordAt(blob, 0) != kSheetMagic)
        return;
    const uint32_t w = WordAt(blob, 1), h = WordAt(blob, 2), side = WordAt(blob, 3);
    if (w == 0 || h == 0 || side == 0 || w > kLargestSheetSide || h > kLargestSheetSide
        || side > kLargestSheetSide)
        return;
    width_ = static_cast<int32_t>(w);
    height_ = static_cast<int32_t>(h);
    tileSide_ = static_cast<int32_t>(side);
    tilesAcross_ = (width_ + tileSide_ - 1) / tileSide_;
    tilesDown_ = (height_ + tileSide_ - 1) / tileSide_;
    offsets_ = blob + kSheetHeaderBytes;
    streams_ = offsets_ + 4 * (static_cast<size_t>(tilesAcross_) * tilesDown_ + 1);
}

bool PackedSheet::Allocate(int turn)
{
    Orientation &o = turns_[turn];
    if (o.isAllocated.load(std::memory_order_acquire))
        return true;
    std::call_once(o.allocated, [&] {
        const size_t tiles = static_cast<size_t>(tilesAcross_) * tilesDown_;
        // Left unfilled: a tile's pixels are written before they are read,
        // and pages no tile has reached cost no memory.
        std::unique_ptr<uint32_t[], FreePixels> pixels(AllocatePixels(static_cast<size_t>(width_) * height_));
        std::unique_ptr<std::once_flag[]> made(new (std::nothrow) std::once_flag[tiles]);
        std::unique_ptr<bool[]> good(new (std::nothrow) bool[tiles]());
        std::unique_ptr<std::atomic<bool>[]> ready(new (std::nothrow) std::atomic<bool>[tiles]);
        if (!pixels || !made || !good || !ready)
            return;
        for (size_t i = 0; i < tiles; ++i)
            ready[i].store(false, std::memory_order_relaxed);
        o.tileMade = std::move(made);
        o.tileGood = std::move(good);
        o.tileReady = std::move(ready);
        o.pixels = std::move(pixels);
        o.isAllocated.store(true, std::memory_order_release);
    });
    return o.pixels != nullptr;
}

bool PackedSheet::Open(int turn, SheetView *view)
{
    if (streams_ == nullptr || turn < 0 || turn >= kOrientationCount || !Allocate(turn))
        return false;
    view->width = TurnedWidth(turn);
    view->height = TurnedHeight(turn);
    view->pixels = turns_[turn].pixels.get();
    view->packed = this;
    view->turn = turn;
    return true;
}

bool PackedSheet::Prepare(int turn, int64_t x, int64_t y, int64_t w, int64_t h)
{
    if (streams_ == nullptr || turn < 0 || turn >= kOrientationCount || turns_[turn].pixels == nullptr)
        return false;
    // The area on the turned sheet, then the same pixels on the upright one.
    const int64_t tw = TurnedWidth(turn), th = TurnedHeight(turn);
    const int64_t x0 = std::max<int64_t>(x, 0), y0 = std::max<int64_t>(y, 0);
    const int64_t x1 = std::min(x + std::max<int64_t>(w, 0), tw),
                  y1 = std::min(y + std::max<int64_t>(h, 0), th);
    if (x0 >= x1 || y0 >= y1)
        return true;
    int64_t left, top, right, bottom;
    switch (turn) {
    case 0:
        left = x0;
        right = x1;
        top = y0;
        bottom = y1;
        break;
    case 1:
        left = y0;
        right = y1;
        top = height_ - x1;
        bottom = height_ - x0;
        break;
    case 2:
        left = width_ - x1;
        right = width_ - x0;
        top = height_ - y1;
        bottom = height_ - y0;
        break;
    default:
        left = width_ - y1;
        right = width_ - y0;
        top = x0;
        bottom = x1;
        break;
    }
    // Every drawing asks this for each of its cells: the area lies on the
    // sheet (0 to its width and height), so 32-bit unsigned divisions do,
    // at a fraction of the cost of 64-bit ones.
    const auto tileOf = [side = static_cast<uint32_t>(tileSide_)](int64_t at) {
        return static_cast<int32_t>(static_cast<uint32_t>(at) / side);
    };
    bool ok = true;
    for (int32_t row = tileOf(top); row <= tileOf(bottom - 1); ++row)
        for (int32_t column = tileOf(left); column <= tileOf(right - 1); ++column)
            ok = EnsureTile(turn, row * tilesAcross_ + column) && ok;
    return ok;
}

bool PackedSheet::EnsureTile(int turn, int32_t tile)
{
    Orientation &o = turns_[turn];
    if (o.tileReady[tile].load(std::memory_order_acquire))
        return true;
    std::call_once(o.tileMade[tile], [&] {
        o.tileGood[tile] = turn == 0 ? UnpackTile(tile) : TurnTile(turn, tile);
        o.tileReady[tile].store(o.tileGood[tile], std::memory_order_release);
    });
    return o.tileGood[tile];
}

bool PackedSheet::UnpackTile(int32_t tile)
{
    const int32_t left = tile % tilesAcross_ * tileSide_, top = tile / tilesAcross_ * tileSide_;
    const size_t w = static_cast<size_t>(std::min(tileSide_, width_ - left));
    const size_t h = static_cast<size_t>(std::min(tileSide_, height_ - top));
    const size_t rowBytes = w * 3;
    const uint32_t from = WordAt(offsets_, static_cast<size_t>(tile));
    const uint32_t to = WordAt(offsets_, static_cast<size_t>(tile) + 1);
    std::unique_ptr<unsigned char[]> rows(new (std::nothrow) unsigned char[rowBytes * h]);
    if (!rows || to < from)
        return false;
    uLongf size = static_cast<uLongf>(rowBytes * h);
    if (uncompress(rows.get(), &size, streams_ + from, to - from) != Z_OK || size != rowBytes * h)
        return false;
    // Each byte was stored as its difference from the byte above.
    for (size_t i = rowBytes; i < rowBytes * h; ++i)
        rows[i] = static_cast<unsigned char>(rows[i] + rows[i - rowBytes]);
    const unsigned char *in = rows.get();
    uint32_t *out = turns_[0].pixels.get() + static_cast<size_t>(top) * width_ + left;
    for (size_t y = 0; y < h; ++y, out += width_)
        for (size_t x = 0; x < w; ++x, in += 3)
            out[x] = kOpaque | (uint32_t{in[0]} << 16) | (uint32_t{in[1]} << 8) | in[2];
    return true;
}

bool PackedSheet::TurnTile(int turn, int32_t tile)
{
    if (!Allocate(0) || !EnsureTile(0, tile))
        return false;
    const int32_t left = tile % tilesAcross_ * tileSide_, top = tile / tilesAcross_ * tileSide_;
    const int32_t right = std::min(left + tileSide_, width_), bottom = std::min(top + tileSide_, height_);
    const uint32_t *upright = turns_[0].pixels.get();
    uint32_t *turned = turns_[turn].pixels.get();
    const size_t turnedWidth = static_cast<size_t>(TurnedWidth(turn));
    for (int32_t uy = top; uy < bottom; ++uy) {
        const uint32_t *in = upright + static_cast<size_t>(uy) * width_;
        for (int32_t ux = left; ux < right; ++ux) {
            int32_t x, y; // where the upright pixel (ux, uy) lands
            switch (turn) {
            case 1:
                x = height_ - 1 - uy;
                y = ux;
                break;
            case 2:
                x = width_ - 1 - ux;
                y = height_ - 1 - uy;
                break;
            default:
                x = uy;
                y = width_ - 1 - ux;
                break;
            }
            turned[static_cast<size_t>(y) * turnedWidth + static_cast<size_t>(x)] = in[ux];
        }
    }
    return true;
}

} // namespace zant::detail
