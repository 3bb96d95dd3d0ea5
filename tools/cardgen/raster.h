// Pixel buffers of the card generator: an opaque colour image that a card is
// built in, and coverage masks and painted layers that are laid onto it. Art
// is painted with QPainter at a multiple of the final size and box-filtered
// down, which gives even anti-aliasing at 71 x 96; small signs and glyphs are
// kept as masks so they can be placed on whole pixels.
#ifndef ZANT_CARDGEN_RASTER_H
#define ZANT_CARDGEN_RASTER_H

#include <QImage>
#include <QPainterPath>

#include <functional>
#include <vector>

namespace cardgen {

// The size the sheets are drawn at: 1, or 2 for twice the size. Art is laid
// out in pixels of the 1x card; images, masks and layers hold pixels of the
// scale drawn at, and px() turns a 1x length or place into those.
int artScale();
void setArtScale(int scale);
inline int px(int v)
{
    return v * artScale();
}

struct Rgb {
    float r = 0, g = 0, b = 0; // 0-255
};

constexpr Rgb rgb(int r, int g, int b)
{
    return Rgb{float(r), float(g), float(b)};
}
Rgb mix(Rgb a, Rgb b, float t); // a at t = 0, b at t = 1

class Image
{
public:
    Image() = default;
    Image(int width, int height, Rgb fill = rgb(255, 255, 255));
    int width() const { return w_; }
    int height() const { return h_; }
    Rgb &at(int x, int y) { return px_[size_t(y) * size_t(w_) + size_t(x)]; }
    const Rgb &at(int x, int y) const { return px_[size_t(y) * size_t(w_) + size_t(x)]; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
    // Lays colour c over pixel (x, y) with coverage a (0-1); outside is ignored.
    void blend(int x, int y, Rgb c, float a);
    void paste(const Image &src, int x, int y); // opaque copy, clipped
    Image cropped(int x, int y, int w, int h) const;
    Image turned() const; // half turn

private:
    int w_ = 0, h_ = 0;
    std::vector<Rgb> px_;
};

// Coverage 0-1 per pixel.
class Mask
{
public:
    Mask() = default;
    Mask(int width, int height)
        : w_(width)
        , h_(height)
        , a_(size_t(width) * size_t(height), 0.f)
    {
    }
    int width() const { return w_; }
    int height() const { return h_; }
    float &at(int x, int y) { return a_[size_t(y) * size_t(w_) + size_t(x)]; }
    float at(int x, int y) const { return a_[size_t(y) * size_t(w_) + size_t(x)]; }
    Mask turned() const;

private:
    int w_ = 0, h_ = 0;
    std::vector<float> a_;
};

// Premultiplied colour with coverage, for painted art.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 0; // r, g, b premultiplied (0-255), a 0-1
};

class Layer
{
public:
    Layer() = default;
    Layer(int width, int height)
        : w_(width)
        , h_(height)
        , px_(size_t(width) * size_t(height))
    {
    }
    int width() const { return w_; }
    int height() const { return h_; }
    Rgba &at(int x, int y) { return px_[size_t(y) * size_t(w_) + size_t(x)]; }
    const Rgba &at(int x, int y) const { return px_[size_t(y) * size_t(w_) + size_t(x)]; }
    Layer turned() const;

private:
    int w_ = 0, h_ = 0;
    std::vector<Rgba> px_;
};

using PaintFn = std::function<void(QPainter &)>;

// Paints into a layer of px(w) x px(h) at `scale` times that size (the
// painter is already scaled, so paint in 1x card pixels) and box-filters it
// down.
Layer paintLayer(int w, int h, const PaintFn &paint, int scale = 4);
// Coverage of a filled path (in 1x card pixels) over a px(w) x px(h) box.
Mask pathMask(const QPainterPath &path, int w, int h, int scale = 8);

// Lays `src` with its corner at (px(x), px(y)).
void lay(Image &dst, const Layer &src, int x, int y);
// Stamps `mask` with its corner at pixel (x, y) of `dst`, as drawn.
void stamp(Image &dst, const Mask &mask, int x, int y, Rgb colour);

QImage toQImage(const Image &img); // RGB888, rounded and clamped
Image fromQImage(const QImage &img);

} // namespace cardgen

#endif
