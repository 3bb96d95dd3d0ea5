#include "tablewindow.h"

#include "about/aboutdialog.h"
#include "appinfo.h"
#include "assets/assets.h"
#include "assets/felt.h"
#include "assets/windowframe.h"
#include "dealnumber/dealnumberdialog.h"
#include "help/helpwindow.h"
#include "hint/hintdialog.h"
#include "language/languagedialog.h"
#include "messagedialog/messagedialog.h"
#include "piecelibrary/piecelibrary.h"
#include "roundreview/roundreviewdialog.h"
#include "settings/settings.h"
#include "statistics/statisticswindow.h"
#include "tablesurface.h"
#include "tilebox.h"
#include "words/gamewords.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>
#include <cmath>

namespace {

using paigow::Command;
using paigow::Side;

// Places on the table, in pixels of the client area.
constexpr int kButtonLeft = 5;
constexpr int kButtonWidth = 60;
constexpr int kButtonHeight = 25;
constexpr std::array<int, TableWindow::kBetButtons> kBetTops{5, 30, 55, 80, 105};
constexpr int kDealTop = 155;
constexpr int kArrangeTop = 225;
constexpr int kDoneTop = 275;

constexpr int kLabelLeft = 75;

constexpr int kUprightWidth = ZANT_DOMINO_WIDTH;
constexpr int kFirstUprightLeft = 100;
constexpr int kUprightSpacing = 55;
constexpr int kDealerUprightTop = 17;
constexpr int kLyingLeft = 248;
constexpr int kFirstLyingTop = 10;
constexpr int kSecondLyingTop = 65;

// The About text: the maker's greeting, then its web page.
// The maker's web page follows it.
constexpr const char *kAboutText
    = QT_TRANSLATE_NOOP("TableWindow",
                        "All of us at Velmora hope you enjoy this "
                        "game as much as we had making it. If you wish to create card "
                        "and domino games quickly and easily, download our ZANTCard.DLL "
                        "programming pack by clicking Velmora, L.L.C. above, or at ");
constexpr int kAboutTextLeft = 20;
constexpr int kAboutTextTop = 200;
constexpr int kAboutTextWidth = 380;
constexpr int kAboutTextHeight = 100;
constexpr float kAboutTextPoints = 8.0f;

constexpr qreal kLabelPoints = 9.6;

// A command's key, typed with or without Shift: the menu shows the first.
QList<QKeySequence> keyOf(Qt::Key key)
{
    return {QKeySequence(key), QKeySequence(Qt::SHIFT | key)};
}

// The button runs its command's action and is enabled with it.
void bindButton(QPushButton *button, QAction *action)
{
    button->setEnabled(action->isEnabled());
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
    QObject::connect(action, &QAction::enabledChanged, button, &QPushButton::setEnabled);
}

} // namespace

TableWindow::TableWindow(paigow::PieceSource &shoe, paigow::Dialogue &dialogue, QWidget *parent)
    : QMainWindow(parent)
    , m_table(std::make_unique<paigow::Table>(shoe, dialogue))
    , m_unkept(std::make_unique<Settings>(QString()))
    , m_settings(m_unkept.get())
{
    setObjectName(QStringLiteral("tableWindow"));
    setWindowTitle(GameWords::gameTitle());

    createActions();
    createMenus();
    createTableArea();

    m_table->onChanged([this] { tableChanged(); });
    m_sessionStatistics.follow(*m_table);
    m_table->onRoundSettled([this](const paigow::SettledRound &) {
        if (m_statistics)
            m_statistics->showFigures();
    });
    m_table->onGameEnded([this] {
        // The program may end at once: what is remembered is kept first.
        keepSettings();
        emit gameEnded();
    });
    m_coach.follow(*m_table);
    m_sessionStatistics.follow(m_coach);
    m_coach.onReviewed([this](const paigow::RoundReview &) {
        if (m_statistics)
            m_statistics->showFigures();
    });
}

TableWindow::~TableWindow()
{
    delete m_help;
    delete m_statistics;
}

