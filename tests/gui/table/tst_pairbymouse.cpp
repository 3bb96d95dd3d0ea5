// Pairing the player's tiles with the mouse or the keyboard: two clicks, a
// drag from one tile onto another, or Space and Enter on the tiles reached
// with the arrow keys and Tab, must leave the table exactly where pressing Arrange
// leaves it for the pairing that holds those two tiles in one hand, as the
// rules reference pairs the tiles dealt. A picked tile shows its frame until
// the pick is dropped.
#include "assets/assets.h"
#include "assets/focusframe.h"
#include "fakes.h"
#include "reference.h"
#include "rules/table.h"
#include "table/tablewindow.h"
#include "table/tilebox.h"
#include "words/gamewords.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

using paigow::Side;

namespace {

using Halves = paigow::testing::Halves;

using ScriptedShoe = paigow::testing::ScriptedShoe;

// Dealt player, dealer, player, dealer ...: the player holds 5/5, 2/5, 1/2,
// 1/4 (four different tiles), the dealer 6/6, 4/4, 4/5, 3/6.
const std::vector<Halves> kRound{{5, 5}, {6, 6}, {5, 2}, {4, 4}, {1, 2}, {5, 4}, {4, 1}, {3, 6}};
const paigow::SideTiles kPlayerDealt{paigow::Tile(5, 5), paigow::Tile(2, 5), paigow::Tile(1, 2),
                                     paigow::Tile(1, 4)};

// The pairing of the tiles dealt, as the reference makes them, that holds
// both tiles in one hand.
int referencePairingJoining(paigow::Tile a, paigow::Tile b)
{
    for (int k = 0; k < paigow::kArrangements; ++k) {
        const paigow::reference::Split split = paigow::reference::Pairing(kPlayerDealt, k);
        for (const paigow::reference::RefHand &hand : {split.low, split.high})
            if ((hand.a == a && hand.b == b) || (hand.a == b && hand.b == a))
                return k;
    }
    return -1;
}

} // namespace

class tst_PairByMouse : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initGameAssets(); }
    void init();
    void cleanup();

    void pairsTheTwoTilesAsArrangeWould_data();
    void pairsTheTwoTilesAsArrangeWould();
    void pickShowsUntilDropped_data();
    void pickShowsUntilDropped();
    void dragLetGoElsewhereChangesNothing();
    void mouseDoesNothingOutsideArranging();
    void arrangeKeyAndButtonStillStep();
    void tilesTakeTheKeyboardOnlyWhileArranging();
    void focusFrameIsPlainOnTilesAndButtons_data();
    void focusFrameIsPlainOnTilesAndButtons();

private:
    TileBox *box(Side side, int i) const
    {
        const QString name
            = (side == Side::Player ? QStringLiteral("playerTile%1") : QStringLiteral("dealerTile%1")).arg(i);
        return m_window->findChild<TileBox *>(name);
    }
    QAction *action(const char *name) const
    {
        return m_window->findChild<QAction *>(QString::fromLatin1(name));
    }
    void dealAndArrange(int presses);
    // Presses the left button on `from` and lets go over `to`'s centre: the
    // box the drag began on keeps the mouse, as it does on a real screen.
    void drag(TileBox *from, QWidget *to);

    std::unique_ptr<ScriptedShoe> m_shoe;
    std::unique_ptr<paigow::testing::ScriptedDialogue> m_dialogue;
    std::unique_ptr<TableWindow> m_window;
    // What the player's boxes show unframed, and the box seen framed as
    // where a drag would land.
    std::array<QImage, paigow::kTilesPerSide> m_unframed;
    TileBox *m_dragSeenOver = nullptr;
};

