#include "render/piece.h"

#include <algorithm>
#include <memory>
#include <new>

#include "render/blend.h"
#include "render/kernels/rows.h"
#include "render/piece_cache.h"
#include "render/piece_parts.h"
#include "render/reduced_piece.h"

namespace zant::detail {

namespace {

// The picture cell copied and the frame laid over a premultiplied surface,
// at a whole scale. The frame's pixels are read before they are written, so
// each is what lay there before; the corners (level 255) are not written.
void DrawCellOverPremultiplied(const DrawTarget &target, const PieceRect &piece, const SheetView &sheet,
                               SheetCell picture, SheetCell shape)
{
    const int32_t w = piece.width, h = piece.height;
    const int64_t top = std::max<int64_t>(0, target.ClipTop() - piece.y);
    const int64_t bottom = std::min<int64_t>(h, target.ClipBottom() - piece.y);
    const int64_t left = std::max<int64_t>(0, target.ClipLeft() - piece.x);
    const int64_t right = std::min<int64_t>(w, target.ClipRight() - piece.x);
    if (!target.IsUsable() || left >= right || top >= bottom || !sheet.HasCell(picture.x, picture.y, w, h)
        || !sheet.HasCell(shape.x, shape.y, w, h))
        return;
    ClippedCellRows rows;
    const size_t sheetStride = static_cast<size_t>(sheet.width);
    const size_t first = static_cast<size_t>(top) * sheetStride + static_cast<size_t>(left);
    rows.cell.out = target.Row(piece.y + top) + piece.x + left;
    rows.cell.outStride = target.RowPixels();
    rows.cell.picture = sheet.pixels + static_cast<size_t>(picture.y) * sheetStride + picture.x + first;
    rows.cell.shape = sheet.pixels + static_cast<size_t>(shape.y) * sheetStride + shape.x + first;
    rows.cell.sheetStride = sheetStride;
    rows.cell.width = w;
    rows.cell.height = h;
    rows.cell.scale = piece.scale;
    rows.top = top;
    rows.bottom = bottom;
    rows.left = left;
    rows.right = right;
    Kernels().overCell(rows);
}

// A piece with pips put together once at a whole scale, so that each
// drawing copies one picture row by row instead of the body and the pips
// apart: the picture cell with the pips laid in, and in the frame the shape
// cell's own pixels (whose green levels shade it). Drawn as a sheet of one
// cell that is both picture and shape, it gives the same pixels as the body
// blended and the pips laid over it.
struct ComposedPiece {
    std::unique_ptr<uint32_t[]> pixels; // left unfilled until made: each is written once
    size_t count = 0;

