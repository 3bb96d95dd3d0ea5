// zantcardgen: paints the library's card sheets.
//
//   zantcardgen OUTPUT_DIR
//
// writes faces.png (923 x 384: 13 columns Ace to King, rows Spades, Clubs,
// Hearts, Diamonds), joker.png (71 x 96) and backs.png (568 x 96, backs 0-7
// left to right), all upright and 24-bit. The same inputs always give the
// same pixels: the fonts are read from their files and every random choice
// comes from a fixed seed.
#include "backs.h"
#include "faces.h"
#include "joker.h"
#include "raster.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <exception>

namespace {

bool save(const cardgen::Image &img, const QDir &dir, const char *name)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    if (!cardgen::toQImage(img).save(path, "PNG")) {
        std::fprintf(stderr, "zantcardgen: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: zantcardgen OUTPUT_DIR\n");
        return 2;
    }
    // Fonts need a GUI application object, never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);

    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "zantcardgen: cannot create %s\n", argv[1]);
        return 1;
    }
    try {
        const cardgen::FaceFonts fonts;
        const bool ok = save(cardgen::facesSheet(fonts), dir, "faces.png")
                        && save(cardgen::jokerCard(), dir, "joker.png")
                        && save(cardgen::backsSheet(), dir, "backs.png");
        return ok ? 0 : 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "zantcardgen: %s\n", e.what());
        return 1;
    }
}