HelpWindow *TableWindow::helpWindow() const
{
    return m_help;
}

StatisticsWindow *TableWindow::statisticsWindow() const
{
    return m_statistics;
}

void TableWindow::createActions()
{
    const auto command = [this](const QString &text, const char *name) {
        auto *action = new QAction(text, this);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };

    const std::array<QString, kBetButtons> betItems{tr("$&5"), tr("$1&0"), tr("$&15"), tr("$&20"), tr("$25")};
    for (int i = 0; i < kBetButtons; ++i) {
        m_betActions[i] = command(betItems[i], "betAction");
        m_betActions[i]->setObjectName(QStringLiteral("betAction%1").arg(i));
        m_betActions[i]->setShortcut(QKeySequence(Qt::Key(Qt::Key_1 + i)));
        connect(m_betActions[i], &QAction::triggered, this,
                [this, i] { run(&paigow::Table::stake, paigow::kStakes[i]); });
    }

    // D deals, or else ends the arranging: the two are never offered at once.
    m_dealAction = command(tr("&Deal"), "dealAction");
    m_dealAction->setShortcuts(keyOf(Qt::Key_D));
    connect(m_dealAction, &QAction::triggered, this, [this] { run(&paigow::Table::deal); });
    m_arrangeAction = command(tr("&Arrange Tiles"), "arrangeAction");
    m_arrangeAction->setShortcuts(keyOf(Qt::Key_A));
    connect(m_arrangeAction, &QAction::triggered, this, [this] { run(&paigow::Table::arrange); });
    m_doneAction = command(tr("&Done Arranging Tiles"), "doneAction");
    m_doneAction->setShortcuts(keyOf(Qt::Key_D));
    connect(m_doneAction, &QAction::triggered, this, [this] { run(&paigow::Table::done); });
    m_hintAction = command(tr("&Hint"), "hintAction");
    m_hintAction->setShortcuts(keyOf(Qt::Key_H));
    connect(m_hintAction, &QAction::triggered, this, &TableWindow::showHint);

    m_resetWalletAction = command(tr("Reset &Wallet"), "resetWalletAction");
    connect(m_resetWalletAction, &QAction::triggered, this, [this] { run(&paigow::Table::resetWallet); });
    m_exitAction = command(tr("E&xit"), "exitAction");
    connect(m_exitAction, &QAction::triggered, this, &QWidget::close);

    m_tileRankAction = command(tr("&Tile Rank"), "tileRankAction");
    m_rankingTipsAction = command(tr("&Ranking Tips"), "rankingTipsAction");
    for (QAction *setting : {m_tileRankAction, m_rankingTipsAction}) {
        setting->setCheckable(true);
        setting->setChecked(true);
    }
    // What is shown changes at once; play does not.
    connect(m_tileRankAction, &QAction::triggered, this, [this](bool checked) {
        m_showTileRank = checked;
        m_settings->setShowTileRank(checked);
        tableChanged();
    });
    connect(m_rankingTipsAction, &QAction::triggered, this, [this](bool checked) {
        m_showRankingTips = checked;
        m_settings->setShowRankingTips(checked);
        tableChanged();
    });
    m_zoomInAction = command(tr("Zoom &In"), "zoomInAction");
    m_zoomInAction->setShortcut(QKeySequence::ZoomIn);
    connect(m_zoomInAction, &QAction::triggered, this, [this] {
        zoomTo(std::min(TableScale::stepAbove(zoom()), TableScale::fitting(largestArea()).zoom()));
    });
    m_zoomOutAction = command(tr("Zoom &Out"), "zoomOutAction");
    m_zoomOutAction->setShortcut(QKeySequence::ZoomOut);
    connect(m_zoomOutAction, &QAction::triggered, this, [this] { zoomTo(TableScale::stepBelow(zoom())); });
    m_actualSizeAction = command(tr("&Actual Size"), "actualSizeAction");
    m_actualSizeAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    connect(m_actualSizeAction, &QAction::triggered, this, [this] { zoomTo(1.0); });

    m_dealNumberAction = command(tr("Play Deal &Number..."), "dealNumberAction");
    connect(m_dealNumberAction, &QAction::triggered, this, &TableWindow::chooseDealNumber);
    m_replayDealAction = command(tr("&Replay Last Deal"), "replayDealAction");
    connect(m_replayDealAction, &QAction::triggered, this, &TableWindow::replayLastDeal);
    m_reviewAction = command(tr("&Review Last Round"), "reviewAction");
    connect(m_reviewAction, &QAction::triggered, this, &TableWindow::reviewLastRound);

    m_statisticsAction = command(tr("&Statistics..."), "statisticsAction");
    connect(m_statisticsAction, &QAction::triggered, this, &TableWindow::showStatistics);
    m_helpAction = command(tr("&Help..."), "helpAction");
    connect(m_helpAction, &QAction::triggered, this, &TableWindow::showHelp);
    m_languageAction = command(tr("Switch Application &Language..."), "languageAction");
    connect(m_languageAction, &QAction::triggered, this,
            [this] { LanguageDialog::chooseForNextStart(*m_settings, this); });

    // Not in a menu: Escape lets go of a tile picked to pair, and passes
    // through to the focused control while no tile is picked.
    m_dropPickAction = command(tr("Drop the Picked Tile"), "dropPickAction");
    m_dropPickAction->setShortcut(QKeySequence(Qt::Key_Escape));
    m_dropPickAction->setEnabled(false);
    connect(m_dropPickAction, &QAction::triggered, this, &TableWindow::dropPick);
    addAction(m_dropPickAction);

    // As designed: nothing to deal, arrange or finish before a bet.
    for (QAction *action : {m_dealAction, m_arrangeAction, m_doneAction, m_hintAction, m_dealNumberAction,
                            m_replayDealAction, m_reviewAction})
        action->setEnabled(false);
}

