#include "felt.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

int nearestPixel(double v)
{
    return static_cast<int>(std::nearbyint(v));
}

} // namespace

QImage feltTexture(int scale)
{
    scale = std::clamp(scale, 1, kLargestFeltScale);
    // Each is loaded on its first use, so a 100 % screen never holds the
    // larger ones. Pictures are made on the GUI thread only.
    static std::array<QImage, kLargestFeltScale> textures;
    QImage &texture = textures[scale - 1];
    if (texture.isNull()) {
        const QString name = scale == 1 ? QStringLiteral(":/assets/felt.jpg")
                                        : QStringLiteral(":/assets/felt@%1x.jpg").arg(scale);
        texture = QImage(name).convertToFormat(QImage::Format_RGB32);
        texture.setDevicePixelRatio(scale);
    }
    return texture;
}

QImage tileFelt(QSize clientSize, qreal spacing)
{
    return tileFeltAt(clientSize, 1, spacing);
}

QImage tileFeltAt(QSize clientSize, int scale, qreal spacing)
{
    scale = std::clamp(scale, 1, kLargestFeltScale);
    if (spacing <= 0)
        spacing = kFeltSpacing;

    QImage table(clientSize.expandedTo(QSize(0, 0)) * scale, QImage::Format_RGB32);
    if (table.isNull())
        return table;
    table.setDevicePixelRatio(scale);
    table.fill(QColor(18, 86, 40));
    const QImage texture = feltTexture(scale);

    // Each copy's place is counted from the corner, not added up step by
    // step, so a spacing of no whole pixels does not drift. Both pictures
    // carry the scale as their ratio, so the painter places the texture in
    // window pixels and copies it pixel for pixel.
    QPainter painter(&table);
    int row = 0;
    do {
        int column = 0;
        do {
            painter.drawImage(QPoint(nearestPixel(column * spacing), nearestPixel(row * spacing)), texture);
            ++column;
        } while (column * spacing < clientSize.width());
        ++row;
    } while (row * spacing < clientSize.height());
    return table;
}

namespace {

// The texture `side` pixels square: the art of that size where there is
// one, else reduced smoothly from the next larger art (magnified only past
// the largest). While a window is dragged larger or smaller, frame after
// frame wants the same side, or the one before: the last two are kept.
QImage feltTextureOfSide(int side)
{
    struct Kept {
        int side = 0;
        QImage texture;
    };
    static std::array<Kept, 2> kept;
    for (const Kept &k : kept)
        if (k.side == side)
            return k.texture;
    const int artScale = std::clamp((side + kFeltSize - 1) / kFeltSize, 1, kLargestFeltScale);
    QImage texture = feltTexture(artScale);
    if (texture.width() != side)
        texture = texture.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    texture.setDevicePixelRatio(1);
    kept[1] = kept[0];
    kept[0] = Kept{side, texture};
    return texture;
}

} // namespace

void paintTableFelt(QPainter &painter, const QRect &pixels, qreal devicePixelRatio, QPoint origin, qreal zoom)
{
    const qreal pixelsPerPoint = zoom * devicePixelRatio;
    // The texture at the pixels it covers: drawn at that size where the
    // art has it, else reduced from the next larger art, magnified only past
    // the largest.
    const QImage texture = feltTextureOfSide(nearestPixel(kFeltSize * pixelsPerPoint));
    const int side = texture.width();

    // Copies stand a box apart from the table's corner outward, in rows top
    // to bottom, each row left to right, each copy over those before it, as
    // the classic table tiles them from its corner; each lands on the
    // nearest pixel. A copy is drawn only where it meets `pixels`, and the
    // copies overlap, so every pixel there is covered.
    const qreal step = kFeltSpacing * zoom;
    const int firstColumn = -static_cast<int>(std::ceil(origin.x() / step));
    const int firstRow = -static_cast<int>(std::ceil(origin.y() / step));
    for (int row = firstRow;; ++row) {
        const int top = nearestPixel((origin.y() + row * step) * devicePixelRatio);
        if (top > pixels.bottom())
            break;
        if (top + side <= pixels.top())
            continue;
        for (int column = firstColumn;; ++column) {
            const int left = nearestPixel((origin.x() + column * step) * devicePixelRatio);
            if (left > pixels.right())
                break;
            if (left + side <= pixels.left())
                continue;
            painter.drawImage(QPoint(left, top), texture);
        }
    }
}

QImage tableFelt(QSize size, qreal devicePixelRatio, QPoint origin, qreal zoom)
{
    const QSize pixels
        = QSize(nearestPixel(size.width() * devicePixelRatio), nearestPixel(size.height() * devicePixelRatio))
              .expandedTo(QSize(0, 0));
    QImage felt = tableFeltPart(QRect(QPoint(0, 0), pixels), devicePixelRatio, origin, zoom);
    felt.setDevicePixelRatio(devicePixelRatio);
    return felt;
}

QImage tableFeltPart(const QRect &pixels, qreal devicePixelRatio, QPoint origin, qreal zoom)
{
    QImage part(pixels.size().expandedTo(QSize(0, 0)), QImage::Format_RGB32);
    if (part.isNull())
        return part;
    part.fill(QColor(18, 86, 40));
    QPainter painter(&part);
    painter.translate(-pixels.topLeft());
    paintTableFelt(painter, pixels, devicePixelRatio, origin, zoom);
    return part;
}
