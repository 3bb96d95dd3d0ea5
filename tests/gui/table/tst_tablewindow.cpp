// The table window: its layout, the felt beneath the tiles, and rounds played
// through its buttons, keys and menus with a scripted shoe, so the tiles are
// known and every step of what the table shows can be checked.
#include "about/aboutdialog.h"
#include "analysis/hint.h"
#include "assets/assets.h"
#include "classic_places.h"
#include "fakes.h"
#include "help/helpwindow.h"
#include "hint/hintdialog.h"
#include "messagedialog/messagedialog.h"
#include "modalwatch.h"
#include "piecelibrary/piecelibrary.h"
#include "rules/table.h"
#include "statistics/statisticswindow.h"
#include "table/gameactions.h"
#include "table/tabledialogue.h"
#include "table/tablewindow.h"
#include "table/tilebox.h"

#include "words/gamewords.h"
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHash>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QTableWidget>

#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

using paigow::Side;

namespace {

// The description of the hand a tile belongs to, empty while face down.
QString describedHand(const paigow::Table &table, paigow::Side side, int box)
{
    const std::optional<paigow::HandRanking> hand = table.handAt(side, box);
    return hand ? GameWords::handDescription(*hand) : QString();
}

} // namespace

namespace {

// A tile as the shoe hands it over, first half first.
using Tile = paigow::testing::Halves;
using paigow::testing::Intent;
using paigow::testing::ScriptedDialogue;

// Deals the round it is given, in order, after any number of shuffles.
using ScriptedShoe = paigow::testing::ScriptedShoe;

// The round the worked example of the showdown describes: the player holds
// 5/5 + 2/5 (7) and 1/2 + 1/4 (wild, 8); the dealer 6/6, 4/4, 4/5, 3/6.
// Dealt player, dealer, player, dealer ...; some halves come high first.
const std::vector<Tile> kExampleRound{{5, 5}, {6, 6}, {5, 2}, {4, 4}, {1, 2}, {5, 4}, {4, 1}, {3, 6}};
// A round whose player's first pairing is the pair of 6/6.
const std::vector<Tile> kTeenRound{{6, 6}, {1, 3}, {6, 6}, {2, 2}, {5, 6}, {3, 4}, {1, 5}, {2, 6}};

QImage felt(const TableWindow &window, const QWidget *box)
{
    return window.background().copy(box->geometry());
}

// What the library draws for a tile (or a back when low is 0) over the felt
// beneath a box: what the box must show.
QImage expectedPicture(const TableWindow &window, const TileBox *box, int16_t low, int16_t high)
{
    QImage picture = felt(window, box).convertToFormat(QImage::Format_RGB32);
    const ZANT_Surface surface{reinterpret_cast<uint32_t *>(picture.bits()), picture.width(),
                               picture.height(), static_cast<int32_t>(picture.bytesPerLine())};
    if (low == 0)
        PieceLibrary::instance().drawDominoBacking(&surface, 0, 0, box->orientation());
    else
        PieceLibrary::instance().drawChineseDomino(low, high, &surface, 0, 0, box->orientation());
    return picture;
}

// Everything the table shows, to compare before and after a command that
// must do nothing.
struct Shown {
    QString dealer, wallet, player;
    bool dealerSettled = false, playerSettled = false;
    QList<bool> enabled;
    QStringList tips;
    bool playerUp = false, dealerUp = false;
    bool operator==(const Shown &) const = default;
};

} // namespace

// Runs a checking helper and stops the test at its first failure.
#define CHECKED(call)                                                                                        \
    do {                                                                                                     \
        call;                                                                                                \
        if (QTest::currentTestFailed())                                                                      \
            return;                                                                                          \
    } while (false)

class tst_TableWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initGameAssets(); }
    void init();
    void cleanup();

    void controlsSitWhereTheTableIsDrawn_data();
    void controlsSitWhereTheTableIsDrawn();
    void clientAreaStartsClassicAndCentred();
    void menusHaveTheirCaptionsAndStartStates();
    void labelsAreWhiteOnTheFelt();
    void feltInTileBoxesContinuesTheTable();
    void startShowsBacksAndTheWallet();

    void roundPlaysThroughEveryWayOfCommanding_data();
    void roundPlaysThroughEveryWayOfCommanding();
    void keysDoNothingWhereTheirButtonIsDisabled_data();
    void keysDoNothingWhereTheirButtonIsDisabled();
    void keysTypedOutsideTheTableDoNotPlay();
    void menusShowEachCommandsKey();
    void upperCaseKeysAct_data();
    void upperCaseKeysAct();
    void keyAfterLeavingAMenuActsOnlyOnTheTable();
    void keyInAnOpenMenuActsOnlyOnTheMenu();
    void hintActsOnlyWhileArranging_data();
    void hintActsOnlyWhileArranging();
    void hintArrangesToThePairingChosen();
    void statisticsCountEachSettledRound();
    void helpAndStatisticsAreWindowsOfTheirOwn();

    void tileRankToggle_data();
    void tileRankToggle();
    void rankingTipsToggle_data();
    void rankingTipsToggle();
    void openToolTipClosesWhenItsTileOrHandChanges();
    void rankLinesTipsSayWhatTheNamesMean();
    void copyDealNumberPutsTheDealOnTheClipboard();

    void tileBoxesReadAsPicturesOfTheirTiles_data();
    void tileBoxesReadAsPicturesOfTheirTiles();

    void resetWalletDropsTheStake();
    void betButtonsOfferOnlyTheStakesTheTableTakes();
    void brokeWalletShowsItsLineBeforeTheMessage();
    void closingTheTableClosesTheHelpWindow();
    void closingWhileAQuestionWaitsEndsBoth();
    void escapeAnswersNoAndTheGamblingQuestionAsksAgain();

    void helpMenuOpensTheAboutBoxAgain();
    void helpMenuShowsAboutQt();

    void eachCommandPaintsTheTableOnce_data();
    void eachCommandPaintsTheTableOnce();

private:
    enum class Way { Buttons, Keys, Menus };
    enum class Moment { BeforeDeal, Arranging, AfterShowdown };

    template <typename T> T *child(const char *name) const
    {
        T *found = m_window->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control named %s", name);
        return found;
    }
    QPushButton *button(const char *name) const { return child<QPushButton>(name); }
    QLabel *label(const char *name) const { return child<QLabel>(name); }
    TileBox *box(Side side, int i) const
    {
        const QByteArray name = (side == Side::Player ? "playerTile" : "dealerTile") + QByteArray::number(i);
        return child<TileBox>(name.constData());
    }
    QAction *action(const char *name) const { return child<QAction>(name); }

    // Where the player's typing goes: the control with the focus.
    QWidget *focused() const { return m_window->focusWidget() ? m_window->focusWidget() : m_window.get(); }
    void type(const QString &characters);
    void bet(Way way, int index);
    void deal(Way way);
    void arrange(Way way);
    void done(Way way);
    void goTo(Moment moment);

    Shown shown() const;
    void verifyBettingState(bool dealEnabled);
    void verifyArrangingState();
    void verifySideShows(Side side, bool faceUp);

    std::unique_ptr<ScriptedShoe> m_shoe;
    std::unique_ptr<ScriptedDialogue> m_dialogue;
    std::unique_ptr<TableWindow> m_window;
};