void tst_PairByMouse::init()
{
    m_shoe = std::make_unique<ScriptedShoe>();
    m_dialogue = std::make_unique<paigow::testing::ScriptedDialogue>();
    m_window = std::make_unique<TableWindow>(*m_shoe, *m_dialogue);
    m_window->open();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void tst_PairByMouse::cleanup()
{
    m_window.reset();
    m_dialogue.reset();
    m_shoe.reset();
}

void tst_PairByMouse::dealAndArrange(int presses)
{
    m_shoe->load(kRound);
    action("betAction4")->trigger(); // $25 deals at once
    QVERIFY(m_window->table().isAvailable(paigow::Command::Arrange));
    for (int i = 0; i < presses; ++i)
        action("arrangeAction")->trigger();
}

void tst_PairByMouse::drag(TileBox *from, QWidget *to)
{
    // Only a tile the player may pair is dragged as a picture; the mouse
    // on any other box is a press and a release.
    if (!from->isPairable()) {
        const QPoint start = from->rect().center();
        const QPoint end = from->mapFromGlobal(to->mapToGlobal(to->rect().center()));
        QTest::mousePress(from, Qt::LeftButton, {}, start);
        QTest::mouseMove(from, (start + end) / 2);
        QTest::mouseRelease(from, Qt::LeftButton, {}, end);
        return;
    }
    // The offscreen platform runs no drag of its own: what the window
    // system's drag delivers is sent as it would arrive, the data naming the
    // box dragged from, first over the box let go on, then the drop.
    QTest::mousePress(from, Qt::LeftButton, {}, from->rect().center());
    m_unframed.fill(QImage());
    for (int i = 0; i < paigow::kTilesPerSide; ++i)
        m_unframed[i] = box(Side::Player, i)->grab().toImage();
    QMimeData data;
    data.setData(QStringLiteral("application/x-zantpaigow-tile-box"), from->objectName().toUtf8());
    const QPointF at = to->rect().center();
    QDragEnterEvent enter(at.toPoint(), Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(to, &enter);
    m_dragSeenOver = nullptr;
    for (int i = 0; i < paigow::kTilesPerSide; ++i)
        if (box(Side::Player, i) != from && box(Side::Player, i)->grab().toImage() != m_unframed[i])
            m_dragSeenOver = box(Side::Player, i);
    if (enter.isAccepted()) {
        QDropEvent drop(at, Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(to, &drop);
    } else {
        QDragLeaveEvent leave;
        QApplication::sendEvent(to, &leave);
    }
    // The drag's own loop took the release; the box then tells its drag
    // ended.
    emit from->dragEnded();
}

void tst_PairByMouse::pairsTheTwoTilesAsArrangeWould_data()
{
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("by");
    for (int presses = 0; presses < paigow::kArrangements; ++presses)
        for (int first = 0; first < paigow::kTilesPerSide; ++first)
            for (int second = 0; second < paigow::kTilesPerSide; ++second)
                if (first != second)
                    for (const char *by : {"clicks", "drag", "keys"})
                        QTest::addRow("pairing %d, boxes %d then %d, %s", presses, first, second, by)
                            << presses << first << second << QString::fromLatin1(by);
}

void tst_PairByMouse::pairsTheTwoTilesAsArrangeWould()
{
    QFETCH(int, presses);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, by);
    dealAndArrange(presses);
    const paigow::Tile a = m_window->table().tiles(Side::Player)[first];
    const paigow::Tile b = m_window->table().tiles(Side::Player)[second];
    const int expected = referencePairingJoining(a, b);
    QVERIFY(expected >= 0);

    if (by == QLatin1String("clicks")) {
        QTest::mouseClick(box(Side::Player, first), Qt::LeftButton);
        QCOMPARE(m_window->pickedTile(), first);
        QTest::mouseClick(box(Side::Player, second), Qt::LeftButton);
    } else if (by == QLatin1String("drag")) {
        drag(box(Side::Player, first), box(Side::Player, second));
        QCOMPARE(m_dragSeenOver, box(Side::Player, second));
    } else {
        // The first tile has the keyboard once the tiles are dealt; Right
        // goes on to the picked one, then Tab on or Left back to its pair.
        QCOMPARE(QApplication::focusWidget(), box(Side::Player, 0));
        for (int i = 0; i < first; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), box(Side::Player, first));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(m_window->pickedTile(), first);
        for (int i = first; i != second; i += second > first ? 1 : -1)
            QTest::keyClick(QApplication::focusWidget(), second > first ? Qt::Key_Tab : Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), box(Side::Player, second));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QCOMPARE(m_window->pickedTile(), -1);

    // The same table reached with Arrange alone.
    ScriptedShoe shoe;
    paigow::testing::ScriptedDialogue dialogue;
    paigow::Table pressed(shoe, dialogue);
    pressed.startPlay();
    shoe.load(kRound);
    pressed.stake(25);
    while (pressed.arrangement(Side::Player) != expected)
        pressed.arrange();

    const paigow::Table &table = m_window->table();
    QCOMPARE(table.arrangement(Side::Player), pressed.arrangement(Side::Player));
    QCOMPARE(paigow::testing::SideText(table.tiles(Side::Player)),
             paigow::testing::SideText(pressed.tiles(Side::Player)));
    QVERIFY(table.rankLine(Side::Player) == pressed.rankLine(Side::Player));
    QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("playerLine"))->text(),
             GameWords::rankLine(Side::Player, pressed.rankLine(Side::Player)));
    // The two tiles are one hand: boxes 0 and 1, or 2 and 3.
    const paigow::SideTiles &now = table.tiles(Side::Player);
    const auto together
        = [&](int i) { return (now[i] == a && now[i + 1] == b) || (now[i] == b && now[i + 1] == a); };
    QVERIFY(together(0) || together(2));
    // The boxes show the new order.
    for (int i = 0; i < paigow::kTilesPerSide; ++i)
        QVERIFY(box(Side::Player, i)->accessibleName().endsWith(QString::fromStdString(now[i].text())));

    // Done then plays the dealer against these hands, as after Arrange.
    action("doneAction")->trigger();
    pressed.done();
    QCOMPARE(paigow::testing::SideText(table.tiles(Side::Dealer)),
             paigow::testing::SideText(pressed.tiles(Side::Dealer)));
    QVERIFY(table.rankLine(Side::Dealer) == pressed.rankLine(Side::Dealer));
    QCOMPARE(table.wallet(), pressed.wallet());
}

