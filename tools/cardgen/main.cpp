// zantcard_cardgen: paints the library's card sheets.
//
//   zantcard_cardgen OUTPUT_DIR [--scale 2|3|4] [--expect DIR]
//
// writes faces.png (923 x 384: 13 columns Ace to King, rows Spades, Clubs,
// Hearts, Diamonds), joker.png (71 x 96) and backs.png (568 x 96, backs 0-7
// left to right), all upright and 24-bit. The same inputs always give the
// same pixels: the fonts are read from their files and every random choice
// comes from a fixed seed. With --expect, each sheet is also compared with
// the same-named picture in DIR (the committed sheets) and the run fails if
// any pixel differs. With --scale N (2 to 4) the same art is drawn at N times
// the size (every size and place multiplied by N, never magnified from a
// smaller picture) into faces-Nx.png, joker-Nx.png and backs-Nx.png.
#include "backs.h"
#include "faces.h"
#include "joker.h"
#include "raster.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

namespace {

// Writes the sheet, and checks it against `expected` (a folder) when given.
bool save(const cardgen::Image &img, const QDir &dir, const char *name, const QString &expected)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    const QImage picture = cardgen::toQImage(img);
    if (!picture.save(path, "PNG")) {
        std::fprintf(stderr, "zantcard_cardgen: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    if (expected.isEmpty())
        return true;
    const QString other = QDir(expected).filePath(QString::fromLatin1(name));
    QImage want;
    if (!want.load(other)) {
        std::fprintf(stderr, "zantcard_cardgen: cannot read %s\n", qPrintable(other));
        return false;
    }
    want = want.convertToFormat(QImage::Format_RGB888);
    if (want.size() != picture.size()) {
        std::fprintf(stderr, "zantcard_cardgen: %s is %dx%d, painted %dx%d\n", qPrintable(other),
                     want.width(), want.height(), picture.width(), picture.height());
        return false;
    }
    long differing = 0;
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x)
            differing += want.pixel(x, y) != picture.pixel(x, y);
    if (differing != 0) {
        std::fprintf(stderr, "zantcard_cardgen: %ld pixels of %s differ from what is painted now\n",
                     differing, qPrintable(other));
        return false;
    }
    return true;
}

} // namespace

constexpr const char *kUsage = "usage: zantcard_cardgen OUTPUT_DIR [--scale 2|3|4] [--expect DIR]\n";

int main(int argc, char **argv)
{
    if (argc >= 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        std::printf("%s"
                    "Paints the card sheets into OUTPUT_DIR: faces.png, joker.png and backs.png\n"
                    "(faces-2x.png ... with --scale 2, -3x and -4x likewise), and with --expect fails when "
                    "any pixel\n"
                    "differs from the same-named picture in DIR.\n",
                    kUsage);
        return 0;
    }
    QString expected;
    int scale = 1;
    // An option in the folder's place is a mistake, never a folder to make.
    bool usage = argc < 2 || argv[1][0] == '-';
    for (int i = 2; !usage && i < argc; i += 2) {
        if (i + 1 >= argc)
            usage = true;
        else if (std::string_view(argv[i]) == "--expect")
            expected = QString::fromLocal8Bit(argv[i + 1]);
        else if (std::string_view(argv[i]) == "--scale")
            scale = std::atoi(argv[i + 1]);
        else
            usage = true;
    }
    if (usage || scale < 1 || scale > 4) {
        if (argc >= 2 && argv[1][0] == '-')
            std::fprintf(stderr, "zantcard_cardgen: unknown option '%s' (a folder may not start with '-')\n",
                         argv[1]);
        std::fprintf(stderr, "%s", kUsage);
        return 2;
    }
    cardgen::setArtScale(scale);
    const std::string suffix = scale == 1 ? ".png" : "-" + std::to_string(scale) + "x.png";
    const auto name = [&suffix](const char *stem) { return std::string(stem) + suffix; };
    // Fonts need a GUI application object, never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);

    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "zantcard_cardgen: cannot create %s\n", argv[1]);
        return 1;
    }
    try {
        const cardgen::FaceFonts fonts;
        const bool faces = save(cardgen::facesSheet(fonts), dir, name("faces").c_str(), expected);
        const bool joker = save(cardgen::jokerCard(), dir, name("joker").c_str(), expected);
        const bool backs = save(cardgen::backsSheet(), dir, name("backs").c_str(), expected);
        const bool ok = faces && joker && backs;
        return ok ? 0 : 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "zantcard_cardgen: %s\n", e.what());
        return 1;
    }
}
