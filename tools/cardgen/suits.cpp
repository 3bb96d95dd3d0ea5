/*
 * Builds the four suit signs as vector outlines that fit any box. suitPath picks a builder, which
 * describes its shape in unit coordinates and maps each point through Unit; suitMask renders the
 * outline to pixel coverage.
 */
#include "suits.h"

namespace cardgen {

namespace {

// Paths are laid out in a unit square (y down) and mapped into the box.
struct Unit {
    QRectF box;
    QPointF operator()(double x, double y) const
    {
        // The axes scale separately, so a box that is not square stretches the sign: (0.5, 1.0) in
        // a 10 x 12 box at the origin becomes (5, 12).
        return {box.left() + x * box.width(), box.top() + y * box.height()};
    }
};

QPainterPath heart(const Unit &u)
{
    QPainterPath p;
    // Runs from the bottom tip up the left side to the notch at 0.19 and down the right. The right
    // half repeats the left with x replaced by 1 - x, so edit both together.
    p.moveTo(u(0.5, 1.0));
    p.cubicTo(u(0.40, 0.83), u(0.0, 0.60), u(0.0, 0.30));
    p.cubicTo(u(0.0, 0.11), u(0.13, 0.0), u(0.27, 0.0));
    p.cubicTo(u(0.39, 0.0), u(0.47, 0.07), u(0.5, 0.19));
    p.cubicTo(u(0.53, 0.07), u(0.61, 0.0), u(0.73, 0.0));
    p.cubicTo(u(0.87, 0.0), u(1.0, 0.11), u(1.0, 0.30));
    p.cubicTo(u(1.0, 0.60), u(0.60, 0.83), u(0.5, 1.0));
    p.closeSubpath();
    return p;
}

// A flared stem under spades and clubs.
void addStem(QPainterPath &p, const Unit &u, double top)
{
    // Adds a separate closed subpath. Its top has to lie inside the sign above, or a gap shows.
    p.moveTo(u(0.5, top));
    p.cubicTo(u(0.53, top + 0.18), u(0.60, 0.93), u(0.76, 1.0));
    p.lineTo(u(0.24, 1.0));
    p.cubicTo(u(0.40, 0.93), u(0.47, top + 0.18), u(0.5, top));
    p.closeSubpath();
}

QPainterPath spade(const Unit &u)
{
    QPainterPath p;
    // The stem starts at 0.62, above the notch at 0.64, and so overlaps the body. Qt's default
    // odd-even rule would leave that overlap empty; with winding fill it stays solid as long as
    // both outlines run the same way round, here clockwise.
    p.setFillRule(Qt::WindingFill);
    p.moveTo(u(0.5, 0.0));
    p.cubicTo(u(0.60, 0.16), u(1.0, 0.34), u(1.0, 0.57));
    p.cubicTo(u(1.0, 0.72), u(0.89, 0.80), u(0.76, 0.80));
    p.cubicTo(u(0.64, 0.80), u(0.55, 0.74), u(0.5, 0.64));
    p.cubicTo(u(0.45, 0.74), u(0.36, 0.80), u(0.24, 0.80));
    p.cubicTo(u(0.11, 0.80), u(0.0, 0.72), u(0.0, 0.57));
    p.cubicTo(u(0.0, 0.34), u(0.40, 0.16), u(0.5, 0.0));
    p.closeSubpath();
    addStem(p, u, 0.62);
    return p;
}

QPainterPath club(const Unit &u)
{
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    const double r = 0.235;
    // The radius is taken per axis, so the leaves stretch with the box; at 0.235 they just touch
    // its top, left and right edges.
    const QPointF d(r * u.box.width(), r * u.box.height());
    auto disc = [&](double cx, double cy) {
        const QPointF c = u(cx, cy);
        p.addEllipse(QRectF(c - d, c + d));
    };
    disc(0.5, 0.235);
    disc(0.235, 0.58);
    disc(0.765, 0.58);
    // Fill the gap where the three leaves meet.
    p.moveTo(u(0.5, 0.3));
    p.lineTo(u(0.66, 0.62));
    p.lineTo(u(0.34, 0.62));
    p.closeSubpath();
    addStem(p, u, 0.55);
    return p;
}

QPainterPath diamond(const Unit &u)
{
    QPainterPath p;
    p.moveTo(u(0.5, 0.0));
    // The control points lie slightly inside the straight edges, which curves the sides inwards.
    p.quadTo(u(0.74, 0.30), u(0.94, 0.5));
    p.quadTo(u(0.74, 0.70), u(0.5, 1.0));
    p.quadTo(u(0.26, 0.70), u(0.06, 0.5));
    p.quadTo(u(0.26, 0.30), u(0.5, 0.0));
    p.closeSubpath();
    return p;
}

} // namespace

QPainterPath suitPath(Suit s, const QRectF &box)
{
    const Unit u{box};
    switch (s) {
    case Suit::Spades: return spade(u);
    case Suit::Clubs: return club(u);
    case Suit::Hearts: return heart(u);
    case Suit::Diamonds: return diamond(u);
    }
    // Reached only for a value outside the four suits, which yields an empty path.
    return {};
}

Mask suitMask(Suit s, int w, int h)
{
    // The box stays in 1x pixels because pathMask applies the art scale. Sampling at 16 x 16 per
    // pixel, twice the default each way, gives finer edge steps on small signs.
    return pathMask(suitPath(s, QRectF(0, 0, w, h)), w, h, 16);
}

} // namespace cardgen
