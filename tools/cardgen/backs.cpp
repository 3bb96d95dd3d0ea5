/*
 * Builds each card back as a picture of the 61 x 86 area inside the card's margin, mounts it on a
 * white card and frames it. backCard picks a builder by index and sends its panel through
 * cardWithPanel and framedCard; backsSheet repeats that for every index. Apart from the crosses, a
 * builder computes its ground through shadePanel, and all of those but the swirl then lay painted
 * vector art on top. Designs use 1x panel pixels, which px and artScale scale up. The lightning
 * builders grow their bolts first, because sky glow and strokes read the same list.
 */
#include "backs.h"

#include "frame.h"
#include "glyphs.h"
#include "noise.h"
#include "suits.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

namespace cardgen {

namespace {

// The design fills a rounded panel inside a white margin.
constexpr int kPanelLeft = 5, kPanelTop = 5;
constexpr int kPanelWidth = kCardWidth - 2 * kPanelLeft;  // 61
constexpr int kPanelHeight = kCardHeight - 2 * kPanelTop; // 86
constexpr double kPanelRadius = 3.0;

constexpr double kPi = 3.14159265358979323846;

using Shader = std::function<Rgb(double x, double y)>; // panel pixels

// Samples `shade` (in 1x panel pixels) 4 x 4 times per pixel of the panel.
Image shadePanel(const Shader &shade)
{
    const int s = artScale();
    Image out(px(kPanelWidth), px(kPanelHeight));
    constexpr int n = 4;
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            Rgb sum;
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i) {
                    // The samples sit at 0.125, 0.375, 0.625 and 0.875 of a pixel. Dividing by the
                    // scale brings them back to 1x units: at scale 2, output pixel 1 is first
                    // sampled at 1.125 / 2 = 0.5625. Each output pixel costs 16 shader calls,
                    // which adds up for shaders that search the bolts.
                    const Rgb c = shade((x + (i + 0.5) / n) / s, (y + (j + 0.5) / n) / s);
                    sum.r += c.r;
                    sum.g += c.g;
                    sum.b += c.b;
                }
            out.at(x, y) = Rgb{sum.r / (n * n), sum.g / (n * n), sum.b / (n * n)};
        }
    return out;
}

// Needs non-empty stops in ascending order; values outside them take the first or last colour.
// Between stops at 0.35 and 0.65, t = 0.5 mixes the two evenly. Two stops at the same position
// cannot give a zero span, because a t past the first is past the second as well.
Rgb ramp(const std::vector<std::pair<double, Rgb>> &stops, double t)
{
    if (t <= stops.front().first)
        return stops.front().second;
    for (size_t i = 1; i < stops.size(); ++i)
        if (t <= stops[i].first) {
            const double span = stops[i].first - stops[i - 1].first;
            return mix(stops[i - 1].second, stops[i].second, float((t - stops[i - 1].first) / span));
        }
    return stops.back().second;
}

QColor qc(Rgb c)
{
    return QColor(int(std::lround(c.r)), int(std::lround(c.g)), int(std::lround(c.b)));
}

// Puts the panel onto a white card, rounding its corners.
Image cardWithPanel(const Image &panel)
{
    Image card(px(kCardWidth), px(kCardHeight));
    QPainterPath shape;
    // The shape starts at (0, 0) because the mask is indexed like the panel; the margin is added
    // only when blending. Builders can therefore paint square-cornered panels.
    shape.addRoundedRect(QRectF(0, 0, kPanelWidth, kPanelHeight), kPanelRadius, kPanelRadius);
    const Mask m = pathMask(shape, kPanelWidth, kPanelHeight);
    for (int y = 0; y < m.height(); ++y)
        for (int x = 0; x < m.width(); ++x)
            card.blend(px(kPanelLeft) + x, px(kPanelTop) + y, panel.at(x, y), m.at(x, y));
    return card;
}

