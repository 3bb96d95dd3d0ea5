/*
 * packed_sheet.h - one sheet carried compressed in tiles (the form that
 * sheets/embedded_sheets.h describes), unpacked and turned a tile at a time
 * as the drawings need them.
 *
 * Each of the four orientations has a picture of the whole sheet, allocated
 * the first time that orientation is opened and filled only where asked: a
 * tile of a turned sheet is the same tile of the upright one turned, and the
 * upright tile is unpacked once for all four. So the first drawing of a
 * piece costs the few tiles under it, not the whole sheet.
 *
 * Safe when several threads ask at once: every tile of every orientation is
 * made exactly once (std::call_once), tiles never overlap, and a tile is
 * read only after the call that made it has returned.
 */
#ifndef ZANT_SHEETS_PACKED_SHEET_H
#define ZANT_SHEETS_PACKED_SHEET_H

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "render/drawing_layer.h"

namespace zant::detail {

class PackedSheet
{
public:
    // Reads the header of `blob`, which must stay for the object's life and
    // is not copied. A blob that is not of this form gives a sheet that
    // cannot be opened.
    explicit PackedSheet(const unsigned char *blob);
    PackedSheet(const PackedSheet &) = delete;
    PackedSheet &operator=(const PackedSheet &) = delete;

    // The sheet turned `turn` quarter turns clockwise (0 to 3), with none of
    // its pixels ready yet unless asked for before: `view` refers back to
    // this object, for PrepareSheetArea. False, leaving `view` alone, for a
    // blob that is not whole or when there is no memory for the picture.
    bool Open(int turn, SheetView *view);

    // Makes the w x h area at (x, y) of the sheet turned `turn` ready to read
    // (the part of it on the sheet); Open(turn) must have succeeded. False
    // when a tile under it cannot be unpacked.
    bool Prepare(int turn, int64_t x, int64_t y, int64_t w, int64_t h);

private:
    struct FreePixels {
        void operator()(uint32_t *pixels) const;
    };
    struct Orientation {
        std::once_flag allocated;
        std::atomic<bool> isAllocated{false}; // as tileReady, for the picture
        std::unique_ptr<uint32_t[], FreePixels> pixels;
        std::unique_ptr<std::once_flag[]> tileMade;
        std::unique_ptr<bool[]> tileGood; // written once, inside tileMade
        // Set once a tile is good: every later drawing from it then costs
        // one load instead of a call_once.
        std::unique_ptr<std::atomic<bool>[]> tileReady;
    };

    int32_t TurnedWidth(int turn) const { return turn % 2 ? height_ : width_; }
    int32_t TurnedHeight(int turn) const { return turn % 2 ? width_ : height_; }
    bool Allocate(int turn);
    bool EnsureTile(int turn, int32_t tile);
    bool UnpackTile(int32_t tile);
    bool TurnTile(int turn, int32_t tile);

    const unsigned char *streams_ = nullptr; // null: not a usable blob
    const unsigned char *offsets_ = nullptr;
    int32_t width_ = 0;
    int32_t height_ = 0;
    int32_t tileSide_ = 0;
    int32_t tilesAcross_ = 0;
    int32_t tilesDown_ = 0;
    Orientation turns_[kOrientationCount];
};

} // namespace zant::detail

#endif // ZANT_SHEETS_PACKED_SHEET_H
