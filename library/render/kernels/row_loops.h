/*
 * row_loops.h - the loops over a piece's rows, written once over the runs
 * of one path: `Ops` gives
 *
 *     static void Copy(uint32_t *out, const uint32_t *in, size_t n);
 *     static void Over(uint32_t *out, const uint32_t *colour, size_t n);
 *     static void OverFrame(uint32_t *out, const uint32_t *shape, size_t n);
 *     struct Shade   { explicit Shade(uint32_t average);
 *                      void Run(uint32_t *out, const uint32_t *shape, size_t n) const;
 *                      // Run over the `edge` pixels at each end of a row w wide.
 *                      void Sides(uint32_t *out, const uint32_t *shape, size_t w, size_t edge) const; };
 *     struct Reduced { explicit Reduced(uint32_t mean);
 *                      void Run(uint32_t *out, const uint32_t *colour, const uint8_t *share,
 *                               size_t n) const;
 *                      // Run over pixels 0 to left and right to w (not included).
 *                      void Sides(uint32_t *out, const uint32_t *colour, const uint8_t *share,
 *                                 size_t w, size_t left, size_t right) const; };
 *
 * each the functions of pixel_math.h over a run. MakeRowKernels<Ops> is the
 * table of one path. Internal linkage, as pixel_math.h.
 */
#ifndef ZANT_RENDER_KERNELS_ROW_LOOPS_H
#define ZANT_RENDER_KERNELS_ROW_LOOPS_H

#include "render/kernels/pixel_math.h"
#include "render/kernels/rows.h"

namespace zant::detail {
namespace {

template <typename Ops>
void CopyRowsWith(uint32_t *out, size_t outStride, const uint32_t *in, size_t inStride, size_t n, size_t rows)
{
    for (size_t y = 0; y < rows; ++y, out += outStride, in += inStride)
        Ops::Copy(out, in, n);
}

template <typename Ops> void ShadeCellFrameWith(const CellRows &cell, uint32_t average, bool copyPicture)
{
    const typename Ops::Shade shade(average);
    const int32_t w = cell.width;
    uint32_t *out = cell.out;
    const uint32_t *picture = cell.picture, *shape = cell.shape;
    for (int32_t dy = 0; dy < cell.height; ++dy, out += cell.outStride, shape += cell.sheetStride) {
        const int32_t edge = FrameEdge(w, cell.height, cell.scale, dy);
        if (edge == w) {
            shade.Run(out, shape, static_cast<size_t>(w));
        } else {
            shade.Sides(out, shape, static_cast<size_t>(w), static_cast<size_t>(edge));
            if (copyPicture)
                Ops::Copy(out + edge, picture + edge, static_cast<size_t>(w - 2 * edge));
        }
        if (copyPicture)
            picture += cell.sheetStride;
    }
}

template <typename Ops> void OverCellWith(const ClippedCellRows &clipped)
{
    const CellRows &cell = clipped.cell;
    const int64_t left = clipped.left, right = clipped.right;
    uint32_t *out = cell.out;
    const uint32_t *picture = cell.picture, *shape = cell.shape;
    for (int64_t dy = clipped.top; dy < clipped.bottom;
         ++dy, out += cell.outStride, picture += cell.sheetStride, shape += cell.sheetStride) {
        const int32_t edge = FrameEdge(cell.width, cell.height, cell.scale, static_cast<int32_t>(dy));
        const int64_t middleLeft = Clamped(edge, left, right);
        const int64_t middleRight = Clamped(cell.width - edge, middleLeft, right);
        Ops::OverFrame(out, shape, static_cast<size_t>(middleLeft - left));
        Ops::Copy(out + (middleLeft - left), picture + (middleLeft - left),
                  static_cast<size_t>(middleRight - middleLeft));
        Ops::OverFrame(out + (middleRight - left), shape + (middleRight - left),
                       static_cast<size_t>(right - middleRight));
    }
}

template <typename Ops, bool premultiplied> void ReducedRowsWith(const ReducedRows &rows)
{
    const typename Ops::Reduced shade(rows.mean);
    const int64_t left = rows.left, right = rows.right;
    const auto blend = [&](uint32_t *out, size_t at, int64_t n) {
        if (premultiplied)
            Ops::Over(out, rows.colour + at, static_cast<size_t>(n));
        else
            shade.Run(out, rows.colour + at, rows.share + at, static_cast<size_t>(n));
    };
    uint32_t *out = rows.out;
    if (!premultiplied && left == 0 && right == rows.width) {
        // Whole rows: no run is cut by the clip, and both blended sides of
        // a row go to the shading at once.
        const size_t w = static_cast<size_t>(rows.width);
        for (int64_t dy = rows.top; dy < rows.bottom; ++dy, out += rows.outStride) {
            const size_t at = static_cast<size_t>(dy) * w;
            const auto opaqueLeft = static_cast<size_t>(rows.opaqueLeft[dy]);
            const auto opaqueRight = static_cast<size_t>(rows.opaqueRight[dy]);
            shade.Sides(out, rows.colour + at, rows.share + at, w, opaqueLeft, opaqueRight);
            Ops::Copy(out + opaqueLeft, rows.colour + at + opaqueLeft, opaqueRight - opaqueLeft);
        }
        return;
    }
    for (int64_t dy = rows.top; dy < rows.bottom; ++dy, out += rows.outStride) {
        const size_t at = static_cast<size_t>(dy) * static_cast<size_t>(rows.width);
        const int64_t opaqueLeft = Clamped(rows.opaqueLeft[dy], left, right);
        const int64_t opaqueRight = Clamped(rows.opaqueRight[dy], opaqueLeft, right);
        blend(out, at + static_cast<size_t>(left), opaqueLeft - left);
        Ops::Copy(out + (opaqueLeft - left), rows.colour + at + opaqueLeft,
                  static_cast<size_t>(opaqueRight - opaqueLeft));
        blend(out + (opaqueRight - left), at + static_cast<size_t>(opaqueRight), right - opaqueRight);
    }
}

template <typename Ops> void ReducedRowsEither(const ReducedRows &rows, bool premultiplied)
{
    if (premultiplied)
        ReducedRowsWith<Ops, true>(rows);
    else
        ReducedRowsWith<Ops, false>(rows);
}

template <typename Ops> constexpr RowKernels MakeRowKernels(KernelPath path, const char *name)
{
    return RowKernels{path,
                      name,
                      &CopyRowsWith<Ops>,
                      &ShadeCellFrameWith<Ops>,
                      &OverCellWith<Ops>,
                      &ReducedRowsEither<Ops>};
}

} // namespace
} // namespace zant::detail

#endif // ZANT_RENDER_KERNELS_ROW_LOOPS_H