void tst_TableWindow::init()
{
    m_shoe = std::make_unique<ScriptedShoe>();
    m_dialogue = std::make_unique<ScriptedDialogue>();
    m_window = std::make_unique<TableWindow>(*m_shoe, *m_dialogue);
    m_window->open();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void tst_TableWindow::cleanup()
{
    m_window.reset();
    m_dialogue.reset();
    m_shoe.reset();
}

// ---- helpers ----------------------------------------------------------------

void tst_TableWindow::type(const QString &characters)
{
    for (QChar c : characters) {
        // Typed into whatever has the focus, as the player would.
        QTest::keyClick(focused(), c.toLatin1());
    }
}

void tst_TableWindow::bet(Way way, int index)
{
    static const char *const items[] = {"betAction0", "betAction1", "betAction2", "betAction3", "betAction4"};
    switch (way) {
    case Way::Buttons:
        QTest::mouseClick(button(QByteArray("betButton" + QByteArray::number(index)).constData()),
                          Qt::LeftButton);
        break;
    case Way::Keys: type(QString::number(index + 1)); break;
    case Way::Menus: action(items[index])->trigger(); break;
    }
}

void tst_TableWindow::deal(Way way)
{
    switch (way) {
    case Way::Buttons: QTest::mouseClick(button("dealButton"), Qt::LeftButton); break;
    case Way::Keys: type(QStringLiteral("D")); break;
    case Way::Menus: action("dealAction")->trigger(); break;
    }
}

void tst_TableWindow::arrange(Way way)
{
    switch (way) {
    case Way::Buttons: QTest::mouseClick(button("arrangeButton"), Qt::LeftButton); break;
    case Way::Keys: type(QStringLiteral("a")); break;
    case Way::Menus: action("arrangeAction")->trigger(); break;
    }
}

void tst_TableWindow::done(Way way)
{
    switch (way) {
    case Way::Buttons: QTest::mouseClick(button("doneButton"), Qt::LeftButton); break;
    case Way::Keys: type(QStringLiteral("d")); break;
    case Way::Menus: action("doneAction")->trigger(); break;
    }
}

void tst_TableWindow::goTo(Moment moment)
{
    m_shoe->load(kTeenRound);
    if (moment == Moment::BeforeDeal)
        return;
    bet(Way::Buttons, 4); // $25 deals at once
    QVERIFY(m_window->table().faceUp(Side::Player));
    if (moment == Moment::AfterShowdown) {
        done(Way::Buttons);
        QVERIFY(m_window->table().faceUp(Side::Dealer));
    }
}

Shown tst_TableWindow::shown() const
{
    Shown s;
    s.dealer = label("dealerLine")->text();
    s.wallet = label("walletLine")->text();
    s.player = label("playerLine")->text();
    s.dealerSettled = m_window->table().rankLine(Side::Dealer).settled;
    s.playerSettled = m_window->table().rankLine(Side::Player).settled;
    for (const char *name : {"betButton0", "betButton1", "betButton2", "betButton3", "betButton4",
                             "dealButton", "arrangeButton", "doneButton"})
        s.enabled << button(name)->isEnabled();
    for (Side side : {Side::Player, Side::Dealer})
        for (int i = 0; i < paigow::kTilesPerSide; ++i)
            s.tips << box(side, i)->toolTip();
    s.playerUp = m_window->table().faceUp(Side::Player);
    s.dealerUp = m_window->table().faceUp(Side::Dealer);
    return s;
}

void tst_TableWindow::verifyBettingState(bool dealEnabled)
{
    // A stake is offered when it keeps the bet within $25 and the wallet
    // covers it.
    const paigow::Table &table = m_window->table();
    for (int i = 0; i < GameActions::kStakes; ++i) {
        const int stake = 5 * (i + 1);
        const bool offered = table.bet() + stake <= 25 && table.wallet() >= stake;
        QCOMPARE(button(QByteArray("betButton" + QByteArray::number(i)).constData())->isEnabled(), offered);
        QCOMPARE(action(QByteArray("betAction" + QByteArray::number(i)).constData())->isEnabled(), offered);
    }
    QVERIFY(action("resetWalletAction")->isEnabled());
    QVERIFY(child<QMenu>("betMenu")->menuAction()->isEnabled());
    QCOMPARE(button("dealButton")->isEnabled(), dealEnabled);
    QCOMPARE(action("dealAction")->isEnabled(), dealEnabled);
    for (const char *name : {"arrangeButton", "doneButton"})
        QVERIFY2(!button(name)->isEnabled(), name);
    for (const char *item : {"arrangeAction", "doneAction"})
        QVERIFY2(!action(item)->isEnabled(), item);
}

void tst_TableWindow::verifyArrangingState()
{
    for (int i = 0; i < GameActions::kStakes; ++i)
        QVERIFY(!button(QByteArray("betButton" + QByteArray::number(i)).constData())->isEnabled());
    QVERIFY(!child<QMenu>("betMenu")->menuAction()->isEnabled());
    QVERIFY(!action("resetWalletAction")->isEnabled());
    QVERIFY(!button("dealButton")->isEnabled());
    QVERIFY(!action("dealAction")->isEnabled());
    for (const char *name : {"arrangeButton", "doneButton"})
        QVERIFY2(button(name)->isEnabled(), name);
    for (const char *item : {"arrangeAction", "doneAction"})
        QVERIFY2(action(item)->isEnabled(), item);
}

// Each box of a side shows the table's tile at its position (or a back),
// drawn over the felt beneath it, and the window repaints it from there.
void tst_TableWindow::verifySideShows(Side side, bool faceUp)
{
    QCOMPARE(m_window->table().faceUp(side), faceUp);
    const paigow::SideTiles &tiles = m_window->table().tiles(side);
    const QImage client = m_window->centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int i = 0; i < paigow::kTilesPerSide; ++i) {
        TileBox *b = box(side, i);
        const QImage expected = faceUp ? expectedPicture(*m_window, b, tiles[i].low, tiles[i].high)
                                       : expectedPicture(*m_window, b, 0, 0);
        QCOMPARE(b->surface(), expected);
        QCOMPARE(client.copy(b->geometry()), expected);
    }
}

// ---- layout -----------------------------------------------------------------

void tst_TableWindow::controlsSitWhereTheTableIsDrawn_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    for (const ClassicPlace &row : kClassicPlaces)
        QTest::newRow(row.name) << QString::fromLatin1(row.name) << row.place;
}

void tst_TableWindow::controlsSitWhereTheTableIsDrawn()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    auto *control = m_window->findChild<QWidget *>(name);
    QVERIFY(control);
    // Places are measured in the client area below the menu bar.
    QCOMPARE(control->parentWidget(), m_window->centralWidget());
    QCOMPARE(control->geometry(), place);
    QVERIFY(control->isVisible());
}

void tst_TableWindow::clientAreaStartsClassicAndCentred()
{
    QWidget *client = m_window->centralWidget();
    QCOMPARE(client->size(), QSize(385, 342));
    const int menuHeight = m_window->menuBar()->height();
    QVERIFY(menuHeight > 0);
    QCOMPARE(client->mapTo(m_window.get(), QPoint(0, 0)), QPoint(0, menuHeight));
    QCOMPARE(m_window->size(), QSize(385, 342 + menuHeight));
    // The classic size is the smallest; the window can grow and be maximised.
    QCOMPARE(m_window->minimumSizeHint(), QSize(385, 342 + menuHeight));
    QVERIFY(m_window->maximumWidth() > 385 * 4 && m_window->maximumHeight() > 342 * 4);
    QVERIFY(m_window->windowFlags() & Qt::WindowMaximizeButtonHint);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("ZANT(tm) Pai Gow"));
    QVERIFY(!m_window->windowIcon().pixmap(16, 16).isNull());

    const QRect screen = m_window->screen()->geometry();
    const QRect frame = m_window->frameGeometry();
    QVERIFY2(qAbs(frame.center().x() - screen.center().x()) <= 1, "not centred across");
    QVERIFY2(qAbs(frame.center().y() - screen.center().y()) <= 1, "not centred down");
    // The felt covers the whole client area, right and bottom edges included.
    QCOMPARE(m_window->background().size(), QSize(385, 342));
}

