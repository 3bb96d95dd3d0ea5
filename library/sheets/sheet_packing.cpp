/*
 * Cuts a picture into square tiles and compresses each one by itself, so that a reader can unpack
 * any tile without the others. PackSheet walks the tiles left to right and top to bottom, has
 * TileRows turn each into bytes that compress well, and collects the zlib streams and their
 * offsets. The blob is then four header words, the offset table and the streams, in that order.
 */
#include "sheets/sheet_packing.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include <zlib.h>

#include "sheets/embedded_sheets.h"

static_assert(std::endian::native == std::endian::little,
              "the blob's integers are read as native ones of a little-endian host");

namespace zant::detail {

namespace {

void AppendWord(std::vector<unsigned char> *out, uint32_t word)
{
    unsigned char bytes[4];
    std::memcpy(bytes, &word, sizeof bytes);
    out->insert(out->end(), bytes, bytes + 4);
}

// The tile's rows, each byte as its difference from the byte above.
std::vector<unsigned char> TileRows(const Picture &upright, int32_t left, int32_t top, int32_t w, int32_t h)
{
    std::vector<unsigned char> rows(static_cast<size_t>(w) * h * 3);
    unsigned char *out = rows.data();
    for (int32_t y = top; y < top + h; ++y) {
        for (int32_t x = left; x < left + w; ++x, out += 3) {
            const uint32_t here = upright.At(x, y);
            // The tile's first row is measured against 0, never against the tile overhead, which
            // keeps tiles independent.
            const uint32_t above = y > top ? upright.At(x, y - 1) : 0;
            for (int c = 0; c < 3; ++c) {
                const int shift = 16 - 8 * c; // red, green, blue
                // Differences wrap modulo 256: 0x0E under 0x10 is stored as 0xFE, and adding 0x10
                // back gives 0x0E again.
                out[c] = static_cast<unsigned char>(((here >> shift) - (above >> shift)) & 0xFF);
            }
        }
    }
    return rows;
}

} // namespace

std::vector<unsigned char> PackSheet(const Picture &upright, int32_t tileSide)
{
    if (upright.width < 1 || upright.height < 1 || tileSide < 1
        || static_cast<uint32_t>(upright.width) > kLargestSheetSide
        || static_cast<uint32_t>(upright.height) > kLargestSheetSide
        || upright.pixels.size() != static_cast<size_t>(upright.width) * upright.height)
        return {};
    std::vector<unsigned char> streams;
    // Starts with 0 and gains the end of each stream, so tile i spans offsets[i] to offsets[i +
    // 1], and 8 tiles have 9 entries. Offsets count from the first stream, not from the start of
    // the blob.
    std::vector<uint32_t> offsets{0};
    for (int32_t top = 0; top < upright.height; top += tileSide) {
        for (int32_t left = 0; left < upright.width; left += tileSide) {
            // Tiles on the right and bottom edges are cut to fit: with a width of 300 and a side
            // of 128, the third tile is 44 wide.
            const std::vector<unsigned char> rows
                = TileRows(upright, left, top, std::min(tileSide, upright.width - left),
                           std::min(tileSide, upright.height - top));
            // Holds the worst-case capacity going into compress2 and the real length coming out.
            uLongf packedSize = compressBound(rows.size());
            std::vector<unsigned char> packed(packedSize);
            if (compress2(packed.data(), &packedSize, rows.data(), rows.size(), Z_BEST_COMPRESSION) != Z_OK)
                return {};
            streams.insert(streams.end(), packed.begin(),
                           packed.begin() + static_cast<ptrdiff_t>(packedSize));
            offsets.push_back(static_cast<uint32_t>(streams.size()));
        }
    }
    std::vector<unsigned char> blob;
    for (uint32_t word : {kSheetMagic, static_cast<uint32_t>(upright.width),
                          static_cast<uint32_t>(upright.height), static_cast<uint32_t>(tileSide)})
        AppendWord(&blob, word);
    for (uint32_t offset : offsets)
        AppendWord(&blob, offset);
    blob.insert(blob.end(), streams.begin(), streams.end());
    return blob;
}

} // namespace zant::detail