void tst_PairByMouse::pickShowsUntilDropped_data()
{
    QTest::addColumn<QString>("drop");
    QTest::newRow("Escape") << QStringLiteral("escape");
    QTest::newRow("a click on the felt") << QStringLiteral("felt");
    QTest::newRow("a click on a rank line") << QStringLiteral("line");
    QTest::newRow("the same tile again") << QStringLiteral("again");
    QTest::newRow("Arrange") << QStringLiteral("arrange");
}

void tst_PairByMouse::pickShowsUntilDropped()
{
    QFETCH(QString, drop);
    dealAndArrange(0);
    TileBox *picked = box(Side::Player, 2);
    const QColor frame = picked->palette().color(QPalette::Highlight);
    const QPoint edge(1, picked->height() / 2);
    QVERIFY(picked->grab().toImage().pixelColor(edge) != frame);

    QTest::mouseClick(picked, Qt::LeftButton);
    QCOMPARE(m_window->pickedTile(), 2);
    QVERIFY(picked->isPicked());
    QCOMPARE(picked->grab().toImage().pixelColor(edge), frame);
    // The frame is painted over the tile, never into what the box holds.
    QVERIFY(picked->surface().pixelColor(edge * picked->surface().devicePixelRatio()) != frame);

    const int16_t arrangement = m_window->table().arrangement(Side::Player);
    if (drop == QLatin1String("escape")) {
        QTest::keyClick(m_window->focusWidget() ? m_window->focusWidget() : m_window.get(), Qt::Key_Escape);
    } else if (drop == QLatin1String("felt")) {
        QWidget *felt = m_window->findChild<QWidget *>(QStringLiteral("tableArea"));
        QTest::mouseClick(felt, Qt::LeftButton, {}, QPoint(felt->width() - 10, felt->height() - 10));
    } else if (drop == QLatin1String("line")) {
        QTest::mouseClick(m_window->findChild<QLabel *>(QStringLiteral("walletLine")), Qt::LeftButton);
    } else if (drop == QLatin1String("again")) {
        QTest::mouseClick(picked, Qt::LeftButton);
    } else {
        action("arrangeAction")->trigger();
    }
    QCOMPARE(m_window->pickedTile(), -1);
    QVERIFY(!picked->isPicked());
    QVERIFY(picked->grab().toImage().pixelColor(edge) != frame);
    QCOMPARE(
        m_window->table().arrangement(Side::Player),
        int16_t(drop == QLatin1String("arrange") ? (arrangement + 1) % paigow::kArrangements : arrangement));

    // The next click picks afresh rather than pairing with the dropped tile.
    QTest::mouseClick(box(Side::Player, 0), Qt::LeftButton);
    QCOMPARE(m_window->pickedTile(), 0);
}

