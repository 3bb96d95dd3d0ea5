/*
 * zant-sheetpack - build-time packer of the library's bitmap sheets.
 *
 *   zant-sheetpack PICTURE.png OUT.bin
 *
 * Decodes the upright sheet and writes it to OUT.bin compressed, as a blob in
 * the form that embedded_sheets.h describes, ready to be laid into read-only
 * data.
 */
#include <bit>
#include <cstdio>
#include <string>
#include <vector>

#include <zlib.h>

#include "sheets/embedded_sheets.h"
#include "sheets/pngio.h"

static_assert(std::endian::native == std::endian::little,
              "the header is read as native integers of a little-endian host");

namespace {

bool WriteBlob(const std::string &path, const zant::Picture &upright)
{
    const size_t rowBytes = static_cast<size_t>(upright.width) * 3;
    std::vector<unsigned char> rows(rowBytes * static_cast<size_t>(upright.height));
    for (int32_t y = 0; y < upright.height; ++y) {
        for (int32_t x = 0; x < upright.width; ++x) {
            const uint32_t here = upright.At(x, y);
            const uint32_t above = y > 0 ? upright.At(x, y - 1) : 0;
            unsigned char *out = &rows[static_cast<size_t>(y) * rowBytes + static_cast<size_t>(x) * 3];
            for (int c = 0; c < 3; ++c) {
                const int shift = 16 - 8 * c; // red, green, blue
                out[c] = static_cast<unsigned char>(((here >> shift) - (above >> shift)) & 0xFF);
            }
        }
    }
    uLongf packedSize = compressBound(rows.size());
    std::vector<unsigned char> packed(packedSize);
    if (compress2(packed.data(), &packedSize, rows.data(), rows.size(), Z_BEST_COMPRESSION) != Z_OK)
        return false;
    FILE *file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    const uint32_t header[4] = {zant::kSheetMagic, static_cast<uint32_t>(upright.width),
                                static_cast<uint32_t>(upright.height), static_cast<uint32_t>(packedSize)};
    bool ok = std::fwrite(header, sizeof header, 1, file) == 1;
    ok = ok && std::fwrite(packed.data(), 1, packedSize, file) == packedSize;
    return std::fclose(file) == 0 && ok;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PICTURE.png OUT.bin\n", argv[0]);
        return 2;
    }
    zant::Picture upright;
    std::string error;
    if (!zant::ReadPng(argv[1], &upright, &error)) {
        std::fprintf(stderr, "zant-sheetpack: %s\n", error.c_str());
        return 1;
    }
    if (!WriteBlob(argv[2], upright)) {
        std::fprintf(stderr, "zant-sheetpack: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
