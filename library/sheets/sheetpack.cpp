/*
 * zant-sheetpack - build-time packer of the library's bitmap sheets.
 *
 *   zant-sheetpack PICTURE.png BASE_ID OUT_DIR
 *
 * Decodes the upright sheet and writes OUT_DIR/sheet-<id>.bin for the four
 * ids BASE_ID + o, o = 0 upright, 1 turned a quarter turn clockwise, 2 a half
 * turn, 3 a quarter turn counter-clockwise; each file is a blob in the form
 * that embedded_sheets.h describes, ready to be laid into read-only data.
 */
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "sheets/embedded_sheets.h"
#include "sheets/pngio.h"

static_assert(std::endian::native == std::endian::little,
              "the packed pixels are 0xFFRRGGBB in the byte order of a little-endian host");

namespace {

// The upright picture turned `orientation` quarter turns clockwise: the
// pixel at (x, y) of the turned picture comes from this pixel of the upright.
uint32_t TurnedPixel(const zant::Picture &upright, int orientation, int32_t x, int32_t y)
{
    const int32_t w = upright.width, h = upright.height;
    switch (orientation) {
    case 0: return upright.At(x, y);
    case 1: return upright.At(y, h - 1 - x);
    case 2: return upright.At(w - 1 - x, h - 1 - y);
    default: return upright.At(w - 1 - y, x);
    }
}

bool WriteBlob(const std::string &path, const zant::Picture &upright, int orientation)
{
    const bool sideways = orientation % 2 == 1;
    const uint32_t width = static_cast<uint32_t>(sideways ? upright.height : upright.width);
    const uint32_t height = static_cast<uint32_t>(sideways ? upright.width : upright.height);
    FILE *file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    const uint32_t header[4] = {zant::kSheetMagic, width, height, 0};
    bool ok = std::fwrite(header, sizeof header, 1, file) == 1;
    std::vector<uint32_t> row(width);
    for (uint32_t y = 0; ok && y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x)
            row[x] = 0xFF000000u | TurnedPixel(upright, orientation, static_cast<int32_t>(x),
                                               static_cast<int32_t>(y));
        ok = std::fwrite(row.data(), sizeof(uint32_t), width, file) == width;
    }
    return std::fclose(file) == 0 && ok;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s PICTURE.png BASE_ID OUT_DIR\n", argv[0]);
        return 2;
    }
    zant::Picture upright;
    std::string error;
    if (!zant::ReadPng(argv[1], &upright, &error)) {
        std::fprintf(stderr, "zant-sheetpack: %s\n", error.c_str());
        return 1;
    }
    const int base = std::atoi(argv[2]);
    for (int orientation = 0; orientation < 4; ++orientation) {
        const std::string path =
            std::string(argv[3]) + "/sheet-" + std::to_string(base + orientation) + ".bin";
        if (!WriteBlob(path, upright, orientation)) {
            std::fprintf(stderr, "zant-sheetpack: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
