// The table at every size: the classic size looks exactly as it always has,
// a larger window or a zoom shows the same table scaled as one picture and
// centred on felt, and tiles are drawn sharp at the pixels they cover.
#include "assets/assets.h"
#include "classic_places.h"
#include "fakes.h"
#include "table/tablescale.h"
#include "table/tablewindow.h"
#include "table/tilebox.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <zantcard.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <vector>

namespace {

using Halves = paigow::testing::Halves;
using ScriptedShoe = paigow::testing::ScriptedShoe;
using paigow::testing::ScriptedDialogue;

// Dealt player, dealer, player, dealer ...
const std::vector<Halves> kRound{{5, 5}, {6, 6}, {5, 2}, {4, 4}, {1, 2}, {5, 4}, {4, 1}, {3, 6}};

// The classic pictures are kept beside this test. With
// ZANT_RECORD_CLASSIC_TABLE set to a folder, the test writes what it sees
// there instead of comparing (to make them again after a deliberate change).
QString classicPicture(const QString &name)
{
    return QStringLiteral(ZANT_CLASSIC_PICTURES "/") + name + QStringLiteral(".png");
}

bool within(int seen, double expected, double slack)
{
    return std::abs(seen - expected) <= slack;
}

// The felt of a table at zoom 2 whose corner is the window's, tiled by hand
// from the 2x texture file: copies every 288 pixels from the corner, each
// pixel from the last copy drawn over it, rows top to bottom.
QImage handTiledFeltAtTwice(QSize pixels)
{
    const QImage texture
        = QImage(QStringLiteral(":/assets/felt@2x.jpg")).convertToFormat(QImage::Format_RGB32);
    constexpr int kStep = 288;
    const int lastColumn = (pixels.width() - 1) / kStep, lastRow = (pixels.height() - 1) / kStep;
    QImage felt(pixels, QImage::Format_RGB32);
    for (int y = 0; y < felt.height(); ++y)
        for (int x = 0; x < felt.width(); ++x)
            felt.setPixel(x, y,
                          texture.pixel(x - std::min(x / kStep, lastColumn) * kStep,
                                        y - std::min(y / kStep, lastRow) * kStep));
    return felt;
}

} // namespace

class tst_TableZoom : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initGameAssets(); }
    void init();
    void cleanup();

    void classicSizeLooksAsItAlwaysHas();
    void everyControlScalesWithTheWindow_data();
    void everyControlScalesWithTheWindow();
    void tilesAndFeltAreDrawnAtTheirPixels_data();
    void tilesAndFeltAreDrawnAtTheirPixels();
    void zoomStepsResizeTheWindowWithinItsScreen();
    void maximisedWindowShowsTheLargestTable();

private:
    // Gives the client area `size`, as the player dragging the window's
    // edge would, and waits for the table to follow.
    void resizeTable(QSize size);
    void compareWithClassic(const QString &name);

    std::unique_ptr<ScriptedShoe> m_shoe;
    std::unique_ptr<ScriptedDialogue> m_dialogue;
    std::unique_ptr<TableWindow> m_window;
};

void tst_TableZoom::init()
{
    m_shoe = std::make_unique<ScriptedShoe>();
    m_dialogue = std::make_unique<ScriptedDialogue>();
    m_window = std::make_unique<TableWindow>(*m_shoe, *m_dialogue);
    m_window->open();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void tst_TableZoom::cleanup()
{
    m_window.reset();
    m_dialogue.reset();
    m_shoe.reset();
}

void tst_TableZoom::compareWithClassic(const QString &name)
{
    const QImage seen = m_window->centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QByteArray recordTo = qgetenv("ZANT_RECORD_CLASSIC_TABLE");
    if (!recordTo.isEmpty()) {
        QVERIFY(seen.save(QDir(QString::fromLocal8Bit(recordTo)).filePath(name + QStringLiteral(".png"))));
        return;
    }
    const QImage classic = QImage(classicPicture(name)).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!classic.isNull(), qPrintable(classicPicture(name)));
    QCOMPARE(seen.size(), classic.size());
    for (int y = 0; y < seen.height(); ++y) {
        for (int x = 0; x < seen.width(); ++x) {
            if (seen.pixel(x, y) != classic.pixel(x, y)) {
                seen.save(QDir::temp().filePath(name + QStringLiteral("-seen.png")));
                QFAIL(qPrintable(QStringLiteral("%1 differs first at (%2, %3): %4 instead of %5 (seen in %6)")
                                     .arg(name)
                                     .arg(x)
                                     .arg(y)
                                     .arg(seen.pixel(x, y), 8, 16, QLatin1Char('0'))
                                     .arg(classic.pixel(x, y), 8, 16, QLatin1Char('0'))
                                     .arg(QDir::temp().filePath(name + QStringLiteral("-seen.png")))));
            }
        }
    }
}

