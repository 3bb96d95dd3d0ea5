/*
 * rows.h - the row operations every piece drawing ends in, in one table of
 * functions: written once as loops (row_loops.h) and built three times, with
 * plain C++ (rows_plain.cpp), with 128-bit SSE2 moves (rows_sse2.cpp) and
 * with 256-bit AVX2 moves (rows_avx2.cpp), each file with its own compiler
 * flags. The table is chosen once per process, on the first drawing: the
 * best the processor has, unless ZANTCARD_KERNELS (plain, sse2 or avx2) asks
 * for another; one the processor lacks gives the best it has. Every table
 * gives the same pixels.
 *
 * The kernels see only pixels: rows as pointers and strides already checked
 * against the surface, the clip and the sheet by their callers.
 */
#ifndef ZANT_RENDER_KERNELS_ROWS_H
#define ZANT_RENDER_KERNELS_ROWS_H

#include <cstddef>
#include <cstdint>

namespace zant::detail {

// From the plainest to the widest.
enum class KernelPath { Plain, Sse2, Avx2 };

// A piece's cell at a whole scale, wholly inside the clip: `out` its top-left
// pixel on the target, `picture` and `shape` the top-left pixels of its
// picture and shape cells on the sheet; strides in pixels.
struct CellRows {
    uint32_t *out = nullptr;
    size_t outStride = 0;
    const uint32_t *picture = nullptr;
    const uint32_t *shape = nullptr;
    size_t sheetStride = 0;
    int32_t width = 0, height = 0, scale = 1;
};

// The part of a piece's cell inside the clip: rows top to bottom and
// columns left to right (not included) of the piece. `out`, `picture` and
// `shape` point at the piece's pixel (left, top) on the target and in its
// two cells.
struct ClippedCellRows {
    CellRows cell;
    int64_t top = 0, bottom = 0, left = 0, right = 0;
};

// A reduced piece's rows top to bottom, columns left to right (not
// included), `out` at the piece's pixel (left, top). `colour`, `share` and
// the opaque runs are the whole piece's, row by row, `width` to a row.
struct ReducedRows {
    uint32_t *out = nullptr;
    size_t outStride = 0;
    const uint32_t *colour = nullptr;
    const uint8_t *share = nullptr;
    const int32_t *opaqueLeft = nullptr, *opaqueRight = nullptr;
    int32_t width = 0;
    int64_t top = 0, bottom = 0, left = 0, right = 0;
    uint32_t mean = 0; // the corners' mean, for a surface that is not premultiplied
};

struct RowKernels {
    KernelPath path;
    const char *name;
    // Copies `rows` rows of n pixels (the two never overlap).
    void (*copyRows)(uint32_t *out, size_t outStride, const uint32_t *in, size_t inStride, size_t n,
                     size_t rows);
    // Shades the frame of the piece toward `average` from its shape cell
    // (ShadeEdgePixel, blend.h); with `copyPicture`, copies the picture cell
    // inside the frame as well.
    void (*shadeCellFrame)(const CellRows &cell, uint32_t average, bool copyPicture);
    // Copies the picture inside the frame and lays the frame over the
    // premultiplied pixels beneath: a frame pixel of grey level k is black
    // with alpha 255 - k, so the corners (k = 255) are left as they are.
    void (*overCell)(const ClippedCellRows &cell);
    // Draws a reduced piece's rows: its opaque runs copied, the rest shaded
    // toward the mean (or laid OVER a premultiplied surface).
    void (*reducedRows)(const ReducedRows &rows, bool premultiplied);
};

// The table every drawing uses, chosen on the first call.
const RowKernels &Kernels();

// The table of `path`, or null when this build or this processor lacks it.
const RowKernels *KernelsFor(KernelPath path);

// The path ZANTCARD_KERNELS's value `asked` (null when unset) gives on a
// processor whose widest path is `best`: the one named, or `best` when it
// names none or one wider than the processor has.
KernelPath PickKernelPath(const char *asked, KernelPath best);

// Makes `path` the table every later drawing uses, for the tests that
// compare the paths; false, changing nothing, when it is not there.
bool UseKernels(KernelPath path);

// The tables, each from its own file.
extern const RowKernels kPlainRowKernels;
extern const RowKernels kSse2RowKernels;
extern const RowKernels kAvx2RowKernels;

} // namespace zant::detail

#endif // ZANT_RENDER_KERNELS_ROWS_H
