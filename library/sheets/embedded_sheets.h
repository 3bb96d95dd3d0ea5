/*
 * embedded_sheets.h - the bitmap sheets built into the library.
 *
 * At build time every upright sheet picture is packed into the library's
 * read-only data, compressed, one blob per picture; a generated table lists
 * them by base id. The turned sheets (base id + 1 a quarter turn clockwise,
 * + 2 a half turn, + 3 a quarter turn counter-clockwise) are not carried:
 * the drawing layer makes them from the upright one (render/drawing_layer.h).
 *
 * A sheet is packed in square tiles, each compressed on its own, so that the
 * first drawing of one piece unpacks only the few tiles under it rather
 * than the whole sheet. A blob is:
 *
 *   - a 16-byte header: the bytes "ZSHT", then the sheet's width, height and
 *     tile side T, as native 32-bit unsigned integers;
 *   - a table of tiles + 1 native 32-bit offsets, counted from the end of the
 *     table: where each tile's stream starts, then where the last one ends.
 *     Tiles go left to right, top to bottom; those of the last column and
 *     row are cut to the sheet;
 *   - the streams: each a zlib stream of the tile's rows (tile width x 3
 *     bytes: red, green, blue), each byte stored as its difference, modulo
 *     256, from the byte above it in the tile (the tile's first row as it
 *     is): most of a sheet is flat colour, which this turns into runs of
 *     zeros.
 */
#ifndef ZANT_SHEETS_EMBEDDED_SHEETS_H
#define ZANT_SHEETS_EMBEDDED_SHEETS_H

#include <cstddef>
#include <cstdint>

namespace zant::detail {

inline constexpr uint32_t kSheetMagic = 0x5448535Au; // "ZSHT" read as native
inline constexpr size_t kSheetHeaderBytes = 16;
// Small enough that a piece at 2x covers a handful of tiles, large enough
// that each tile's stream still compresses well.
inline constexpr int32_t kSheetTileSide = 64;
// The largest sheet side a blob may give.
inline constexpr uint32_t kLargestSheetSide = 0x4000;

struct EmbeddedSheet {
    int baseId; // the upright sheet's id
    const unsigned char *blob;
};

// Every upright sheet built into the library, in no particular order.
extern const EmbeddedSheet kEmbeddedSheets[];
extern const size_t kEmbeddedSheetCount;

} // namespace zant::detail

#endif // ZANT_SHEETS_EMBEDDED_SHEETS_H
