/*
 * reduced_piece.h - a piece at a size between two scales: made at the next
 * larger scale, reduced by area averaging and kept (piece.h says how it
 * looks), then drawn a row at a time by the row operations.
 */
#ifndef ZANT_RENDER_REDUCED_PIECE_H
#define ZANT_RENDER_REDUCED_PIECE_H

#include <cstdint>
#include <memory>
#include <vector>

#include "render/piece.h"

namespace zant::detail {

// A piece reduced to a size between two scales. Each pixel is a
// premultiplied colour whose alpha is the share the piece covers, and
// `meanShare` the rest, shaded toward the corners' mean; a pixel with
// neither is all corner and keeps what lay there before.
struct ReducedPiece {
    int32_t width = 0, height = 0;
    std::vector<uint32_t> colour;
    std::vector<uint8_t> meanShare;
    // On row y, the pixels from opaqueLeft[y] to opaqueRight[y] (not
    // included) are wholly the piece's and are copied as they are.
    std::vector<int32_t> opaqueLeft, opaqueRight;
    // The pixels that are all corner, by offset: never changed by a
    // drawing, so the mean the frame is shaded toward is the same at every
    // drawing in place and in every clipped repaint.
    std::vector<SheetCell> corners;

    size_t Bytes() const
    {
        return colour.size() * 5 + opaqueLeft.size() * 8 + corners.size() * sizeof(SheetCell) + sizeof *this;
    }
};

// `art` in `orientation` at upright width `width`, reduced from `scale`
// (the next larger whole scale), made on its first drawing and kept. Null
// when its sheet or the memory for it cannot be had.
std::shared_ptr<const ReducedPiece> ReducedFor(const PieceArt &art, unsigned orientation, int32_t scale,
                                               int32_t width, SheetLoader load);

// Draws a reduced piece with its top-left corner at (x, y).
void DrawReduced(const DrawTarget &target, const ReducedPiece &piece, int64_t x, int64_t y,
                 Blending blending);

} // namespace zant::detail

#endif // ZANT_RENDER_REDUCED_PIECE_H