void tst_TableWindow::menusHaveTheirCaptionsAndStartStates()
{
    struct Item {
        const char *name; // empty for a separator
        const char *caption;
        bool enabled;
        bool checked;
    };
    const struct {
        const char *menu;
        const char *caption;
        std::vector<Item> items;
    } menus[] = {
        {"gameMenu",
         "&Game",
         {{"resetWalletAction", "Reset &Wallet", true, false},
          // Offered once the window has a hand history it can write.
          {"resetStatisticsAction", "Reset &Statistics...", false, false},
          {"", "", true, false},
          {"dealNumberAction", "Play Deal &Number...", false, false},
          {"replayDealAction", "&Replay Last Deal", false, false},
          {"copyDealNumberAction", "&Copy Deal Number", false, false},
          {"", "", true, false},
          {"exitAction", "E&xit", true, false}}},
        {"betMenu",
         "&Bet",
         {{"betAction0", "$&5", true, false},
          {"betAction1", "$1&0", true, false},
          {"betAction2", "$&15", true, false},
          {"betAction3", "$&20", true, false},
          {"betAction4", "$25", true, false}}},
        {"actionMenu",
         "&Action",
         {{"dealAction", "&Deal", false, false},
          {"", "", true, false},
          {"arrangeAction", "&Arrange Tiles", false, false},
          {"doneAction", "&Done Arranging Tiles", false, false},
          {"", "", true, false},
          {"hintAction", "&Hint", false, false},
          {"reviewAction", "&Review Last Round", false, false}}},
        {"viewMenu",
         "&View",
         {{"tileRankAction", "&Tile Rank", true, true},
          {"rankingTipsAction", "&Ranking Tips", true, true},
          {"", "", true, false},
          // At the classic size the table can only grow.
          {"zoomInAction", "Zoom &In", true, false},
          {"zoomOutAction", "Zoom &Out", false, false},
          {"actualSizeAction", "&Actual Size", false, false},
          {"", "", true, false},
          {"statisticsAction", "&Statistics...", true, false},
          // Offered once the window has a hand history.
          {"historyAction", "Hand &History...", false, false}}},
        {"helpMenu",
         "&Help",
         {{"helpAction", "&Help...", true, false},
          {"", "", true, false},
          {"languageAction", "Switch Application &Language...", true, false},
          {"", "", true, false},
          {"aboutAction", "&About ZANT Pai Gow", true, false},
          {"aboutQtAction", "About &Qt", true, false}}},
    };
    const QList<QAction *> bar = m_window->menuBar()->actions();
    QCOMPARE(bar.size(), 5);
    for (int m = 0; m < 5; ++m) {
        auto *menu = child<QMenu>(menus[m].menu);
        QCOMPARE(bar[m], menu->menuAction());
        QCOMPARE(menu->title(), QString::fromLatin1(menus[m].caption));
        const QList<QAction *> items = menu->actions();
        QCOMPARE(items.size(), static_cast<qsizetype>(menus[m].items.size()));
        for (qsizetype i = 0; i < items.size(); ++i) {
            const Item &want = menus[m].items[i];
            if (*want.name == '\0') {
                QVERIFY(items[i]->isSeparator());
                continue;
            }
            QCOMPARE(items[i]->objectName(), QString::fromLatin1(want.name));
            QCOMPARE(items[i]->text(), QString::fromLatin1(want.caption));
            QCOMPARE(items[i]->isEnabled(), want.enabled);
            QCOMPARE(items[i]->isChecked(), want.checked);
        }
    }

    const struct {
        const char *name;
        const char *caption;
        bool enabled;
    } buttons[] = {{"betButton0", "Bet $&5", true},      {"betButton1", "Bet $1&0", true},
                   {"betButton2", "Bet $&15", true},     {"betButton3", "Bet $&20", true},
                   {"betButton4", "Bet $25", true},      {"dealButton", "&Deal", false},
                   {"arrangeButton", "&Arrange", false}, {"doneButton", "&Done", false}};
    for (const auto &b : buttons) {
        QCOMPARE(button(b.name)->text(), QString::fromLatin1(b.caption));
        QCOMPARE(button(b.name)->isEnabled(), b.enabled);
    }
}

void tst_TableWindow::labelsAreWhiteOnTheFelt()
{
    const QImage client = m_window->centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QLabel *wallet = label("walletLine");
    QCOMPARE(wallet->text(), QStringLiteral("Wallet: $500   Bet: $0"));
    int white = 0;
    int felt = 0;
    const QRect area = wallet->geometry();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = client.pixel(x, y);
            if (pixel == qRgb(255, 255, 255))
                ++white;
            else if (pixel == m_window->background().pixel(x, y))
                ++felt;
        }
    }
    // Text in white, and the table's own felt everywhere around it.
    QVERIFY2(white > 20, qPrintable(QString::number(white)));
    QVERIFY2(felt > area.width() * area.height() / 2, qPrintable(QString::number(felt)));
    // The text sits in the middle of the line.
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGreen(client.pixel(x, y)) > 200 && qRed(client.pixel(x, y)) > 200)
                ink |= QRect(x, y, 1, 1);
    QVERIFY(qAbs(ink.center().x() - area.center().x()) <= 2);
    QVERIFY(qAbs(ink.center().y() - area.center().y()) <= 3);
}

void tst_TableWindow::feltInTileBoxesContinuesTheTable()
{
    const QImage &table = m_window->background();
    QSet<QRgb> feltColours;
    for (Side side : {Side::Player, Side::Dealer}) {
        for (int i = 0; i < paigow::kTilesPerSide; ++i) {
            TileBox *b = box(side, i);
            const QRect place = b->geometry();
            const QImage &inBox = b->surface();
            // The rounded corners of the back show the felt exactly as the
            // table has it beneath the box, and the felt just outside the box
            // is the same table.
            const QPoint corners[] = {{0, 0},
                                      {place.width() - 1, 0},
                                      {0, place.height() - 1},
                                      {place.width() - 1, place.height() - 1}};
            for (QPoint corner : corners) {
                const QRgb underneath = table.pixel(place.topLeft() + corner);
                QVERIFY2(inBox.pixel(corner) == underneath,
                         qPrintable(QStringLiteral("%1 at (%2, %3): %4 instead of %5")
                                        .arg(b->objectName())
                                        .arg(corner.x())
                                        .arg(corner.y())
                                        .arg(inBox.pixel(corner), 8, 16)
                                        .arg(underneath, 8, 16)));
                feltColours.insert(underneath);
            }
            // Inside the corners a back was drawn, not felt.
            const QPoint middle(place.width() / 2, place.height() / 2);
            QVERIFY(inBox.pixel(middle) != table.pixel(place.topLeft() + middle));
        }
    }
    // The felt has grain, so a box showing the wrong part of it is caught.
    QVERIFY2(feltColours.size() > 8, qPrintable(QString::number(feltColours.size())));

    // The tiles' corners blend the same way once they are face up.
    m_shoe->load(kExampleRound);
    bet(Way::Buttons, 4);
    CHECKED(verifySideShows(Side::Player, true));
    CHECKED(verifySideShows(Side::Dealer, false));
}

void tst_TableWindow::startShowsBacksAndTheWallet()
{
    QCOMPARE(m_shoe->setsAdded, 1);
    QCOMPARE(m_shoe->shuffles, 0);
    QCOMPARE(label("walletLine")->text(), QStringLiteral("Wallet: $500   Bet: $0"));
    QCOMPARE(label("dealerLine")->text(), QString());
    QCOMPARE(label("playerLine")->text(), QString());
    CHECKED(verifyBettingState(false));
    CHECKED(verifySideShows(Side::Player, false));
    CHECKED(verifySideShows(Side::Dealer, false));
    for (const QString &tip : shown().tips)
        QVERIFY(tip.isEmpty());
}

// ---- a round ----------------------------------------------------------------

void tst_TableWindow::roundPlaysThroughEveryWayOfCommanding_data()
{
    QTest::addColumn<int>("way");
    QTest::newRow("buttons") << static_cast<int>(Way::Buttons);
    QTest::newRow("keys") << static_cast<int>(Way::Keys);
    QTest::newRow("menus") << static_cast<int>(Way::Menus);
}