void tst_TableZoom::classicSizeLooksAsItAlwaysHas()
{
    compareWithClassic(QStringLiteral("betting"));
    m_shoe->load(kRound);
    m_window->findChild<QAction *>(QStringLiteral("betAction1"))->trigger();
    m_window->findChild<QAction *>(QStringLiteral("dealAction"))->trigger();
    compareWithClassic(QStringLiteral("arranging"));
    m_window->findChild<QAction *>(QStringLiteral("doneAction"))->trigger();
    compareWithClassic(QStringLiteral("settled"));
}

void tst_TableZoom::resizeTable(QSize size)
{
    QWidget *area = m_window->centralWidget();
    m_window->resize(size + (m_window->size() - area->size()));
    QTRY_COMPARE(area->size(), size);
}

void tst_TableZoom::everyControlScalesWithTheWindow_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QPoint>("corner"); // where the classic table's corner lands
    QTest::newRow("classic") << kClassicArea << 1.0 << QPoint(0, 0);
    QTest::newRow("150 %") << QSize(578, 513) << 1.5 << QPoint(0, 0);
    QTest::newRow("200 %") << QSize(770, 684) << 2.0 << QPoint(0, 0);
    QTest::newRow("400 %") << QSize(1540, 1368) << 4.0 << QPoint(0, 0);
    // Wider than the table: the height decides, felt fills both sides.
    QTest::newRow("200 %, wide") << QSize(1170, 684) << 2.0 << QPoint(200, 0);
    // Higher than the table: the width decides, felt above and below.
    QTest::newRow("150 %, high") << QSize(578, 713) << 1.5 << QPoint(0, 100);
}

void tst_TableZoom::everyControlScalesWithTheWindow()
{
    QFETCH(QSize, area);
    QFETCH(double, zoom);
    QFETCH(QPoint, corner);
    resizeTable(area);
    QVERIFY(std::abs(m_window->zoom() - zoom) < 0.002);
    for (const ClassicPlace &classic : kClassicPlaces) {
        const QWidget *control = m_window->findChild<QWidget *>(QString::fromLatin1(classic.name));
        QVERIFY2(control, classic.name);
        const QRect seen = control->geometry();
        const QRect &c = classic.place;
        const bool fits = within(seen.left(), corner.x() + c.left() * zoom, 1)
            && within(seen.top(), corner.y() + c.top() * zoom, 1) && within(seen.width(), c.width() * zoom, 1)
            && within(seen.height(), c.height() * zoom, 1);
        QVERIFY2(fits,
                 qPrintable(QStringLiteral("%1 is at %2,%3 %4x%5")
                                .arg(QLatin1String(classic.name))
                                .arg(seen.x())
                                .arg(seen.y())
                                .arg(seen.width())
                                .arg(seen.height())));
    }
    // The lines' text grows with the table.
    const QFont line = m_window->findChild<QLabel *>(QStringLiteral("walletLine"))->font();
    QVERIFY(std::abs(line.pointSizeF() - 9.6 * zoom) < 0.05);
    const QFont button = m_window->findChild<QPushButton *>(QStringLiteral("dealButton"))->font();
    const QFont classicButton
        = QApplication::font(m_window->findChild<QPushButton *>(QStringLiteral("dealButton")));
    QVERIFY(std::abs(button.pointSizeF() - classicButton.pointSizeF() * zoom) < 0.05);
}