// A jagged bolt from `from` to `to` by midpoint displacement.
std::vector<QPointF> boltPath(QPointF from, QPointF to, double roughness, int depth, Random &rng)
{
    // Each pass replaces every segment by two, so depth 5 turns one segment into 32, with 33
    // points. The two ends stay exactly where they were given.
    std::vector<QPointF> pts{from, to};
    for (int level = 0; level < depth; ++level) {
        std::vector<QPointF> next;
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            const QPointF a = pts[i], b = pts[i + 1];
            const QPointF d = b - a;
            const double len = std::hypot(d.x(), d.y());
            // A unit vector at right angles to the segment. It divides by the length, so the two
            // ends given must differ.
            const QPointF normal(-d.y() / len, d.x() / len);
            next.push_back(a);
            // The sideways shift is proportional to the segment's own length, so later passes add
            // finer jags: at roughness 0.22, a draw of 1 moves the middle of a 70 pixel segment by
            // 15.4 and that of a 10 pixel one by 2.2.
            next.push_back((a + b) / 2 + normal * (rng.gaussian() * roughness * len));
        }
        next.push_back(pts.back());
        pts = std::move(next);
    }
    return pts;
}

// One stroke of the lightning; a fork is a Bolt of its own in the same list. points holds at least
// the two ends, which paintBolts counts on, and width is that of the bright core.
struct Bolt {
    std::vector<QPointF> points;
    double width;
};

// Grows a bolt with forks from `from` toward `to`.
void growBolt(std::vector<Bolt> &out, QPointF from, QPointF to, double width, int forks, Random &rng,
              double roughness = 0.22)
{
    Bolt main{boltPath(from, to, roughness, 5, rng), width};
    // Stores a copy, so main.points stays valid below while the recursive calls append to the same
    // vector.
    out.push_back(main);
    if (forks <= 0)
        return;
    for (int f = 0; f < forks; ++f) {
        const size_t at = size_t(rng.uniform(0.15, 0.7) * double(main.points.size()));
        const QPointF start = main.points[at];
        const QPointF dir = to - from;
        const double angle = rng.uniform(0.35, 0.8) * (rng.uniform() < 0.5 ? -1 : 1);
        const double len = std::hypot(dir.x(), dir.y()) * rng.uniform(0.2, 0.4);
        const double base = std::atan2(dir.y(), dir.x()) + angle;
        const QPointF end = start + QPointF(std::cos(base), std::sin(base)) * len;
        // Each level has two forks fewer, and the test above ends at zero or below: 4 forks give 1
        // + 4 + 8 = 13 bolts, 3 give 1 + 3 + 3 = 7. Roughness is not passed on, so forks use the
        // default 0.22 even when the trunk was given another value.
        growBolt(out, start, end, width * 0.55, forks - 2, rng);
    }
}

