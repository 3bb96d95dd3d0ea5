#include "assets.h"
#include "felt.h"

void initGameAssets() {}
QIcon gameIcon() { return {}; }
QString gameFontFamily(const QString &family) { return family; }
QFont gameFont(const QString &family, qreal pointSize, bool bold, bool italic)
{
    QFont f(gameFontFamily(family));
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}
QImage feltTexture() { return {}; }
QImage tileFelt(QSize clientSize, double, double) { return QImage(clientSize, QImage::Format_RGB32); }