void tst_PairByMouse::dragLetGoElsewhereChangesNothing()
{
    dealAndArrange(1);
    const std::string before = paigow::testing::SideText(m_window->table().tiles(Side::Player));
    QTest::mouseClick(box(Side::Player, 3), Qt::LeftButton);
    // Onto a dealer's tile, onto the felt, and back onto the tile itself.
    drag(box(Side::Player, 0), box(Side::Dealer, 1));
    QCOMPARE(m_window->pickedTile(), -1);
    drag(box(Side::Player, 1), m_window->findChild<QLabel *>(QStringLiteral("walletLine")));
    TileBox *self = box(Side::Player, 2);
    QTest::mousePress(self, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(self, Qt::LeftButton, {}, QPoint(self->width() - 5, self->height() - 5));
    QCOMPARE(m_window->pickedTile(), -1);
    QCOMPARE(paigow::testing::SideText(m_window->table().tiles(Side::Player)), before);
    QCOMPARE(m_window->table().arrangement(Side::Player), int16_t(1));
}

void tst_PairByMouse::mouseDoesNothingOutsideArranging()
{
    // Before any deal, and after the showdown.
    QTest::mouseClick(box(Side::Player, 0), Qt::LeftButton);
    QCOMPARE(m_window->pickedTile(), -1);
    dealAndArrange(0);
    QTest::mouseClick(box(Side::Player, 1), Qt::LeftButton);
    action("doneAction")->trigger();
    QCOMPARE(m_window->pickedTile(), -1);
    QVERIFY(!box(Side::Player, 1)->isPicked());
    const std::string after = paigow::testing::SideText(m_window->table().tiles(Side::Player));
    QTest::mouseClick(box(Side::Player, 0), Qt::LeftButton);
    QTest::mouseClick(box(Side::Player, 2), Qt::LeftButton);
    drag(box(Side::Player, 0), box(Side::Player, 3));
    QCOMPARE(m_window->pickedTile(), -1);
    QCOMPARE(paigow::testing::SideText(m_window->table().tiles(Side::Player)), after);
    // Dealer's tiles are never picked.
    QTest::mouseClick(box(Side::Dealer, 0), Qt::LeftButton);
    QCOMPARE(m_window->pickedTile(), -1);
}

void tst_PairByMouse::arrangeKeyAndButtonStillStep()
{
    dealAndArrange(0);
    QTest::mouseClick(box(Side::Player, 0), Qt::LeftButton);
    QTest::mouseClick(box(Side::Player, 2), Qt::LeftButton);
    QCOMPARE(m_window->table().arrangement(Side::Player), int16_t(1)); // 5/5 with 1/2
    QTest::keyClick(m_window->focusWidget() ? m_window->focusWidget() : m_window.get(), Qt::Key_A);
    QCOMPARE(m_window->table().arrangement(Side::Player), int16_t(2));
    QTest::mouseClick(m_window->findChild<QWidget *>(QStringLiteral("arrangeButton")), Qt::LeftButton);
    QCOMPARE(m_window->table().arrangement(Side::Player), int16_t(0));
}

void tst_PairByMouse::tilesTakeTheKeyboardOnlyWhileArranging()
{
    for (int i = 0; i < paigow::kTilesPerSide; ++i)
        QCOMPARE(box(Side::Player, i)->focusPolicy(), Qt::NoFocus);
    dealAndArrange(0);
    TileBox *first = box(Side::Player, 0);
    QCOMPARE(QApplication::focusWidget(), first);
    // Once the keyboard is used, the focus shows as a frame of its own,
    // apart from the pick's; not before.
    const QImage unframed = first->grab().toImage();
    QTest::keyClick(first, Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), first);
    QVERIFY(first->grab().toImage() != unframed);
    // The arrows go round the four tiles; Escape lets go of a pick made by
    // the keyboard.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), box(Side::Player, 3));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), box(Side::Player, 2));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(m_window->pickedTile(), 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(m_window->pickedTile(), -1);
    // Each tile says what it is to a screen reader.
    for (int i = 0; i < paigow::kTilesPerSide; ++i)
        QVERIFY(
            box(Side::Player, i)->accessibleName().startsWith(QStringLiteral("Player tile %1: ").arg(i + 1)));
    action("doneAction")->trigger();
    QVERIFY(QApplication::focusWidget() != box(Side::Player, 2));
    for (int i = 0; i < paigow::kTilesPerSide; ++i)
        QCOMPARE(box(Side::Player, i)->focusPolicy(), Qt::NoFocus);
}

