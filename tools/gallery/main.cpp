/*
 * zantcard-gallery - draws everything the library draws into PNGs.
 *
 *   zantcard-gallery OUT.png
 *   zantcard-gallery --help
 *   zantcard-gallery --version
 *
 * OUT.png shows every page (see gallery.h) at scale 1, OUT-2x.png,
 * OUT-3x.png and OUT-4x.png (the same name with -<n>x before its extension)
 * every page drawn at two to four times the size, and OUT-150pct.png at
 * 150 %, between scales. Each page appears twice side by side, over dark
 * green felt and over a multicoloured gradient, under its name.
 * OUT-transparent.png shows the domino pages at 150 % drawn onto transparent
 * premultiplied panels and then laid over a checkerboard, beside the same
 * pages drawn straight onto the checkerboard: the two should look alike. The pieces are drawn by the
 * library's exported functions straight into the picture, each panel being a
 * window of it (its own pixels pointer, the whole picture's stride). A page
 * that draws below its panel is refused rather than shown cut off.
 */
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "caption.h"
#include "gallery.h"
#include "sheets/pngio.h"

namespace {

constexpr int32_t kMargin = 16;
// The size between whole scales every page is also drawn at, in per cent.
constexpr int32_t kBetween = 150;
constexpr uint32_t kSurround = 0xFF202020u;
constexpr uint32_t kCaptionColour = 0xFFE0E0E0u;
// A colour no page leaves on its panel, to find where it has drawn.
constexpr uint32_t kUntouched = 0xFF010203u;

uint32_t Hash(uint32_t x, uint32_t y)
{
    uint32_t h = x * 0x9E3779B1u ^ (y + 0x7F4A7C15u) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h;
}

uint32_t Clamp8(double v)
{
    return static_cast<uint32_t>(std::clamp(v, 0.0, 255.0));
}

// The game's kind of table: dark green baize with a fine grain and a faint
// cloudiness.
void PaintFelt(const ZANT_Surface &panel)
{
    for (int32_t y = 0; y < panel.height; ++y) {
        uint32_t *row = reinterpret_cast<uint32_t *>(reinterpret_cast<unsigned char *>(panel.pixels)
                                                     + y * panel.stride);
        for (int32_t x = 0; x < panel.width; ++x) {
            const double grain = static_cast<int>(Hash(x, y) % 17) - 8;
            const double cloud = 6.0 * std::sin(x * 0.031 + y * 0.017) * std::cos(y * 0.023 - x * 0.011);
            row[x] = 0xFF000000u | Clamp8(14 + grain * 0.4 + cloud * 0.4) << 16
                | Clamp8(78 + grain + cloud) << 8 | Clamp8(38 + grain * 0.6 + cloud * 0.5);
        }
    }
}

// Hue across, light to dark down, so that every piece's corners differ.
void PaintGradient(const ZANT_Surface &panel)
{
    for (int32_t y = 0; y < panel.height; ++y) {
        uint32_t *row = reinterpret_cast<uint32_t *>(reinterpret_cast<unsigned char *>(panel.pixels)
                                                     + y * panel.stride);
        const double value = 1.0 - 0.75 * y / std::max(1, panel.height - 1);
        for (int32_t x = 0; x < panel.width; ++x) {
            const double hue = 6.0 * x / panel.width + 2.0 * y / panel.height;
            const double h = std::fmod(hue, 6.0);
            const double f = h - std::floor(h);
            const double s = 0.8, p = value * (1 - s), q = value * (1 - s * f), t = value * (1 - s * (1 - f));
            double r = value, g = t, b = p;
            switch (static_cast<int>(h)) {
            case 1:
                r = q;
                g = value;
                b = p;
                break;
            case 2:
                r = p;
                g = value;
                b = t;
                break;
            case 3:
                r = p;
                g = q;
                b = value;
                break;
            case 4:
                r = t;
                g = p;
                b = value;
                break;
            case 5:
                r = value;
                g = p;
                b = q;
                break;
            default: break;
            }
            row[x] = 0xFF000000u | Clamp8(r * 255) << 16 | Clamp8(g * 255) << 8 | Clamp8(b * 255);
        }
    }
}

// A grey and white checkerboard of `square`-pixel squares, such as
// picture editors show under what is transparent.
uint32_t Checker(int32_t x, int32_t y, int32_t square)
{
    return ((x / square + y / square) % 2) != 0 ? 0xFFFFFFFFu : 0xFFBFBFBFu;
}

// Where the picture at `percent` goes: `path` itself at 100 %, with -<n>x
// before its extension at a whole scale n, and -<percent>pct between.
std::string PathAt(const std::string &path, const std::string &suffix)
{
    if (suffix.empty())
        return path;
    const size_t slash = path.find_last_of('/');
    size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        dot = path.size();
    return path.substr(0, dot) + "-" + suffix + path.substr(dot);
}

std::string SuffixOf(int32_t percent)
{
    if (percent == 100)
        return "";
    if (percent % 100 == 0)
        return std::to_string(percent / 100) + "x";
    return std::to_string(percent) + "pct";
}

std::string SizeName(int32_t percent)
{
    if (percent % 100 == 0)
        return std::to_string(percent / 100) + "x";
    return std::to_string(percent) + " percent"; // the captions have no per cent sign
}

// How far down `page` draws at `zoom`: the number of rows from its panel's
// top to below the last one it changes, found on a panel twice its height.
int32_t DrawnDepth(const zant::detail::gallery::Page &page, const zant::detail::gallery::Zoom &zoom)
{
    const int32_t width = zoom.At(page.width), height = 2 * zoom.At(page.height);
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, kUntouched);
    const ZANT_Surface panel{pixels.data(), width, height, width * 4};
    page.draw(panel, zoom);
    for (int32_t y = height; y > 0; --y)
        for (int32_t x = 0; x < width; ++x)
            if (pixels[static_cast<size_t>(y - 1) * width + x] != kUntouched)
                return y;
    return 0;
}