void tst_TableWindow::roundPlaysThroughEveryWayOfCommanding()
{
    QFETCH(int, way);
    const Way by = static_cast<Way>(way);
    m_shoe->load(kExampleRound);
    const paigow::Table &table = m_window->table();

    bet(by, 0);
    QCOMPARE(label("walletLine")->text(), QStringLiteral("Wallet: $495   Bet: $5"));
    CHECKED(verifyBettingState(true));
    QCOMPARE(m_shoe->shuffles, 0);

    // $5 + $10 = $15: no deal yet, and Deal deals.
    bet(by, 1);
    QCOMPARE(label("walletLine")->text(), QStringLiteral("Wallet: $485   Bet: $15"));
    CHECKED(verifyBettingState(true));
    deal(by);
    QCOMPARE(m_shoe->shuffles, 1);
    CHECKED(verifyArrangingState());
    QCOMPARE(label("walletLine")->text(), QStringLiteral("Wallet: $485   Bet: $15"));
    QCOMPARE(label("playerLine")->text(), QStringLiteral("Player has 7 and *8*"));
    QCOMPARE(label("dealerLine")->text(), QString());
    CHECKED(verifySideShows(Side::Player, true));
    CHECKED(verifySideShows(Side::Dealer, false));
    // The tiles were dealt to the player 1st, 3rd, 5th, 7th, low half first.
    const paigow::SideTiles dealt = table.tiles(Side::Player);
    QCOMPARE(paigow::testing::SideText(dealt), std::string("5/5 2/5 1/2 1/4"));
    for (int hand : {0, 2}) {
        const QString tip = box(Side::Player, hand)->toolTip();
        QVERIFY(!tip.isEmpty());
        QCOMPARE(box(Side::Player, hand + 1)->toolTip(), tip);
        QCOMPARE(tip, describedHand(table, Side::Player, hand));
        QVERIFY(box(Side::Dealer, hand)->toolTip().isEmpty());
    }

    // Three pairings, then back to the order dealt.
    for (int step = 1; step <= 3; ++step) {
        arrange(by);
        QCOMPARE(table.arrangement(Side::Player), static_cast<int16_t>(step % 3));
        CHECKED(verifyArrangingState());
        CHECKED(verifySideShows(Side::Player, true));
        CHECKED(verifySideShows(Side::Dealer, false));
        QCOMPARE(label("playerLine")->text(),
                 GameWords::rankLine(Side::Player, table.rankLine(Side::Player)));
        QCOMPARE(box(Side::Player, 2)->toolTip(), describedHand(table, Side::Player, 2));
    }
    QCOMPARE(label("playerLine")->text(), QStringLiteral("Player has 7 and *8*"));

    done(by);
    QCOMPARE(label("dealerLine")->text(), QStringLiteral("Dealer has Gong 19 and Gow 13 - Winner"));
    QCOMPARE(label("playerLine")->text(), QStringLiteral("Player has 7 and *8* - LOSE"));
    QVERIFY(table.rankLine(Side::Dealer).settled);
    QVERIFY(table.rankLine(Side::Player).settled);
    QCOMPARE(label("walletLine")->text(), QStringLiteral("Wallet: $485   Bet: $0"));
    CHECKED(verifyBettingState(false));
    CHECKED(verifySideShows(Side::Player, true));
    CHECKED(verifySideShows(Side::Dealer, true));
    const paigow::SideTiles dealer = table.tiles(Side::Dealer);
    QCOMPARE(paigow::testing::SideText(dealer), std::string("6/6 4/4 4/5 3/6"));
    for (int hand : {0, 2}) {
        QVERIFY(!box(Side::Dealer, hand)->toolTip().isEmpty());
        QCOMPARE(box(Side::Dealer, hand + 1)->toolTip(), box(Side::Dealer, hand)->toolTip());
    }

    // The next bet turns everything face down and clears the tips, but the
    // last round's lines stay until the deal.
    m_shoe->load(kTeenRound);
    bet(by, 0);
    CHECKED(verifySideShows(Side::Player, false));
    CHECKED(verifySideShows(Side::Dealer, false));
    for (const QString &tip : shown().tips)
        QVERIFY(tip.isEmpty());
    QCOMPARE(label("dealerLine")->text(), QStringLiteral("Dealer has Gong 19 and Gow 13 - Winner"));
    QCOMPARE(label("walletLine")->text(), QStringLiteral("Wallet: $480   Bet: $5"));
    deal(by);
    QCOMPARE(label("dealerLine")->text(), QString());
    QVERIFY(!m_window->table().rankLine(Side::Player).settled);
}

void tst_TableWindow::keysDoNothingWhereTheirButtonIsDisabled_data()
{
    QTest::addColumn<int>("moment");
    QTest::addColumn<QString>("keys");
    const int before = static_cast<int>(Moment::BeforeDeal);
    const int arranging = static_cast<int>(Moment::Arranging);
    const int after = static_cast<int>(Moment::AfterShowdown);
    QTest::newRow("deal and arrange before a bet") << before << QStringLiteral("dDaA");
    QTest::newRow("other characters before a bet") << before << QStringLiteral("60xX9");
    QTest::newRow("bets while arranging") << arranging << QStringLiteral("12345");
    QTest::newRow("other characters while arranging") << arranging << QStringLiteral("06qZ");
    QTest::newRow("deal and arrange after the showdown") << after << QStringLiteral("dDaA");
}

void tst_TableWindow::keysDoNothingWhereTheirButtonIsDisabled()
{
    QFETCH(int, moment);
    QFETCH(QString, keys);
    CHECKED(goTo(static_cast<Moment>(moment)));
    const Shown before = shown();
    const int16_t arrangement = m_window->table().arrangement(Side::Player);
    type(keys);
    QVERIFY(shown() == before);
    QCOMPARE(m_window->table().arrangement(Side::Player), arrangement);
    QCOMPARE(m_shoe->shuffles, moment == static_cast<int>(Moment::BeforeDeal) ? 0 : 1);
}

void tst_TableWindow::keysTypedOutsideTheTableDoNotPlay()
{
    m_shoe->load(kTeenRound);
    // With a modifier held, "1" is a chord, not a character for the table.
    QTest::keyClick(focused(), Qt::Key_1, Qt::ControlModifier);
    QTest::keyClick(focused(), Qt::Key_5, Qt::AltModifier);
    QCOMPARE(label("walletLine")->text(), QStringLiteral("Wallet: $500   Bet: $0"));

    // A key typed in another window of the program is that window's.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QTest::keyClick(&other, Qt::Key_1);
    QCOMPARE(label("walletLine")->text(), QStringLiteral("Wallet: $500   Bet: $0"));
}

void tst_TableWindow::menusShowEachCommandsKey()
{
    // The key each item answers to, as the menu shows it beside the item.
    const struct {
        const char *item;
        const char *key;
    } keys[] = {{"betAction0", "1"}, {"betAction1", "2"},       {"betAction2", "3"},    {"betAction3", "4"},
                {"betAction4", "5"}, {"dealAction", "D"},       {"arrangeAction", "A"}, {"doneAction", "D"},
                {"hintAction", "H"}, {"resetWalletAction", ""}, {"exitAction", ""},     {"helpAction", ""}};
    for (const auto &k : keys)
        QCOMPARE(action(k.item)->shortcut().toString(), QString::fromLatin1(k.key));
    // The button and the menu item are one command: disabling the item
    // disables the button.
    QVERIFY(button("betButton2")->isEnabled());
    action("betAction2")->setEnabled(false);
    QVERIFY(!button("betButton2")->isEnabled());
}

void tst_TableWindow::upperCaseKeysAct_data()
{
    QTest::addColumn<bool>("shift");
    QTest::newRow("without Shift") << false;
    QTest::newRow("with Shift") << true;
}

// "D" and "A" typed with Shift (not only with Caps Lock) act as "d" and "a".
void tst_TableWindow::upperCaseKeysAct()
{
    QFETCH(bool, shift);
    const Qt::KeyboardModifiers modifiers = shift ? Qt::ShiftModifier : Qt::NoModifier;
    m_shoe->load(kTeenRound);
    type(QStringLiteral("1"));
    QTest::keyClick(focused(), Qt::Key_D, modifiers);
    QCOMPARE(m_shoe->shuffles, 1);
    QTest::keyClick(focused(), Qt::Key_A, modifiers);
    QCOMPARE(m_window->table().arrangement(Side::Player), int16_t(1));
    QTest::keyClick(focused(), Qt::Key_D, modifiers);
    QVERIFY(m_window->table().faceUp(Side::Dealer));
}

// Alt+V opens the View menu; Escape closes it but leaves the menu bar
// highlighted. A key typed then acts on the table and nothing else: no
// menu drops, and the next key acts too.
void tst_TableWindow::keyAfterLeavingAMenuActsOnlyOnTheTable()
{
    CHECKED(goTo(Moment::Arranging));
    QTest::keyClick(focused(), Qt::Key_V, Qt::AltModifier);
    QWidget *view = QApplication::activePopupWidget();
    QVERIFY(view);
    QCOMPARE(view, static_cast<QWidget *>(child<QMenu>("viewMenu")));
    QTest::keyClick(view, Qt::Key_Escape);
    QVERIFY(!QApplication::activePopupWidget());

    type(QStringLiteral("a"));
    QCOMPARE(m_window->table().arrangement(Side::Player), int16_t(1));
    QWidget *dropped = QApplication::activePopupWidget();
    if (dropped)
        dropped->close();
    QVERIFY2(!dropped, "a menu dropped as well");
    type(QStringLiteral("d"));
    QVERIFY(m_window->table().faceUp(Side::Dealer));
}

