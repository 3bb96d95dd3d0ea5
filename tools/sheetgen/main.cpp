/*
 * zantcard_sheetgen - draws the upright domino sheet (id 401).
 *
 *   zantcard_sheetgen OUT.png [--scale 2|3|4] [--expect SHEET.png]
 *
 * Writes the sheet to OUT.png, drawn at 1x or, with --scale, at two to four
 * times the size. With --expect, reads OUT.png back and compares
 * it pixel for pixel with SHEET.png (the sheet the library is built from),
 * reporting the first difference; the exit status is 0 only if they match.
 */
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "domino_art.h"
#include "sheets/pngio.h"

namespace {

int Compare(const std::string &madePath, const std::string &expectedPath)
{
    zant::detail::Picture made, expected;
    std::string error;
    if (!zant::detail::ReadPng(madePath, &made, &error)
        || !zant::detail::ReadPng(expectedPath, &expected, &error)) {
        std::fprintf(stderr, "zantcard_sheetgen: %s\n", error.c_str());
        return 1;
    }
    if (made.width != expected.width || made.height != expected.height) {
        std::fprintf(stderr, "zantcard_sheetgen: made %dx%d, expected %dx%d\n", made.width, made.height,
                     expected.width, expected.height);
        return 1;
    }
    long differing = 0;
    for (int32_t y = 0; y < made.height; ++y) {
        for (int32_t x = 0; x < made.width; ++x) {
            if (made.At(x, y) == expected.At(x, y))
                continue;
            if (differing++ == 0)
                std::fprintf(stderr,
                             "zantcard_sheetgen: first difference at (%d, %d): made %06X, expected %06X\n", x,
                             y, made.At(x, y) & 0xFFFFFFu, expected.At(x, y) & 0xFFFFFFu);
        }
    }
    if (differing != 0) {
        std::fprintf(stderr, "zantcard_sheetgen: %ld pixels differ from %s\n", differing,
                     expectedPath.c_str());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::printf("usage: %s OUT.png [--scale 2|3|4] [--expect SHEET.png]\n"
                    "Draws the domino sheet into OUT.png, and with --expect fails when any pixel\n"
                    "differs from SHEET.png.\n",
                    argv[0]);
        return 0;
    }
    int scale = 1;
    const char *expected = nullptr;
    // An option in the output's place is a mistake, never a file name.
    bool usage = argc < 2 || argv[1][0] == '-';
    for (int i = 2; !usage && i < argc; i += 2) {
        if (i + 1 >= argc)
            usage = true;
        else if (std::strcmp(argv[i], "--scale") == 0)
            scale = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--expect") == 0)
            expected = argv[i + 1];
        else
            usage = true;
    }
    if (usage || scale < 1 || scale > zant::detail::art::kLargestArtScale) {
        std::fprintf(stderr, "usage: %s OUT.png [--scale 2|3|4] [--expect SHEET.png]\n", argv[0]);
        return 2;
    }
    std::string error;
    if (!zant::detail::WritePng(argv[1], zant::detail::art::DrawDominoSheet(scale), &error)) {
        std::fprintf(stderr, "zantcard_sheetgen: %s\n", error.c_str());
        return 1;
    }
    return expected != nullptr ? Compare(argv[1], expected) : 0;
}
