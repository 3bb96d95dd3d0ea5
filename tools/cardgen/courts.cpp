/*
 * Draws a court card by painting only the figure's upper half and laying it down twice, the second
 * time given a half-turn, and draws the large decorated spade. drawCourt picks the colours by suit
 * and the figure by rank; paintKing, paintQueen and paintJack then share the robe, face, arm and
 * hand routines. Each figure is built with later shapes covering earlier ones, so the order of
 * calls is part of the drawing. The shapes use 1x card coordinates, and the helpers leave their
 * pen and brush set on the shared QPainter.
 */
#include "courts.h"

#include "faces.h"
#include "frame.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>

#include <cmath>

namespace cardgen {

namespace {

// The court frame: a line box centred on the card, its inside split by a
// diagonal whose half-turn is itself, so each half of the figure is the
// other turned.
constexpr int kFrameLeft = 13, kFrameTop = 10;
constexpr int kFrameRight = kCardWidth - 1 - kFrameLeft;  // 57
constexpr int kFrameBottom = kCardHeight - 1 - kFrameTop; // 85
// A half-turn of the 71 x 96 card sends (x, y) to (71 - x, 96 - y), so (14, 53) lands on (57, 43),
// which is the other end. Changing one end's height alone would leave a gap or an overlap between
// the halves.
const QPointF kDiagonalLeft(kFrameLeft + 1, 53.0);
const QPointF kDiagonalRight(kFrameRight, kCardHeight - 53.0);

const QColor kOutline(28, 24, 30);
const QColor kSkin(250, 216, 176);
const QColor kSkinShade(228, 172, 132);
const QColor kGold(242, 192, 44);
const QColor kGoldDark(176, 116, 22);
const QColor kRed(200, 30, 42);
const QColor kBlue(38, 66, 164);
const QColor kBlack(40, 40, 52);
const QColor kWhite(255, 255, 255);
const QColor kSteel(214, 222, 232);
const QColor kWood(126, 80, 38);
const QColor kLeaf(40, 140, 60);

struct Palette {
    QColor main;   // robe
    QColor second; // bands and inner robe
};

// There is no default case, so a compiler that checks enum switches can point out a suit left out;
// the last return serves only values outside the four.
Palette paletteFor(Suit s)
{
    switch (s) {
    case Suit::Spades: return {kBlue, kRed};
    case Suit::Clubs: return {kRed, kBlack};
    case Suit::Hearts: return {kRed, kBlue};
    case Suit::Diamonds: return {kBlue, kGold};
    }
    return {kRed, kBlue};
}

QPen line(double width = 0.55)
{
    return QPen(kOutline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Fills the path and strokes it along its edge, half the outline's width falling outside. An
// outline of 0 or less means none. Brush and pen stay set afterwards, so a caller that goes on to
// stroke an open curve must clear the brush first.
void fillShape(QPainter &p, const QPainterPath &path, const QColor &fill, double outline = 0.55)
{
    p.setBrush(fill);
    p.setPen(outline > 0 ? line(outline) : QPen(Qt::NoPen));
    p.drawPath(path);
}

QPainterPath ellipse(double cx, double cy, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), rx, ry);
    return path;
}

// Closing the path matters for the outline: a fill closes itself, but the stroke would lack the
// edge from the last point to the first.
QPainterPath polygon(std::initializer_list<QPointF> pts)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(pts)));
    path.closeSubpath();
    return path;
}

// --- parts shared by the three figures -------------------------------------

constexpr double kHeadX = 35.5, kHeadY = 23.6;
// The face spans x 30 to 41 and y 16.9 to 30.3, so the chin ends just above the shoulder line at
// 31. Hair, beard and fringes are placed from the head constants and follow if these move; the
// outlines of the crowns and the cap use plain numbers and do not.
constexpr double kFaceRx = 5.5, kFaceRy = 6.7;
constexpr double kShoulderY = 31.0; // where the neck meets the robe
constexpr double kHandX = 46.0, kHandY = 42.0;

