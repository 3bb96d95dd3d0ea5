/*
 * blend.h - blending a piece's rounded corners and soft border with what
 * already lies under it. Shared by every piece drawing: dominoes, domino
 * backs, cards and card backs.
 *
 * A piece's sheet cell is a black-edged shape anti-aliased as if drawn on
 * white, with the three outermost pixels of each corner pure green. Drawing
 * a piece of W x H at (x, y):
 *
 *     DrawTarget target(*surface);
 *     CornerBlend blend(target, PieceRect{x, y, W, H});  // SaveCornerPixels
 *     target.BlockCopy(x, y, sheet, cellX, cellY, W, H); // the picture
 *     ...                                                // pips, if any
 *     blend.Finish(sheet, shapeX, shapeY);  // ShadeFrame + RestoreCornerPixels
 *
 * where (shapeX, shapeY) is the W x H cell of the sheet that gives the piece
 * its outline (for cards, the cell at the sheet's top-left corner). When the
 * picture is one cell with nothing drawn over its frame, the copy and the
 * blending can be done in one pass, with the same result:
 *
 *     CornerBlend blend(target, PieceRect{x, y, W, H});
 *     blend.DrawCell(sheet, cellX, cellY, shapeX, shapeY);
 *
 * DrawSheetCell does that, sheet loading included, for the drawings whose
 * picture is one cell.
 *
 * The twelve corner pixels, as offsets from the piece's top-left corner and
 * in this order: (0,1) (0,0) (1,0) (W-2,0) (W-1,0) (W-1,1) (W-1,H-2)
 * (W-1,H-1) (W-2,H-1) (1,H-1) (0,H-1) (0,H-2).
 *
 * A piece drawn larger (PieceRect::scale s of 2 to 4, from a sheet drawn at
 * that size) has everything above scaled with it: each corner pixel is an
 * s x s block (12 s^2 pixels in all, saved in the order of their corners,
 * each block row by row), and the frame is the 2s outermost rows and columns
 * and the four s x s blocks diagonally inside the corners.
 *
 * Corners off the surface: only the corner pixels that could be read take
 * part in the mean colour, and only those are written back. A piece whose
 * pixels are all off the surface has no corner on it and draws nothing, so
 * the mean of no pixels (taken as black) is never seen.
 */
#ifndef ZANT_RENDER_BLEND_H
#define ZANT_RENDER_BLEND_H

#include <cstdint>

#include "render/drawing_layer.h"

namespace zant::detail {

// Where a piece lies on the target: its top-left corner and its size in the
// orientation it is drawn in, and the scale it is drawn at (1 to 4; width
// and height are already multiplied by it).
struct PieceRect {
    int64_t x = 0;
    int64_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t scale = 1;
};

inline constexpr int kCornerPixelCount = 12;
// Corner pixels of a piece at the largest scale.
inline constexpr int kMaxCornerPixels = kCornerPixelCount * kLargestScale * kLargestScale;

// The target's pixels under the corners, as they were before drawing.
struct CornerPixels {
    int count = 0; // 12 x scale x scale
    uint32_t value[kMaxCornerPixels] = {};
    bool saved[kMaxCornerPixels] = {}; // false: the pixel is off the surface
};

// How many pixels of row dy of the piece are frame at each side, or the whole
// width for the frame rows (all at the piece's scale).
int32_t FrameColumns(const PieceRect &piece, int32_t dy);

// Reads the corner pixels of `piece` from the target.
CornerPixels SaveCornerPixels(const DrawTarget &target, const PieceRect &piece);

// The mean of the saved corner colours: red, green and blue summed apart and
// each sum divided by the number of pixels read (twelve when the piece lies
// on the surface), truncated. Returned as an opaque 0xFFRRGGBB colour.
uint32_t AverageCornerColour(const CornerPixels &corners);

// The colour a border pixel takes: `average` scaled by k/255 with k the green
// level of the sheet pixel, truncated per component; a green level of 255
// gives `average` itself. Always opaque.
uint32_t ShadeEdgePixel(uint32_t average, uint32_t sheetPixel);

// Applies ShadeEdgePixel to the piece's two outermost rows and columns and to
// the four pixels (2,2) (W-3,2) (2,H-3) (W-3,H-3) (all scaled with the
// piece), each with the pixel at the
// same offset in the W x H shape cell at (cellX, cellY) of `sheet`. Reads the
// sheet, never the target. Pixels off the surface, or whose cell pixel lies
// outside the sheet, are skipped.
void ShadeFrame(const DrawTarget &target, const PieceRect &piece, const SheetView &sheet, int32_t cellX,
                int32_t cellY, uint32_t average);

// Copies the W x H picture cell at (cellX, cellY) to the piece with its frame
// already shaded from the shape cell at (shapeX, shapeY): the same pixels as
// BlockCopy followed by ShadeFrame, each target row visited once.
void CopyCellShadingFrame(const DrawTarget &target, const PieceRect &piece, const SheetView &sheet,
                          int32_t cellX, int32_t cellY, int32_t shapeX, int32_t shapeY, uint32_t average);

// Writes the saved corner pixels back, exactly as they were read (alpha
// included).
void RestoreCornerPixels(const DrawTarget &target, const PieceRect &piece, const CornerPixels &corners);

// The whole corner treatment around one piece drawing: saves the corners on
// construction; Finish() shades the frame toward their mean and restores
// them. Nothing is done when Finish() is not called (a drawing that gave up).
class CornerBlend
{
public:
    CornerBlend(const DrawTarget &target, const PieceRect &piece);

    // After the picture has been drawn: ShadeFrame toward the corners' mean,
    // then RestoreCornerPixels.
    void Finish(const SheetView &sheet, int32_t shapeCellX, int32_t shapeCellY);

    // Draws the picture cell and blends it in one pass: CopyCellShadingFrame
    // toward the corners' mean, then RestoreCornerPixels. Whatever is drawn
    // afterwards must stay off the frame.
    void DrawCell(const SheetView &sheet, int32_t cellX, int32_t cellY, int32_t shapeCellX,
                  int32_t shapeCellY);

private:
    const DrawTarget &target_;
    PieceRect piece_;
    CornerPixels corners_;
};

// CornerBlend::DrawCell of the `picture` cell with its outline from the
// `shape` cell, the corners kept in a record of just their number when the
// piece lies wholly inside the clip: the same pixels, with less to clear
// and to count on every drawing.
void DrawCellBlended(const DrawTarget &target, const PieceRect &piece, const SheetView &sheet,
                     SheetCell picture, SheetCell shape);

// The whole drawing of a piece whose picture is one sheet cell: loads sheet
// `sheetId` with `load` and prepares the `picture` and `shape` cells
// (PrepareSheetArea), then CornerBlend::DrawCell of the `picture` cell with
// its outline from the `shape` cell. Returns false, with nothing drawn, when
// there is no such sheet or it cannot be unpacked; otherwise `*sheet`, when
// asked for, is the sheet drawn from, for whatever then goes on inside the
// frame (whose cells are still to be prepared).
bool DrawSheetCell(SheetLoader load, int sheetId, const DrawTarget &target, const PieceRect &piece,
                   SheetCell picture, SheetCell shape, SheetView *sheet = nullptr);

} // namespace zant::detail

#endif // ZANT_RENDER_BLEND_H
