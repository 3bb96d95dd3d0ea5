/*
 * Paints the four message box pictures as vector shapes, so no image files are needed. Each public
 * function takes a transparent canvas from `blank`, turns on antialiasing and paints from back to
 * front: shadow, filled body, then the sign on top. The two balloon pictures share `drawBalloon`
 * and the blue of `markBlue`. Coordinates are in the 32 x 32 window pixel grid; the pixmap's ratio
 * scales them to device pixels.
 */
#include "messageicons.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace messageicons {
namespace {

// Pictures are drawn at the window's device pixel ratio, so they stay crisp
// on dense screens while measuring 32 x 32 in window pixels.
QPixmap blank(qreal ratio)
{
    // Without an application object there is no screen to ask, so the ratio falls back to 1.
    if (ratio <= 0)
        ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    // The size is in device pixels: at ratio 1.5 the pixmap is 48 x 48 and still measures 32 x 32
    // for the painter.
    QPixmap pixmap(QSize(kIconSize, kIconSize) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    // A new pixmap has undefined contents, so it must be cleared before painting.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// Must run before the shape itself is painted. Two translucent copies are laid at growing offsets;
// where they overlap, the darkness rises from about 13 to 25 per cent, which softens the edge. The
// caller's pen and brush are restored.
void softShadow(QPainter &p, const QPainterPath &shape)
{
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 1; i <= 2; ++i) {
        p.setBrush(QColor(0, 0, 0, 34));
        p.drawPath(shape.translated(0.5 * i, 0.8 * i));
    }
    p.restore();
}

// A rounded speech balloon with its tail at the lower left.
QPainterPath balloon()
{
    QPainterPath body;
    body.addEllipse(QRectF(2.5, 1.5, 27, 22));
    QPainterPath tail;
    tail.moveTo(8, 18);
    tail.lineTo(5, 29.5);
    tail.lineTo(15, 21.5);
    tail.closeSubpath();
    // Uniting the two paths leaves one outline, so no border line crosses the place where the tail
    // joins.
    return body.united(tail);
}

void drawBalloon(QPainter &p)
{
    const QPainterPath shape = balloon();
    softShadow(p, shape);
    QLinearGradient fill(0, 1, 0, 30);
    fill.setColorAt(0, QColor(255, 255, 255));
    fill.setColorAt(1, QColor(222, 230, 240));
    p.setPen(QPen(QColor(104, 120, 142), 1.0));
    p.setBrush(fill);
    p.drawPath(shape);
}

QColor markBlue()
{
    return QColor(28, 84, 196);
}

} // namespace

QPixmap critical(qreal ratio)
{
    QPixmap pixmap = blank(ratio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath disc;
    disc.addEllipse(QRectF(1.5, 1.5, 28, 28));
    softShadow(p, disc);
    QRadialGradient fill(QPointF(11, 9), 24);
    fill.setColorAt(0, QColor(250, 110, 100));
    fill.setColorAt(0.55, QColor(218, 36, 30));
    fill.setColorAt(1, QColor(150, 12, 10));
    p.setPen(QPen(QColor(120, 10, 8), 1.0));
    p.setBrush(fill);
    p.drawPath(disc);
    p.setPen(QPen(Qt::white, 3.6, Qt::SolidLine, Qt::RoundCap));
    // The cross runs from 10.2 to 20.8 both ways, so its middle is 15.5, the centre of the disc.
    p.drawLine(QPointF(10.2, 10.2), QPointF(20.8, 20.8));
    p.drawLine(QPointF(20.8, 10.2), QPointF(10.2, 20.8));
    return pixmap;
}

QPixmap question(qreal ratio)
{
    QPixmap pixmap = blank(ratio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    drawBalloon(p);
    QPainterPath hook;
    hook.moveTo(11.5, 9.5);
    hook.cubicTo(11.5, 4.8, 20.5, 4.8, 20.5, 9.2);
    hook.cubicTo(20.5, 12.4, 16, 12.6, 16, 15.8);
    p.setPen(QPen(markBlue(), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // `drawBalloon` leaves its gradient brush set; without this the open hook would be filled too.
    p.setBrush(Qt::NoBrush);
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(markBlue());
    p.drawEllipse(QPointF(16, 20), 1.9, 1.9);
    return pixmap;
}

QPixmap exclamation(qreal ratio)
{
    QPixmap pixmap = blank(ratio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath triangle;
    triangle.moveTo(16, 2);
    triangle.lineTo(30.5, 28.5);
    triangle.lineTo(1.5, 28.5);
    triangle.closeSubpath();
    softShadow(p, triangle);
    QLinearGradient fill(0, 2, 0, 29);
    fill.setColorAt(0, QColor(255, 236, 120));
    fill.setColorAt(1, QColor(240, 184, 20));
    p.setPen(QPen(QColor(150, 104, 0), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(triangle);
    p.setPen(QPen(Qt::black, 3.2, Qt::SolidLine, Qt::RoundCap));
    // The round cap carries the bar to 19 + 1.6 = 20.6, and the dot starts at 24 - 1.9 = 22.1,
    // which leaves a gap of 1.5.
    p.drawLine(QPointF(16, 10.5), QPointF(16, 19));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(16, 24), 1.9, 1.9);
    return pixmap;
}

QPixmap information(qreal ratio)
{
    QPixmap pixmap = blank(ratio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    drawBalloon(p);
    p.setPen(Qt::NoPen);
    p.setBrush(markBlue());
    p.drawEllipse(QPointF(16, 6.8), 2.0, 2.0);
    // One closed outline with serifs, filled by the brush already set for the dot. The foot runs
    // from 12.6 to 19.4, centred on 16 like the dot.
    QPainterPath stem;
    stem.moveTo(13.2, 10.6);
    stem.lineTo(17.8, 10.6);
    stem.lineTo(17.8, 18.6);
    stem.lineTo(19.4, 18.6);
    stem.lineTo(19.4, 20.4);
    stem.lineTo(12.6, 20.4);
    stem.lineTo(12.6, 18.6);
    stem.lineTo(14.2, 18.6);
    stem.lineTo(14.2, 12.4);
    stem.lineTo(13.2, 12.4);
    stem.closeSubpath();
    p.drawPath(stem);
    return pixmap;
}

} // namespace messageicons
