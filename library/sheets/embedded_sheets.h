/*
 * embedded_sheets.h - the bitmap sheets built into the library.
 *
 * At build time every sheet picture is decoded, turned into its four
 * orientations and laid into the library's read-only data, one blob per
 * sheet id; a generated table lists them. Each blob is a 16-byte header
 * (the bytes "ZSHT", then width, height and a zero, as native 32-bit
 * unsigned integers) followed by width x height 0xFFRRGGBB pixels, top row
 * first, rows packed. Blobs start on a 16-byte boundary.
 */
#ifndef ZANT_SHEETS_EMBEDDED_SHEETS_H
#define ZANT_SHEETS_EMBEDDED_SHEETS_H

#include <cstddef>
#include <cstdint>

namespace zant {

inline constexpr uint32_t kSheetMagic = 0x5448535Au; // "ZSHT" read as native
inline constexpr size_t kSheetHeaderBytes = 16;

struct EmbeddedSheet {
    int id;
    const unsigned char *blob;
};

// Every sheet built into the library, in no particular order.
extern const EmbeddedSheet kEmbeddedSheets[];
extern const size_t kEmbeddedSheetCount;

} // namespace zant

#endif // ZANT_SHEETS_EMBEDDED_SHEETS_H