// Paints the two sides of a page: felt and gradient; or, for the
// transparent page, a transparent panel later laid over a checkerboard, and
// the checkerboard drawn on straight.
using Painter = void (*)(const ZANT_Surface &panel);

void PaintTransparent(const ZANT_Surface &panel)
{
    for (int32_t y = 0; y < panel.height; ++y) {
        uint32_t *row = reinterpret_cast<uint32_t *>(reinterpret_cast<unsigned char *>(panel.pixels)
                                                     + y * panel.stride);
        std::fill(row, row + panel.width, 0u);
    }
}

void PaintChecker(const ZANT_Surface &panel)
{
    for (int32_t y = 0; y < panel.height; ++y) {
        uint32_t *row = reinterpret_cast<uint32_t *>(reinterpret_cast<unsigned char *>(panel.pixels)
                                                     + y * panel.stride);
        for (int32_t x = 0; x < panel.width; ++x)
            row[x] = Checker(x, y, 8);
    }
}

// Lays the premultiplied panel OVER the checkerboard, as a game lays a piece
// it drew once into a transparent sprite.
void CompositeOverChecker(const ZANT_Surface &panel)
{
    for (int32_t y = 0; y < panel.height; ++y) {
        uint32_t *row = reinterpret_cast<uint32_t *>(reinterpret_cast<unsigned char *>(panel.pixels)
                                                     + y * panel.stride);
        for (int32_t x = 0; x < panel.width; ++x) {
            const uint32_t top = row[x], under = Checker(x, y, 8), rest = 255 - (top >> 24);
            uint32_t out = 0xFF000000u;
            for (int shift = 0; shift < 24; shift += 8)
                out |= std::min<uint32_t>(
                           ((top >> shift) & 0xFF) + (((under >> shift) & 0xFF) * rest + 127) / 255, 255)
                    << shift;
            row[x] = out;
        }
    }
}

std::string Caption(const zant::detail::gallery::Page &page, const zant::detail::gallery::Zoom &zoom)
{
    if (zoom.premultiplied)
        return std::string(page.name) + " - at " + SizeName(zoom.percent)
            + " on transparent then laid over a checkerboard - and drawn straight on it";
    return std::string(page.name) + " - at " + SizeName(zoom.percent);
}

