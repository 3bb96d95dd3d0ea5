/*
 * piece.h - one piece as its sheet makes it, drawn at a scale (1 to 4, from
 * the sheet drawn at that scale) or at any size between, over an opaque
 * surface or a premultiplied one, through the target's clip.
 *
 * A piece is a picture cell of its sheet, the cell that gives it its outline
 * (the shape cell: its frame's grey levels and green corners) and, for
 * dominoes, up to two pip cells copied inside the frame. Cells are given in
 * the sheet of the orientation drawn, at 1x; the scale multiplies them.
 *
 * At a size between two scales the piece is made at the next larger scale
 * and reduced by area averaging: each reduced pixel is the mean of the
 * pixels of the larger piece it covers, weighted by how much of each it
 * covers. The reduction keeps, beside the colour, how much of each pixel
 * shows what lies beneath shaded toward the corners' mean, and which pixels
 * are all corner, left as they lie and read for that mean: a drawing reads
 * only pixels it does not change, so drawing again in place, or repainting
 * through a clip, gives the same pixels as at a whole scale. Reduced pieces are kept for
 * the next drawing of the same piece at the same size and orientation.
 *
 * A piece with pips is likewise put together once per scale and
 * orientation (its body with the pips laid in), so that a drawing copies one
 * picture a row at a time. Both kinds of kept pieces are held in small
 * caches shared by every thread, let go whole when they grow past their
 * bound.
 */
#ifndef ZANT_RENDER_PIECE_H
#define ZANT_RENDER_PIECE_H

#include <cstdint>

#include "render/drawing_layer.h"

namespace zant::detail {

// What a drawing does with what lies beneath the piece.
enum class Blending {
    // As 2.0: the frame is shaded toward the mean of the corner pixels, the
    // corners are put back, everything else is opaque.
    Corners,
    // The surface is premultiplied ARGB: the piece is laid OVER it, pixel by
    // pixel; its corners, which it does not cover, are not written.
    Premultiplied,
};

struct PieceArt {
    int sheetBase;         // the 1x sheet of the upright piece (101, 201, 301 or 401)
    int32_t width, height; // upright, at 1x
    SheetCell picture;     // in the sheet of the orientation, at 1x
    SheetCell shape;
    int pipCells = 0; // 0 to 2
    SheetCell pipFrom[2] = {};
    SheetCell pipPlace[2] = {}; // from the piece's top-left corner
    int32_t pipSide = 0;
    uint32_t key = 0; // the same for the same piece in any orientation
};

// The piece's height at upright width `width` (its width x its 1x height /
// its 1x width, rounded to the nearest pixel).
int32_t HeightForWidth(const PieceArt &art, int32_t width);

// Draws `art` in `orientation` at `scale` (1 to 4) with its top-left corner
// at (x, y). False, with nothing drawn, when its sheet cannot be had.
bool DrawArt(const DrawTarget &target, const PieceArt &art, unsigned orientation, int64_t x, int64_t y,
             int32_t scale, SheetLoader load, Blending blending);

// Draws `art` in `orientation` at upright width `width` (art.width to 4 x
// art.width) with its top-left corner at (x, y): at a width that is a whole
// scale exactly as DrawArt, otherwise reduced from the next larger scale.
// False, with nothing drawn, when its sheet or the memory for the reduced
// piece cannot be had.
bool DrawArtSized(const DrawTarget &target, const PieceArt &art, unsigned orientation, int64_t x, int64_t y,
                  int32_t width, SheetLoader load, Blending blending);

// Whether options with ZANT_DrawOptionsHaveSize give a size this library
// reads: at least its own fields, at most 4096 bytes, and past its own
// fields (a later version's) only zeros, which mean "as before".
bool KnownOptionsSize(const ZANT_DrawOptions &options);

// The checks of the "...Sized" exports after DrawChecked's: an upright
// width outside base to 4 x base, or options with an unknown flag, give
// ZANT_StatusBadArgument; then `draw(target, orientation, blending)` checks
// the piece's own values and draws, the target clipped as the options say.
template <typename Draw>
int16_t DrawCheckedSized(const ZANT_Surface *surface, int16_t orientation, int32_t width, int32_t base,
                         const ZANT_DrawOptions *options, Draw draw)
{
    return DrawChecked(surface, orientation, [&](const ZANT_Surface &onto, unsigned o) -> int16_t {
        if (width < base || width > base * kLargestScale)
            return ZANT_StatusBadArgument;
        const uint32_t flags = options != nullptr ? options->flags : 0;
        if ((flags & ~uint32_t{ZANT_DrawPremultiplied | ZANT_DrawClipped | ZANT_DrawOptionsHaveSize}) != 0)
            return ZANT_StatusBadArgument;
        if ((flags & ZANT_DrawOptionsHaveSize) && !KnownOptionsSize(*options))
            return ZANT_StatusBadArgument;
        DrawTarget target(onto);
        if (flags & ZANT_DrawClipped)
            target.SetClip(options->clipX, options->clipY, options->clipWidth, options->clipHeight);
        return draw(target, o,
                    (flags & ZANT_DrawPremultiplied) ? Blending::Premultiplied : Blending::Corners);
    });
}

// Where and how big a piece is drawn: at a whole scale, or at an upright
// width; and how.
struct Placing {
    int64_t x = 0, y = 0;
    int32_t scale = 1; // 0: at `width`
    int32_t width = 0;
    Blending blending = Blending::Corners;
};

// The checks of the "...At" exports (`width` 0) or of the "...Sized" ones
// for a piece `base` pixels wide upright at 1x; then `draw(target,
// orientation, placing)` checks the piece's own values and draws.
template <typename Draw>
int16_t DrawCheckedPlaced(const ZANT_Surface *surface, int16_t orientation, int32_t scale, int32_t width,
                          int32_t base, const ZANT_DrawOptions *options, int64_t x, int64_t y, Draw draw)
{
    if (width == 0)
        return DrawCheckedAtScale(
            surface, orientation, scale, [&](const ZANT_Surface &onto, unsigned o, int32_t s) -> int16_t {
                return draw(DrawTarget(onto), o, Placing{x, y, s, 0, Blending::Corners});
            });
    return DrawCheckedSized(surface, orientation, width, base, options,
                            [&](const DrawTarget &target, unsigned o, Blending blending) -> int16_t {
                                return draw(target, o, Placing{x, y, 0, width, blending});
                            });
}

} // namespace zant::detail

#endif // ZANT_RENDER_PIECE_H