// With the Action menu open, its letters move through the menu: "a" runs
// Arrange Tiles through the menu once, not the table's key as well.
void tst_TableWindow::keyInAnOpenMenuActsOnlyOnTheMenu()
{
    CHECKED(goTo(Moment::Arranging));
    // Alt+A is both the Action menu's and the Arrange button's: come from View.
    QTest::keyClick(focused(), Qt::Key_V, Qt::AltModifier);
    QVERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Left);
    QWidget *menu = QApplication::activePopupWidget();
    QVERIFY(menu);
    QCOMPARE(menu, static_cast<QWidget *>(child<QMenu>("actionMenu")));
    QTest::keyClick(menu, Qt::Key_A);
    QCOMPARE(m_window->table().arrangement(Side::Player), int16_t(1));
    if (QWidget *open = QApplication::activePopupWidget())
        open->close();
}

// ---- Hint and statistics ------------------------------------------------------

void tst_TableWindow::hintActsOnlyWhileArranging_data()
{
    QTest::addColumn<int>("moment");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("before a deal") << static_cast<int>(Moment::BeforeDeal) << false;
    QTest::newRow("while arranging") << static_cast<int>(Moment::Arranging) << true;
    QTest::newRow("after the showdown") << static_cast<int>(Moment::AfterShowdown) << false;
}

void tst_TableWindow::hintActsOnlyWhileArranging()
{
    QFETCH(int, moment);
    QFETCH(bool, enabled);
    CHECKED(goTo(static_cast<Moment>(moment)));
    QCOMPARE(action("hintAction")->isEnabled(), enabled);

    // Where it is disabled, "h" opens nothing: a dialog would block here.
    if (!enabled) {
        const Shown before = shown();
        type(QStringLiteral("hH"));
        QVERIFY(shown() == before);
        QVERIFY(!QApplication::activeModalWidget());
    }
}

void tst_TableWindow::hintArrangesToThePairingChosen()
{
    CHECKED(goTo(Moment::Arranging));
    QCOMPARE(m_window->table().arrangement(Side::Player), int16_t(0));
    // The best pairing as the rules work it out for these tiles.
    const paigow::Hint expected = paigow::HintFor(m_window->table().tiles(Side::Player), 0);
    QVERIFY(expected.valid);

    // The player asks with "h", then picks the last row in the dialog: the
    // two 6/6 make the second and third pairings alike (6/6+5/6 and 6/6+1/5,
    // 3 and 8), one row that arranges the tiles as the second.
    int rowsShown = 0;
    int bestShown = -1;
    QTimer::singleShot(0, this, [&rowsShown, &bestShown] {
        auto *hint = qobject_cast<HintDialog *>(QApplication::activeModalWidget());
        if (!hint)
            return;
        rowsShown = hint->rowCount();
        bestShown = hint->bestRow();
        auto *grid = hint->findChild<QTableWidget *>(QStringLiteral("pairings"));
        grid->selectRow(1);
        QTest::mouseClick(hint->findChild<QPushButton *>(QStringLiteral("useButton")), Qt::LeftButton);
    });
    type(QStringLiteral("h"));
    QCOMPARE(rowsShown, 2);
    QCOMPARE(bestShown, expected.rowOf(expected.best(m_window->table().bet())));
    QCOMPARE(m_window->table().arrangement(Side::Player), int16_t(1));
    // Only the pairing changed: still arranging, the stake still on the table.
    CHECKED(verifyArrangingState());
    QCOMPARE(label("walletLine")->text(), QStringLiteral("Wallet: $475   Bet: $25"));
}

void tst_TableWindow::statisticsCountEachSettledRound()
{
    // Nothing of it is built before it is asked for.
    QVERIFY(!m_window->statisticsWindow());
    CHECKED(goTo(Moment::AfterShowdown));
    QCOMPARE(m_window->sessionStatistics().rounds(), 1);
    action("statisticsAction")->trigger();
    StatisticsWindow *statistics = m_window->statisticsWindow();
    QVERIFY(statistics && statistics->isVisible());
    QCOMPARE(statistics->figureText(StatisticsWindow::FigureRounds), QStringLiteral("1"));
    // Toggling the View settings settles nothing more.
    action("tileRankAction")->trigger();
    QCOMPARE(statistics->statistics().rounds(), 1);
    // A round settled while the window is open shows at once.
    m_shoe->load(kTeenRound);
    bet(Way::Buttons, 4);
    done(Way::Buttons);
    QCOMPARE(statistics->figureText(StatisticsWindow::FigureRounds), QStringLiteral("2"));
}

// The help and statistics windows are windows of their own: not children or
// transients of the table (which can then be raised above them), gone with
// the table, hidden by Escape. The statistics window opens beside the table,
// not over it, with its whole title in view.
void tst_TableWindow::helpAndStatisticsAreWindowsOfTheirOwn()
{
    // The test screen is too small for a window on either side of the
    // centred table: the player has moved it to the left.
    const QRect screen = m_window->screen()->availableGeometry();
    m_window->move(screen.left() + 10, screen.top() + 40);
    action("helpAction")->trigger();
    action("statisticsAction")->trigger();
    QPointer<HelpWindow> help = m_window->helpWindow();
    QPointer<StatisticsWindow> statistics = m_window->statisticsWindow();
    QVERIFY(help && statistics);
    QVERIFY(QTest::qWaitForWindowExposed(statistics));
    QTest::qWait(20); // the placing once the frame is known
    for (QWidget *window : {static_cast<QWidget *>(help), static_cast<QWidget *>(statistics)}) {
        QVERIFY(window->isWindow());
        QVERIFY(!window->parentWidget());
        QVERIFY(window->windowHandle());
        QVERIFY(!window->windowHandle()->transientParent());
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(window);
        QCOMPARE(face->role(), QAccessible::Window);
    }

    const QRect table = m_window->frameGeometry();
    const QRect beside = statistics->frameGeometry();
    QVERIFY2(!beside.intersects(table), "the statistics window covers the table");
    QVERIFY2(beside.left() == table.right() + 1 || beside.right() + 1 == table.left(),
             "the statistics window does not stand against the table's side");
    QCOMPARE(beside.top(), table.top());
    QVERIFY(m_window->screen()->availableGeometry().contains(beside));
    // The whole title fits, with room for an icon and a close button.
    const int title
        = statistics->fontMetrics().horizontalAdvance(QStringLiteral("ZANT(tm) Pai Gow Statistics"));
    QVERIFY2(statistics->width() >= title + 48, qPrintable(QString::number(statistics->width())));

    statistics->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(statistics));
    QTest::keyClick(statistics, Qt::Key_Escape);
    QVERIFY(!statistics->isVisible());
    // Shown again, it keeps its place.
    action("statisticsAction")->trigger();
    QCOMPARE(statistics->frameGeometry().topLeft(), beside.topLeft());

    m_window.reset();
    QVERIFY(!help);
    QVERIFY(!statistics);
}

// ---- View toggles -------------------------------------------------------------

void tst_TableWindow::tileRankToggle_data()
{
    QTest::addColumn<int>("moment");
    QTest::newRow("before a deal") << static_cast<int>(Moment::BeforeDeal);
    QTest::newRow("while arranging") << static_cast<int>(Moment::Arranging);
    QTest::newRow("after the showdown") << static_cast<int>(Moment::AfterShowdown);
}