void TableWindow::createMenus()
{
    QMenu *game = menuBar()->addMenu(tr("&Game"));
    game->setObjectName(QStringLiteral("gameMenu"));
    game->addAction(m_resetWalletAction);
    game->addSeparator();
    game->addAction(m_dealNumberAction);
    game->addAction(m_replayDealAction);
    game->addSeparator();
    game->addAction(m_exitAction);

    m_betMenu = menuBar()->addMenu(tr("&Bet"));
    m_betMenu->setObjectName(QStringLiteral("betMenu"));
    for (QAction *bet : m_betActions)
        m_betMenu->addAction(bet);

    QMenu *action = menuBar()->addMenu(tr("&Action"));
    action->setObjectName(QStringLiteral("actionMenu"));
    action->addAction(m_dealAction);
    action->addSeparator();
    action->addAction(m_arrangeAction);
    action->addAction(m_doneAction);
    action->addSeparator();
    action->addAction(m_hintAction);
    action->addAction(m_reviewAction);

    QMenu *view = menuBar()->addMenu(tr("&View"));
    view->setObjectName(QStringLiteral("viewMenu"));
    view->addAction(m_tileRankAction);
    view->addAction(m_rankingTipsAction);
    view->addSeparator();
    view->addAction(m_zoomInAction);
    view->addAction(m_zoomOutAction);
    view->addAction(m_actualSizeAction);
    view->addSeparator();
    view->addAction(m_statisticsAction);

    QMenu *help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("helpMenu"));
    help->addAction(m_helpAction);
    help->addSeparator();
    help->addAction(m_languageAction);
    help->addSeparator();
    QAction *about = help->addAction(tr("&About ZANT Pai Gow"), this, &TableWindow::showAbout);
    about->setObjectName(QStringLiteral("aboutAction"));
    about->setMenuRole(QAction::AboutRole);
    QAction *aboutQt = help->addAction(tr("About &Qt"), qApp, &QApplication::aboutQt);
    aboutQt->setObjectName(QStringLiteral("aboutQtAction"));
    aboutQt->setMenuRole(QAction::AboutQtRole);
}