namespace {

// How many pixels thick the frame added to `framed` is on its left edge:
// the longest run of pixels along the middle row, in the left third, that
// differ from `plain`.
int FrameThickness(const QImage &plain, const QImage &framed)
{
    const int row = framed.height() / 2;
    int thickest = 0;
    int run = 0;
    for (int x = 0; x < framed.width() / 3; ++x) {
        run = framed.pixel(x, row) != plain.pixel(x, row) ? run + 1 : 0;
        thickest = std::max(thickest, run);
    }
    return thickest;
}

} // namespace

void tst_PairByMouse::focusFrameIsPlainOnTilesAndButtons_data()
{
    QTest::addColumn<int>("zoom"); // in percent
    QTest::addColumn<int>("thinnest");
    // A frame of one pixel is lost on the felt; four times the table, four
    // times as thick as at the classic size.
    QTest::newRow("classic") << 100 << 2;
    QTest::newRow("400 %") << 400 << 8;
}

void tst_PairByMouse::focusFrameIsPlainOnTilesAndButtons()
{
    QFETCH(int, zoom);
    QFETCH(int, thinnest);
    QWidget window;
    auto *tile = new TileBox(0, &window) /* upright */;
    tile->setGeometry(0, 0, 50 * zoom / 100, 100 * zoom / 100);
    tile->showFace(2, 4);
    tile->setPairable(true);
    auto *button = new FeltButton(QStringLiteral("&Deal"), &window);
    button->setGeometry(tile->width() + 10, 0, 60 * zoom / 100, 25 * zoom / 100);
    auto *elsewhere = new QPushButton(QStringLiteral("Elsewhere"), &window);
    elsewhere->move(0, tile->height() + 10);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    elsewhere->setFocus();
    const QImage tilePlain = tile->grab().toImage();
    const QImage buttonPlain = button->grab().toImage();
    // Reached by the keyboard.
    tile->setFocus(Qt::TabFocusReason);
    QTest::keyClick(tile, Qt::Key_Right);
    tile->setFocus(Qt::TabFocusReason);
    const int onTile = FrameThickness(tilePlain, tile->grab().toImage());
    QVERIFY2(onTile >= thinnest, qPrintable(QStringLiteral("%1 pixels on the tile").arg(onTile)));
    QTest::keyClick(tile, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button);
    QVERIFY(button->showsFocusFrame());
    const int onButton = FrameThickness(buttonPlain, button->grab().toImage());
    QVERIFY2(onButton >= thinnest * 3 / 4,
             qPrintable(QStringLiteral("%1 pixels on the button").arg(onButton)));
}

QTEST_MAIN(tst_PairByMouse)
#include "tst_pairbymouse.moc"