void tst_TableWindow::tileRankToggle()
{
    QFETCH(int, moment);
    const Moment at = static_cast<Moment>(moment);
    CHECKED(goTo(at));
    QAction *rank = action("tileRankAction");
    const QString dealerLine = label("dealerLine")->text();
    const QString lineWithRank = label("playerLine")->text();

    rank->trigger();
    QVERIFY(!rank->isChecked());
    switch (at) {
    case Moment::BeforeDeal:
        QCOMPARE(label("playerLine")->text(), QString());
        CHECKED(verifySideShows(Side::Player, false));
        break;
    case Moment::Arranging:
        QCOMPARE(lineWithRank, QStringLiteral("Player has Teen 2 and 7"));
        QCOMPARE(label("playerLine")->text(), QString());
        // Arranging goes on without the line; with two 6/6 the second
        // press is back at the order dealt (the third pairing makes the
        // second one's hands).
        arrange(Way::Keys);
        QCOMPARE(label("playerLine")->text(), QString());
        arrange(Way::Keys);
        QCOMPARE(m_window->table().arrangement(Side::Player), int16_t(0));
        break;
    case Moment::AfterShowdown:
        // Frozen: the outcome stays.
        QCOMPARE(label("playerLine")->text(), lineWithRank);
        QVERIFY(lineWithRank.startsWith(QStringLiteral("Player has 7 and Teen 2 - ")));
        break;
    }
    QCOMPARE(label("dealerLine")->text(), dealerLine);

    rank->trigger();
    QVERIFY(rank->isChecked());
    QCOMPARE(label("playerLine")->text(), lineWithRank);
    QCOMPARE(label("dealerLine")->text(), dealerLine);

    if (at == Moment::Arranging) {
        // Unchecked, the player's line still appears with the outcome.
        rank->trigger();
        done(Way::Keys);
        QVERIFY(label("playerLine")->text().startsWith(QStringLiteral("Player has 7 and Teen 2 - ")));
    }
}

void tst_TableWindow::rankingTipsToggle_data()
{
    tileRankToggle_data();
}

void tst_TableWindow::rankingTipsToggle()
{
    QFETCH(int, moment);
    const Moment at = static_cast<Moment>(moment);
    CHECKED(goTo(at));
    QAction *tips = action("rankingTipsAction");
    const Shown withTips = shown();
    // The pair of 6/6 is the first hand while arranging and the high hand
    // (lying) once the showdown has ordered the hands.
    if (at != Moment::BeforeDeal) {
        const int teen = at == Moment::Arranging ? 0 : 2;
        QCOMPARE(box(Side::Player, teen)->toolTip(), QStringLiteral("Double 6/6 makes Teen 2"));
        QCOMPARE(box(Side::Player, teen + 1)->toolTip(), QStringLiteral("Double 6/6 makes Teen 2"));
    }

    tips->trigger();
    QVERIFY(!tips->isChecked());
    for (const QString &tip : shown().tips)
        QVERIFY(tip.isEmpty());
    // Nothing else changes: the same sides up, the same lines.
    QCOMPARE(shown().player, withTips.player);
    QCOMPARE(shown().dealer, withTips.dealer);
    CHECKED(verifySideShows(Side::Player, withTips.playerUp));
    CHECKED(verifySideShows(Side::Dealer, withTips.dealerUp));

    tips->trigger();
    QVERIFY(tips->isChecked());
    QVERIFY(shown() == withTips);
    for (Side side : {Side::Player, Side::Dealer}) {
        const bool up = m_window->table().faceUp(side);
        for (int i = 0; i < paigow::kTilesPerSide; ++i)
            QCOMPARE(box(side, i)->toolTip().isEmpty(), !up);
    }
}

// A hand with a wild tile and a named pair, and a Gee Joon beside a point
// hand: each rank line's tool tip says what its names mean, with Ranking
// Tips on; the tiles keep their own tips.
void tst_TableWindow::rankLinesTipsSayWhatTheNamesMean()
{
    const QString ranking = QStringLiteral(
        "Every named hand beats every point hand; of the points, 9 is the best and 0 the least.");
    QCOMPARE(label("playerLine")->toolTip(), QString());
    m_shoe->queueDeal("1/2 5/5 2/2 2/2", "2/4 1/2 3/4 6/6");
    action("betAction4")->trigger(); // $25 deals at once
    QCOMPARE(label("playerLine")->text(), QStringLiteral("Player has *6* and Bon 8"));
    QCOMPARE(label("playerLine")->toolTip(),
             QStringLiteral("*6*: 6 points, the stars marking a Gee Joon tile (1/2) that counts as 3 or 6, "
                            "whichever gives more points: here 6.\n"
                            "Bon 8: a pair of 2/2, the named hand ranked 8 of 20 (1 is the best).\n")
                 + ranking);
    QCOMPARE(box(Side::Player, 2)->toolTip(), QStringLiteral("Double 2/2 makes Bon 8"));
    QCOMPARE(label("dealerLine")->toolTip(), QString()); // not named yet
    action("doneAction")->trigger();
    QVERIFY2(label("dealerLine")->text().startsWith(QStringLiteral("Dealer has 9 and Gee Joon 1")),
             qPrintable(label("dealerLine")->text()));
    QCOMPARE(label("dealerLine")->toolTip(),
             QStringLiteral("9: 9 points, the pips of both tiles added up without the tens.\n"
                            "Gee Joon 1: 2/4 with 1/2, the best hand of all.\n")
                 + ranking);
    action("rankingTipsAction")->trigger();
    QCOMPARE(label("playerLine")->toolTip(), QString());
    QCOMPARE(label("dealerLine")->toolTip(), QString());
}

// Game > Copy Deal Number: offered once a deal has a number, which its item
// shows; it puts the number on the clipboard and says so.
void tst_TableWindow::copyDealNumberPutsTheDealOnTheClipboard()
{
    paigow::testing::SeededShoe shoe;
    paigow::testing::ScriptedDialogue dialogue;
    TableWindow window(shoe, dialogue);
    window.open();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAction *copy = window.findChild<QAction *>(QStringLiteral("copyDealNumberAction"));
    QVERIFY(copy && !copy->isEnabled());
    window.findChild<QAction *>(QStringLiteral("betAction4"))->trigger(); // $25 deals at once
    const uint32_t number = window.table().dealNumber();
    QVERIFY(number != 0);
    QVERIFY(copy->isEnabled());
    QCOMPARE(copy->text(), QStringLiteral("&Copy Deal Number %1").arg(number));
    QGuiApplication::clipboard()->clear();
    copy->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString::number(number));
    QCOMPARE(window.dealNumberCopied(), QStringLiteral("Deal %1 is on the clipboard.").arg(number));
    // After the round it is still the number of the deal just played.
    window.findChild<QAction *>(QStringLiteral("doneAction"))->trigger();
    QVERIFY(copy->isEnabled());
    QCOMPARE(copy->text(), QStringLiteral("&Copy Deal Number %1").arg(number));
}

void tst_TableWindow::openToolTipClosesWhenItsTileOrHandChanges()
{
    // The changes come through the menus: a key or a click would close the
    // tip by itself.
    const auto openTip = [](TileBox *tile) {
        QHelpEvent help(QEvent::ToolTip, tile->rect().center(), tile->mapToGlobal(tile->rect().center()));
        QApplication::sendEvent(tile, &help);
    };
    constexpr int kHideWithin = 2000; // ms; an unrelated tip stays up for 10 s

    // A new stake turns the tiles of the last round face down.
    CHECKED(goTo(Moment::AfterShowdown));
    openTip(box(Side::Dealer, 1));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), box(Side::Dealer, 1)->toolTip());
    action("betAction0")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), kHideWithin);

    // The same tile with another description: the tips turned off.
    m_shoe->load(kTeenRound);
    action("dealAction")->trigger();
    QVERIFY(m_window->table().faceUp(Side::Player));
    openTip(box(Side::Player, 0));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Double 6/6 makes Teen 2"));
    action("rankingTipsAction")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), kHideWithin);

    // A tip of another kind is left alone.
    QToolTip::showText(m_window->mapToGlobal(QPoint(10, 10)), QStringLiteral("not a tile's"), m_window.get());
    QTRY_VERIFY(QToolTip::isVisible());
    action("arrangeAction")->trigger();
    QTest::qWait(kHideWithin / 4);
    QVERIFY(QToolTip::isVisible());
    QToolTip::hideText();
}

// ---- accessibility -------------------------------------------------------------

namespace {

struct Spoken {
    QAccessible::Role role = QAccessible::NoRole;
    QString name, description;
};

Spoken spokenBy(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    if (!face)
        return {};
    return {face->role(), face->text(QAccessible::Name), face->text(QAccessible::Description)};
}

} // namespace

void tst_TableWindow::tileBoxesReadAsPicturesOfTheirTiles_data()
{
    QTest::addColumn<int>("moment");
    QTest::addColumn<int>("arranges");
    QTest::newRow("before the deal") << int(Moment::BeforeDeal) << 0;
    QTest::newRow("dealt") << int(Moment::Arranging) << 0;
    QTest::newRow("second pairing") << int(Moment::Arranging) << 1;
    QTest::newRow("third pairing") << int(Moment::Arranging) << 2;
    QTest::newRow("after the showdown") << int(Moment::AfterShowdown) << 0;
}

