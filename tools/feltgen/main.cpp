// paigow_feltgen: makes the game's fixed pictures, the table felt and the program
// icon, from nothing but arithmetic, so that they can be rebuilt exactly.
//
//   paigow_feltgen OUTDIR    writes OUTDIR/felt.jpg, OUTDIR/felt@2x.jpg to @4x and
//                     OUTDIR/zantpaigow*.png
//
// The felt is tiled with a step of 144 px at 96 dpi and of 180 px at 120 dpi,
// so every feature of it repeats every 36 px (the greatest common divisor):
// copies that overlap or abut then meet without a seam. felt@2x.jpg is the
// same felt drawn at twice the size (360 x 360, for screens at 200 %): the
// weave and the emboss are worked out at every one of its pixels, and its
// grain is twice as fine, so it is sharp rather than the small one
// magnified; it repeats every 72 of its pixels, the same 36 logical ones.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <vector>

namespace {

constexpr int kFeltSize = 180;
constexpr int kPeriod = 36;
constexpr int kJpegQuality = 92;
constexpr std::array kIconSizes = {16, 24, 32, 48, 64, 128, 256};

// A small fixed generator so that the output never depends on the C library.
class SplitMix
{
public:
    explicit SplitMix(uint64_t seed)
        : state_(seed)
    {
    }
    double next()
    {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) / static_cast<double>(1ULL << 53);
    }

private:
    uint64_t state_;
};

int wrap(int v, int period)
{
    return ((v % period) + period) % period;
}

// Value noise on a lattice of `cells` cells across one period, smoothly
// interpolated and wrapping at the period's edges.
class PeriodicNoise
{
public:
    PeriodicNoise(int cells, uint64_t seed)
        : cells_(cells)
        , values_(cells * cells)
    {
        SplitMix random(seed);
        for (double &v : values_)
            v = random.next() * 2.0 - 1.0;
    }
    // x and y in pixels of the felt at 1x; any fraction.
    double at(double x, double y) const
    {
        const double scale = static_cast<double>(cells_) / kPeriod;
        const double fx = x * scale, fy = y * scale;
        const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
        const double tx = smooth(fx - x0), ty = smooth(fy - y0);
        const double a = value(x0, y0), b = value(x0 + 1, y0);
        const double c = value(x0, y0 + 1), d = value(x0 + 1, y0 + 1);
        return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
    }

private:
    static double smooth(double t) { return t * t * (3 - 2 * t); }
    double value(int x, int y) const { return values_[wrap(y, cells_) * cells_ + wrap(x, cells_)]; }
    int cells_;
    std::vector<double> values_;
};

// Height of the embossed pattern: a diagonal lattice of shallow grooves with
// a small raised boss in the middle of each diamond.
double patternHeight(double x, double y)
{
    constexpr double tau = 2 * std::numbers::pi;
    const double u = (x + y) / kPeriod, v = (x - y) / kPeriod;
    const double grooveU = std::pow(std::abs(std::cos(std::numbers::pi * u)), 24.0);
    const double grooveV = std::pow(std::abs(std::cos(std::numbers::pi * v)), 24.0);
    const double boss = std::pow((1 - std::cos(tau * u)) * (1 - std::cos(tau * v)) / 4, 4.0);
    return -0.9 * std::max(grooveU, grooveV) + 0.7 * boss;
}

// The felt at `scale` (1 to 4): kFeltSize x scale pixels square. Pixel (X, Y)
// is the felt at ((X + 0.5) / scale - 0.5, ...) of the 1x felt, whose pixel
// centres lie on whole numbers; the grain is one speck per pixel at any
// scale.
QImage makeFelt(int scale)
{
    const PeriodicNoise coarse(3, 11), middle(6, 23), fine(12, 37), finest(36, 41);
    const int grainPeriod = kPeriod * scale;
    std::vector<double> grain(static_cast<size_t>(grainPeriod) * grainPeriod);
    SplitMix random(97);
    for (double &g : grain)
        g = random.next() * 2.0 - 1.0;

    // A fixed light from the upper left turns height differences into shading.
    constexpr double kEmboss = 0.13;
    const QColor base(18, 86, 40);

    const int size = kFeltSize * scale;
    QImage image(size, size, QImage::Format_RGB32);
    for (int py = 0; py < size; ++py) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(py));
        const double y = (py + 0.5) / scale - 0.5;
        for (int px = 0; px < size; ++px) {
            const double x = (px + 0.5) / scale - 0.5;
            const double slope = patternHeight(x - 0.35, y - 1.0) - patternHeight(x + 0.35, y + 1.0);
            const double fibres = 0.45 * coarse.at(x, y) + 0.3 * middle.at(x, y) + 0.2 * fine.at(x, y)
                + 0.15 * finest.at(x, y);
            const double speck = grain[wrap(py, grainPeriod) * grainPeriod + wrap(px, grainPeriod)];
            const double light = 1.0 + kEmboss * slope + 0.09 * fibres + 0.04 * speck;
            auto channel
                = [light](int c) { return std::clamp(static_cast<int>(std::lround(c * light)), 0, 255); };
            row[px] = qRgb(channel(base.red()), channel(base.green()), channel(base.blue()));
        }
    }
    return image;
}

