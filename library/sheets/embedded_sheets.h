/*
 * embedded_sheets.h - the bitmap sheets built into the library.
 *
 * At build time every upright sheet picture is packed into the library's
 * read-only data, compressed, one blob per picture; a generated table lists
 * them by base id. The turned sheets (base id + 1 a quarter turn clockwise,
 * + 2 a half turn, + 3 a quarter turn counter-clockwise) are not carried:
 * the drawing layer makes each from the upright one the first time it is
 * asked for (render/drawing_layer.h).
 *
 * A blob is a 16-byte header (the bytes "ZSHZ", then width, height and the
 * number of compressed bytes, as native 32-bit unsigned integers) followed
 * by a zlib stream of height rows of width x 3 bytes (red, green, blue),
 * each byte stored as its difference, modulo 256, from the byte above it
 * (the first row as it is): most of a sheet is flat colour, which this turns
 * into runs of zeros.
 */
#ifndef ZANT_SHEETS_EMBEDDED_SHEETS_H
#define ZANT_SHEETS_EMBEDDED_SHEETS_H

#include <cstddef>
#include <cstdint>

namespace zant {

inline constexpr uint32_t kSheetMagic = 0x5A48535Au; // "ZSHZ" read as native
inline constexpr size_t kSheetHeaderBytes = 16;

struct EmbeddedSheet {
    int baseId; // the upright sheet's id
    const unsigned char *blob;
};

// Every upright sheet built into the library, in no particular order.
extern const EmbeddedSheet kEmbeddedSheets[];
extern const size_t kEmbeddedSheetCount;

} // namespace zant

#endif // ZANT_SHEETS_EMBEDDED_SHEETS_H