void tst_TableWindow::tileBoxesReadAsPicturesOfTheirTiles()
{
    QFETCH(int, moment);
    QFETCH(int, arranges);
    CHECKED(goTo(static_cast<Moment>(moment)));
    for (int i = 0; i < arranges; ++i)
        arrange(Way::Buttons);
    const paigow::Table &table = m_window->table();

    QList<Spoken> withTips;
    for (Side side : {Side::Player, Side::Dealer}) {
        const QString word = side == Side::Player ? QStringLiteral("Player") : QStringLiteral("Dealer");
        const paigow::SideTiles &tiles = table.tiles(side);
        for (int i = 0; i < paigow::kTilesPerSide; ++i) {
            const Spoken spoken = spokenBy(box(side, i));
            QCOMPARE(spoken.role, QAccessible::Graphic);
            const QString place = QStringLiteral("%1 tile %2: ").arg(word).arg(i + 1);
            if (table.faceUp(side)) {
                QCOMPARE(spoken.name, place + QStringLiteral("%1/%2").arg(tiles[i].low).arg(tiles[i].high));
                // Ranking Tips is on: the tool tip is the hand's description.
                QVERIFY(!spoken.description.isEmpty());
                QCOMPARE(spoken.description, describedHand(table, side, i));
            } else {
                QCOMPARE(spoken.name, place + QStringLiteral("face down"));
                QCOMPARE(spoken.description, QString());
            }
            withTips << spoken;
        }
    }
    if (moment == int(Moment::Arranging) && arranges == 0) {
        QCOMPARE(withTips[0].name, QStringLiteral("Player tile 1: 6/6"));
        QCOMPARE(withTips[1].description, QStringLiteral("Double 6/6 makes Teen 2"));
    }

    // Without tool tips the boxes still say what they hold: a screen-reader
    // user cannot hover.
    action("rankingTipsAction")->trigger();
    QList<Spoken> withoutTips;
    for (Side side : {Side::Player, Side::Dealer}) {
        for (int i = 0; i < paigow::kTilesPerSide; ++i) {
            QVERIFY(box(side, i)->toolTip().isEmpty());
            withoutTips << spokenBy(box(side, i));
        }
    }
    for (qsizetype i = 0; i < withTips.size(); ++i) {
        QCOMPARE(withoutTips[i].name, withTips[i].name);
        QCOMPARE(withoutTips[i].description, withTips[i].description);
    }
}

// ---- wallet -------------------------------------------------------------------

void tst_TableWindow::resetWalletDropsTheStake()
{
    m_shoe->load(kTeenRound);
    bet(Way::Keys, 1);
    QVERIFY(button("dealButton")->isEnabled());
    m_dialogue->answers = {false, true};
    action("resetWalletAction")->trigger();
    // No confirmation at $490; the gambling question until it is answered Yes.
    QCOMPARE(m_dialogue->said.size(), static_cast<size_t>(3));
    QCOMPARE(m_dialogue->said[0].words, std::string("Do you have a gambling problem?"));
    QCOMPARE(label("walletLine")->text(), QStringLiteral("Wallet: $500   Bet: $0"));
    CHECKED(verifyBettingState(false));
    type(QStringLiteral("d"));
    QCOMPARE(m_shoe->shuffles, 0);
}

// $20 on the table leaves room for $5 only; a thin wallet offers only what
// it covers; nothing is offered while arranging.
void tst_TableWindow::betButtonsOfferOnlyTheStakesTheTableTakes()
{
    m_shoe->load(kExampleRound);
    const auto offered = [this] {
        QString buttons;
        for (int i = 0; i < GameActions::kStakes; ++i) {
            const QByteArray index = QByteArray::number(i);
            const bool enabled = button(QByteArray("betButton" + index).constData())->isEnabled();
            // The Bet menu's item is the same command as the button.
            if (action(QByteArray("betAction" + index).constData())->isEnabled() != enabled)
                return QStringLiteral("button and menu item %1 differ").arg(i);
            buttons += enabled ? QLatin1Char('1') : QLatin1Char('0');
        }
        return buttons;
    };
    QCOMPARE(offered(), QStringLiteral("11111"));
    bet(Way::Buttons, 3);
    QCOMPARE(label("walletLine")->text(), QStringLiteral("Wallet: $480   Bet: $20"));
    QCOMPARE(offered(), QStringLiteral("10000"));
    QVERIFY(child<QMenu>("betMenu")->menuAction()->isEnabled());
    // Keys of the stakes not offered do nothing.
    type(QStringLiteral("2345"));
    QCOMPARE(label("walletLine")->text(), QStringLiteral("Wallet: $480   Bet: $20"));
    type(QStringLiteral("1"));
    QVERIFY(m_window->table().isAvailable(paigow::Command::Done));
    QCOMPARE(offered(), QStringLiteral("00000"));
    done(Way::Buttons);
    QCOMPARE(offered(), QStringLiteral("11111"));

    m_window->table().setWalletForTesting(17);
    QCOMPARE(offered(), QStringLiteral("11100"));
    bet(Way::Menus, 0);
    QCOMPARE(label("walletLine")->text(), QStringLiteral("Wallet: $12   Bet: $5"));
    QCOMPARE(offered(), QStringLiteral("11000"));
    bet(Way::Keys, 1);
    QCOMPARE(label("walletLine")->text(), QStringLiteral("Wallet: $2   Bet: $15"));
    QCOMPARE(offered(), QStringLiteral("00000"));
    QVERIFY(child<QMenu>("betMenu")->menuAction()->isEnabled());
    action("resetWalletAction")->trigger();
    QCOMPARE(label("walletLine")->text(), QStringLiteral("Wallet: $500   Bet: $0"));
    QCOMPARE(offered(), QStringLiteral("11111"));
}

void tst_TableWindow::brokeWalletShowsItsLineBeforeTheMessage()
{
    QString lineAtMessage;
    bool dealerUpAtMessage = false;
    QSignalSpy ended(m_window.get(), &TableWindow::gameEnded);
    m_dialogue->onSay = [&](const paigow::testing::Said &) {
        lineAtMessage = label("walletLine")->text();
        dealerUpAtMessage = m_window->table().faceUp(Side::Dealer);
    };
    m_window->table().setWalletForTesting(12);
    QCOMPARE(label("walletLine")->text(), QStringLiteral("Wallet: $12   Bet: $0"));

    type(QStringLiteral("3")); // $15: more than the wallet holds, ignored
    QCOMPARE(label("walletLine")->text(), QStringLiteral("Wallet: $12   Bet: $0"));
    QCOMPARE(ended.count(), 0);

    // The last $10 the wallet can cover is played: the dealer wins it.
    m_shoe->load(kExampleRound);
    type(QStringLiteral("2"));
    QCOMPARE(label("walletLine")->text(), QStringLiteral("Wallet: $2   Bet: $10"));
    QVERIFY(m_dialogue->said.empty());
    type(QStringLiteral("d")); // deal
    QCOMPARE(m_shoe->shuffles, 1);
    QVERIFY(m_dialogue->said.empty());
    type(QStringLiteral("d")); // done
    QCOMPARE(lineAtMessage, QStringLiteral("Wallet: $2   Bet: $0"));
    QVERIFY(dealerUpAtMessage);
    QCOMPARE(m_dialogue->said.size(), static_cast<size_t>(1));
    QVERIFY(m_dialogue->said[0].intent == Intent::BrokeEnding);
    QCOMPARE(ended.count(), 1);

    // Nothing of the game acts any more.
    for (const bool enabled : shown().enabled)
        QVERIFY(!enabled);
    type(QStringLiteral("1d"));
    QCOMPARE(m_dialogue->said.size(), static_cast<size_t>(1));
    QCOMPARE(m_shoe->shuffles, 1);
}

void tst_TableWindow::closingTheTableClosesTheHelpWindow()
{
    QVERIFY(!m_window->helpWindow()); // built when first asked for
    action("helpAction")->trigger();
    QPointer<HelpWindow> help = m_window->helpWindow();
    QVERIFY(help && help->isVisible());

    action("exitAction")->trigger();
    QVERIFY(!m_window->isVisible());
    QVERIFY(!help || !help->isVisible());
    // No window of the program is left open, so the program ends.
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
}

