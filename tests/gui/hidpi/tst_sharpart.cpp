// The pictures at the screen's scale: tile boxes, the table's felt, the help
// pictures, the About box and the message box icons are made at scale 2 on a
// screen at 200 % and at scale 1 at 100 %, measuring the same in window
// pixels. The program runs under QT_SCALE_FACTOR 1 and 2 and reads which.
#include "about/aboutdialog.h"
#include "about/aboutpictures.h"
#include "assets/assets.h"
#include "assets/felt.h"
#include "assets/pixelratio.h"
#include "help/helppictures.h"
#include "help/helpwindow.h"
#include "messagedialog/messagedialog.h"
#include "messagedialog/messageicons.h"
#include "table/tablesurface.h"
#include "table/tilebox.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

#include <zantcard.h>

class TestSharpArt : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void artScaleIsTheNearerOfOneAndTwo_data();
    void artScaleIsTheNearerOfOneAndTwo();
    void tileBoxHoldsTheLibrarysTileAtTheScale_data();
    void tileBoxHoldsTheLibrarysTileAtTheScale();
    void tableFeltIsTiledFromTheTextureAtTheScale();
    void helpPicturesAreDrawnAtTheScale();
    void aboutAndMessagePicturesAreDrawnAtTheScale();

private:
    int m_scale = 1; // what this run must see
};

namespace {

constexpr QSize kTable{385, 342};
constexpr int kFeltStep = 144; // window pixels between felt copies at 96 dpi

// The table's felt at `scale`, tiled by hand from the texture file: each
// pixel comes from the last copy drawn over it, copies every 144 window
// pixels along rows, rows top to bottom.
QImage handTiledFelt(QSize size, int scale)
{
    const QImage texture
        = QImage(scale == 2 ? QStringLiteral(":/assets/felt@2x.jpg") : QStringLiteral(":/assets/felt.jpg"))
              .convertToFormat(QImage::Format_RGB32);
    const int step = kFeltStep * scale;
    const int lastColumn = (size.width() - 1) / kFeltStep, lastRow = (size.height() - 1) / kFeltStep;
    QImage felt(size * scale, QImage::Format_RGB32);
    for (int y = 0; y < felt.height(); ++y) {
        const int row = std::min(y / step, lastRow);
        for (int x = 0; x < felt.width(); ++x) {
            const int column = std::min(x / step, lastColumn);
            felt.setPixel(x, y, texture.pixel(x - column * step, y - row * step));
        }
    }
    felt.setDevicePixelRatio(scale);
    return felt;
}

ZANT_Surface surfaceOf(QImage &image)
{
    return {reinterpret_cast<uint32_t *>(image.bits()), image.width(), image.height(),
            static_cast<int32_t>(image.bytesPerLine())};
}

// The share of pixels where two pictures of one size differ.
double differingShare(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    qint64 differing = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int column = 0; column < x.width(); ++column)
            differing += x.pixel(column, row) != y.pixel(column, row);
    return double(differing) / (qint64(x.width()) * x.height());
}

// A picture at scale 2 must not be its scale-1 picture magnified.
void checkNotMagnified(const QImage &sharp, const QImage &plain, const char *what)
{
    const QImage magnified = plain.scaled(plain.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QCOMPARE(sharp.size(), magnified.size());
    const double share = differingShare(sharp, magnified);
    QVERIFY2(share > 0.05,
             qPrintable(QStringLiteral("%1: only %2 of its pixels differ from the 1x one magnified")
                            .arg(QLatin1String(what))
                            .arg(share)));
}

} // namespace

void TestSharpArt::initTestCase()
{
    initGameAssets();
    const QString factor = qEnvironmentVariable("QT_SCALE_FACTOR");
    QVERIFY2(factor == QLatin1String("1") || factor == QLatin1String("2"), "run with QT_SCALE_FACTOR 1 or 2");
    m_scale = factor.toInt();
    QCOMPARE(qApp->devicePixelRatio(), qreal(m_scale));
}

void TestSharpArt::artScaleIsTheNearerOfOneAndTwo_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("scale");
    QTest::newRow("100 %") << qreal(1.0) << 1;
    QTest::newRow("125 %") << qreal(1.25) << 1;
    QTest::newRow("just under 150 %") << qreal(1.49) << 1;
    QTest::newRow("150 %") << qreal(1.5) << 2;
    QTest::newRow("200 %") << qreal(2.0) << 2;
    QTest::newRow("300 %") << qreal(3.0) << 2;
}

void TestSharpArt::artScaleIsTheNearerOfOneAndTwo()
{
    QFETCH(qreal, ratio);
    QFETCH(int, scale);
    QCOMPARE(artScaleFor(ratio), scale);
}

void TestSharpArt::tileBoxHoldsTheLibrarysTileAtTheScale_data()
{
    QTest::addColumn<QRect>("place");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("low"); // 0: the back
    QTest::addColumn<int>("high");
    // The first box straddles two felt copies (x 144).
    QTest::newRow("upright 2/4, over a seam") << QRect(100, 17, 50, 100) << int(ZANT_Upright) << 2 << 4;
    QTest::newRow("upright back") << QRect(155, 222, 50, 100) << int(ZANT_Upright) << 0 << 0;
    QTest::newRow("lying 5/6") << QRect(248, 270, 100, 50) << int(ZANT_QuarterClockwise) << 5 << 6;
}

