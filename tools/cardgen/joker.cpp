/*
 * Paints the joker card from code alone: corner letters first, then the jester over them, then the
 * frame. paintJester works in 1x card pixels and relies on paintLayer for scaling and smoothing.
 * Its shapes are painted back to front, body, collar, face, cap and bells, so moving a block
 * changes what hides what.
 */
#include "joker.h"

#include "faces.h"
#include "frame.h"
#include "glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace cardgen {

namespace {

const QColor kOutline(28, 24, 30);
const QColor kRed(204, 30, 42);
const QColor kBlue(40, 72, 176);
const QColor kYellow(246, 198, 40);
const QColor kGreen(34, 140, 72);
const QColor kGold(236, 180, 30);
const QColor kFace(252, 236, 220);

// The figure's axis, half of the 71 pixel card width; the body, from 17 to 54, is centred on it
// too.
constexpr double kCx = 35.5;

QPen outline(double w = 0.6)
{
    return QPen(kOutline, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void fill(QPainter &p, const QPainterPath &path, const QColor &c, double w = 0.6)
{
    // In Qt a pen of width 0 still draws a one-pixel hairline, so a shape without an outline needs
    // NoPen.
    p.setPen(w > 0 ? outline(w) : QPen(Qt::NoPen));
    p.setBrush(c);
    p.drawPath(path);
}

QPainterPath disc(double x, double y, double r)
{
    QPainterPath path;
    path.addEllipse(QPointF(x, y), r, r);
    return path;
}

void paintJester(QPainter &p)
{
    // Harlequin body: diamonds of three colours under the collar.
    QPainterPath body;
    body.moveTo(17, 86);
    body.cubicTo(17, 70, 21, 62, 28, 58);
    body.lineTo(43, 58);
    body.cubicTo(50, 62, 54, 70, 54, 86);
    body.closeSubpath();
    p.save();
    // The clip cuts the diamonds to the body. It is dropped by restore() before the outline is
    // drawn, because a clipped stroke would lose its outer half.
    p.setClipPath(body);
    const QColor checks[] = {kRed, kYellow, kBlue};
    for (int j = 0; j < 7; ++j)
        for (int i = -1; i < 7; ++i) {
            // Each diamond is 7 wide and 10 high, but rows are 5 apart and odd rows shift by 3.5,
            // so the shapes interlock without gaps. The one at (14, 56) and the one at (17.5, 61)
            // share the edge from (21, 61) to (17.5, 66).
            const double x = 14 + i * 7 + (j % 2) * 3.5, y = 56 + j * 5;
            QPainterPath d;
            d.moveTo(x + 3.5, y);
            d.lineTo(x + 7, y + 5);
            d.lineTo(x + 3.5, y + 10);
            d.lineTo(x, y + 5);
            d.closeSubpath();
            p.setPen(Qt::NoPen);
            // The 9 keeps the index from going negative without changing the pattern: i = -1, j =
            // 0 gives 8 % 3 = 2, where -1 % 3 would be -1 in C++.
            p.setBrush(checks[(i + j * 2 + 9) % 3]);
            p.drawPath(d);
        }
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(outline());
    p.drawPath(body);
    // Buttons (pompoms) down the front.
    for (double y : {66.0, 73.0, 80.0})
        fill(p, disc(kCx, y, 1.3), QColor(255, 255, 255), 0.4);

    // Collar of points, alternating colours.
    const int points = 8;
    for (int i = 0; i < points; ++i) {
        const double x0 = 22 + 27.0 * i / points, x1 = 22 + 27.0 * (i + 1) / points;
        // The points hang lower towards the middle: the outer ones end at 62 - 1.6 * 3.5 = 56.4,
        // the two central ones at 62 - 1.6 * 0.5 = 61.2.
        const double drop = 62.0 - 1.6 * std::abs(i - (points - 1) / 2.0);
        QPainterPath tip;
        tip.moveTo(x0, 52.5);
        tip.lineTo(x1, 52.5);
        tip.lineTo((x0 + x1) / 2, drop);
        tip.closeSubpath();
        fill(p, tip, i % 2 ? kRed : kYellow, 0.45);
    }
    // The beads sit on the tips, using the same drop formula as above, so change both together.
    // They have their own pass so that no neighbouring point is painted over them.
    for (int i = 0; i < points; ++i) {
        const double x = 22 + 27.0 * (i + 0.5) / points;
        const double drop = 62.0 - 1.6 * std::abs(i - (points - 1) / 2.0);
        fill(p, disc(x, drop, 0.9), kGold, 0.3);
    }

    // Face.
    QPainterPath face;
    face.addEllipse(QPointF(kCx, 42.5), 8.0, 9.3);
    fill(p, face, kFace);
    p.setPen(outline(0.55));
    p.setBrush(Qt::NoBrush);
    // Arched brows and closed, laughing eyes.
    for (int side : {-1, 1}) {
        QPainterPath brow;
        brow.moveTo(kCx + side * 1.5, 37.6);
        brow.quadTo(kCx + side * 3.8, 35.0, kCx + side * 6.0, 37.4);
        p.drawPath(brow);
        QPainterPath eye;
        eye.moveTo(kCx + side * 1.8, 40.4);
        eye.quadTo(kCx + side * 3.6, 38.6, kCx + side * 5.4, 40.4);
        p.drawPath(eye);
    }
    // A black diamond under the left eye, rosy cheeks, a long nose.
    QPainterPath mark;
    mark.moveTo(kCx - 3.6, 41.6);
    mark.lineTo(kCx - 2.7, 43.2);
    mark.lineTo(kCx - 3.6, 44.8);
    mark.lineTo(kCx - 4.5, 43.2);
    mark.closeSubpath();
    fill(p, mark, kOutline, 0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 120, 120, 150));
    p.drawEllipse(QPointF(kCx + 4.8, 44.4), 1.7, 1.2);
    p.drawEllipse(QPointF(kCx - 5.4, 45.6), 1.3, 1.0);
    QPainterPath nose;
    nose.moveTo(kCx, 39.5);
    nose.cubicTo(kCx + 0.8, 42.0, kCx + 2.6, 44.0, kCx + 1.0, 45.0);
    p.setPen(outline(0.5));
    // Without this the cheek brush would still be set, and drawPath would fill the open nose curve
    // as if it were closed.
    p.setBrush(Qt::NoBrush);
    p.drawPath(nose);
    // A wide grin.
    QPainterPath grin;
    grin.moveTo(kCx - 4.8, 46.2);
    // The first curve is the lower lip and the second returns along the upper one. On the axis the
    // mouth runs from about 47.3 to 50.2, so the white line of teeth at 47.7 sits just under the
    // upper lip.
    grin.cubicTo(kCx - 2.5, 51.5, kCx + 2.5, 51.5, kCx + 4.8, 46.2);
    grin.cubicTo(kCx + 2.0, 47.6, kCx - 2.0, 47.6, kCx - 4.8, 46.2);
    grin.closeSubpath();
    fill(p, grin, kRed, 0.5);
    p.setPen(QPen(QColor(255, 255, 255), 0.7));
    p.drawLine(QPointF(kCx - 2.8, 47.7), QPointF(kCx + 2.8, 47.7));

    // Cap: three drooping horns in three colours, each with a bell.
    struct Horn {
        QPointF tip;
        QPointF c1, c2;
        QColor colour;
    };
    const Horn horns[] = {
        {{16.5, 33.0}, {25.0, 22.0}, {17.0, 22.0}, kRed},
        {{kCx + 0.01, 11.5}, {31.0, 24.0}, {34.0, 16.0}, kGreen},
        {{54.5, 33.0}, {46.0, 22.0}, {54.0, 22.0}, kBlue},
    };
    // Drawn left, middle, right with overlapping bases: the middle horn covers the left one from
    // 30.5 to 33.5, and the right horn covers the middle one from 37.5 to 40.5.
    for (const Horn &h : horns) {
        // The shape of a horn is chosen by where its tip lies: within 1 of the axis is the upright
        // one, otherwise the side of the axis decides. Moving a tip can therefore switch its
        // outline.
        const bool middle = std::abs(h.tip.x() - kCx) < 1;
        QPainterPath horn;
        const double baseL = middle ? kCx - 5.0 : (h.tip.x() < kCx ? 27.5 : kCx + 2.0);
        const double baseR = middle ? kCx + 5.0 : (h.tip.x() < kCx ? kCx - 2.0 : 43.5);
        horn.moveTo(baseL, 34.5);
        if (middle) {
            horn.cubicTo(kCx - 5.5, 24.0, kCx - 2.0, 16.0, h.tip.x(), h.tip.y());
            horn.cubicTo(kCx + 2.0, 16.0, kCx + 5.5, 24.0, baseR, 34.5);
        } else if (h.tip.x() < kCx) {
            horn.cubicTo(27.0, 24.0, 21.0, 20.0, h.tip.x(), h.tip.y());
            horn.cubicTo(21.0, 25.0, 26.0, 25.0, baseR, 34.5);
        } else {
            horn.cubicTo(45.0, 25.0, 50.0, 25.0, h.tip.x(), h.tip.y());
            horn.cubicTo(50.0, 20.0, 44.0, 24.0, baseR, 34.5);
        }
        horn.closeSubpath();
        fill(p, horn, h.colour);
    }
    // Band across the brow, set with small diamonds.
    QPainterPath band;
    band.moveTo(26.8, 36.0);
    band.cubicTo(30.0, 32.0, 41.0, 32.0, 44.2, 36.0);
    band.lineTo(44.0, 33.2);
    band.cubicTo(41.0, 29.4, 30.0, 29.4, 27.0, 33.2);
    band.closeSubpath();
    fill(p, band, kYellow, 0.5);
    for (int i = 0; i < 5; ++i) {
        const double x = 29.5 + 3.0 * i;
        // The gems follow the arch of the band: the outer two sit at 32.7, the next two at 32.0
        // and the middle one, on the axis at x = 35.5, at 31.7.
        const double y = 32.7 - (i == 0 || i == 4 ? 0.0 : (i == 2 ? 1.0 : 0.7));
        QPainterPath gem;
        gem.moveTo(x, y - 1.0);
        gem.lineTo(x + 0.8, y);
        gem.lineTo(x, y + 1.0);
        gem.lineTo(x - 0.8, y);
        gem.closeSubpath();
        fill(p, gem, i % 2 ? kBlue : kRed, 0);
    }
    // Bells come last so that neither horns nor band hide them. On the drooping side horns the
    // bell hangs 1.4 below the tip; on the upright one it sits 0.6 above.
    for (const Horn &h : horns) {
        fill(p, disc(h.tip.x(), h.tip.y() + (std::abs(h.tip.x() - kCx) < 1 ? -0.6 : 1.4), 2.1), kGold, 0.5);
    }
}

} // namespace

Image jokerCard()
{
    Image card(px(kCardWidth), px(kCardHeight));
    // Corner index: the word set down the column, at both ends.
    const QRawFont font = loadFont(QStringLiteral("liberation/LiberationSans-Bold.ttf"), 9);
    const QString word = QStringLiteral("JOKER");
    int y = px(5);
    for (const QChar ch : word) {
        const Mask letter = textMask(font, QString(ch));
        // Centres the letter in a 19 pixel column with half a 1x pixel added, which at scale 1
        // rounds odd gaps up: a letter 6 wide gives (19 - 6 + 1) / 2 = 7.
        stampBothEnds(card, letter, (px(19) - letter.width() + artScale()) / 2, y, kInkRed);
        // Masks are trimmed to their ink, so stepping by the letter's own height leaves exactly 2
        // card pixels between letters.
        y += letter.height() + px(2);
    }
    // lay() applies px() to its position itself, unlike the letter positions above, which are
    // already in drawn pixels.
    lay(card, paintLayer(kCardWidth, kCardHeight, paintJester), 0, 0);
    return framedCard(card);
}

} // namespace cardgen