    size_t Bytes() const { return count * 4 + sizeof *this; }
};

// Puts `art` together at `scale` in `orientation`. Null when the sheet
// cannot be had, memory runs out or a pip does not lie wholly inside the
// frame (laid over the frame, it would not be shaded).
std::unique_ptr<ComposedPiece> Compose(const PieceArt &art, unsigned orientation, int32_t scale,
                                       SheetLoader load)
{
    const PieceRect piece = RectOf(art, orientation, 0, 0, scale);
    const int32_t w = piece.width, h = piece.height;
    const SheetCell picture = Times(art.picture, scale), shape = Times(art.shape, scale);
    const int32_t inner = 3 * scale; // the frame's depth diagonally inside the corners
    if (w < 2 * inner || h < 2 * inner)
        return nullptr;
    for (int i = 0; i < art.pipCells; ++i) {
        const SheetCell at = Times(art.pipPlace[i], scale);
        const int32_t side = art.pipSide * scale;
        if (at.x < inner || at.y < inner || at.x + side > w - inner || at.y + side > h - inner)
            return nullptr;
    }
    SheetView sheet;
    if (!load(SheetAtScale(art.sheetBase + static_cast<int>(orientation), scale), &sheet)
        || !PrepareSheetArea(sheet, picture.x, picture.y, w, h)
        || !PrepareSheetArea(sheet, shape.x, shape.y, w, h) || !PreparePips(sheet, art, scale)
        || !sheet.HasCell(picture.x, picture.y, w, h) || !sheet.HasCell(shape.x, shape.y, w, h))
        return nullptr;
    for (int i = 0; i < art.pipCells; ++i)
        if (!sheet.HasCell(art.pipFrom[i].x * scale, art.pipFrom[i].y * scale, art.pipSide * scale,
                           art.pipSide * scale))
            return nullptr;
    try {
        auto made = std::make_unique<ComposedPiece>();
        made->count = static_cast<size_t>(w) * h;
        made->pixels.reset(new uint32_t[made->count]);
        const ZANT_Surface onto{made->pixels.get(), w, h, w * 4};
        const DrawTarget scratch(onto);
        scratch.BlockCopy(0, 0, sheet, picture.x, picture.y, w, h);
        CopyPips(scratch, piece, sheet, art);
        for (int32_t y = 0; y < h; ++y) {
            uint32_t *row = scratch.Row(y);
            const uint32_t *outline = sheet.pixels + (shape.y + y) * int64_t{sheet.width} + shape.x;
            const int32_t edge = std::min(FrameColumns(piece, y), w);
            std::copy_n(outline, edge, row);
            std::copy_n(outline + w - edge, edge, row + w - edge);
        }
        return made;
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

PieceCache<ComposedPiece> &ComposedCache()
{
    // Never destroyed, as the reduced pieces' cache.
    static auto *cache = new PieceCache<ComposedPiece>(size_t{24} << 20);
    return *cache;
}

// The piece put together, made on its first drawing; null as Compose.
std::shared_ptr<const ComposedPiece> ComposedFor(const PieceArt &art, unsigned orientation, int32_t scale,
                                                 SheetLoader load)
{
    const uint64_t key
        = (uint64_t{art.key} << 32) | (uint64_t{orientation} << 16) | static_cast<uint32_t>(scale);
    std::shared_ptr<const ComposedPiece> piece = ComposedCache().Find(key);
    if (piece != nullptr)
        return piece;
    std::unique_ptr<ComposedPiece> made = Compose(art, orientation, scale, load);
    if (made == nullptr)
        return nullptr;
    return ComposedCache().Keep(key, std::move(made));
}

} // namespace

bool KnownOptionsSize(const ZANT_DrawOptions &options)
{
    // The caller's options start a ZANT_DrawOptionsEx, so they may be read
    // as one; its size says how many bytes lie beyond.
    const auto &grown = reinterpret_cast<const ZANT_DrawOptionsEx &>(options);
    constexpr uint32_t kLargest = 4096;
    if (grown.size < sizeof(ZANT_DrawOptionsEx) || grown.size > kLargest)
        return false;
    const auto *bytes = reinterpret_cast<const unsigned char *>(&grown);
    return std::all_of(bytes + sizeof(ZANT_DrawOptionsEx), bytes + grown.size,
                       [](unsigned char b) { return b == 0; });
}

int32_t HeightForWidth(const PieceArt &art, int32_t width)
{
    return static_cast<int32_t>((int64_t{width} * art.height + art.width / 2) / art.width);
}

bool DrawArt(const DrawTarget &target, const PieceArt &art, unsigned orientation, int64_t x, int64_t y,
             int32_t scale, SheetLoader load, Blending blending)
{
    const PieceRect piece = RectOf(art, orientation, x, y, scale);
    const SheetCell picture = Times(art.picture, scale), shape = Times(art.shape, scale);
    const int sheetId = SheetAtScale(art.sheetBase + static_cast<int>(orientation), scale);
    if (art.pipCells > 0) {
        if (const auto composed = ComposedFor(art, orientation, scale, load)) {
            const SheetView whole{piece.width, piece.height, composed->pixels.get()};
            if (blending == Blending::Corners)
                DrawCellBlended(target, piece, whole, {}, {});
            else
                DrawCellOverPremultiplied(target, piece, whole, {}, {});
            return true;
        }
    }
    // A piece without pips, or one that could not be put together (no
    // memory): the body, then the pips, which lie inside the frame and so go
    // on after it all the same.
    SheetView sheet;
    if (blending == Blending::Corners) {
        if (!DrawSheetCell(load, sheetId, target, piece, picture, shape, &sheet))
            return false;
    } else {
        if (!load(sheetId, &sheet)
            || !PrepareSheetArea(sheet, picture.x, picture.y, piece.width, piece.height)
            || !PrepareSheetArea(sheet, shape.x, shape.y, piece.width, piece.height))
            return false;
        DrawCellOverPremultiplied(target, piece, sheet, picture, shape);
    }
    // A pip cell that cannot be unpacked (no memory) is left out.
    if (PreparePips(sheet, art, scale))
        CopyPips(target, piece, sheet, art);
    return true;
}

bool DrawArtSized(const DrawTarget &target, const PieceArt &art, unsigned orientation, int64_t x, int64_t y,
                  int32_t width, SheetLoader load, Blending blending)
{
    const int32_t scale = (width + art.width - 1) / art.width; // the art at this scale or next larger
    if (width == art.width * scale)
        return DrawArt(target, art, orientation, x, y, scale, load, blending);
    const std::shared_ptr<const ReducedPiece> piece = ReducedFor(art, orientation, scale, width, load);
    if (piece == nullptr)
        return false;
    DrawReduced(target, *piece, x, y, blending);
    return true;
}

} // namespace zant::detail