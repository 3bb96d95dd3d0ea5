#include "assets.h"

#include <QFont>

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
// their place (fonts-dejavu-core, fonts-liberation).
constexpr FaceMapping kFaces[] = {
    {"MS Sans Serif", "DejaVu Sans"},
    {"Arial", "Liberation Sans"},
};

constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128};

} // namespace

void initGameAssets()
{
    registerAssetResource();
    for (const auto &face : kFaces)
        QFont::insertSubstitution(QString::fromLatin1(face.desktopFace),
                                  QString::fromLatin1(face.packagedFace));
}

QIcon gameIcon()
{
    // QIcon decodes every file as it is added, and each window asks for the
    // icon; decoded once, it is shared. Kept for the life of the process (and
    // never destroyed after the application that its pictures belong to).
    static const QIcon *const icon = [] {
        auto *built = new QIcon;
        for (int size : kIconSizes)
            built->addFile(QStringLiteral(":/assets/zantpaigow-%1.png").arg(size), QSize(size, size));
        built->addFile(QStringLiteral(":/assets/zantpaigow.png"), QSize(256, 256));
        return built;
    }();
    return *icon;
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