// Strokes a wide faint halo first, then narrower and stronger ones. The cores wait until every
// glow is down, so one bolt's glow does not tint another's core. No brush is set here, so the
// painter must arrive without one, or the open paths would be filled.
void paintBolts(QPainter &p, const std::vector<Bolt> &bolts, QColor glow, QColor core)
{
    auto polyline = [](const Bolt &b) {
        QPainterPath path;
        path.moveTo(b.points.front());
        for (size_t i = 1; i < b.points.size(); ++i)
            path.lineTo(b.points[i]);
        return path;
    };
    for (const auto &[scale, alpha] : {std::pair{7.0, 28}, std::pair{4.0, 50}, std::pair{2.2, 110}}) {
        QColor c = glow;
        c.setAlpha(alpha);
        for (const Bolt &b : bolts) {
            p.setPen(QPen(c, b.width * scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(polyline(b));
        }
    }
    for (const Bolt &b : bolts) {
        p.setPen(QPen(core, b.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(polyline(b));
    }
}

// Distance from p to the nearest segment of any bolt.
double boltDistance(const std::vector<Bolt> &bolts, QPointF p)
{
    double best = 1e9;
    for (const Bolt &b : bolts)
        for (size_t i = 0; i + 1 < b.points.size(); ++i) {
            const QPointF a = b.points[i], d = b.points[i + 1] - a;
            const double len2 = d.x() * d.x() + d.y() * d.y();
            // Projects p onto the segment; one of zero length uses its start. Clamping keeps the
            // nearest point between the ends: for (0, 0) to (10, 0), the point (13, 4) gives t =
            // 1.3, clamped to 1, and a distance of 5.
            double t = len2 > 0 ? ((p.x() - a.x()) * d.x() + (p.y() - a.y()) * d.y()) / len2 : 0;
            t = std::clamp(t, 0.0, 1.0);
            const QPointF q = a + d * t;
            best = std::min(best, std::hypot(p.x() - q.x(), p.y() - q.y()));
        }
    return best;
}

// --- 0: the maker's name ----------------------------------------------------

Image logoBack()
{
    const Rgb green = rgb(12, 138, 64), white = rgb(255, 255, 255);
    Image panel = shadePanel([&](double, double y) {
        const double t = std::clamp(y / kPanelHeight, 0.0, 1.0);
        return mix(green, white, float(std::pow(t, 0.85)));
    });
    const QRawFont font = loadFont(QStringLiteral("liberation/LiberationSans-Bold.ttf"), 20);
    const QString name = QStringLiteral("ZANT");
    const double advance = textAdvance(font, name);
    const QPainterPath letters = textPath(font, name, QPointF((kPanelWidth - advance) / 2.0, 50.0));
    const QColor deep(0, 84, 36);
    lay(panel,
        paintLayer(kPanelWidth, kPanelHeight,
                   [&](QPainter &p) {
                       // A drop shadow, then white letters outlined in deep green.
                       p.setPen(Qt::NoPen);
                       p.setBrush(QColor(0, 60, 20, 90));
                       p.drawPath(letters.translated(0.9, 0.9));
                       p.setBrush(QColor(255, 255, 255));
                       p.setPen(QPen(deep, 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                       p.drawPath(letters);
                       // A rule above and below the name, each carrying the four suits.
                       const double cx = kPanelWidth / 2.0;
                       // The rule colours follow the gradient: white at y = 27, where the ground
                       // is about 37 percent white, and deep green at y = 61, where it is about 75
                       // percent.
                       for (const auto &[y, colour] :
                            {std::pair{27.0, QColor(255, 255, 255)}, std::pair{61.0, deep}}) {
                           p.setPen(QPen(colour, 0.8));
                           p.drawLine(QPointF(8, y), QPointF(cx - 15, y));
                           p.drawLine(QPointF(cx + 15, y), QPointF(kPanelWidth - 8, y));
                           p.setPen(Qt::NoPen);
                           p.setBrush(colour);
                           int i = 0;
                           for (Suit s : {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds})
                               p.drawPath(suitPath(s, QRectF(cx - 12.5 + 7.0 * i++, y - 3, 5, 6)));
                       }
                       // Inner frame lines.
                       p.setBrush(Qt::NoBrush);
                       p.setPen(QPen(QColor(255, 255, 255, 200), 1.0));
                       p.drawRoundedRect(QRectF(3.5, 3.5, kPanelWidth - 7, kPanelHeight - 7), 2, 2);
                       p.setPen(QPen(QColor(0, 84, 36, 150), 0.8));
                       p.drawRoundedRect(QRectF(5.5, 5.5, kPanelWidth - 11, kPanelHeight - 11), 1.5, 1.5);
                   }),
        0, 0);
    return panel;
}

// --- 1, 2: crosses ------------------------------------------------------------

Image crossesBack(Rgb ground)
{
    Image panel(px(kPanelWidth), px(kPanelHeight), ground);
    // Each 1x pixel of the pattern is a block of the scale drawn at.
    const auto blendBlock = [&panel](int x, int y, Rgb c, float a) {
        for (int j = 0; j < artScale(); ++j)
            for (int i = 0; i < artScale(); ++i)
                panel.blend(px(x) + i, px(y) + j, c, a);
    };
    const Rgb white = rgb(255, 255, 255);
    const Rgb shade = mix(ground, rgb(0, 0, 0), 0.25f);
    // Plus signs on a staggered grid of whole pixels, with a shadow to their
    // lower right.
    constexpr int step = 6;
    // The loop limits leave room for the shadow, which reaches two pixels past a cross's centre:
    // the last row is cy = 83 and its shadow ends at 85, the panel's bottom row. Rows are 4 apart,
    // crosses 6 apart, and odd rows start 3 further right.
    for (int row = 0, cy = 3; cy < kPanelHeight - 2; ++row, cy += step / 2 + 1) {
        const int start = (row % 2) ? 3 + step / 2 : 3;
        for (int cx = start; cx < kPanelWidth - 2; cx += step) {
            for (int d = -1; d <= 1; ++d) {
                blendBlock(cx + d + 1, cy + 1, shade, 0.6f);
                blendBlock(cx + 1, cy + d + 1, shade, 0.6f);
            }
        }
    }
    // A second pass for the white crosses. A shadow covers the cells of its own cross's right and
    // lower arms, so it has to be down before the white goes on.
    for (int row = 0, cy = 3; cy < kPanelHeight - 2; ++row, cy += step / 2 + 1) {
        const int start = (row % 2) ? 3 + step / 2 : 3;
        for (int cx = start; cx < kPanelWidth - 2; cx += step) {
            for (int d = -1; d <= 1; ++d) {
                blendBlock(cx + d, cy, white, 1.f);
                blendBlock(cx, cy + d, white, 1.f);
            }
        }
    }
    return panel;
}

// --- 3: lightning in a dusky red sky -------------------------------------------

Image duskLightningBack()
{
    Random rng(0x5EED0003);
    std::vector<Bolt> bolts;
    // Starts above the panel's edge so that the bolt enters from outside. Both bolts draw on one
    // generator, so changing the forks of this one also changes the shape of the next.
    growBolt(bolts, QPointF(20, -2), QPointF(40, 70), 0.9, 4, rng);
    growBolt(bolts, QPointF(52, 10), QPointF(58, 48), 0.6, 2, rng);
    const std::vector<std::pair<double, Rgb>> sky = {{0.0, rgb(34, 6, 22)},
                                                     {0.35, rgb(92, 18, 40)},
                                                     {0.65, rgb(168, 46, 56)},
                                                     {0.85, rgb(224, 104, 76)},
                                                     {1.0, rgb(246, 168, 110)}};
    Image panel = shadePanel([&](double x, double y) {
        const double clouds = fractalNoise(x / 14.0, y / 9.0, 303, 5);
        const double horizon = y / kPanelHeight;
        // Height sets the base tone and cloud shifts it either way: halfway down with clouds at
        // 0.5, t is 0.525, between the second and third colours. On a bolt the glow adds another
        // 0.35, six pixels away about 0.13.
        double t = 0.15 + 0.75 * horizon + (clouds - 0.5) * 0.55;
        // Cloud undersides catch the flash.
        const double glow = std::exp(-boltDistance(bolts, QPointF(x, y)) / 6.0);
        t += glow * 0.35;
        Rgb c = ramp(sky, std::clamp(t, 0.0, 1.0));
        // Dark hills along the foot.
        const double ridge = 74 + 6 * fractalNoise(x / 16.0, 1.5, 313, 3);
        if (y > ridge)
            c = mix(rgb(26, 6, 14), c, float(std::clamp((ridge + 1 - y), 0.0, 1.0) * 0.3));
        return c;
    });
    lay(panel,
        paintLayer(kPanelWidth, kPanelHeight,
                   [&](QPainter &p) { paintBolts(p, bolts, QColor(255, 196, 210), QColor(255, 250, 250)); }),
        0, 0);
    return panel;
}

// --- 4: tangled straw ------------------------------------------------------------

Image strawBack()
{
    Random rng(0x5EED0004);
    Image panel = shadePanel([](double x, double y) {
        const double n = fractalNoise(x / 8.0, y / 8.0, 404, 3);
        return mix(rgb(96, 66, 24), rgb(150, 112, 46), float(n));
    });
    lay(panel,
        paintLayer(kPanelWidth, kPanelHeight,
                   [&](QPainter &p) {
                       const Rgb light = rgb(250, 226, 150), mid = rgb(224, 184, 92),
                                 dark = rgb(170, 124, 50);
                       for (int i = 0; i < 420; ++i) {
                           const QPointF start(rng.uniform(-10, kPanelWidth + 10),
                                               rng.uniform(-10, kPanelHeight + 10));
                           const double heading = rng.uniform(0, 2 * kPi);
                           const double length = rng.uniform(14, 46);
                           const double bend = rng.uniform(-1.4, 1.4);
                           QPainterPath fibre;
                           fibre.moveTo(start);
                           const QPointF c1
                               = start + QPointF(std::cos(heading), std::sin(heading)) * length * 0.4;
                           const double h2 = heading + bend;
                           const QPointF c2 = c1 + QPointF(std::cos(h2), std::sin(h2)) * length * 0.35;
                           // The second turn has the sign of the first, so a fibre curls one way
                           // only and does not form an S.
                           const double h3 = h2 + bend * rng.uniform(0.3, 1.0);
                           const QPointF end = c2 + QPointF(std::cos(h3), std::sin(h3)) * length * 0.3;
                           fibre.cubicTo(c1, c2, end);
                           const double tone = rng.uniform();
                           const Rgb c = tone < 0.5 ? mix(dark, mid, float(tone * 2))
                                                    : mix(mid, light, float(tone * 2 - 1));
                           const double width = rng.uniform(0.45, 0.95);
                           p.setBrush(Qt::NoBrush);
                           // Each fibre is painted right after its own shadow, so the shadow falls
                           // on the fibres below it; painting all the shadows first would lose the
                           // layering.
                           p.setPen(QPen(QColor(70, 46, 14, 120), width + 0.5, Qt::SolidLine, Qt::RoundCap));
                           p.drawPath(fibre.translated(0.35, 0.45));
                           p.setPen(QPen(qc(c), width, Qt::SolidLine, Qt::RoundCap));
                           p.drawPath(fibre);
                       }
                   }),
        0, 0);
    return panel;
}

// --- 5: a lightning bolt in a dark sky ---------------------------------------------

Image nightBoltBack()
{
    Random rng(0x5EED0005);
    std::vector<Bolt> bolts;
    growBolt(bolts, QPointF(36, -2), QPointF(24, 88), 1.5, 3, rng, 0.12);
    const std::vector<std::pair<double, Rgb>> sky = {
        {0.0, rgb(4, 6, 16)}, {0.45, rgb(14, 20, 46)}, {0.75, rgb(44, 58, 104)}, {1.0, rgb(150, 170, 230)}};
    Image panel = shadePanel([&](double x, double y) {
        const double clouds = fractalNoise(x / 12.0, y / 10.0, 505, 5);
        double t = 0.1 + (clouds - 0.5) * 0.6 + 0.15 * (1 - y / kPanelHeight);
        t += 0.75 * std::exp(-boltDistance(bolts, QPointF(x, y)) / 7.0) * (0.6 + clouds * 0.6);
        return ramp(sky, std::clamp(t, 0.0, 1.0));
    });
    lay(panel,
        paintLayer(kPanelWidth, kPanelHeight,
                   [&](QPainter &p) { paintBolts(p, bolts, QColor(170, 196, 255), QColor(255, 255, 255)); }),
        0, 0);
    return panel;
}

// --- 6: a forest by a river ------------------------------------------------------------

Image forestBack()
{
    Random rng(0x5EED0006);
    constexpr double horizon = 40.0;
    // The river's centre line and half width, narrowing toward the horizon.
    auto riverCentre
        = [](double y) { return 30.5 + 7.0 * std::sin((y - horizon) / 11.0) * (y - horizon) / 46.0; };
    // Half width grows from 1 at the horizon to 17 at the foot. The power has no real value for y
    // < horizon, so callers must not pass one: the shader returns the sky first, trees have their
    // base at or below the horizon, and the clip outline starts on it.
    auto riverHalf
        = [](double y) { return 1.0 + 16.0 * std::pow((y - horizon) / (kPanelHeight - horizon), 1.6); };
    Image panel = shadePanel([&](double x, double y) {
        if (y < horizon) {
            const double t = y / horizon;
            Rgb c = mix(rgb(92, 150, 214), rgb(214, 232, 240), float(t));
            const double cloud = fractalNoise(x / 12.0, y / 5.0, 606, 4);
            c = mix(c, rgb(255, 255, 255), float(std::clamp((cloud - 0.55) * 2.2, 0.0, 0.8)));
            // Far hills.
            const double hill = horizon - 7 - 6 * fractalNoise(x / 20.0, 0.5, 616, 3);
            if (y > hill)
                c = mix(rgb(110, 140, 160), rgb(90, 122, 130), float((y - hill) / (horizon - hill)));
            return c;
        }
        const double offset = std::abs(x - riverCentre(y));
        const double half = riverHalf(y);
        if (offset < half) {
            const double ripple = valueNoise(x / 5.0, y * 1.3, 626);
            Rgb water
                = mix(rgb(70, 110, 150), rgb(170, 205, 228), float((y - horizon) / (kPanelHeight - horizon)));
            return mix(water, rgb(230, 240, 248), float(std::clamp((ripple - 0.62) * 2.5, 0.0, 0.7)));
        }
        const double grass = fractalNoise(x / 6.0, y / 3.0, 636, 3);
        const Rgb bank = mix(rgb(48, 104, 40), rgb(108, 150, 60), float(grass));
        // A darker strip of shore beside the water.
        const double shore = std::clamp((offset - half) / 2.0, 0.0, 1.0);
        return mix(rgb(110, 96, 62), bank, float(shore));
    });

    // Fir trees on both banks, far ones first, and their reflections.
    struct Tree {
        double x, base, height;
        Rgb colour;
    };
    std::vector<Tree> trees;
    for (int i = 0; i < 60; ++i) {
        // The power crowds trees toward the horizon: a draw of 0.5 gives 0.31 * 34, a base near y
        // = 50.5. depth is 0 at the horizon and 1 for the nearest trees.
        const double base = horizon + std::pow(rng.uniform(), 1.7) * 34;
        const double depth = (base - horizon) / 34.0;
        double x = rng.uniform(-4, kPanelWidth + 4);
        // Rejects a tree that would stand in the water, with a margin that grows from 2 to 6
        // pixels as trees get nearer. Rejected tries are not repeated, so 60 is only an upper
        // limit.
        if (std::abs(x - riverCentre(base)) < riverHalf(base) + 2 + depth * 4)
            continue; // not in the river
        const double height = 8 + depth * 22 + rng.uniform(0, 5);
        const float shade = float(rng.uniform(0, 1));
        trees.push_back({x, base, height, mix(rgb(18, 62, 36), rgb(44, 96, 48), shade)});
    }
    // A smaller base is farther off, so sorting by it lets nearer trees be painted over distant
    // ones.
    std::sort(trees.begin(), trees.end(), [](const Tree &a, const Tree &b) { return a.base < b.base; });
    // dir = 1 builds the tree upward from its base, -1 mirrors it downward for the reflection. A
    // tree 20 high on base 60 has tier tips at 40, 44, 48 and 52, with half widths growing from
    // 3.2 to 6.8.
    auto firPath = [](const Tree &t, double dir) {
        QPainterPath path;
        const int tiers = 4;
        for (int k = 0; k < tiers; ++k) {
            const double top = t.base - dir * t.height * (1.0 - 0.2 * k);
            const double bottom = t.base - dir * t.height * (0.45 - 0.14 * k);
            const double half = t.height * (0.16 + 0.06 * k);
            path.moveTo(t.x, top);
            path.lineTo(t.x + half, bottom);
            path.lineTo(t.x - half, bottom);
            path.closeSubpath();
        }
        // The min picks the trunk's upper edge in both directions, because QRectF is given a top
        // and a positive height.
        path.addRect(QRectF(t.x - t.height * 0.03, std::min(t.base, t.base - dir * t.height * 0.2),
                            t.height * 0.06, t.height * 0.2));
        return path;
    };
    lay(panel,
        paintLayer(kPanelWidth, kPanelHeight,
                   [&](QPainter &p) {
                       p.setPen(Qt::NoPen);
                       p.setRenderHint(QPainter::Antialiasing, true);
                       // Reflections in the river only.
                       QPainterPath water;
                       water.moveTo(riverCentre(horizon) - riverHalf(horizon), horizon);
                       for (double y = horizon; y <= kPanelHeight + 1; y += 1)
                           water.lineTo(riverCentre(y) - riverHalf(y), y);
                       for (double y = kPanelHeight + 1; y >= horizon; y -= 1)
                           water.lineTo(riverCentre(y) + riverHalf(y), y);
                       water.closeSubpath();
                       p.save();
                       p.setClipPath(water);
                       for (const Tree &t : trees) {
                           QColor c = qc(t.colour);
                           c.setAlpha(90);
                           p.setBrush(c);
                           p.drawPath(firPath(t, -1));
                       }
                       p.restore();
                       for (const Tree &t : trees) {
                           p.setBrush(qc(t.colour));
                           p.drawPath(firPath(t, 1));
                           // A lit edge on the left side.
                           p.setBrush(QColor(120, 170, 90, 70));
                           QPainterPath lit = firPath(t, 1);
                           QPainterPath leftHalf;
                           leftHalf.addRect(
                               QRectF(t.x - t.height, t.base - t.height, t.height * 0.96, t.height));
                           p.drawPath(lit.intersected(leftHalf));
                       }
                   }),
        0, 0);
    return panel;
}

// --- 7: a blue and violet swirl ---------------------------------------------------------

Image swirlBack()
{
    const std::vector<std::pair<double, Rgb>> palette = {{0.0, rgb(18, 20, 92)},
                                                         {0.3, rgb(40, 76, 196)},
                                                         {0.55, rgb(122, 64, 196)},
                                                         {0.8, rgb(196, 150, 240)},
                                                         {1.0, rgb(240, 232, 255)}};
    const double cx = kPanelWidth / 2.0, cy = kPanelHeight / 2.0;
    return shadePanel([&](double x, double y) {
        const double dx = x - cx, dy = y - cy;
        // The 0.5 keeps log(r) finite at the centre.
        const double r = std::hypot(dx, dy) + 0.5;
        const double a = std::atan2(dy, dx);
        // The phase adds an angle and the log of the radius, which makes spiral arms. The factors
        // of a must be whole numbers: atan2 jumps by 2 pi on the left side, and only then does the
        // sine match across that seam.
        const double arms = std::sin(3.0 * a + 7.0 * std::log(r));
        const double fine = std::sin(9.0 * a + 15.0 * std::log(r) + 1.3);
        double t = 0.5 + 0.38 * arms + 0.12 * fine;
        // The two waves add up to at most 0.5, so t starts between 0 and 1. Within 8 pixels of the
        // centre the pattern is damped, and a bright spot is added: at r = 0.5 the peak becomes
        // about 0.58 + 0.39.
        t = t * (0.55 + 0.45 * std::min(1.0, r / 8.0)) + 0.45 * std::exp(-r / 3.5);
        return ramp(palette, std::clamp(t, 0.0, 1.0));
    });
}

} // namespace

// Accepts 0 to 7 and throws for anything else. backsSheet asks for every index below kBackCount,
// so raising that constant without adding a case here makes the whole sheet fail.
Image backCard(int index)
{
    Image panel;
    switch (index) {
    case 0: panel = logoBack(); break;
    case 1: panel = crossesBack(rgb(186, 22, 36)); break;
    case 2: panel = crossesBack(rgb(30, 58, 160)); break;
    case 3: panel = duskLightningBack(); break;
    case 4: panel = strawBack(); break;
    case 5: panel = nightBoltBack(); break;
    case 6: panel = forestBack(); break;
    case 7: panel = swirlBack(); break;
    default: throw std::invalid_argument("no such back");
    }
    return framedCard(cardWithPanel(panel));
}

Image backsSheet()
{
    Image sheet(px(kBackCount * kCardWidth), px(kCardHeight));
    for (int i = 0; i < kBackCount; ++i)
        sheet.paste(backCard(i), px(i * kCardWidth), 0);
    return sheet;
}

} // namespace cardgen