void TestSharpArt::tileBoxHoldsTheLibrarysTileAtTheScale()
{
    QFETCH(QRect, place);
    QFETCH(int, orientation);
    QFETCH(int, low);
    QFETCH(int, high);

    // As the table lays them: the table at its classic size, the box laid
    // on it at its place.
    TableSurface table;
    table.resize(kTable);
    auto *box = new TileBox(int16_t(orientation), &table);
    box->setGeometry(place);
    box->lieOn(&table);
    if (low == 0)
        box->showBack();
    else
        box->showFace(int16_t(low), int16_t(high));

    // The library, called here directly, on a second surface: the felt
    // tiled by hand at the scale, the piece at the scale.
    QImage expected
        = handTiledFelt(kTable, m_scale).copy(QRect(place.topLeft() * m_scale, place.size() * m_scale));
    const ZANT_Surface surface = surfaceOf(expected);
    const int16_t status = low == 0 ? ZANT_DrawDominoBackingAt(&surface, 0, 0, int16_t(orientation), m_scale)
                                    : ZANT_DrawChineseDominoAt(int16_t(low), int16_t(high), &surface, 0, 0,
                                                               int16_t(orientation), m_scale);
    QCOMPARE(status, int16_t(ZANT_StatusOk));
    if (m_scale == 1) {
        // At 100 % the box draws what the 2.0 exports draw, as it always did.
        QImage old = handTiledFelt(kTable, 1).copy(place);
        const ZANT_Surface oldSurface = surfaceOf(old);
        if (low == 0)
            ZANT_DrawDominoBacking(&oldSurface, 0, 0, int16_t(orientation));
        else
            ZANT_DrawChineseDomino(int16_t(low), int16_t(high), &oldSurface, 0, 0, int16_t(orientation));
        QCOMPARE(expected, old);
    }

    const QImage &held = box->surface();
    QCOMPARE(held.size(), place.size() * m_scale);
    QCOMPARE(held.devicePixelRatio(), qreal(m_scale));
    QCOMPARE(held.convertToFormat(QImage::Format_RGB32), expected);
}

void TestSharpArt::tableFeltIsTiledFromTheTextureAtTheScale()
{
    TableSurface table;
    table.resize(kTable);
    QCOMPARE(table.felt(), handTiledFelt(kTable, m_scale));
    // What the table paints on its screen.
    const QImage shown = table.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), kTable * m_scale);
    QCOMPARE(shown.devicePixelRatio(), qreal(m_scale));
    QCOMPARE(shown, handTiledFelt(kTable, m_scale));
}

void TestSharpArt::helpPicturesAreDrawnAtTheScale()
{
    HelpWindow help(nullptr);
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QCOMPARE(help.background().devicePixelRatio(), qreal(m_scale));
    QCOMPARE(help.background().size(), help.centralWidget()->size() * m_scale);
    for (int page = 0; page < helppictures::kPictureCount; ++page) {
        // Each picture shows when its page button is pressed.
        auto *button = help.findChild<QAbstractButton *>(QStringLiteral("pageButton%1").arg(page));
        QVERIFY(button);
        button->click();
        const auto *label = help.findChild<QLabel *>(QStringLiteral("picture%1").arg(page));
        QVERIFY(label);
        const QPixmap shown = label->pixmap();
        QCOMPARE(shown.devicePixelRatio(), qreal(m_scale));
        QCOMPARE(shown.size(), helppictures::pictureSize(page) * m_scale);
        QCOMPARE(label->size(), helppictures::pictureSize(page));
    }
    if (m_scale == 2) {
        for (int page = 0; page < helppictures::kPictureCount; ++page) {
            const QSize size = helppictures::pictureSize(page);
            const QImage sharp = helppictures::render(page, handTiledFelt(size, 2), 2);
            const QImage plain = helppictures::render(page, handTiledFelt(size, 1), 1);
            QCOMPARE(sharp.size(), size * 2);
            checkNotMagnified(sharp, plain, "help picture");
        }
    }
}

void TestSharpArt::aboutAndMessagePicturesAreDrawnAtTheScale()
{
    AboutDialog about;
    about.addText(QStringLiteral("Some words below the title"), 20, 200, 380, 100, QStringLiteral("Arial"), 8,
                  true, false);
    QCOMPARE(about.background().size(), aboutpictures::kWindowSize * m_scale);
    QCOMPARE(about.background().devicePixelRatio(), qreal(m_scale));

    MessageDialog message(QStringLiteral("A question?"), MessageDialog::kIconQuestion, QString(), nullptr);
    const auto *icon = message.findChild<QLabel *>(QStringLiteral("icon"));
    QVERIFY(icon);
    QCOMPARE(icon->pixmap().devicePixelRatio(), qreal(m_scale));
    QCOMPARE(icon->pixmap().size(), QSize(messageicons::kIconSize, messageicons::kIconSize) * m_scale);

    if (m_scale == 2) {
        checkNotMagnified(aboutpictures::background(2), aboutpictures::background(1), "About background");
        checkNotMagnified(aboutpictures::button(aboutpictures::ButtonLook::Over, 2),
                          aboutpictures::button(aboutpictures::ButtonLook::Over, 1), "About button");
        checkNotMagnified(messageicons::question(2).toImage(), messageicons::question(1).toImage(),
                          "question icon");
        checkNotMagnified(messageicons::critical(2).toImage(), messageicons::critical(1).toImage(),
                          "stop icon");
    }
}

QTEST_MAIN(TestSharpArt)
#include "tst_sharpart.moc"
