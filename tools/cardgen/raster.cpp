/*
 * Holds the art scale and the steps that turn painted shapes into card pixels. paintLayer paints
 * oversized and averages down, pathMask keeps only the coverage of such a layer, and lay and stamp
 * composite layers and masks onto an Image, which toQImage finally rounds to bytes. Buffers do not
 * remember the scale they were made at, so it has to be set before any are created and then left
 * alone.
 */
#include "raster.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace cardgen {

namespace {
int g_artScale = 1;
}

int artScale()
{
    return g_artScale;
}
void setArtScale(int scale)
{
    g_artScale = scale;
}

Rgb mix(Rgb a, Rgb b, float t)
{
    return Rgb{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Image::Image(int width, int height, Rgb fill)
    : w_(width)
    , h_(height)
    , px_(size_t(width) * size_t(height), fill)
{
}

void Image::blend(int x, int y, Rgb c, float a)
{
    if (!contains(x, y) || a <= 0.f)
        return;
    a = std::min(a, 1.f);
    at(x, y) = mix(at(x, y), c, a);
}

void Image::paste(const Image &src, int x, int y)
{
    for (int j = 0; j < src.height(); ++j)
        for (int i = 0; i < src.width(); ++i)
            if (contains(x + i, y + j))
                at(x + i, y + j) = src.at(i, j);
}

// The rectangle must lie inside the image, since at() does no bounds check; only paste and blend
// clip.
Image Image::cropped(int x, int y, int w, int h) const
{
    Image out(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            out.at(i, j) = at(x + i, y + j);
    return out;
}

Image Image::turned() const
{
    Image out(w_, h_);
    // A half turn mirrors both axes: in a 3 x 2 image pixel (0, 0) lands on (2, 1).
    for (int j = 0; j < h_; ++j)
        for (int i = 0; i < w_; ++i)
            out.at(w_ - 1 - i, h_ - 1 - j) = at(i, j);
    return out;
}

Mask Mask::turned() const
{
    Mask out(w_, h_);
    for (int j = 0; j < h_; ++j)
        for (int i = 0; i < w_; ++i)
            out.at(w_ - 1 - i, h_ - 1 - j) = at(i, j);
    return out;
}

Layer Layer::turned() const
{
    Layer out(w_, h_);
    for (int j = 0; j < h_; ++j)
        for (int i = 0; i < w_; ++i)
            out.at(w_ - 1 - i, h_ - 1 - j) = at(i, j);
    return out;
}

Layer paintLayer(int w, int h, const PaintFn &paint, int scale)
{
    w = px(w);
    h = px(h);
    // Premultiplied pixels can be averaged channel by channel; with straight colour, transparent
    // samples would tint the edges.
    QImage big(w * scale, h * scale, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the pixels of big are read.
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing, true);
        // The buffer already includes the art scale through px(), so the painter needs both
        // factors. At art scale 2 and scale 4, a width of 71 gives a 142 pixel layer, a 568 pixel
        // buffer and a painter scaled by 8.
        p.scale(scale * artScale(), scale * artScale());
        paint(p);
    }
    Layer out(w, h);
    const float n = float(scale * scale);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int j = 0; j < scale; ++j) {
                const QRgb *line = reinterpret_cast<const QRgb *>(big.constScanLine(y * scale + j));
                for (int i = 0; i < scale; ++i) {
                    const QRgb v = line[x * scale + i];
                    r += float(qRed(v));
                    g += float(qGreen(v));
                    b += float(qBlue(v));
                    a += float(qAlpha(v));
                }
            }
            // Colour stays premultiplied in 0-255 while alpha goes to 0-1. With 8 of 16 samples
            // opaque red, r is 127.5 and a is 0.5.
            out.at(x, y) = Rgba{r / n, g / n, b / n, a / n / 255.f};
        }
    }
    return out;
}

Mask pathMask(const QPainterPath &path, int w, int h, int scale)
{
    const Layer l = paintLayer(
        w, h,
        [&](QPainter &p) {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawPath(path);
        },
        scale);
    // The layer's own size is used because w and h are still 1x lengths.
    Mask m(l.width(), l.height());
    for (int y = 0; y < l.height(); ++y)
        for (int x = 0; x < l.width(); ++x)
            m.at(x, y) = l.at(x, y).a;
    return m;
}

void lay(Image &dst, const Layer &src, int x, int y)
{
    x = px(x);
    y = px(y);
    for (int j = 0; j < src.height(); ++j) {
        for (int i = 0; i < src.width(); ++i) {
            if (!dst.contains(x + i, y + j))
                continue;
            const Rgba s = src.at(i, j);
            if (s.a <= 0.f)
                continue;
            Rgb &d = dst.at(x + i, y + j);
            const float k = 1.f - std::min(s.a, 1.f);
            // The source colour is already multiplied by its coverage, so only the destination is
            // weighted: half-covered red over white gives r = 127.5 + 255 * 0.5 = 255 and g =
            // 127.5.
            d = Rgb{s.r + d.r * k, s.g + d.g * k, s.b + d.b * k};
        }
    }
}

void stamp(Image &dst, const Mask &mask, int x, int y, Rgb colour)
{
    for (int j = 0; j < mask.height(); ++j)
        for (int i = 0; i < mask.width(); ++i)
            dst.blend(x + i, y + j, colour, mask.at(i, j));
}

static int byte(float v)
{
    // Clamping comes before the cast to uchar, which would wrap 256 round to 0.
    return std::clamp(int(std::lround(v)), 0, 255);
}

QImage toQImage(const Image &img)
{
    QImage out(img.width(), img.height(), QImage::Format_RGB888);
    for (int y = 0; y < img.height(); ++y) {
        // QImage pads rows to 4 bytes, so 71 pixels take 216 bytes and not 213; each row has to be
        // fetched through scanLine.
        uchar *line = out.scanLine(y);
        for (int x = 0; x < img.width(); ++x) {
            const Rgb c = img.at(x, y);
            line[3 * x] = uchar(byte(c.r));
            line[3 * x + 1] = uchar(byte(c.g));
            line[3 * x + 2] = uchar(byte(c.b));
        }
    }
    return out;
}

Image fromQImage(const QImage &src)
{
    // This format stores each pixel as one QRgb, which the cast of the row below depends on.
    const QImage img = src.convertToFormat(QImage::Format_RGB32);
    Image out(img.width(), img.height());
    for (int y = 0; y < img.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            out.at(x, y) = rgb(qRed(line[x]), qGreen(line[x]), qBlue(line[x]));
    }
    return out;
}

} // namespace cardgen