// Draws `pages` at `zoom` into one picture and writes it to `path`.
bool WriteGallery(const std::vector<zant::detail::gallery::Page> &pages,
                  const zant::detail::gallery::Zoom &zoom, const std::string &path, std::string *error)
{
    const int32_t dot = std::max(2, zoom.At(2));
    const int32_t captionHeight = zant::detail::gallery::CaptionHeight(dot) + kMargin;
    int32_t width = 0, height = kMargin;
    for (const auto &page : pages) {
        const int32_t depth = DrawnDepth(page, zoom);
        if (depth > zoom.At(page.height)) {
            *error = "page \"" + std::string(page.name) + "\" at " + SizeName(zoom.percent) + " draws "
                + std::to_string(depth) + " rows deep on a panel of " + std::to_string(zoom.At(page.height));
            return false;
        }
        width = std::max(width, 2 * zoom.At(page.width) + 3 * kMargin);
        width = std::max(width,
                         zant::detail::gallery::CaptionWidth(Caption(page, zoom).c_str(), dot) + 2 * kMargin);
        height += captionHeight + zoom.At(page.height) + kMargin;
    }
    zant::detail::Picture picture;
    picture.width = std::max(width, 1);
    picture.height = height;
    picture.pixels.assign(static_cast<size_t>(picture.width) * picture.height, kSurround);
    const ZANT_Surface whole{picture.pixels.data(), picture.width, picture.height, picture.width * 4};

    int32_t top = kMargin;
    for (const auto &page : pages) {
        zant::detail::gallery::WriteCaption(whole, kMargin, top, Caption(page, zoom).c_str(), dot,
                                            kCaptionColour);
        top += captionHeight;
        const int32_t panelWidth = zoom.At(page.width), panelHeight = zoom.At(page.height);
        for (int side = 0; side < 2; ++side) {
            const int32_t left = kMargin + side * (panelWidth + kMargin);
            const ZANT_Surface panel{&picture.At(left, top), panelWidth, panelHeight, picture.width * 4};
            if (zoom.premultiplied) {
                (side == 0 ? PaintTransparent : PaintChecker)(panel);
                page.draw(panel, zoom);
                if (side == 0)
                    CompositeOverChecker(panel);
            } else {
                (side == 0 ? PaintFelt : PaintGradient)(panel);
                page.draw(panel, zoom);
            }
        }
        top += panelHeight + kMargin;
    }
    // The library writes opaque pixels and gives corners back as they were;
    // the picture is saved without alpha in any case. It is for looking at,
    // not for keeping: compressing it hard would take most of the run.
    return zant::detail::WritePng(path, picture, error, zant::detail::PngCompression::Fast);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && (std::strcmp(argv[1], "-h") == 0 || std::strcmp(argv[1], "--help") == 0)) {
        std::printf("Usage: zantcard-gallery OUT.png\n"
                    "Draws every card, card back and domino the ZANTCard library draws, in its\n"
                    "four orientations, over felt and over a gradient: OUT.png at scale 1,\n"
                    "OUT-2x.png, OUT-3x.png and OUT-4x.png at two to four times the size,\n"
                    "OUT-150pct.png at 150 %%, and OUT-transparent.png: the domino pages drawn\n"
                    "on transparent, laid over a checkerboard, beside them drawn straight on it.\n"
                    "  -h, --help     show this help and end\n"
                    "  -v, --version  show the version and end\n");
        return 0;
    }
    if (argc == 2 && (std::strcmp(argv[1], "-v") == 0 || std::strcmp(argv[1], "--version") == 0)) {
        std::printf("zantcard-gallery %s\n", ZANT_VERSION);
        return 0;
    }
    if (argc != 2 || argv[1][0] == '-') {
        if (argc == 2)
            std::fprintf(stderr,
                         "zantcard-gallery: unknown option '%s' (an output name may not start with '-')\n",
                         argv[1]);
        std::fprintf(stderr, "usage: zantcard-gallery OUT.png (--help for more)\n");
        return 2;
    }
    const std::vector<zant::detail::gallery::Page> pages = zant::detail::gallery::Pages();
    const std::vector<zant::detail::gallery::Page> transparent(
        pages.begin(), pages.begin() + std::min<size_t>(pages.size(), 2));
    // Every page at each whole scale and at one size between; the first
    // pages on a transparent panel. The pictures are independent and the
    // library draws from any thread, so they are made side by side, the
    // largest first.
    struct Job {
        const std::vector<zant::detail::gallery::Page> *pages;
        zant::detail::gallery::Zoom zoom;
        std::string path;
        bool written = false;
        std::string error;
    };
    std::vector<Job> pictures;
    for (int32_t percent : {400, 300, 200, kBetween, 100})
        pictures.push_back({&pages, {percent, false}, PathAt(argv[1], SuffixOf(percent))});
    pictures.push_back({&transparent, {kBetween, true}, PathAt(argv[1], "transparent")});

    std::atomic<size_t> next{0};
    const auto work = [&] {
        for (size_t i = next++; i < pictures.size(); i = next++)
            pictures[i].written
                = WriteGallery(*pictures[i].pages, pictures[i].zoom, pictures[i].path, &pictures[i].error);
    };
    const size_t workers = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, pictures.size());
    std::vector<std::thread> threads;
    for (size_t i = 1; i < workers; ++i)
        threads.emplace_back(work);
    work();
    for (std::thread &thread : threads)
        thread.join();

    int status = 0;
    for (const Job &picture : pictures)
        if (!picture.written) {
            std::fprintf(stderr, "zantcard-gallery: %s\n", picture.error.c_str());
            status = 1;
        }
    return status;
}
