// The one place where the game's windows are centred on their screen, put
// beside the table or back where they were left, and told of a change of
// screen or of the screen's ratio.
#include "assets/windowframe.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <memory>

namespace {

constexpr Qt::WindowFlags kFramed = Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

std::unique_ptr<QWidget> window(QSize size, Qt::WindowFlags flags = kFramed)
{
    auto w = std::make_unique<QWidget>(nullptr, flags);
    w->resize(size);
    return w;
}

} // namespace

class tst_WindowFrame : public QObject
{
    Q_OBJECT

private slots:
    void centredBeforeAndAfterShowing_data();
    void centredBeforeAndAfterShowing();
    void besideTheNeighbour_data();
    void besideTheNeighbour();
    void besideWorkedByHand_data();
    void besideWorkedByHand();
    void placedWhereLeftOnlyOnAScreen();
    void toldOfAnotherScreenOrRatio();
};

void tst_WindowFrame::centredBeforeAndAfterShowing_data()
{
    QTest::addColumn<bool>("framed");
    QTest::newRow("framed") << true;
    QTest::newRow("frameless") << false;
}

void tst_WindowFrame::centredBeforeAndAfterShowing()
{
    QFETCH(bool, framed);
    auto w = window(QSize(301, 199), framed ? kFramed : Qt::Window | Qt::FramelessWindowHint);
    const QRect screen = windowframe::screenGeometry(w.get());
    windowframe::centreOnScreen(w.get());
    // Before showing, the frame is the one guessed.
    const QMargins guess = windowframe::frameMargins(w.get());
    const QRect outer = w->geometry().marginsAdded(guess);
    QVERIFY(qAbs(outer.center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(outer.center().y() - screen.center().y()) <= 1);
    QCOMPARE(w->size(), QSize(301, 199));

    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    windowframe::centreOnScreen(w.get());
    QVERIFY(qAbs(w->frameGeometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(w->frameGeometry().center().y() - screen.center().y()) <= 1);
}

void tst_WindowFrame::besideTheNeighbour_data()
{
    QTest::addColumn<QPoint>("neighbourAt"); // from the screen's top-left
    QTest::addColumn<QString>("side");
    QTest::newRow("room on the right") << QPoint(10, 40) << QStringLiteral("right");
    QTest::newRow("room only on the left") << QPoint(-1, 40) << QStringLiteral("left");
    QTest::newRow("low on the screen") << QPoint(10, -1) << QStringLiteral("right");
}

void tst_WindowFrame::besideTheNeighbour()
{
    QFETCH(QPoint, neighbourAt);
    QFETCH(QString, side);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    auto neighbour = window(QSize(300, 200));
    auto w = window(QSize(150, 120));
    neighbour->show();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(neighbour.get()));
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    // -1: against the right or bottom edge of the screen.
    const QSize outer = neighbour->frameGeometry().size();
    neighbour->move(area.left() + (neighbourAt.x() < 0 ? area.width() - outer.width() : neighbourAt.x()),
                    area.top() + (neighbourAt.y() < 0 ? area.height() - outer.height() : neighbourAt.y()));
    QTest::qWait(0);

    windowframe::placeBeside(w.get(), neighbour.get());
    const QRect next = neighbour->frameGeometry();
    const QRect placed = w->frameGeometry();
    if (side == QLatin1String("right"))
        QCOMPARE(placed.left(), next.right() + 1);
    else
        QCOMPARE(placed.right(), next.left() - 1);
    QVERIFY(area.contains(placed));
    QCOMPARE(placed.top(), qMin(next.top(), area.bottom() + 1 - placed.height()));
}

// On a 1280 x 800 screen, a table window with a frame of 4, 28, 4, 4 around
// it, and a window of frame size `outer` beside it; each corner worked by
// hand.
void tst_WindowFrame::besideWorkedByHand_data()
{
    QTest::addColumn<QRect>("inside");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QPoint>("corner");
    const QRect table(451, 228, 387, 372);              // x 451 to 837, y 228 to 599
    const QRect framed = table.adjusted(-4, -28, 4, 4); // x 447 to 841, y 200 to 603
    const QRect moved = table.translated(400, 0);
    QTest::newRow("room on the right") << table << framed << QSize(400, 300) << QPoint(842, 200);
    QTest::newRow("room only on the left")
        << moved << moved.adjusted(-4, -28, 4, 4) << QSize(400, 300) << QPoint(447, 200);
    // 447 to the left, 438 to the right: neither holds 540, so against the
    // screen's right edge.
    QTest::newRow("no room on either side") << table << framed << QSize(540, 300) << QPoint(740, 200);
    QTest::newRow("taller than the room below") << table << framed << QSize(400, 700) << QPoint(842, 100);
    // What Qt can say of the frame while the window system frames the table
    // anew: empty, at the window's corner. The window counts.
    QTest::newRow("a frame that does not hold its window")
        << table << QRect(table.topLeft(), QSize(0, 0)) << QSize(540, 300) << QPoint(740, 228);
}

void tst_WindowFrame::besideWorkedByHand()
{
    QFETCH(QRect, inside);
    QFETCH(QRect, frame);
    QFETCH(QSize, outer);
    QFETCH(QPoint, corner);
    QCOMPARE(windowframe::besideFrame(frame, inside, outer, QRect(0, 0, 1280, 800)), corner);
}

void tst_WindowFrame::placedWhereLeftOnlyOnAScreen()
{
    auto w = window(QSize(200, 100));
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    const QRect screen = windowframe::screenGeometry(w.get());
    const QPoint place = screen.topLeft() + QPoint(37, 21);
    QVERIFY(windowframe::placeAt(w.get(), place));
    QCOMPARE(w->frameGeometry().topLeft(), place);
    // Off every screen, or with its title bar above the top edge: refused.
    for (const QPoint away : {screen.bottomRight() + QPoint(50, 50), QPoint(screen.x() - 1000, screen.y()),
                              QPoint(screen.x() + 10, screen.y() - 300)}) {
        QVERIFY(!windowframe::placeAt(w.get(), away));
        QCOMPARE(w->frameGeometry().topLeft(), place);
    }
}

void tst_WindowFrame::toldOfAnotherScreenOrRatio()
{
    auto w = window(QSize(100, 100));
    int told = 0;
    windowframe::followScreen(w.get(), [&told] { ++told; });
    QScreen *screen = QGuiApplication::primaryScreen();
    // Not yet a window of the window system: nothing to follow, nothing told.
    emit screen->logicalDotsPerInchChanged(96);
    QCOMPARE(told, 0);

    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QCOMPARE(told, 0);
    emit w->windowHandle()->screenChanged(screen);
    QCOMPARE(told, 1);
    emit screen->logicalDotsPerInchChanged(192);
    QCOMPARE(told, 2);

    // Once the window is gone nothing is told.
    w.reset();
    emit screen->logicalDotsPerInchChanged(96);
    QCOMPARE(told, 2);
}

QTEST_MAIN(tst_WindowFrame)
#include "tst_windowframe.moc"
