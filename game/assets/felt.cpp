#include "felt.h"

#include <QPainter>

#include <cmath>

namespace {

// The design size of the hidden picture box that holds the texture.
constexpr double kFeltBoxTwips = 2160.0;
// 96 dots per inch: the copies stand 144 pixels apart.
constexpr double kUsualTwipsPerPixel = 15.0;

int nearestPixel(double v)
{
    return static_cast<int>(std::nearbyint(v));
}

} // namespace

QImage feltTexture(int scale)
{
    static const QImage texture
        = QImage(QStringLiteral(":/assets/felt.jpg")).convertToFormat(QImage::Format_RGB32);
    if (scale < 2)
        return texture;
    // Loaded on the first use at scale 2 only, so a 100 % screen never holds it.
    static const QImage sharp = [] {
        QImage image = QImage(QStringLiteral(":/assets/felt@2x.jpg")).convertToFormat(QImage::Format_RGB32);
        image.setDevicePixelRatio(2);
        return image;
    }();
    return sharp;
}

QImage tileFelt(QSize clientSize, double twipsPerPixelX, double twipsPerPixelY)
{
    return tileFeltAt(clientSize, 1, twipsPerPixelX, twipsPerPixelY);
}

QImage tileFeltAt(QSize clientSize, int scale, double twipsPerPixelX, double twipsPerPixelY)
{
    scale = scale >= 2 ? 2 : 1;
    if (twipsPerPixelX <= 0)
        twipsPerPixelX = kUsualTwipsPerPixel;
    if (twipsPerPixelY <= 0)
        twipsPerPixelY = kUsualTwipsPerPixel;

    QImage table(clientSize.expandedTo(QSize(0, 0)) * scale, QImage::Format_RGB32);
    if (table.isNull())
        return table;
    table.setDevicePixelRatio(scale);
    table.fill(QColor(18, 86, 40));
    const QImage texture = feltTexture(scale);

    // The walk goes in twips, as the window measures, and each copy lands on
    // the nearest pixel.
    const double width = clientSize.width() * twipsPerPixelX;
    const double height = clientSize.height() * twipsPerPixelY;
    // Both pictures carry the scale as their ratio, so the painter places
    // the texture in window pixels and copies it pixel for pixel.
    QPainter painter(&table);
    double y = 0;
    do {
        double x = 0;
        do {
            painter.drawImage(QPoint(nearestPixel(x / twipsPerPixelX), nearestPixel(y / twipsPerPixelY)),
                              texture);
            x += kFeltBoxTwips;
        } while (x < width);
        y += kFeltBoxTwips;
    } while (y < height);
    return table;
}