void TableWindow::createTableArea()
{
    m_tableArea = new TableSurface(this);
    m_tableArea->setObjectName(QStringLiteral("tableArea"));
    m_tableArea->setAccessibleName(tr("Table"));
    setCentralWidget(m_tableArea);
    connect(m_tableArea, &TableSurface::resized, this, &TableWindow::layOutTable);

    createButtons();
    createLines();
    createTileBoxes();
}

void TableWindow::createButtons()
{
    const std::array<QString, kBetButtons> captions{tr("Bet $&5"), tr("Bet $1&0"), tr("Bet $&15"),
                                                    tr("Bet $&20"), tr("Bet $25")};
    for (int i = 0; i < kBetButtons; ++i) {
        m_betButtons[i] = new QPushButton(captions[i], m_tableArea);
        m_betButtons[i]->setObjectName(QStringLiteral("betButton%1").arg(i));
        bindButton(m_betButtons[i], m_betActions[i]);
    }
    m_buttonFont = m_betButtons[0]->font();
    m_dealButton = new QPushButton(tr("&Deal"), m_tableArea);
    m_dealButton->setObjectName(QStringLiteral("dealButton"));
    bindButton(m_dealButton, m_dealAction);
    m_arrangeButton = new QPushButton(tr("&Arrange"), m_tableArea);
    m_arrangeButton->setObjectName(QStringLiteral("arrangeButton"));
    bindButton(m_arrangeButton, m_arrangeAction);
    m_doneButton = new QPushButton(tr("&Done"), m_tableArea);
    m_doneButton->setObjectName(QStringLiteral("doneButton"));
    bindButton(m_doneButton, m_doneAction);
}

void TableWindow::createLines()
{
    for (QLabel **label : {&m_dealerLabel, &m_walletLabel, &m_playerLabel}) {
        *label = new QLabel(m_tableArea);
        (*label)->setTextFormat(Qt::PlainText);
        (*label)->setAlignment(Qt::AlignCenter);
        // Transparent: the felt shows through around the white text.
        (*label)->setAutoFillBackground(false);
        QPalette palette = (*label)->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        (*label)->setPalette(palette);
    }
    m_dealerLabel->setObjectName(QStringLiteral("dealerLine"));
    m_walletLabel->setObjectName(QStringLiteral("walletLine"));
    m_playerLabel->setObjectName(QStringLiteral("playerLine"));
    // Each line reads as its own text; the description says which line it is.
    m_dealerLabel->setAccessibleDescription(tr("The dealer's hands"));
    m_walletLabel->setAccessibleDescription(tr("Your wallet and bet"));
    m_playerLabel->setAccessibleDescription(tr("Your hands"));
}

void TableWindow::createTileBoxes()
{
    for (int i = 0; i < paigow::kTilesPerSide; ++i) {
        // Boxes 0 and 1 hold the first hand upright, 2 and 3 the second lying.
        const int16_t orientation = i < 2 ? ZANT_Upright : ZANT_QuarterClockwise;
        m_dealerTiles[i] = new TileBox(orientation, m_tableArea);
        m_dealerTiles[i]->setObjectName(QStringLiteral("dealerTile%1").arg(i));
        m_playerTiles[i] = new TileBox(orientation, m_tableArea);
        m_playerTiles[i]->setObjectName(QStringLiteral("playerTile%1").arg(i));
        connect(m_playerTiles[i], &TileBox::clicked, this, [this, i] { tileClicked(i); });
        connect(m_playerTiles[i], &TileBox::dropped, this,
                [this, i](const QPoint &where) { tileDropped(i, where); });
    }
    // A tile's rounded corners blend into the felt that lies beneath its box.
    for (int i = 0; i < paigow::kTilesPerSide; ++i) {
        m_dealerTiles[i]->lieOn(m_tableArea);
        m_playerTiles[i]->lieOn(m_tableArea);
    }
    connect(m_tableArea, &TableSurface::feltClicked, this, &TableWindow::dropPick);
}

void TableWindow::useSettings(Settings &settings)
{
    m_settings = &settings;
}

