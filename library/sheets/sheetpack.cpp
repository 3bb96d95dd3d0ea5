/*
 * zantcard_sheetpack - build-time packer of the library's bitmap sheets.
 *
 *   zantcard_sheetpack PICTURE.png OUT.bin
 *
 * Decodes the upright sheet and writes it to OUT.bin compressed, as a blob in
 * the form that embedded_sheets.h describes, ready to be laid into read-only
 * data.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "sheets/embedded_sheets.h"
#include "sheets/pngio.h"
#include "sheets/sheet_packing.h"

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PICTURE.png OUT.bin\n", argv[0]);
        return 2;
    }
    zant::detail::Picture upright;
    std::string error;
    if (!zant::detail::ReadPng(argv[1], &upright, &error)) {
        std::fprintf(stderr, "zantcard_sheetpack: %s\n", error.c_str());
        return 1;
    }
    const std::vector<unsigned char> blob = zant::detail::PackSheet(upright, zant::detail::kSheetTileSide);
    FILE *file = blob.empty() ? nullptr : std::fopen(argv[2], "wb");
    bool ok = file != nullptr && std::fwrite(blob.data(), 1, blob.size(), file) == blob.size();
    if (file != nullptr)
        ok = std::fclose(file) == 0 && ok;
    if (!ok) {
        std::fprintf(stderr, "zantcard_sheetpack: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
