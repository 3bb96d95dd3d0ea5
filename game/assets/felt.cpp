#include "felt.h"

#include <QPainter>

#include <cmath>

namespace {

// The design size of the hidden picture box that holds the texture.
constexpr double kFeltBoxTwips = 2160.0;
// 96 dots per inch: the copies stand 144 pixels apart.
constexpr double kUsualTwipsPerPixel = 15.0;

int nearestPixel(double v) { return static_cast<int>(std::nearbyint(v)); }

} // namespace

QImage feltTexture()
{
    static const QImage texture =
        QImage(QStringLiteral(":/assets/felt.jpg")).convertToFormat(QImage::Format_RGB32);
    return texture;
}

double feltStep(double twipsPerPixel)
{
    return kFeltBoxTwips / twipsPerPixel;
}

QImage tileFelt(QSize clientSize, double twipsPerPixelX, double twipsPerPixelY)
{
    if (twipsPerPixelX <= 0)
        twipsPerPixelX = kUsualTwipsPerPixel;
    if (twipsPerPixelY <= 0)
        twipsPerPixelY = kUsualTwipsPerPixel;

    QImage table(clientSize.expandedTo(QSize(0, 0)), QImage::Format_RGB32);
    if (table.isNull())
        return table;
    table.fill(QColor(18, 86, 40));
    const QImage texture = feltTexture();

    // The walk goes in twips, as the window measures, and each copy lands on
    // the nearest pixel.
    const double width = clientSize.width() * twipsPerPixelX;
    const double height = clientSize.height() * twipsPerPixelY;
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