void TableWindow::applySettings()
{
    m_showTileRank = m_settings->showTileRank();
    m_showRankingTips = m_settings->showRankingTips();
    m_tileRankAction->setChecked(m_showTileRank);
    m_rankingTipsAction->setChecked(m_showRankingTips);
}

void TableWindow::keepSettings()
{
    // A maximised window is kept as the window it was before, which it
    // opens as maximised again and goes back to when restored.
    const bool maximised = isMaximized() || isFullScreen();
    QPoint place = pos();
    QSize area = m_tableArea->size();
    if (maximised && normalGeometry().isValid()) {
        const QMargins frame = windowframe::frameMargins(this);
        place = normalGeometry().topLeft() - QPoint(frame.left(), frame.top());
        area = normalGeometry().size() - aroundTable();
    }
    m_settings->setTablePlace(place);
    m_settings->setTableSize(area);
    m_settings->setTableZoom(static_cast<int>(std::lround(TableScale::fitting(area).zoom() * 100)));
    m_settings->setTableMaximised(isMaximized());
    m_settings->setStatisticsOpen(m_statistics && m_statistics->isVisible());
    if (m_help) {
        m_settings->setHelpPage(m_help->currentPage());
        m_settings->setHelpPlace(m_help->pos());
    }
}

void TableWindow::load(AboutBox about)
{
    // The About box is the program's first window: the table is laid out
    // once the player has closed it.
    if (about == AboutBox::Show)
        showAbout();

    applySettings();
    sizeAndCentre();
    layOutTable();

    explainMissingDealNumbers();
    m_table->startPlay();
}

const QImage &TableWindow::background() const
{
    return m_tableArea->felt();
}

qreal TableWindow::zoom() const
{
    return m_tableArea->tableScale().zoom();
}

void TableWindow::sizeAndCentre()
{
    // The classic table is the smallest; the window opens at the size it
    // was left at, or else at the size of its zoom, within its screen.
    m_tableArea->setMinimumSize(TableScale::kClassicSize);
    const QSize area = m_settings->tableSize().value_or(TableScale::areaFor(m_settings->tableZoom() / 100.0));
    resize(area.boundedTo(largestArea()).expandedTo(TableScale::kClassicSize) + aroundTable());
    if (m_settings->tableMaximised())
        setWindowState(windowState() | Qt::WindowMaximized);
    placeOnScreen();
}

QSize TableWindow::largestArea()
{
    return windowframe::largestSize(this) - aroundTable();
}

QSize TableWindow::aroundTable()
{
    // Before the window is first shown its layout has not placed the table
    // yet.
    layout()->activate();
    return size() - m_tableArea->size();
}

void TableWindow::zoomTo(qreal zoom)
{
    if (isMaximized() || isFullScreen())
        showNormal();
    const QSize area
        = TableScale::areaFor(zoom).boundedTo(largestArea()).expandedTo(TableScale::kClassicSize);
    resize(area + aroundTable());
}

void TableWindow::enableZoom()
{
    const qreal now = zoom();
    // Zoom In stops at the last step, or short of it at the largest table
    // the screen holds.
    const qreal largest = std::min(TableScale::fitting(largestArea()).zoom(), TableScale::kLargestStep);
    m_zoomInAction->setEnabled(largest > now + TableScale::kSameZoom);
    m_zoomOutAction->setEnabled(TableScale::stepBelow(now) < now);
    m_actualSizeAction->setEnabled(m_tableArea->size() != TableScale::kClassicSize);
}

void TableWindow::layOutTable()
{
    const TableScale scale = TableScale::fitting(m_tableArea->size());
    m_tableArea->setTableScale(scale);
    placeButtons(scale);
    placeLines(scale);
    placeTileBoxes(scale);
    enableZoom();
}