// The window system's close box stays live while a question waits: closing
// the table then takes the question away unanswered (no reset without the
// player's Yes), and no window is left for the program to run on with.
void tst_TableWindow::closingWhileAQuestionWaitsEndsBoth()
{
    m_window.reset(); // this case builds its table with the real message box
    TableDialogue dialogue;
    TableWindow window(*m_shoe, dialogue);
    dialogue.setOwner(&window);
    window.open();
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.table().setWalletForTesting(600);

    QPointer<MessageDialog> question;
    windowtesting::whenModalShown<MessageDialog>([&](MessageDialog *open) {
        question = open;
        QVERIFY(window.close());
    });
    // Any question asked after the table closed is a fault; answering it
    // (first button) keeps the test from waiting on it.
    int askedAfter = 0;
    QTimer sweeper;
    connect(&sweeper, &QTimer::timeout, this, [&] {
        auto *later = qobject_cast<MessageDialog *>(QApplication::activeModalWidget());
        if (later && later != question && !window.isVisible()) {
            ++askedAfter;
            windowtesting::endDialog(later);
        }
    });
    sweeper.start(50);
    window.findChild<QAction *>(QStringLiteral("resetWalletAction"))->trigger();
    sweeper.stop();
    QCOMPARE(askedAfter, 0);
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(!question || !question->isVisible());
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(window.table().wallet(), 600);
    for (QWidget *other : QApplication::topLevelWidgets())
        QVERIFY2(!other->isVisible(), qPrintable(other->objectName()));
}

// With the real message box over the table: Escape is No to the gambling
// question, which then asks again; Yes brings the helpline's information
// box, which Escape closes with its only button.
void tst_TableWindow::escapeAnswersNoAndTheGamblingQuestionAsksAgain()
{
    m_window.reset(); // this case builds its table with the real message box
    TableDialogue dialogue;
    TableWindow window(*m_shoe, dialogue);
    dialogue.setOwner(&window);
    window.open();
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.table().setWalletForTesting(490);

    const std::vector<std::pair<int, QString>> keys
        = {{Qt::Key_Escape, QString()}, {Qt::Key_Y, QStringLiteral("y")}, {Qt::Key_Escape, QString()}};
    QStringList asked;
    QList<bool> centred;
    size_t next = 0;
    QPointer<MessageDialog> last;
    int ignored = 0;
    QTimer answerer;
    connect(&answerer, &QTimer::timeout, this, [&] {
        auto *open = qobject_cast<MessageDialog *>(QApplication::activeModalWidget());
        if (!open || !open->isVisible())
            return;
        if (open == last) { // the key before left it open
            ++ignored;
            windowtesting::endDialog(open);
            return;
        }
        last = open;
        asked << open->accessibleDescription();
        centred << ((open->frameGeometry().center() - window.frameGeometry().center()).manhattanLength()
                    <= 2);
        if (next < keys.size()) {
            const auto &[key, text] = keys[next++];
            QTest::sendKeyEvent(QTest::Click, open->focusWidget() ? open->focusWidget() : open, Qt::Key(key),
                                text, Qt::NoModifier);
        }
    });
    answerer.start(100);
    window.findChild<QAction *>(QStringLiteral("resetWalletAction"))->trigger();
    answerer.stop();

    QCOMPARE(ignored, 0);
    QCOMPARE(
        asked,
        (QStringList{GameWords::gamblingQuestion(), GameWords::gamblingQuestion(), GameWords::helpLine()}));
    QCOMPARE(centred, (QList<bool>{true, true, true}));
    QCOMPARE(window.table().wallet(), 500);
}

// ---- Help menu ----------------------------------------------------------------

// The About box is not only the first window of a start: Help > About opens
// it again, over the table, as often as asked.
void tst_TableWindow::helpMenuOpensTheAboutBoxAgain()
{
    QAction *about = m_window->findChild<QAction *>(QStringLiteral("aboutAction"));
    QVERIFY(about);
    QVERIFY(child<QMenu>("helpMenu")->actions().contains(about));
    // Off the screen's centre, with room around it for the larger box.
    const QRect screen = m_window->screen()->availableGeometry();
    m_window->move(screen.topLeft() + QPoint(screen.width() / 2 - 150, screen.height() / 2 - 120));
    QTest::qWait(20);
    QVERIFY((m_window->frameGeometry().center() - screen.center()).manhattanLength() > 100);
    for (int time = 0; time < 2; ++time) {
        QString text;
        QPoint centre;
        windowtesting::whenModalShown<AboutDialog>([&](AboutDialog *open) {
            centre = open->frameGeometry().center();
            for (QLabel *label : open->findChildren<QLabel *>(QStringLiteral("addedText")))
                text += label->text();
            QTest::keyClick(open, Qt::Key_Escape);
        });
        about->trigger();
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY2(text.startsWith(QStringLiteral("All of us at Velmora hope you enjoy this game")),
                 qPrintable(text));
        QVERIFY((centre - m_window->frameGeometry().center()).manhattanLength() <= 2);
    }
    QVERIFY(!QApplication::activeModalWidget());
}

void tst_TableWindow::helpMenuShowsAboutQt()
{
    QAction *aboutQt = m_window->findChild<QAction *>(QStringLiteral("aboutQtAction"));
    QVERIFY(aboutQt);
    QVERIFY(child<QMenu>("helpMenu")->actions().contains(aboutQt));
    QString title;
    windowtesting::whenModalShown<QMessageBox>([&](QMessageBox *open) {
        title = open->windowTitle();
        open->accept();
    });
    aboutQt->trigger();
    QVERIFY(title.contains(QStringLiteral("Qt")));
}

QTEST_MAIN(tst_TableWindow)
namespace {

// Counts the paint events each widget receives.
class PaintCounter : public QObject
{
public:
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    QHash<const QObject *, int> painted;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++painted[watched];
        return false;
    }
};

} // namespace

void tst_TableWindow::eachCommandPaintsTheTableOnce_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("changed"); // controls the command must show changed
    const QString stake = QStringLiteral("betAction0"), deal = QStringLiteral("dealAction"),
                  arrange = QStringLiteral("arrangeAction"), done = QStringLiteral("doneAction");
    QTest::newRow("a stake") << QStringList() << stake << QStringList{QStringLiteral("walletLine")};
    QTest::newRow("the deal") << QStringList{stake} << deal
                              << QStringList{QStringLiteral("playerTile0"), QStringLiteral("playerTile3"),
                                             QStringLiteral("playerLine")};
    QTest::newRow("the next pairing")
        << QStringList{stake, deal} << arrange
        << QStringList{QStringLiteral("playerTile1"), QStringLiteral("playerLine")};
    QTest::newRow("the showdown") << QStringList{stake, deal, arrange} << done
                                  << QStringList{QStringLiteral("dealerTile0"), QStringLiteral("dealerTile3"),
                                                 QStringLiteral("walletLine"), QStringLiteral("dealerLine")};
    QTest::newRow("Tile Rank off while arranging")
        << QStringList{stake, deal} << QStringLiteral("tileRankAction")
        << QStringList{QStringLiteral("playerLine")};
}

void tst_TableWindow::eachCommandPaintsTheTableOnce()
{
    QFETCH(QStringList, before);
    QFETCH(QString, command);
    QFETCH(QStringList, changed);
    m_shoe->load(kExampleRound);
    for (const QString &name : before)
        action(qPrintable(name))->trigger();
    QTest::qWait(50); // shown

    PaintCounter counter;
    action(qPrintable(command))->trigger();
    QTest::qWait(50);
    const QList<QWidget *> widgets = m_window->findChildren<QWidget *>() << m_window.get();
    for (const QWidget *widget : widgets) {
        const int times = counter.painted.value(widget);
        QVERIFY2(times <= 1,
                 qPrintable(QStringLiteral("%1 (%2) was painted %3 times")
                                .arg(widget->objectName(), QLatin1String(widget->metaObject()->className()))
                                .arg(times)));
    }
    for (const QString &name : changed)
        QVERIFY2(counter.painted.value(m_window->findChild<QWidget *>(name)) == 1,
                 qPrintable(name + QStringLiteral(" was not shown changed")));
}

#include "tst_tablewindow.moc"