// The robe fills the frame below the shoulders and runs on past the diagonal
// into the other half; a panel down the front carries the colour bands.
void paintRobe(QPainter &p, const Palette &c)
{
    QPainterPath robe;
    // The sides at 13.5 and 57.5 and the foot at 60 lie outside the clip that drawCourt sets, so
    // their outlines do not show; of this shape's edge only the shoulder line does.
    robe.moveTo(13.5, 35.0);
    robe.cubicTo(17, 33.0, 24, 32.0, kHeadX - 4.5, kShoulderY);
    robe.lineTo(kHeadX + 4.5, kShoulderY);
    robe.cubicTo(47, 32.0, 54, 33.0, 57.5, 35.0);
    robe.lineTo(57.5, 60);
    robe.lineTo(13.5, 60);
    robe.closeSubpath();
    fillShape(p, robe, c.main);

    // Front panel: bands of the second colour and gold, edged in black.
    QPainterPath panel = polygon({{kHeadX - 5.0, kShoulderY + 1.0},
                                  {kHeadX + 5.0, kShoulderY + 1.0},
                                  {kHeadX + 7.5, 60},
                                  {kHeadX - 7.5, 60}});
    fillShape(p, panel, c.second);
    p.save();
    p.setClipPath(panel);
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    p.drawRect(QRectF(kHeadX - 0.9, kShoulderY, 1.8, 30));
    for (int i = 0; i < 4; ++i) {
        const double y = kShoulderY + 3.5 + i * 4.0;
        QPainterPath gem
            = polygon({{kHeadX, y - 1.6}, {kHeadX + 1.8, y}, {kHeadX, y + 1.6}, {kHeadX - 1.8, y}});
        fillShape(p, gem, i % 2 ? kWhite : kRed, 0.35);
    }
    p.restore();
    // Strokes the edge again, because the gold bar starts above the panel and has covered the
    // inner half of the outline at its top.
    p.setPen(line(0.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(panel);

    // A gold band along the diagonal ties the halves together.
    const QPointF dir = kDiagonalRight - kDiagonalLeft;
    // Extending the lines by a tenth of the diagonal at both ends, 4.3 pixels sideways, puts their
    // flat caps outside the frame's inside, so they appear to run into the frame. Raised by 1.6
    // and 2 wide, the band stays just above the diagonal and is not cut by it; the thin line
    // follows its upper edge.
    p.setPen(QPen(kGold, 2.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(kDiagonalLeft + QPointF(0, -1.6) - dir * 0.1, kDiagonalRight + QPointF(0, -1.6) + dir * 0.1);
    p.setPen(QPen(kOutline, 0.5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(kDiagonalLeft + QPointF(0, -2.8) - dir * 0.1, kDiagonalRight + QPointF(0, -2.8) + dir * 0.1);
}

// Has to follow the hair behind the head and precede beard, moustache and fringe, which cover
// parts of it. lips chooses a fuller red mouth, used for the queen, over a thinner brownish one.
void paintFace(QPainter &p, bool lips)
{
    fillShape(p, ellipse(kHeadX, kHeadY, kFaceRx, kFaceRy), kSkin);
    // Eyes: white with a dark iris, and brows.
    for (double dx : {-2.3, 2.3}) {
        p.setPen(Qt::NoPen);
        p.setBrush(kWhite);
        p.drawEllipse(QPointF(kHeadX + dx, kHeadY - 0.8), 1.2, 0.75);
        p.setBrush(kOutline);
        // The factor 0.92 sets the iris about 0.2 pixels nearer the nose than the white around it.
        p.drawEllipse(QPointF(kHeadX + dx * 0.92, kHeadY - 0.8), 0.62, 0.62);
    }
    p.setPen(QPen(kOutline, 0.55, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(kHeadX - 3.6, kHeadY - 2.5), QPointF(kHeadX - 1.2, kHeadY - 2.7));
    p.drawLine(QPointF(kHeadX + 3.6, kHeadY - 2.5), QPointF(kHeadX + 1.2, kHeadY - 2.7));
    // Nose.
    QPainterPath nose;
    nose.moveTo(kHeadX - 0.2, kHeadY - 0.6);
    nose.lineTo(kHeadX + 0.6, kHeadY + 1.9);
    nose.lineTo(kHeadX - 0.4, kHeadY + 2.1);
    p.setPen(QPen(kSkinShade.darker(140), 0.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(nose);
    // Mouth.
    p.setPen(Qt::NoPen);
    p.setBrush(lips ? kRed : QColor(176, 70, 60));
    p.drawEllipse(QPointF(kHeadX, kHeadY + 3.9), lips ? 1.5 : 1.4, lips ? 0.7 : 0.45);
    // Cheeks.
    p.setBrush(QColor(240, 140, 130, 120));
    p.drawEllipse(QPointF(kHeadX - 3.3, kHeadY + 1.9), 1.1, 0.8);
    p.drawEllipse(QPointF(kHeadX + 3.3, kHeadY + 1.9), 1.1, 0.8);
}

void paintHand(QPainter &p, double x, double y)
{
    fillShape(p, ellipse(x, y, 2.1, 1.8), kSkin, 0.45);
}

// A sleeve from the far shoulder to the hand, ending in a gold cuff.
void paintArm(QPainter &p, const QColor &sleeve)
{
    // Called after the robe and what the figure holds, so the sleeve lies over both; paintHand
    // follows and covers part of the cuff.
    QPainterPath arm;
    arm.moveTo(kHeadX + 9.0, 34.0);
    arm.cubicTo(kHandX + 5.5, 36.0, kHandX + 4.0, 40.0, kHandX + 2.0, 43.5);
    arm.lineTo(kHandX - 1.5, 41.5);
    arm.cubicTo(kHandX - 0.5, 39.0, kHandX - 1.0, 36.5, kHeadX + 5.5, 35.0);
    arm.closeSubpath();
    fillShape(p, arm, sleeve, 0.5);
    QPainterPath cuff
        = polygon({{kHandX - 1.7, 41.3}, {kHandX + 2.3, 43.5}, {kHandX + 3.0, 42.2}, {kHandX - 0.9, 40.0}});
    fillShape(p, cuff, kGold, 0.4);
}

// --- the three figures ----------------------------------------------------

void paintKing(QPainter &p, const Palette &c)
{
    const QColor hair(222, 170, 70);
    paintRobe(p, c);
    // Ermine cape over the shoulders.
    QPainterPath cape;
    // The upper edge repeats the robe's shoulder curve point for point; the two have to be changed
    // together, or the robe's colour could show above the fur.
    cape.moveTo(13.5, 35.0);
    cape.cubicTo(17, 33.0, 24, 32.0, kHeadX - 4.5, kShoulderY);
    cape.lineTo(kHeadX + 4.5, kShoulderY);
    cape.cubicTo(47, 32.0, 54, 33.0, 57.5, 35.0);
    cape.lineTo(57.5, 38.2);
    cape.cubicTo(52, 36.6, 46, 35.8, kHeadX + 5.5, 35.6);
    cape.lineTo(kHeadX - 5.5, 35.6);
    cape.cubicTo(25, 35.8, 19, 36.6, 13.5, 38.2);
    cape.closeSubpath();
    fillShape(p, cape, kWhite, 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kOutline);
    for (const QPointF &tail : {QPointF(17.0, 35.6), QPointF(22.5, 34.4), QPointF(28.0, 33.8),
                                QPointF(43.0, 33.8), QPointF(48.5, 34.4), QPointF(54.0, 35.6)})
        p.drawEllipse(tail, 0.5, 0.8);
    // Hair at the sides, the face, then a full beard and moustache.
    QPainterPath locks;
    locks.addEllipse(QPointF(kHeadX, kHeadY + 0.8), kFaceRx + 1.6, kFaceRy + 0.6);
    fillShape(p, locks, hair);
    paintFace(p, false);
    QPainterPath beard;
    // Runs from one side of the face down to the beard's point and up to the other, then back
    // across under the mouth. The middle of that return is at kHeadY + 5.3, while the mouth ends
    // at kHeadY + 4.35, so the lips stay free.
    beard.moveTo(kHeadX - kFaceRx, kHeadY + 0.5);
    beard.cubicTo(kHeadX - 5.8, kHeadY + 7.0, kHeadX - 3.0, kHeadY + 11.0, kHeadX, kHeadY + 12.0);
    beard.cubicTo(kHeadX + 3.0, kHeadY + 11.0, kHeadX + 5.8, kHeadY + 7.0, kHeadX + kFaceRx, kHeadY + 0.5);
    beard.cubicTo(kHeadX + 4.2, kHeadY + 5.2, kHeadX + 2.4, kHeadY + 5.6, kHeadX, kHeadY + 5.3);
    beard.cubicTo(kHeadX - 2.4, kHeadY + 5.6, kHeadX - 4.2, kHeadY + 5.2, kHeadX - kFaceRx, kHeadY + 0.5);
    fillShape(p, beard, hair, 0.5);
    p.setPen(QPen(hair.darker(140), 0.4));
    for (double dx : {-2.0, 0.0, 2.0})
        p.drawLine(QPointF(kHeadX + dx, kHeadY + 6.5), QPointF(kHeadX + dx * 0.6, kHeadY + 10.5));
    QPainterPath tache;
    tache.moveTo(kHeadX, kHeadY + 2.5);
    tache.cubicTo(kHeadX - 1.8, kHeadY + 2.0, kHeadX - 3.4, kHeadY + 3.0, kHeadX - 3.9, kHeadY + 4.6);
    tache.cubicTo(kHeadX - 2.2, kHeadY + 3.6, kHeadX - 1.0, kHeadY + 3.7, kHeadX, kHeadY + 3.5);
    tache.cubicTo(kHeadX + 1.0, kHeadY + 3.7, kHeadX + 2.2, kHeadY + 3.6, kHeadX + 3.9, kHeadY + 4.6);
    tache.cubicTo(kHeadX + 3.4, kHeadY + 3.0, kHeadX + 1.8, kHeadY + 2.0, kHeadX, kHeadY + 2.5);
    fillShape(p, tache, hair.darker(120), 0.35);
    // Crown: five points with balls, over a jewelled band.
    QPainterPath crown = polygon({{28.8, 18.4},
                                  {28.6, 12.0},
                                  {31.6, 15.2},
                                  {33.0, 10.6},
                                  {35.5, 14.2},
                                  {38.0, 10.6},
                                  {39.4, 15.2},
                                  {42.4, 12.0},
                                  {42.2, 18.4}});
    fillShape(p, crown, kGold);
    for (const QPointF &tip :
         {QPointF(28.6, 11.4), QPointF(33.0, 10.0), QPointF(38.0, 10.0), QPointF(42.4, 11.4)})
        fillShape(p, ellipse(tip.x(), tip.y(), 0.85, 0.85), kGold, 0.35);
    // The band ends slightly below the crown's foot and hides its lower outline; the stones must
    // come after it.
    fillShape(p, polygon({{28.6, 16.0}, {42.4, 16.0}, {42.2, 18.6}, {28.8, 18.6}}), kGoldDark, 0.45);
    fillShape(p, ellipse(kHeadX, 17.3, 1.1, 0.85), kRed, 0.3);
    fillShape(p, ellipse(31.6, 17.3, 0.75, 0.65), kBlue, 0.3);
    fillShape(p, ellipse(39.4, 17.3, 0.75, 0.65), kBlue, 0.3);
    // Sword raised in his hand.
    fillShape(p,
              polygon({{kHandX + 0.9, 39.5},
                       {kHandX + 3.6, 15.0},
                       {kHandX + 4.6, 11.6},
                       {kHandX + 5.1, 15.3},
                       {kHandX + 2.9, 39.7}}),
              kSteel, 0.45);
    p.setPen(QPen(kSteel.darker(130), 0.35));
    p.drawLine(QPointF(kHandX + 2.0, 38.5), QPointF(kHandX + 4.3, 16.0));
    fillShape(
        p, polygon({{kHandX - 2.0, 38.6}, {kHandX + 5.8, 39.6}, {kHandX + 5.7, 40.9}, {kHandX - 2.1, 39.9}}),
        kGold, 0.4);
    // darker(115) lowers the brightness by a factor of 1.15, so the sleeve stands out from the
    // robe of the same colour.
    paintArm(p, c.main.darker(115));
    paintHand(p, kHandX + 1.2, 42.2);
}

void paintQueen(QPainter &p, const Palette &c)
{
    const QColor hair(246, 206, 100);
    paintRobe(p, c);
    // Hair falling to the shoulders in two waves.
    QPainterPath locks;
    // The hair goes on whole and is then covered in the middle by bodice and face, which leaves
    // the two falls at the sides.
    locks.moveTo(kHeadX - 5.0, kHeadY - 5.5);
    locks.cubicTo(kHeadX - 9.0, kHeadY - 2.0, kHeadX - 7.0, kHeadY + 5.0, kHeadX - 9.5, kHeadY + 9.5);
    locks.cubicTo(kHeadX - 9.0, kHeadY + 12.0, kHeadX - 6.0, kHeadY + 12.5, kHeadX - 4.5, kHeadY + 10.0);
    locks.lineTo(kHeadX + 4.5, kHeadY + 10.0);
    locks.cubicTo(kHeadX + 6.0, kHeadY + 12.5, kHeadX + 9.0, kHeadY + 12.0, kHeadX + 9.5, kHeadY + 9.5);
    locks.cubicTo(kHeadX + 7.0, kHeadY + 5.0, kHeadX + 9.0, kHeadY - 2.0, kHeadX + 5.0, kHeadY - 5.5);
    locks.closeSubpath();
    fillShape(p, locks, hair);
    p.setPen(QPen(hair.darker(135), 0.4));
    // fillShape left the hair colour as brush; without this each strand, an open curve, would be
    // filled.
    p.setBrush(Qt::NoBrush);
    for (int side : {-1, 1}) {
        QPainterPath strand;
        strand.moveTo(kHeadX + side * 6.2, kHeadY - 1.0);
        strand.cubicTo(kHeadX + side * 7.6, kHeadY + 3.0, kHeadX + side * 6.0, kHeadY + 6.0,
                       kHeadX + side * 7.8, kHeadY + 10.0);
        p.drawPath(strand);
    }
    // Neckline with a necklace.
    QPainterPath bodice;
    bodice.moveTo(kHeadX - 4.6, kShoulderY - 0.5);
    bodice.cubicTo(kHeadX - 3.0, kShoulderY + 4.5, kHeadX + 3.0, kShoulderY + 4.5, kHeadX + 4.6,
                   kShoulderY - 0.5);
    bodice.closeSubpath();
    fillShape(p, bodice, kSkin, 0.45);
    p.setPen(Qt::NoPen);
    for (int i = 0; i <= 6; ++i) {
        // Seven beads hang on half a sine wave: the ends are 3.4 pixels from the middle at
        // kShoulderY + 0.6, and bead 3, the red one, hangs lowest at 2.3 further down.
        const double t = i / 6.0;
        p.setBrush(i == 3 ? kRed : kWhite);
        p.drawEllipse(QPointF(kHeadX - 3.4 + 6.8 * t, kShoulderY + 0.6 + 2.3 * std::sin(t * M_PI)), 0.6, 0.6);
    }
    paintFace(p, true);
    // Fringe parted in the middle.
    QPainterPath fringe;
    fringe.moveTo(kHeadX - kFaceRx, kHeadY - 0.8);
    fringe.cubicTo(kHeadX - 5.0, kHeadY - 6.5, kHeadX + 5.0, kHeadY - 6.5, kHeadX + kFaceRx, kHeadY - 0.8);
    fringe.cubicTo(kHeadX + 3.0, kHeadY - 3.4, kHeadX + 1.0, kHeadY - 4.2, kHeadX, kHeadY - 4.6);
    fringe.cubicTo(kHeadX - 1.0, kHeadY - 4.2, kHeadX - 3.0, kHeadY - 3.4, kHeadX - kFaceRx, kHeadY - 0.8);
    fillShape(p, fringe, hair, 0.4);
    // Crown of arches and pearls around a red stone.
    QPainterPath crown;
    crown.moveTo(30.0, 18.0);
    crown.lineTo(29.6, 13.6);
    crown.quadTo(31.6, 15.2, 32.8, 12.2);
    crown.quadTo(34.2, 14.6, 35.5, 10.6);
    crown.quadTo(36.8, 14.6, 38.2, 12.2);
    crown.quadTo(39.4, 15.2, 41.4, 13.6);
    crown.lineTo(41.0, 18.0);
    crown.closeSubpath();
    fillShape(p, crown, kGold);
    for (const QPointF &pearl : {QPointF(29.6, 13.2), QPointF(32.8, 11.7), QPointF(35.5, 10.0),
                                 QPointF(38.2, 11.7), QPointF(41.4, 13.2)})
        fillShape(p, ellipse(pearl.x(), pearl.y(), 0.75, 0.75), kWhite, 0.3);
    fillShape(p, ellipse(kHeadX, 16.2, 1.0, 1.1), kRed, 0.3);
    // A tulip held up in her hand.
    p.setPen(QPen(kLeaf.darker(120), 0.8));
    // The stem's foot lies under the hand, which is painted last, and its top under the bloom,
    // whose bottom is at y = 27.5.
    p.drawLine(QPointF(kHandX + 1.5, 41.0), QPointF(kHandX + 4.0, 27.0));
    QPainterPath leaf;
    leaf.moveTo(kHandX + 2.7, 34.5);
    leaf.cubicTo(kHandX + 5.0, 33.5, kHandX + 7.0, 31.5, kHandX + 7.8, 28.8);
    leaf.cubicTo(kHandX + 5.5, 29.8, kHandX + 3.4, 31.5, kHandX + 2.7, 34.5);
    fillShape(p, leaf, kLeaf, 0.35);
    QPainterPath bloom;
    const double bx = kHandX + 4.2, by = 21.5;
    bloom.moveTo(bx - 3.0, by);
    bloom.lineTo(bx - 1.5, by + 1.8);
    bloom.lineTo(bx, by - 0.8);
    bloom.lineTo(bx + 1.5, by + 1.8);
    bloom.lineTo(bx + 3.0, by);
    bloom.cubicTo(bx + 3.4, by + 4.5, bx + 2.0, by + 6.0, bx, by + 6.0);
    bloom.cubicTo(bx - 2.0, by + 6.0, bx - 3.4, by + 4.5, bx - 3.0, by);
    bloom.closeSubpath();
    fillShape(p, bloom, kRed, 0.45);
    paintArm(p, c.main.darker(115));
    paintHand(p, kHandX + 1.2, 42.2);
}

void paintJack(QPainter &p, const Palette &c)
{
    const QColor hair(156, 96, 44);
    // Halberd held upright.
    fillShape(p,
              polygon({{kHandX + 1.2, 44}, {kHandX + 3.8, 15.5}, {kHandX + 5.0, 15.6}, {kHandX + 2.5, 44}}),
              kWood, 0.4);
    QPainterPath blade;
    blade.moveTo(kHandX + 4.9, 15.0);
    blade.cubicTo(kHandX + 8.5, 14.6, kHandX + 10.2, 17.0, kHandX + 10.3, 21.0);
    blade.cubicTo(kHandX + 8.5, 19.6, kHandX + 6.5, 19.6, kHandX + 4.5, 20.2);
    blade.closeSubpath();
    blade.moveTo(kHandX + 3.9, 16.0);
    blade.lineTo(kHandX + 1.0, 17.2);
    blade.lineTo(kHandX + 3.7, 18.6);
    blade.closeSubpath();
    blade.moveTo(kHandX + 3.8, 15.8);
    blade.lineTo(kHandX + 5.0, 10.6);
    blade.lineTo(kHandX + 5.2, 15.9);
    blade.closeSubpath();
    fillShape(p, blade, kSteel, 0.45);
    // Painted after the halberd, whereas the king's sword and the queen's tulip come after the
    // robe. The robe thus hides the lower shaft, and the weapon stands behind the shoulder.
    paintRobe(p, c);
    // Page-boy hair with a curl at each end.
    fillShape(p, ellipse(kHeadX, kHeadY + 1.4, kFaceRx + 1.4, kFaceRy + 0.8), hair);
    for (double dx : {-6.0, 6.0})
        fillShape(p, ellipse(kHeadX + dx, kHeadY + 6.8, 2.0, 1.6), hair, 0.45);
    // Ruff collar.
    QPainterPath ruff;
    const int folds = 9;
    const double rx0 = kHeadX - 7.5, rw = 15.0;
    ruff.moveTo(rx0, kShoulderY + 0.6);
    for (int i = 0; i < folds; ++i) {
        // Both ends are computed from the index, so neighbouring folds meet and the last ends at
        // rx0 + 15. A quadratic curve goes only halfway to its control point, so the folds hang to
        // kShoulderY + 2.4, not 4.2.
        const double x0 = rx0 + rw * i / folds, x1 = rx0 + rw * (i + 1) / folds;
        ruff.quadTo(QPointF((x0 + x1) / 2, kShoulderY + 4.2), QPointF(x1, kShoulderY + 0.6));
    }
    ruff.cubicTo(kHeadX + 5.0, kShoulderY - 2.0, kHeadX - 5.0, kShoulderY - 2.0, rx0, kShoulderY + 0.6);
    fillShape(p, ruff, kWhite, 0.45);
    paintFace(p, false);
    QPainterPath fringe;
    fringe.moveTo(kHeadX - kFaceRx - 0.2, kHeadY - 0.6);
    fringe.cubicTo(kHeadX - 5.0, kHeadY - 6.8, kHeadX + 5.0, kHeadY - 6.8, kHeadX + kFaceRx + 0.2,
                   kHeadY - 0.6);
    fringe.cubicTo(kHeadX + 2.5, kHeadY - 3.0, kHeadX - 2.5, kHeadY - 3.0, kHeadX - kFaceRx - 0.2,
                   kHeadY - 0.6);
    fillShape(p, fringe, hair, 0.4);
    // Feather, then a beret with a gold band.
    QPainterPath feather;
    feather.moveTo(39.5, 16.0);
    feather.cubicTo(35.5, 11.0, 29.0, 9.8, 23.5, 12.2);
    feather.cubicTo(28.5, 12.0, 33.5, 13.8, 37.0, 17.2);
    feather.closeSubpath();
    fillShape(p, feather, kWhite, 0.45);
    QPainterPath cap;
    cap.moveTo(28.6, 18.8);
    cap.cubicTo(27.6, 13.2, 32.5, 11.6, 36.5, 12.0);
    cap.cubicTo(41.5, 12.4, 44.4, 15.2, 43.2, 18.8);
    cap.closeSubpath();
    // Diamonds have gold as second colour, on which the gold band below would not stand out, so
    // the cap turns red there.
    fillShape(p, cap, c.second == kGold ? kRed : c.second);
    fillShape(p, polygon({{28.4, 17.0}, {43.4, 17.0}, {43.2, 19.0}, {28.6, 19.0}}), kGold, 0.45);
    fillShape(p, ellipse(40.6, 15.6, 1.0, 1.0), kWhite, 0.35);
    paintArm(p, c.main.darker(115));
    paintHand(p, kHandX + 1.2, 42.2);
}

} // namespace

// Lays the figure onto a card the caller has made; rank picks king or queen, and any other value
// gets the jack. The steps build on each other: both halves, then the lines over their seam, then
// the suit sign on top, and last the copy that makes the card symmetric.
void drawCourt(Image &card, int rank, Suit suit)
{
    const Palette palette = paletteFor(suit);
    const QPainterPath upper = [] {
        QPainterPath path;
        path.addPolygon(QPolygonF({QPointF(kFrameLeft + 1, kFrameTop + 1),
                                   QPointF(kFrameRight, kFrameTop + 1), kDiagonalRight, kDiagonalLeft}));
        path.closeSubpath();
        return path;
    }();
    const Layer half = paintLayer(kCardWidth, kCardHeight, [&](QPainter &p) {
        p.setClipPath(upper);
        switch (rank) {
        case kKing: paintKing(p, palette); break;
        case kQueen: paintQueen(p, palette); break;
        default: paintJack(p, palette); break;
        }
    });
    lay(card, half, 0, 0);
    lay(card, half.turned(), 0, 0);

    // The line between the halves and the frame around the figure.
    const Layer lines = paintLayer(kCardWidth, kCardHeight, [&](QPainter &p) {
        p.setPen(QPen(kOutline, 0.6));
        p.drawLine(kDiagonalLeft, kDiagonalRight);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kOutline, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        // The half pixel offsets centre the 1 pixel line on whole 1x pixels, from 13 to 14 on the
        // left and 57 to 58 on the right, directly beside the area that the polygon above
        // encloses.
        p.drawRect(
            QRectF(kFrameLeft + 0.5, kFrameTop + 0.5, kFrameRight - kFrameLeft, kFrameBottom - kFrameTop));
    });
    lay(card, lines, 0, 0);

    // The suit sign in the frame's free corner, at both ends.
    stampBothEnds(card, suitMask(suit, 7, 8), px(kFrameLeft + 2), px(kFrameTop + 2), suitInk(suit));

    // Where the halves overlap along the diagonal, laying one over the other
    // is not quite the same both ways round; copy the upper half onto the
    // lower so the card reads exactly the same either way up.
    const int w = card.width(), h = card.height();
    // With 96 rows, row 48 reads row 47 and row 95 reads row 0, so a row that is read is never one
    // already written. The copy spans the card's full width, margins included: whatever was drawn
    // in the lower half before this point is replaced by the turned upper half.
    for (int y = h / 2; y < h; ++y)
        for (int x = 0; x < w; ++x)
            card.at(x, y) = card.at(w - 1 - x, h - 1 - y);
}

void drawOrnateSpade(Image &card)
{
    // Laid out about y = 45 and moved down to sit in the card's middle.
    constexpr double kDrop = 3.0;
    // The box is centred on x = 35.5 and y = 45; the drop of 3 brings it to 48, half the card's
    // height. The translation applies to the scrolls and the lozenge as well, so all of them are
    // written in coordinates before the drop.
    const QRectF box(18.5, 24, 34, 42);
    const QPainterPath spade = suitPath(Suit::Spades, box);
    const Layer art = paintLayer(kCardWidth, kCardHeight, [&](QPainter &p) {
        p.translate(0, kDrop);
        // Scrolls either side of the stem.
        p.setPen(QPen(kOutline, 0.9, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // side mirrors each scroll about x = 35.5. The scrolls come before the spade, so the spade
        // covers them wherever they meet.
        for (int side : {-1, 1}) {
            QPainterPath scroll;
            const double cx = 35.5 + side * 11.5;
            scroll.moveTo(35.5 + side * 4.0, 64.5);
            scroll.cubicTo(35.5 + side * 8.0, 67.5, cx + side * 6.0, 67.0, cx + side * 5.0, 62.5);
            scroll.cubicTo(cx + side * 4.0, 59.5, cx, 60.0, cx + side * 0.8, 62.5);
            scroll.cubicTo(cx + side * 1.5, 64.0, cx + side * 3.0, 63.5, cx + side * 2.8, 62.2);
            p.drawPath(scroll);
            QPainterPath upperScroll;
            upperScroll.moveTo(35.5 + side * 2.0, 21.5);
            upperScroll.cubicTo(35.5 + side * 5.0, 19.0, 35.5 + side * 9.0, 19.5, 35.5 + side * 9.0, 22.5);
            upperScroll.cubicTo(35.5 + side * 9.0, 24.5, 35.5 + side * 6.5, 25.0, 35.5 + side * 6.0, 23.2);
            p.drawPath(upperScroll);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(kOutline);
        p.drawEllipse(QPointF(35.5, 19.0), 1.2, 1.2);
        // The sign, an inner white line, and a lozenge at its heart.
        p.setBrush(Qt::black);
        p.drawPath(spade);
        // The inner line follows the outline 1.8 pixels in, stem included.
        QPainterPathStroker band;
        // A stroke lies half on each side of its path, so a width of 3.6 reaches 1.8 inward.
        // Subtracting it leaves the spade shrunk by that much; a part narrower than 3.6
        // disappears.
        band.setWidth(3.6);
        band.setJoinStyle(Qt::RoundJoin);
        const QPainterPath inner = spade.subtracted(band.createStroke(spade));
        p.setPen(QPen(Qt::white, 0.7));
        p.setBrush(Qt::NoBrush);
        p.drawPath(inner);
        QPainterPath lozenge;
        lozenge.moveTo(35.5, 36.5);
        lozenge.lineTo(39.0, 43.0);
        lozenge.lineTo(35.5, 49.5);
        lozenge.lineTo(32.0, 43.0);
        lozenge.closeSubpath();
        p.setPen(QPen(Qt::white, 0.7));
        p.setBrush(QColor(200, 30, 42));
        p.drawPath(lozenge);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(35.5, 43.0), 1.0, 1.0);
    });
    lay(card, art, 0, 0);
}

} // namespace cardgen
