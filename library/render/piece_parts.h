/*
 * piece_parts.h - where a piece drawn from its art lies at a scale, and its
 * pips: shared by the drawings at a whole scale (piece.cpp) and the
 * reductions between scales (reduced_piece.cpp).
 */
#ifndef ZANT_RENDER_PIECE_PARTS_H
#define ZANT_RENDER_PIECE_PARTS_H

#include "render/blend.h"
#include "render/piece.h"

namespace zant::detail {

inline PieceRect RectOf(const PieceArt &art, unsigned orientation, int64_t x, int64_t y, int32_t scale)
{
    const bool upright = orientation % 2 == 0;
    return PieceRect{x, y, (upright ? art.width : art.height) * scale,
                     (upright ? art.height : art.width) * scale, scale};
}

inline SheetCell Times(SheetCell cell, int32_t scale)
{
    return {cell.x * scale, cell.y * scale};
}

// Makes the pip cells of `art` at `scale` ready; false when one cannot be.
inline bool PreparePips(const SheetView &sheet, const PieceArt &art, int32_t scale)
{
    bool ok = true;
    for (int i = 0; i < art.pipCells; ++i)
        ok = PrepareSheetArea(sheet, art.pipFrom[i].x * scale, art.pipFrom[i].y * scale, art.pipSide * scale,
                              art.pipSide * scale)
            && ok;
    return ok;
}

inline void CopyPips(const DrawTarget &target, const PieceRect &piece, const SheetView &sheet,
                     const PieceArt &art)
{
    const int32_t s = piece.scale;
    for (int i = 0; i < art.pipCells; ++i)
        target.BlockCopy(piece.x + art.pipPlace[i].x * s, piece.y + art.pipPlace[i].y * s, sheet,
                         art.pipFrom[i].x * s, art.pipFrom[i].y * s, art.pipSide * s, art.pipSide * s);
}

} // namespace zant::detail

#endif // ZANT_RENDER_PIECE_PARTS_H
