/*
 * sheet_packing.h - packing an upright sheet picture into the compressed
 * tiled blob the library carries (embedded_sheets.h describes the form).
 * For the build's own packer and for tests; not part of the library.
 */
#ifndef ZANT_SHEETS_SHEET_PACKING_H
#define ZANT_SHEETS_SHEET_PACKING_H

#include <cstdint>
#include <vector>

#include "sheets/pngio.h"

namespace zant::detail {

// The blob of `upright` cut in tiles of `tileSide` pixels; empty when the
// picture is empty or larger than a blob may describe.
std::vector<unsigned char> PackSheet(const Picture &upright, int32_t tileSide);

} // namespace zant::detail

#endif // ZANT_SHEETS_SHEET_PACKING_H
