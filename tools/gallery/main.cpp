/*
 * zantcard-gallery - draws everything the library draws into one PNG.
 *
 *   zantcard-gallery OUT.png
 *   zantcard-gallery --help
 *
 * Each page (see gallery.h) appears twice side by side: over dark green felt
 * and over a multicoloured gradient. The pieces are drawn by the library's
 * exported functions straight into the picture, each panel being a window of
 * it (its own pixels pointer, the whole picture's stride).
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "gallery.h"
#include "sheets/pngio.h"

namespace {

constexpr int32_t kMargin = 16;
constexpr uint32_t kSurround = 0xFF202020u;

uint32_t Hash(uint32_t x, uint32_t y)
{
    uint32_t h = x * 0x9E3779B1u ^ (y + 0x7F4A7C15u) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h;
}

uint32_t Clamp8(double v) { return static_cast<uint32_t>(std::clamp(v, 0.0, 255.0)); }

// The game's kind of table: dark green baize with a fine grain and a faint
// cloudiness.
void PaintFelt(const ZANT_Surface &panel)
{
    for (int32_t y = 0; y < panel.height; ++y) {
        uint32_t *row = reinterpret_cast<uint32_t *>(reinterpret_cast<unsigned char *>(panel.pixels) + y * panel.stride);
        for (int32_t x = 0; x < panel.width; ++x) {
            const double grain = static_cast<int>(Hash(x, y) % 17) - 8;
            const double cloud = 6.0 * std::sin(x * 0.031 + y * 0.017) * std::cos(y * 0.023 - x * 0.011);
            row[x] = 0xFF000000u | Clamp8(14 + grain * 0.4 + cloud * 0.4) << 16 |
                     Clamp8(78 + grain + cloud) << 8 | Clamp8(38 + grain * 0.6 + cloud * 0.5);
        }
    }
}

// Hue across, light to dark down, so that every piece's corners differ.
void PaintGradient(const ZANT_Surface &panel)
{
    for (int32_t y = 0; y < panel.height; ++y) {
        uint32_t *row = reinterpret_cast<uint32_t *>(reinterpret_cast<unsigned char *>(panel.pixels) + y * panel.stride);
        const double value = 1.0 - 0.75 * y / std::max(1, panel.height - 1);
        for (int32_t x = 0; x < panel.width; ++x) {
            const double hue = 6.0 * x / panel.width + 2.0 * y / panel.height;
            const double h = std::fmod(hue, 6.0);
            const double f = h - std::floor(h);
            const double s = 0.8, p = value * (1 - s), q = value * (1 - s * f), t = value * (1 - s * (1 - f));
            double r = value, g = t, b = p;
            switch (static_cast<int>(h)) {
            case 1: r = q; g = value; b = p; break;
            case 2: r = p; g = value; b = t; break;
            case 3: r = p; g = q; b = value; break;
            case 4: r = t; g = p; b = value; break;
            case 5: r = value; g = p; b = q; break;
            default: break;
            }
            row[x] = 0xFF000000u | Clamp8(r * 255) << 16 | Clamp8(g * 255) << 8 | Clamp8(b * 255);
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && (std::strcmp(argv[1], "-h") == 0 || std::strcmp(argv[1], "--help") == 0)) {
        std::printf("usage: zantcard-gallery OUT.png\n"
                    "Draws every card, card back and domino the ZANTCard library draws, in its\n"
                    "four orientations, over felt and over a gradient, into one PNG picture.\n");
        return 0;
    }
    if (argc != 2 || argv[1][0] == '-') {
        if (argc == 2)
            std::fprintf(stderr, "zantcard-gallery: unknown option '%s' (an output name may not start with '-')\n",
                         argv[1]);
        std::fprintf(stderr, "usage: zantcard-gallery OUT.png (--help for more)\n");
        return 2;
    }
    const std::vector<zant::gallery::Page> pages = zant::gallery::Pages();
    int32_t width = 0, height = kMargin;
    for (const auto &page : pages) {
        width = std::max(width, 2 * page.width + 3 * kMargin);
        height += page.height + kMargin;
    }
    zant::Picture picture;
    picture.width = std::max(width, 1);
    picture.height = height;
    picture.pixels.assign(static_cast<size_t>(picture.width) * picture.height, kSurround);

    int32_t top = kMargin;
    for (const auto &page : pages) {
        for (int side = 0; side < 2; ++side) {
            const int32_t left = kMargin + side * (page.width + kMargin);
            const ZANT_Surface panel{&picture.At(left, top), page.width, page.height, picture.width * 4};
            (side == 0 ? PaintFelt : PaintGradient)(panel);
            page.draw(panel);
        }
        top += page.height + kMargin;
    }
    // The library writes opaque pixels and gives corners back as they were;
    // the picture is saved without alpha in any case.
    std::string error;
    if (!zant::WritePng(argv[1], picture, &error)) {
        std::fprintf(stderr, "zantcard-gallery: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
