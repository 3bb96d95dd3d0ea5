#include "aboutpictures.h"

#include "assets/assets.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace aboutpictures {
namespace {

constexpr int kFrame = 7; // the bevelled frame's width
constexpr QColor kDarkGreen{8, 58, 26};

QImage canvas(QSize size, qreal ratio)
{
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

// A soft shadow or glow of `shape` in `colour`, blurred by `radius` and
// moved by `offset`, painted in window coordinates.
void paintSoftShape(QPainter &p, const QPainterPath &shape, QColor colour, int radius, QPointF offset,
                    qreal ratio, qreal spread = 0)
{
    const QRectF area = shape.boundingRect().adjusted(-3 * radius, -3 * radius, 3 * radius, 3 * radius);
    QImage mask = canvas(area.size().toSize() + QSize(1, 1), ratio);
    {
        QPainter m(&mask);
        m.setRenderHint(QPainter::Antialiasing);
        m.translate(-area.topLeft());
        if (spread > 0)
            m.setPen(QPen(colour, spread, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        else
            m.setPen(Qt::NoPen);
        m.setBrush(colour);
        m.drawPath(shape);
    }
    QImage soft = blurred(mask, std::max(1, static_cast<int>(std::lround(radius * ratio / 2.0))));
    soft.setDevicePixelRatio(ratio);
    p.drawImage(area.topLeft() + offset, soft);
}

void paintFrame(QPainter &p)
{
    const QRectF outer(0, 0, kWindowSize.width(), kWindowSize.height());
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    // Lit from the upper left: light on the top and left faces, shade on
    // the bottom and right.
    for (int i = 0; i < kFrame; ++i) {
        const double t = static_cast<double>(i) / (kFrame - 1);
        const QColor light
            = QColor::fromRgbF(0.10 + 0.30 * (1 - t), 0.38 + 0.40 * (1 - t), 0.16 + 0.22 * (1 - t));
        const QColor shade = QColor::fromRgbF(0.01 + 0.03 * t, 0.12 + 0.12 * t, 0.04 + 0.05 * t);
        const QRectF r = outer.adjusted(i, i, -i - 1, -i - 1);
        p.setPen(light);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(shade);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
    p.setPen(QColor(2, 24, 8));
    p.drawRect(outer.adjusted(0, 0, -1, -1));
    p.setPen(QColor(4, 36, 14));
    p.drawRect(outer.adjusted(kFrame, kFrame, -kFrame - 1, -kFrame - 1));
    p.restore();
}

void paintPanel(QPainter &p)
{
    // Dark green under the banner, bright green in the middle, white below.
    QLinearGradient fill(0, kBannerSize.height(), 0, kWindowSize.height());
    fill.setColorAt(0.0, QColor(10, 84, 36));
    fill.setColorAt(0.42, QColor(72, 196, 96));
    fill.setColorAt(0.72, QColor(176, 232, 182));
    fill.setColorAt(1.0, QColor(255, 255, 255));
    p.fillRect(QRect(QPoint(0, 0), kWindowSize), fill);
    // A faint sheen across the upper middle gives the panel some depth.
    QRadialGradient sheen(QPointF(300, 110), 340);
    sheen.setColorAt(0, QColor(255, 255, 255, 46));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRect(QPoint(0, 0), kWindowSize), sheen);
}

void paintBanner(QPainter &p, bool lit, qreal ratio)
{
    const QRect area(QPoint(0, 0), kBannerSize);
    QLinearGradient fill(0, 0, 0, area.height());
    fill.setColorAt(0, QColor(14, 80, 36));
    fill.setColorAt(0.55, kDarkGreen);
    fill.setColorAt(1, QColor(4, 40, 16));
    p.fillRect(area, fill);
    // A thin highlight under the banner separates it from the panel.
    p.fillRect(QRect(0, area.height() - 2, area.width(), 1), QColor(90, 170, 100));
    p.fillRect(QRect(0, area.height() - 1, area.width(), 1), QColor(0, 28, 8));

    QFont font = gameFont(QStringLiteral("Liberation Serif"), 26, true, true);
    font.setPixelSize(34);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    QPainterPath text;
    const QString name = QString::fromLatin1(kMakerName);
    const QFontMetricsF metrics(font);
    const double x = (area.width() - metrics.horizontalAdvance(name)) / 2.0;
    const double baseline = 21 + (33 + metrics.ascent() - metrics.descent()) / 2.0;
    text.addText(QPointF(x, baseline), font, name);

    p.setRenderHint(QPainter::Antialiasing);
    paintSoftShape(p, text, QColor(0, 0, 0, 200), 3, QPointF(2, 2), ratio);
    if (lit)
        paintSoftShape(p, text, QColor(255, 214, 40, 140), 5, QPointF(0, 0), ratio, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(lit ? QColor(255, 226, 52) : QColor(255, 255, 255));
    p.drawPath(text);
}

QPainterPath pill(QRectF r)
{
    QPainterPath path;
    path.addRoundedRect(r, r.height() / 2, r.height() / 2);
    return path;
}

void paintButton(QPainter &p, ButtonLook look, qreal ratio)
{
    p.save();
    p.translate(kButtonPos);
    p.setRenderHint(QPainter::Antialiasing);
    const bool down = look == ButtonLook::Down;
    const QRectF body
        = QRectF(kPillRect).adjusted(0.5, 0.5, -0.5, -0.5).translated(down ? 1 : 0, down ? 1 : 0);
    const QPainterPath shape = pill(body);

    // Raised: shadow below right. Pressed: the shadow falls inside, above left.
    if (!down)
        paintSoftShape(p, shape, QColor(0, 40, 10, 150), 4, QPointF(3, 4), ratio);
    QLinearGradient fill(0, body.top(), 0, body.bottom());
    fill.setColorAt(0, down ? QColor(184, 226, 186) : QColor(236, 252, 236));
    fill.setColorAt(0.5, down ? QColor(200, 236, 200) : QColor(206, 240, 206));
    fill.setColorAt(1, down ? QColor(222, 248, 222) : QColor(168, 220, 170));
    p.setPen(QPen(QColor(34, 96, 46), 1.2));
    p.setBrush(fill);
    p.drawPath(shape);
    if (down) {
        p.save();
        p.setClipPath(shape);
        QPainterPath rim = shape.subtracted(pill(body.translated(3.5, 4.5)));
        paintSoftShape(p, rim, QColor(0, 48, 10, 235), 3, QPointF(0, 0), ratio);
        p.restore();
    } else {
        // A glassy highlight across the upper half.
        QPainterPath gloss = pill(body.adjusted(6, 3, -6, -body.height() / 2));
        QLinearGradient shine(0, body.top(), 0, body.center().y());
        shine.setColorAt(0, QColor(255, 255, 255, 170));
        shine.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(shine);
        p.drawPath(gloss);
    }

    QFont font = gameFont(QStringLiteral("Arial"), 18, true);
    font.setPixelSize(26);
    QPainterPath label;
    //: the About box's button, drawn in its picture
    const QString ok = QCoreApplication::translate("AboutDialog", "OK");
    const QFontMetricsF metrics(font);
    label.addText(QPointF(body.center().x() - metrics.horizontalAdvance(ok) / 2,
                          body.center().y() + (metrics.ascent() - metrics.descent()) / 2),
                  font, ok);
    if (look != ButtonLook::Up) {
        paintSoftShape(p, label, QColor(255, 214, 0, 255), 5, QPointF(0, 0), ratio, 9);
        paintSoftShape(p, label, QColor(255, 244, 120, 255), 2, QPointF(0, 0), ratio, 4);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(16, 56, 26));
    p.drawPath(label);
    p.restore();
}

// Each picture is drawn once per ratio, not each time a window is made or
// the mouse moves across a hover look (a look is drawn whole, panel, blurred
// text and frame, then cut out). Drawn once, the plain looks also match the
// background they are cut from to the last pixel.
template <typename Draw> QImage drawnOnce(int look, qreal ratio, Draw draw)
{
    static std::map<std::pair<int, qreal>, QImage> drawn;
    const auto [at, isNew] = drawn.try_emplace({look, ratio});
    if (isNew)
        at->second = draw();
    return at->second;
}

QImage window(bool withButton, ButtonLook look, qreal ratio)
{
    QImage image = canvas(kWindowSize, ratio);
    QPainter p(&image);
    paintPanel(p);
    paintBanner(p, false, ratio);
    if (withButton)
        paintButton(p, look, ratio);
    paintFrame(p);
    return image;
}

} // namespace

// Each pass keeps a running sum over its window, so its cost does not grow
// with the radius: this runs while the player waits for the first window.
QImage blurred(const QImage &source, int radius)
{
    QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = image.width(), h = image.height();
    QRgb *const pixels = reinterpret_cast<QRgb *>(image.bits());
    const qsizetype rowStep = image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    const int span = 2 * radius + 1; // edges fade as if outside were empty
    std::vector<int> line(static_cast<size_t>(std::max(w, h)) * 4);
    auto pass = [&](bool horizontal) {
        const int length = horizontal ? w : h, count = horizontal ? h : w;
        const qsizetype along = horizontal ? 1 : rowStep;
        for (int k = 0; k < count; ++k) {
            QRgb *const first = pixels + (horizontal ? k * rowStep : k);
            for (int i = 0; i < length; ++i) {
                const QRgb c = first[i * along];
                line[4 * i] = qAlpha(c);
                line[4 * i + 1] = qRed(c);
                line[4 * i + 2] = qGreen(c);
                line[4 * i + 3] = qBlue(c);
            }
            int sum[4] = {0, 0, 0, 0};
            for (int j = 0; j <= std::min(length - 1, radius); ++j)
                for (int c = 0; c < 4; ++c)
                    sum[c] += line[4 * j + c];
            for (int i = 0; i < length; ++i) {
                first[i * along] = qRgba(sum[1] / span, sum[2] / span, sum[3] / span, sum[0] / span);
                if (const int in = i + radius + 1; in < length)
                    for (int c = 0; c < 4; ++c)
                        sum[c] += line[4 * in + c];
                if (const int out = i - radius; out >= 0)
                    for (int c = 0; c < 4; ++c)
                        sum[c] -= line[4 * out + c];
            }
        }
    };
    for (int i = 0; i < 3; ++i) {
        pass(true);
        pass(false);
    }
    return image;
}

QImage background(qreal ratio)
{
    return drawnOnce(
        -1, ratio, [&] { return window(true, ButtonLook::Up, ratio).convertToFormat(QImage::Format_RGB32); });
}

QImage banner(bool lit, qreal ratio)
{
    if (!lit) // as the background shows it
        return background(ratio).copy(QRect(QPoint(0, 0), kBannerSize * ratio));
    return drawnOnce(1, ratio, [&] {
        QImage image = canvas(kWindowSize, ratio);
        QPainter p(&image);
        paintPanel(p);
        paintBanner(p, lit, ratio);
        paintFrame(p);
        p.end();
        return image.copy(QRect(QPoint(0, 0), kBannerSize * ratio)).convertToFormat(QImage::Format_RGB32);
    });
}

QImage button(ButtonLook look, qreal ratio)
{
    return drawnOnce(2 + static_cast<int>(look), ratio, [&] {
        // The raised look is the background's own.
        const QImage whole = look == ButtonLook::Up ? background(ratio) : window(true, look, ratio);
        QImage part = whole.copy(QRect(kButtonPos * ratio, kButtonSize * ratio))
                          .convertToFormat(QImage::Format_RGB32);
        part.setDevicePixelRatio(ratio);
        return part;
    });
}

} // namespace aboutpictures