void drawPip(QPainter &p, QPointF centre, double radius, QColor colour)
{
    QRadialGradient shine(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.3);
    shine.setColorAt(0, colour.lighter(135));
    shine.setColorAt(0.6, colour);
    shine.setColorAt(1, colour.darker(160));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(centre, radius, radius);
}

// The program icon: a black Chinese domino (four red pips over a six of
// white and red) standing slightly tilted on a rounded square of felt.
QImage makeIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;

    const QRectF plate(s * 0.03, s * 0.03, s * 0.94, s * 0.94);
    QRadialGradient felt(plate.center() - QPointF(s * 0.12, s * 0.15), s * 0.75);
    felt.setColorAt(0, QColor(52, 160, 84));
    felt.setColorAt(0.7, QColor(22, 104, 48));
    felt.setColorAt(1, QColor(12, 70, 30));
    p.setPen(QPen(QColor(8, 46, 20), std::max(1.0, s / 48)));
    p.setBrush(felt);
    p.drawRoundedRect(plate, s * 0.2, s * 0.2);

    p.translate(s / 2, s / 2);
    p.rotate(size <= 24 ? 0 : -14);
    const double w = s * (size <= 24 ? 0.46 : 0.42), h = w * 2;
    const QRectF body(-w / 2, -h / 2, w, h);

    // A soft shadow under the tile.
    p.setPen(Qt::NoPen);
    for (int i = 3; i >= 1; --i) {
        p.setBrush(QColor(0, 0, 0, 30));
        p.drawRoundedRect(body.translated(s * 0.012 * i, s * 0.018 * i), w * 0.16, w * 0.16);
    }
    QLinearGradient ebony(body.topLeft(), body.bottomRight());
    ebony.setColorAt(0, QColor(70, 70, 70));
    ebony.setColorAt(0.12, QColor(14, 14, 14));
    ebony.setColorAt(1, QColor(0, 0, 0));
    p.setPen(QPen(QColor(110, 110, 110), std::max(0.8, s / 96)));
    p.setBrush(ebony);
    p.drawRoundedRect(body, w * 0.16, w * 0.16);

    const QColor red(228, 52, 52), white(246, 246, 246);
    const double r = w * (size <= 24 ? 0.15 : 0.12);
    const double dx = w * 0.25;
    // Upper half: the red four.
    const double upper = -h / 4, lower = h / 4;
    for (double sx : {-1.0, 1.0})
        for (double sy : {-1.0, 1.0})
            drawPip(p, QPointF(sx * dx, upper + sy * dx), r, red);
    // Lower half: the six, a white column and a red one.
    for (int row = -1; row <= 1; ++row) {
        drawPip(p, QPointF(-dx, lower + row * w * 0.27), r, white);
        drawPip(p, QPointF(dx, lower + row * w * 0.27), r, red);
    }
    return image;
}

bool save(const QImage &image, const QString &path, const char *format, int quality = -1)
{
    if (!image.save(path, format, quality)) {
        std::fprintf(stderr, "paigow_feltgen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::printf("usage: paigow_feltgen OUTDIR\n"
                    "Writes the table felt (felt.jpg, felt@2x.jpg to felt@4x.jpg) and the program icons into "
                    "OUTDIR.\n");
        return 0;
    }
    // An option in the folder's place is a mistake, never a folder name.
    if (argc != 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: paigow_feltgen OUTDIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    bool ok = save(makeFelt(1), out.filePath("felt.jpg"), "JPG", kJpegQuality);
    // Named as Qt names the pictures for screens at 200 %: QImageReader gives
    // it a device pixel ratio of 2.
    // The larger ones serve tables zoomed in, so that the felt is never
    // magnified.
    for (int scale = 2; scale <= 4; ++scale)
        ok = save(makeFelt(scale), out.filePath(QStringLiteral("felt@%1x.jpg").arg(scale)), "JPG",
                  kJpegQuality)
            && ok;
    for (int size : kIconSizes) {
        const QString name = size == kIconSizes.back() ? QStringLiteral("zantpaigow.png")
                                                       : QStringLiteral("zantpaigow-%1.png").arg(size);
        ok = save(makeIcon(size), out.filePath(name), "PNG") && ok;
    }
    return ok ? 0 : 1;
}