void TableWindow::placeButtons(const TableScale &scale)
{
    // At the classic size the buttons keep the system's own font.
    QFont font = m_buttonFont;
    if (scale.zoom() != 1.0) {
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * scale.zoom());
        else
            font.setPixelSize(scale.length(font.pixelSize()));
    }
    const auto place = [&](QPushButton *button, int top) {
        button->setGeometry(scale.place(QRect(kButtonLeft, top, kButtonWidth, kButtonHeight)));
        button->setFont(font);
    };
    for (int i = 0; i < kBetButtons; ++i)
        place(m_betButtons[i], kBetTops[i]);
    place(m_dealButton, kDealTop);
    place(m_arrangeButton, kArrangeTop);
    place(m_doneButton, kDoneTop);
}

void TableWindow::placeOnScreen()
{
    // Where the player left it, if that is still on a screen; else centred.
    const std::optional<QPoint> place = m_settings->tablePlace();
    if (!place || !windowframe::placeAt(this, *place))
        windowframe::centreOnScreen(this);
}

void TableWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_shownOnce && !event->spontaneous()) {
        m_shownOnce = true;
        // Before the window existed its frame was only guessed; now that the
        // window system may have told it, place the whole window again.
        placeOnScreen();
        if (m_settings->statisticsOpen())
            showStatistics();
        // The About box had the keyboard; without a window manager nobody
        // hands it on, so the table takes it.
        takeKeyboard();
    }
}

void TableWindow::takeKeyboard()
{
    activateWindow();
    if (!focusWidget())
        setFocus(Qt::ActiveWindowFocusReason);
}

void TableWindow::placeLines(const TableScale &scale)
{
    // The three lines hang off the Deal button: the dealer's above it, the
    // wallet beside it and the player's below it.
    const QFont font = gameFont(QStringLiteral("MS Sans Serif"), kLabelPoints * scale.zoom());
    const int width = TableScale::kClassicSize.width() - kLabelLeft;
    const int tops[] = {kDealTop - kButtonHeight, kDealTop, kDealTop + kButtonHeight};
    QLabel *const labels[] = {m_dealerLabel, m_walletLabel, m_playerLabel};
    for (int i = 0; i < 3; ++i) {
        labels[i]->setGeometry(scale.place(QRect(kLabelLeft, tops[i], width, kButtonHeight)));
        labels[i]->setFont(font);
    }
}

void TableWindow::placeTileBoxes(const TableScale &scale)
{
    // A box is exactly twice as long as it is wide, so that its tile fills
    // it at every size.
    const int across = scale.length(kUprightWidth);
    const auto place = [&](const std::array<TileBox *, paigow::kTilesPerSide> &boxes, int uprightTop,
                           int lyingTop) {
        boxes[0]->setGeometry(scale.x(kFirstUprightLeft), scale.y(uprightTop), across, 2 * across);
        boxes[1]->setGeometry(scale.x(kFirstUprightLeft + kUprightSpacing), scale.y(uprightTop), across,
                              2 * across);
        boxes[2]->setGeometry(scale.x(kLyingLeft), scale.y(lyingTop + kFirstLyingTop), 2 * across, across);
        boxes[3]->setGeometry(scale.x(kLyingLeft), scale.y(lyingTop + kSecondLyingTop), 2 * across, across);
    };
    place(m_dealerTiles, kDealerUprightTop, 0);
    // The player's boxes are measured from the bottom of the player's line.
    const int bottom = kDealTop + 2 * kButtonHeight;
    place(m_playerTiles, bottom + kDealerUprightTop, bottom);
}

void TableWindow::showAbout()
{
    // Over the table once it is shown; at start-up, before it is, on the
    // screen's centre.
    AboutDialog about(this);
    about.addText(tr(kAboutText) + QString::fromUtf8(appinfo::kMakerWebPage), kAboutTextLeft, kAboutTextTop,
                  kAboutTextWidth, kAboutTextHeight, QStringLiteral("Arial"), kAboutTextPoints, true, false);
    about.exec();
}

void TableWindow::showHelp()
{
    // Built on first use; it then keeps the page it last showed. Owned by
    // the table, but a window of its own that the table can be raised above.
    if (!m_help) {
        m_help = new HelpWindow(this);
        m_help->setPage(m_settings->helpPage());
        if (const std::optional<QPoint> place = m_settings->helpPlace())
            m_help->setPlace(*place);
    }
    m_help->showHelp();
}

