#include "assets.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QIcon>

#include <optional>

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

// Faces with the Traditional forms of Taiwan and Hong Kong, the first
// installed one taken: Debian's fonts-noto-cjk, then the same design as
// other systems name it.
constexpr const char *kTraditionalFaces[] = {"Noto Sans CJK TC", "Noto Sans TC", "Source Han Sans TC"};

QString g_chineseFace;
// The application's font before a Chinese face was put behind it.
std::optional<QFont> g_systemFont;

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
    if (!g_chineseFace.isEmpty())
        font.setFamilies({font.family(), g_chineseFace});
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QString preferChineseFaceFor(const QString &code)
{
    // Without windows (the command line's own answers) no font is drawn.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        g_chineseFace.clear();
        return g_chineseFace;
    }
    QString face;
    if (code == QLatin1String("zh_TW")) {
        const QStringList installed = QFontDatabase::families();
        for (const char *candidate : kTraditionalFaces) {
            if (installed.contains(QLatin1String(candidate))) {
                face = QString::fromLatin1(candidate);
                break;
            }
        }
    }
    g_chineseFace = face;
    if (face.isEmpty()) {
        if (g_systemFont)
            QApplication::setFont(*g_systemFont);
        return face;
    }
    if (!g_systemFont)
        g_systemFont = QApplication::font();
    // The system's face keeps the Latin letters and digits; the Chinese
    // characters it lacks come from the preferred face. The face is named
    // as it resolved, since a generic name ("Sans Serif") is no family of
    // its own and would hand every letter to the second face.
    QFont font = *g_systemFont;
    font.setFamilies({QFontInfo(*g_systemFont).family(), face});
    QApplication::setFont(font);
    return face;
}

QString chineseFace()
{
    return g_chineseFace;
}
