#include "assets.h"

#include <QFont>
#include <QGuiApplication>
#include <QIcon>

static void registerAssetResource()
{
    // Q_INIT_RESOURCE must be used outside any namespace.
    Q_INIT_RESOURCE(zantgame_assets);
}

namespace {

struct FaceMapping {
    const char *desktopFace;
    const char *packagedFace;
};

// Faces the windows were designed with, and the packaged faces that take
// their place (fonts-liberation).
constexpr FaceMapping kFaces[] = {
    {"Arial", "Liberation Sans"},
};

constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128};

// The program's icon in all the sizes it is drawn at (16 to 256 pixels).
// QIcon decodes each file as it is added.
QIcon gameIcon()
{
    QIcon icon;
    for (int size : kIconSizes)
        icon.addFile(QStringLiteral(":/assets/zantpaigow-%1.png").arg(size), QSize(size, size));
    icon.addFile(QStringLiteral(":/assets/zantpaigow.png"), QSize(256, 256));
    return icon;
}

} // namespace

void initGamePicturesAndFonts()
{
    registerAssetResource();
    for (const auto &face : kFaces)
        QFont::insertSubstitution(QString::fromLatin1(face.desktopFace),
                                  QString::fromLatin1(face.packagedFace));
}

void initGameIcon()
{
    // Every window takes the application's icon, decoded here once.
    QGuiApplication::setWindowIcon(gameIcon());
}

void initGameAssets()
{
    initGamePicturesAndFonts();
    initGameIcon();
}

QString gameFontFamily(const QString &family)
{
    for (const auto &face : kFaces) {
        if (family.compare(QLatin1String(face.desktopFace), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(face.packagedFace);
    }
    return family;
}

QFont gameFont(const QString &family, qreal pointSize, bool bold, bool italic)
{
    QFont font(gameFontFamily(family));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}