void tst_TableZoom::tilesAndFeltAreDrawnAtTheirPixels_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<int>("width"); // an upright tile's, in pixels
    QTest::newRow("125 %") << QSize(481, 428) << 62;
    QTest::newRow("150 %") << QSize(578, 513) << 75;
    QTest::newRow("200 %") << QSize(770, 684) << 100;
    QTest::newRow("300 %") << QSize(1155, 1026) << 150;
    QTest::newRow("400 %") << QSize(1540, 1368) << 200;
}

void tst_TableZoom::tilesAndFeltAreDrawnAtTheirPixels()
{
    QFETCH(QSize, area);
    QFETCH(int, width);
    resizeTable(area);
    m_shoe->load(kRound);
    m_window->findChild<QAction *>(QStringLiteral("betAction0"))->trigger();
    m_window->findChild<QAction *>(QStringLiteral("dealAction"))->trigger();
    m_window->grab(); // painted, as the next frame paints it

    // The player's first tile is 5/5, upright; the dealer's last a back,
    // lying. Each box holds the library's own drawing at its width over the
    // felt beneath it: never a smaller tile magnified.
    const QImage &felt = m_window->background();
    QCOMPARE(felt.size(), area);
    struct Case {
        const char *box;
        int16_t low, high, orientation;
    } cases[] = {{"playerTile0", 5, 5, ZANT_Upright}, {"dealerTile3", 0, 0, ZANT_QuarterClockwise}};
    for (const Case &c : cases) {
        const TileBox *box = m_window->findChild<TileBox *>(QString::fromLatin1(c.box));
        QImage expected = felt.copy(box->geometry()).convertToFormat(QImage::Format_RGB32);
        const ZANT_Surface surface{reinterpret_cast<uint32_t *>(expected.bits()), expected.width(),
                                   expected.height(), static_cast<int32_t>(expected.bytesPerLine())};
        const int16_t status = c.low == 0
            ? ZANT_DrawDominoBackingSized(&surface, 0, 0, c.orientation, width, nullptr)
            : ZANT_DrawChineseDominoSized(c.low, c.high, &surface, 0, 0, c.orientation, width, nullptr);
        QCOMPARE(status, int16_t(ZANT_StatusOk));
        QCOMPARE(box->surface().convertToFormat(QImage::Format_RGB32), expected);
    }
    // At 200 % the felt is the 2x texture itself, tiled from the corner.
    if (width == 100)
        QCOMPARE(felt.convertToFormat(QImage::Format_RGB32), handTiledFeltAtTwice(area));
}