void TableWindow::showStatistics()
{
    if (!m_statistics)
        m_statistics = new StatisticsWindow(m_sessionStatistics, this);
    m_statistics->showBeside(this);
}

void TableWindow::showHint()
{
    if (!m_table->isAvailable(Command::Arrange))
        return;
    const int chosen = HintDialog::chooseArrangement(
        m_table->tiles(Side::Player), m_table->arrangement(Side::Player), m_table->bet(), this);
    // Keys typed next are the table's again, window manager or not.
    activateWindow();
    if (chosen >= 0)
        run(&paigow::Table::arrangeAs, static_cast<int16_t>(chosen));
}

void TableWindow::tileClicked(int box)
{
    if (!m_table->isAvailable(Command::Arrange))
        return;
    if (m_pickedTile < 0)
        pickTile(box);
    else if (m_pickedTile == box)
        dropPick();
    else
        pairWith(m_pickedTile, box);
}

void TableWindow::tileDropped(int box, const QPoint &where)
{
    for (int other = 0; other < paigow::kTilesPerSide; ++other) {
        if (other != box && m_playerTiles[other]->geometry().contains(where)) {
            pairWith(box, other);
            return;
        }
    }
    // Let go anywhere else: nothing is paired, and no tile stays picked.
    dropPick();
}

void TableWindow::pairWith(int box, int other)
{
    dropPick();
    if (m_table->isAvailable(Command::Arrange))
        run(&paigow::Table::pairTiles, box, other);
}

void TableWindow::pickTile(int box)
{
    dropPick();
    m_pickedTile = box;
    m_pickedArrangement = m_table->arrangement(Side::Player);
    m_playerTiles[box]->setPicked(true);
    m_dropPickAction->setEnabled(true);
}

void TableWindow::dropPick()
{
    if (m_pickedTile >= 0)
        m_playerTiles[m_pickedTile]->setPicked(false);
    m_pickedTile = -1;
    m_dropPickAction->setEnabled(false);
}

void TableWindow::tableChanged()
{
    // A pick names a box; once the pairing moved the tiles it would name
    // another tile.
    if (m_pickedTile >= 0
        && (!m_table->isAvailable(Command::Arrange)
            || m_table->arrangement(Side::Player) != m_pickedArrangement))
        dropPick();
    showTiles(Side::Dealer);
    showLine(m_dealerLabel, shownRankLine(Side::Dealer));
    showLine(m_walletLabel, GameWords::walletLine(m_table->wallet(), m_table->bet()));
    showLine(m_playerLabel, shownRankLine(Side::Player));
    showTiles(Side::Player);
    enableCommands();
}

void TableWindow::showTiles(Side side)
{
    const auto &boxes = side == Side::Player ? m_playerTiles : m_dealerTiles;
    const paigow::SideTiles &tiles = m_table->tiles(side);
    const bool faceUp = m_table->faceUp(side);
    for (int i = 0; i < paigow::kTilesPerSide; ++i) {
        if (faceUp)
            boxes[i]->showFace(tiles[i].low, tiles[i].high);
        else
            boxes[i]->showBack();
        const QString tip = m_showRankingTips ? handDescription(side, i) : QString();
        if (boxes[i]->toolTip() != tip)
            boxes[i]->setToolTip(tip);
        boxes[i]->setSpokenText(spokenName(side, i), spokenDescription(side, i));
    }
}

QString TableWindow::spokenName(Side side, int box) const
{
    const QString place
        = side == Side::Player ? tr("Player tile %1").arg(box + 1) : tr("Dealer tile %1").arg(box + 1);
    if (!m_table->faceUp(side))
        return tr("%1: face down").arg(place);
    const paigow::SideTiles &tiles = m_table->tiles(side);
    //: a tile's spoken name: %1 which tile (Player tile 2), %2 the tile (2/4)
    return tr("%1: %2").arg(place, GameWords::tile(tiles[box]));
}

