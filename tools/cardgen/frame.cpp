#include "frame.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace cardgen {

namespace {

constexpr double kCornerRadius = 5.0;
constexpr int kSubsamples = 16; // per 1x pixel side
// Grey of the outline's rings from the outside in; what shows through the
// outer two is the table, so on white they read 156 and 86.
constexpr float kRingGrey[kFrameWidth] = {156.f, 86.f, 30.f};
constexpr Rgb kCornerGreen = rgb(0, 255, 0);

} // namespace

bool isShadedPixel(int x, int y, int w, int h)
{
    if (y <= 1 || y >= h - 2)
        return true;
    if (x <= 1 || x >= w - 2)
        return true;
    return (x == 2 || x == w - 3) && (y == 2 || y == h - 3);
}

bool isCornerPixel(int x, int y, int w, int h)
{
    const bool left = x == 0, right = x == w - 1, top = y == 0, bottom = y == h - 1;
    if ((left || right) && (top || bottom))
        return true;
    if ((top || bottom) && (x == 1 || x == w - 2))
        return true;
    return (left || right) && (y == 1 || y == h - 2);
}

double insideDistance(double x, double y)
{
    const double dx = std::min(x, kCardWidth - x), dy = std::min(y, kCardHeight - y);
    if (dx < kCornerRadius && dy < kCornerRadius)
        return kCornerRadius - std::hypot(kCornerRadius - dx, kCornerRadius - dy);
    return std::min(dx, dy);
}

Image framedCard(const Image &art)
{
    const int s = artScale(), w = px(kCardWidth), h = px(kCardHeight);
    if (art.width() != w || art.height() != h)
        throw std::invalid_argument("card art must be 71 x 96 at the scale drawn");
    Image out(w, h);
    const Rgb white = rgb(255, 255, 255);
    // Per pixel side: the same density at any scale, a little more where the
    // scale does not divide it.
    const int n = (kSubsamples + s - 1) / s;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float grey = 0; // summed grey of background and rings
            int inside = 0; // subsamples that show the art
            for (int j = 0; j < n; ++j) {
                for (int i = 0; i < n; ++i) {
                    const double d = insideDistance((x + (i + 0.5) / n) / s, (y + (j + 0.5) / n) / s);
                    if (d < 0)
                        grey += white.g;
                    else if (d < kFrameWidth)
                        grey += kRingGrey[int(d)];
                    else
                        ++inside;
                }
            }
            const float samples = float(n * n);
            const Rgb a = art.at(x, y);
            const float t = float(inside) / samples;
            Rgb c{grey / samples + a.r * t, grey / samples + a.g * t, grey / samples + a.b * t};
            // Frame and corner pixels are those of the 1x card, scaled.
            const int ux = x / s, uy = y / s;
            if (isShadedPixel(ux, uy, kCardWidth, kCardHeight)) {
                if (inside != 0)
                    throw std::logic_error("art reaches the shaded border");
                // Only the corner markers may read as full green.
                const float v = std::min(std::round(c.g), 254.f);
                c = Rgb{v, v, v};
            }
            if (isCornerPixel(ux, uy, kCardWidth, kCardHeight))
                c = kCornerGreen;
            out.at(x, y) = c;
        }
    }
    return out;
}

} // namespace cardgen