void tst_TableZoom::zoomStepsResizeTheWindowWithinItsScreen()
{
    QAction *zoomIn = m_window->findChild<QAction *>(QStringLiteral("zoomInAction"));
    QAction *zoomOut = m_window->findChild<QAction *>(QStringLiteral("zoomOutAction"));
    QAction *actualSize = m_window->findChild<QAction *>(QStringLiteral("actualSizeAction"));
    QWidget *area = m_window->centralWidget();
    // Each step resizes the window to show the table at the step, up to
    // 400 % or to the largest window its screen holds, whichever is first.
    // Past the last whole step that fits, Zoom In grows the window to the
    // largest that fits only when that shows a clearly larger table (ten
    // points of zoom or more): a few pixels more is no zoom.
    const QSize largest = QGuiApplication::primaryScreen()->availableGeometry().size().shrunkBy(
                              m_window->windowHandle()->frameMargins())
        - (m_window->size() - area->size());
    const qreal largestZoom = std::min(qreal(largest.width()) / kClassicArea.width(),
                                       qreal(largest.height()) / kClassicArea.height());
    const struct {
        double zoom;
        QSize area;
    } steps[] = {{1.25, {481, 428}}, {1.5, {578, 513}}, {2, {770, 684}},
                 {2.5, {963, 855}},  {3, {1155, 1026}}, {4, {1540, 1368}}};
    int reached = 0;
    for (const auto &step : steps) {
        const bool fits = step.area.width() <= largest.width() && step.area.height() <= largest.height();
        if (!fits && largestZoom < m_window->zoom() + 0.1) {
            QVERIFY(!zoomIn->isEnabled());
            break;
        }
        QVERIFY(zoomIn->isEnabled());
        // The keys every program zooms with.
        QTest::keySequence(m_window.get(), QKeySequence::ZoomIn);
        if (fits) {
            QTRY_COMPARE(area->size(), step.area);
            QVERIFY(std::abs(m_window->zoom() - step.zoom) < 0.003);
            ++reached;
            continue;
        }
        // Short of the step: as large as fits, and no larger.
        QTRY_VERIFY(area->width() == largest.width() || area->height() == largest.height());
        QVERIFY(area->width() <= largest.width() && area->height() <= largest.height());
        break;
    }
    // A screen that holds the largest step is zoomed through every step.
    if (largest.width() >= 1540 && largest.height() >= 1368)
        QCOMPARE(reached, int(std::size(steps)));
    // With Zoom In off, its keys change nothing.
    const QSize zoomedIn = m_window->size();
    QTest::keySequence(m_window.get(), QKeySequence::ZoomIn);
    QTest::qWait(50);
    QCOMPARE(m_window->size(), zoomedIn);
    QVERIFY(!zoomIn->isEnabled());
    QVERIFY(zoomOut->isEnabled() && actualSize->isEnabled());
    qInfo("zoomed in as far as a %dx%d screen allows: %.0f %%", largest.width(), largest.height(),
          m_window->zoom() * 100);

    // Zoom Out goes back a step, Actual Size to the classic table.
    const qreal before = m_window->zoom();
    QTest::keySequence(m_window.get(), QKeySequence::ZoomOut);
    QTRY_VERIFY(m_window->zoom() < before);
    QVERIFY(std::binary_search(std::begin(TableScale::kZoomSteps), std::end(TableScale::kZoomSteps),
                               m_window->zoom()));
    QTest::keySequence(m_window.get(), QKeySequence(Qt::CTRL | Qt::Key_0));
    QTRY_COMPARE(area->size(), kClassicArea);
    QVERIFY(!zoomOut->isEnabled() && !actualSize->isEnabled() && zoomIn->isEnabled());

    // A window resized by hand zooms from where it is.
    resizeTable(QSize(700, 560)); // 163.7 %: the width leaves felt below
    zoomOut->trigger();
    QTRY_COMPARE(area->size(), QSize(578, 513));
}

void tst_TableZoom::maximisedWindowShowsTheLargestTable()
{
    QWidget *area = m_window->centralWidget();
    m_window->showMaximized();
    QTRY_VERIFY(area->width() > 385 && area->height() > 342);
    const QSize filled = area->size();
    const double zoom = std::min(filled.width() / 385.0, filled.height() / 342.0);
    QVERIFY(std::abs(m_window->zoom() - zoom) < 0.002);
    // The dealer's first tile lies where the classic one does, scaled and
    // centred: felt on both sides of the table or above and below it.
    const QPoint corner((filled.width() - qRound(385 * zoom)) / 2,
                        (filled.height() - qRound(342 * zoom)) / 2);
    const QRect tile = m_window->findChild<TileBox *>(QStringLiteral("dealerTile0"))->geometry();
    QVERIFY(within(tile.x(), corner.x() + 100 * zoom, 1) && within(tile.y(), corner.y() + 17 * zoom, 1));

    // Zooming leaves the maximised state for a window of the zoom's size.
    m_window->findChild<QAction *>(QStringLiteral("actualSizeAction"))->trigger();
    QTRY_COMPARE(area->size(), kClassicArea);
    QVERIFY(!m_window->isMaximized());
}

QTEST_MAIN(tst_TableZoom)
#include "tst_tablezoom.moc"