QString TableWindow::spokenDescription(Side side, int box) const
{
    // A screen-reader user cannot hover for the tool tip, so the hand's
    // description is always there while the tiles are up, whatever the
    // Ranking Tips setting.
    return handDescription(side, box);
}

QString TableWindow::handDescription(Side side, int box) const
{
    const std::optional<paigow::HandRanking> hand = m_table->handAt(side, box);
    return hand ? GameWords::handDescription(*hand) : QString();
}

QString TableWindow::shownRankLine(Side side) const
{
    // With Tile Rank off the hands are named only once the round is settled.
    const paigow::RankLine &line = m_table->rankLine(side);
    if (!m_showTileRank && !line.settled)
        return QString();
    return GameWords::rankLine(side, line);
}

void TableWindow::showLine(QLabel *label, const QString &text)
{
    if (label->text() != text) {
        label->setText(text);
        label->repaint();
    }
}

void TableWindow::enableCommands()
{
    const bool stake = m_table->isAvailable(Command::Stake);
    for (QAction *bet : m_betActions)
        bet->setEnabled(stake);
    m_betMenu->setEnabled(stake); // and with it the menu bar's item

    m_dealAction->setEnabled(m_table->isAvailable(Command::Deal));
    const bool arrange = m_table->isAvailable(Command::Arrange);
    m_arrangeAction->setEnabled(arrange);
    m_hintAction->setEnabled(arrange);
    m_doneAction->setEnabled(m_table->isAvailable(Command::Done));
    m_resetWalletAction->setEnabled(m_table->isAvailable(Command::ResetWallet));

    m_dealNumberAction->setEnabled(m_table->canChooseNextDeal());
    m_replayDealAction->setEnabled(m_table->canReplayLastDeal());
    m_reviewAction->setEnabled(m_coach.lastReview() && stake);
}

void TableWindow::explainMissingDealNumbers()
{
    // The piece library does not change while the game runs: said once.
    if (m_table->canNumberDeals())
        return;
    const QString why = tr("Numbered deals need version 2.1 or later of the piece library.");
    for (QAction *item : {m_dealNumberAction, m_replayDealAction}) {
        item->setToolTip(why);
        item->setStatusTip(why);
    }
    if (auto *game = menuBar()->findChild<QMenu *>(QStringLiteral("gameMenu")))
        game->setToolTipsVisible(true);
}

void TableWindow::chooseDealNumber()
{
    if (!m_table->canChooseNextDeal())
        return;
    const std::optional<uint32_t> number
        = DealNumberDialog::askDealNumber(m_table->queuedDeal().value_or(m_table->dealNumber()), this);
    activateWindow();
    if (number)
        m_table->queueDeal(*number);
    tableChanged();
}

void TableWindow::replayLastDeal()
{
    m_table->replayLastDeal();
    tableChanged();
}

void TableWindow::reviewLastRound()
{
    if (!m_reviewAction->isEnabled() || !m_coach.lastReview())
        return;
    RoundReviewDialog::showReview(*m_coach.lastReview(), this);
    activateWindow();
}

template <typename... Args>
void TableWindow::run(void (paigow::Table::*command)(Args...), std::type_identity_t<Args>... args)
{
    (m_table.get()->*command)(args...);
    // The table tells of every change as it happens, but a command it ended
    // the game in (or ignored) may leave nothing to tell; show the final state.
    tableChanged();
}

void TableWindow::closeEvent(QCloseEvent *event)
{
    // Whatever the way of closing, nothing is asked or kept. A question still
    // open (the window system's close box stays live while it waits) ends
    // unanswered with the table, so that no window outlives it and the
    // program can end.
    for (QDialog *dialog : findChildren<QDialog *>(Qt::FindDirectChildrenOnly)) {
        if (!dialog->isVisible())
            continue;
        if (auto *question = qobject_cast<MessageDialog *>(dialog))
            question->abandon();
        else
            dialog->reject();
    }
    keepSettings();
    if (m_help)
        m_help->unload();
    if (m_statistics)
        m_statistics->close();
    event->accept();
}
