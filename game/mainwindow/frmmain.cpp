/*
 * Runs the table window: it turns buttons, menu items and typed characters into commands of the
 * table object, which holds the game itself. The constructor builds the controls and connects
 * them; load() comes after it to place them, tile the felt and start play. Most commands travel
 * from a button's click through run() to the table, and tableChanged() then brings the table's
 * state back into the tiles, text lines and enabled states. Menu items and keys for betting,
 * dealing and arranging act through the buttons, so a button's enabled state decides what they may
 * do.
 */
#include "frmmain.h"

#include "appinfo.h"
#include "assets/assets.h"
#include "assets/felt.h"
#include "about/aboutdialog.h"
#include "piecelibrary/piecelibrary.h"
#include "help/helpwindow.h"
#include "hint/frmhint.h"
#include "dealnumber/dealnumberdialog.h"
#include "roundreview/roundreviewdialog.h"
#include "tablesurface.h"
#include "tilebox.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

namespace {

using paigow::Command;
using paigow::Side;

// Places on the table, in pixels of the client area.
constexpr int kButtonLeft = 5;
constexpr int kButtonWidth = 60;
constexpr int kButtonHeight = 25;
// The tops are one button height (25) apart, so the bet buttons touch. The last ends at 130, which
// leaves a gap of 25 before Deal at 155.
constexpr std::array<int, frmMain::kBetButtons> kBetTops{5, 30, 55, 80, 105};
constexpr int kDealTop = 155;
constexpr int kArrangeTop = 225;
constexpr int kDoneTop = 275;

// Clear of the button column, whose right edge is at 5 + 60 = 65.
constexpr int kLabelLeft = 75;

constexpr int kUprightWidth = ZANT_DOMINO_WIDTH;
constexpr int kUprightHeight = ZANT_DOMINO_HEIGHT;
constexpr int kFirstUprightLeft = 100;
constexpr int kUprightSpacing = 55;
constexpr int kDealerUprightTop = 17;
constexpr int kLyingLeft = 248;
constexpr int kFirstLyingTop = 10;
constexpr int kSecondLyingTop = 65;

// Divided by the screen's dots per inch this gives twips per pixel: 1440 / 96 = 15.
constexpr float kTwipsPerInch = 1440.0f;

// The About text: the maker's greeting, then its web page.
constexpr const char *kAboutText = "All of us at Velmora hope you enjoy this "
                                   "game as much as we had making it. If you wish to create card "
                                   "and domino games quickly and easily, download our ZANTCard.DLL "
                                   "programming pack by clicking Velmora, L.L.C. above, or at ";
constexpr int kAboutTextLeft = 20;
constexpr int kAboutTextTop = 200;
constexpr int kAboutTextWidth = 380;
constexpr int kAboutTextHeight = 100;
constexpr float kAboutTextPoints = 8.0f;

constexpr qreal kLabelPoints = 9.6;

} // namespace

// Builds the controls and their connections only. Positions, felt, the statistics and help windows
// and the start of play are left to load(), so callbacks that use those windows test for them
// first.
frmMain::frmMain(paigow::PieceSource &shoe, paigow::Dialogue &dialogue, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
                              | Qt::MSWindowsFixedSizeDialogHint)
    , m_table(std::make_unique<paigow::Table>(shoe, dialogue))
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QString::fromUtf8(appinfo::kTitle));
    setWindowIcon(gameIcon());

    m_surface = new TableSurface(this);
    m_surface->setObjectName(QStringLiteral("frmMainClient"));
    m_surface->setAccessibleName(tr("Table"));
    setCentralWidget(m_surface);

    createButtons();
    createLabels();
    createTileBoxes();
    createMenus();
    // Needs the Game and Action menus, so it comes after createMenus().
    createDealAndReviewItems();

    // The table reports changes while a command is still running, so the window can follow a round
    // step by step and not only at its end.
    m_table->onChanged([this] { tableChanged(); });
    m_sessionStatistics.follow(*m_table);
    m_table->onRoundSettled([this](const paigow::SettledRound &) {
        if (m_statistics)
            m_statistics->showFigures();
    });
    m_table->onGameEnded([this] { emit gameEnded(); });
    m_coach.follow(*m_table);
    m_sessionStatistics.follow(m_coach);
    m_coach.onReviewed([this](const paigow::RoundReview &) {
        if (m_statistics)
            m_statistics->showFigures();
    });
    // Every key typed while this window is active passes here first.
    qApp->installEventFilter(this);
}

frmMain::~frmMain()
{
    // The filter sits on the whole application, so it is taken off before anything here is torn
    // down; otherwise key events could still reach a half-destroyed window.
    qApp->removeEventFilter(this);
    // Deleting a child takes it off its parent's list, so QWidget's own clean-up will not delete
    // it again. The pointer is null, which delete accepts, if load() never ran.
    delete m_help;
}

void frmMain::createButtons()
{
    // The order must match paigow::kStakes, since the index alone ties a caption to its stake. The
    // ampersand marks the access key; the last caption has none, as 5 already belongs to the
    // first.
    const std::array<QString, frmMain::kBetButtons> captions{tr("Bet $&5"), tr("Bet $1&0"),
                                                             tr("Bet $&15"), tr("Bet $&20"),
                                                             tr("Bet $25")};
    for (int i = 0; i < frmMain::kBetButtons; ++i) {
        cmdBet[i] = new QPushButton(captions[i], m_surface);
        cmdBet[i]->setObjectName(QStringLiteral("cmdBet%1").arg(i));
        // The index is captured by value: a reference to the loop variable would dangle by the
        // time of the click.
        connect(cmdBet[i], &QPushButton::clicked, this,
                [this, i] { run(&paigow::Table::stake, paigow::kStakes[i]); });
    }
    cmdDeal = new QPushButton(tr("&Deal"), m_surface);
    cmdDeal->setObjectName(QStringLiteral("cmdDeal"));
    connect(cmdDeal, &QPushButton::clicked, this, [this] { run(&paigow::Table::deal); });
    cmdArrange = new QPushButton(tr("&Arrange"), m_surface);
    cmdArrange->setObjectName(QStringLiteral("cmdArrange"));
    connect(cmdArrange, &QPushButton::clicked, this, [this] { run(&paigow::Table::arrange); });
    cmdDone = new QPushButton(tr("&Done"), m_surface);
    cmdDone->setObjectName(QStringLiteral("cmdDone"));
    connect(cmdDone, &QPushButton::clicked, this, [this] { run(&paigow::Table::done); });

    // As designed: nothing to deal, arrange or finish before a bet.
    for (QPushButton *button : {cmdDeal, cmdArrange, cmdDone})
        button->setEnabled(false);
}

void frmMain::createLabels()
{
    const QFont font = gameFont(QStringLiteral("MS Sans Serif"), kLabelPoints);
    for (QLabel **label : {&lblDealer, &lblWallet, &lblPlayer}) {
        *label = new QLabel(m_surface);
        (*label)->setTextFormat(Qt::PlainText);
        (*label)->setAlignment(Qt::AlignCenter);
        (*label)->setFont(font);
        // Transparent: the felt shows through around the white text.
        (*label)->setAutoFillBackground(false);
        // The palette is changed as a copy and set back, so the label's other colours stay as they
        // are.
        QPalette palette = (*label)->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        (*label)->setPalette(palette);
    }
    lblDealer->setObjectName(QStringLiteral("lblDealer"));
    lblWallet->setObjectName(QStringLiteral("lblWallet"));
    lblPlayer->setObjectName(QStringLiteral("lblPlayer"));
    // Each line reads as its own text; the description says which line it is.
    lblDealer->setAccessibleDescription(tr("The dealer's hands"));
    lblWallet->setAccessibleDescription(tr("Your wallet and bet"));
    lblPlayer->setAccessibleDescription(tr("Your hands"));
}

void frmMain::createTileBoxes()
{
    for (int i = 0; i < paigow::kTilesPerSide; ++i) {
        // Boxes 0 and 1 hold the first hand upright, 2 and 3 the second lying.
        const int16_t orientation = i < 2 ? ZANT_Upright : ZANT_QuarterClockwise;
        // The orientation is fixed for the life of the box; placeTileBoxes() gives boxes 2 and 3
        // width and height swapped to match.
        picDealer[i] = new TileBox(orientation, m_surface);
        picDealer[i]->setObjectName(QStringLiteral("picDealer%1").arg(i));
        picPlayer[i] = new TileBox(orientation, m_surface);
        picPlayer[i]->setObjectName(QStringLiteral("picPlayer%1").arg(i));
    }
}

void frmMain::createMenus()
{
    mnuGame = menuBar()->addMenu(tr("&Game"));
    mnuGame->setObjectName(QStringLiteral("mnuGame"));
    mnuNew = mnuGame->addAction(tr("Reset &Wallet"));
    mnuNew->setObjectName(QStringLiteral("mnuNew"));
    // createDealAndReviewItems() finds this separator by its object name to insert items above it.
    // If the name changes there, they would land below Exit.
    mnuGame->addSeparator()->setObjectName(QStringLiteral("mnuS4"));
    mnuExit = mnuGame->addAction(tr("E&xit"));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
    // There is no button for this command, so the item calls run() itself.
    connect(mnuNew, &QAction::triggered, this, [this] { run(&paigow::Table::resetWallet); });
    connect(mnuExit, &QAction::triggered, this, &QWidget::close);

    mnuBet = menuBar()->addMenu(tr("&Bet"));
    mnuBet->setObjectName(QStringLiteral("mnuBet"));
    const std::array<QString, frmMain::kBetButtons> items{tr("$&5"), tr("$1&0"), tr("$&15"),
                                                          tr("$&20"), tr("$25")};
    const std::array<const char *, frmMain::kBetButtons> names{"mnu05", "mnu10", "mnu15", "mnu20",
                                                               "mnu25"};
    for (int i = 0; i < frmMain::kBetButtons; ++i) {
        mnuBetItems[i] = mnuBet->addAction(items[i]);
        mnuBetItems[i]->setObjectName(QString::fromLatin1(names[i]));
        // The item clicks the button and does not place the bet itself, so both share one path and
        // one enabled state.
        connect(mnuBetItems[i], &QAction::triggered, this, [this, i] { clickIfEnabled(cmdBet[i]); });
    }

    mnuAction = menuBar()->addMenu(tr("&Action"));
    mnuAction->setObjectName(QStringLiteral("mnuAction"));
    mnuDeal = mnuAction->addAction(tr("&Deal"));
    mnuDeal->setObjectName(QStringLiteral("mnuDeal"));
    mnuAction->addSeparator()->setObjectName(QStringLiteral("mnuS0"));
    mnuArrange = mnuAction->addAction(tr("&Arrange Tiles"));
    mnuArrange->setObjectName(QStringLiteral("mnuArrange"));
    mnuDone = mnuAction->addAction(tr("&Done Arranging Tiles"));
    mnuDone->setObjectName(QStringLiteral("mnuDone"));
    // They stay disabled until the first tableChanged() sets them from the table's state.
    for (QAction *item : {mnuDeal, mnuArrange, mnuDone})
        item->setEnabled(false);
    connect(mnuDeal, &QAction::triggered, this, [this] { clickIfEnabled(cmdDeal); });
    connect(mnuArrange, &QAction::triggered, this, [this] { clickIfEnabled(cmdArrange); });
    connect(mnuDone, &QAction::triggered, this, [this] { clickIfEnabled(cmdDone); });
    mnuAction->addSeparator();
    mnuHint = mnuAction->addAction(tr("&Hint"));
    mnuHint->setObjectName(QStringLiteral("mnuHint"));
    mnuHint->setEnabled(false);
    connect(mnuHint, &QAction::triggered, this, &frmMain::showHint);

    mnuView = menuBar()->addMenu(tr("&View"));
    mnuView->setObjectName(QStringLiteral("mnuView"));
    mnuRank = mnuView->addAction(tr("&Tile Rank"));
    mnuRank->setObjectName(QStringLiteral("mnuRank"));
    mnuTips = mnuView->addAction(tr("&Ranking Tips"));
    mnuTips->setObjectName(QStringLiteral("mnuTips"));
    for (QAction *item : {mnuRank, mnuTips}) {
        item->setCheckable(true);
        // setChecked() does not emit triggered(), so setting the initial marks does not redraw a
        // table that is not yet in play.
        item->setChecked(true);
    }
    // What is shown changes at once; play does not.
    connect(mnuRank, &QAction::triggered, this, [this](bool checked) {
        m_showTileRank = checked;
        tableChanged();
    });
    connect(mnuTips, &QAction::triggered, this, [this](bool checked) {
        m_showRankingTips = checked;
        tableChanged();
    });
    mnuView->addSeparator();
    mnuStatistics = mnuView->addAction(tr("&Statistics..."));
    mnuStatistics->setObjectName(QStringLiteral("mnuStatistics"));
    connect(mnuStatistics, &QAction::triggered, this, [this] {
        if (m_statistics)
            m_statistics->showStatistics();
    });

    // A top-level item without a menu of its own.
    mnuHelp = menuBar()->addAction(tr("&Help..."));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    connect(mnuHelp, &QAction::triggered, this, [this] {
        if (m_help)
            m_help->showHelp();
    });
}

// The order matters. The labels are measured from the Deal button, the felt from the surface's
// size and the player's boxes from the player's line, so each of these must be settled before the
// step that reads it.
void frmMain::load(AboutBox about)
{
    placeButtons();
    setWindowState(Qt::WindowNoState);
    sizeAndCentre();
    TileBackground();
    placeLabels();
    placeTileBoxes();
    // Only after the felt is tiled and the boxes are in place.
    for (QWidget *control : m_surface->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        PaintBoxBackground(control);

    // Created before play starts, so it is there to be refreshed when the first round is settled.
    m_statistics = new frmStatistics(m_sessionStatistics, this);
    m_table->startPlay();

    if (about == AboutBox::Show)
        showAbout();
    // The About box is modal, so this runs only after the player has closed it.
    loadHelp();
}

void frmMain::placeButtons()
{
    for (int i = 0; i < frmMain::kBetButtons; ++i)
        cmdBet[i]->setGeometry(kButtonLeft, kBetTops[i], kButtonWidth, kButtonHeight);
    cmdDeal->setGeometry(kButtonLeft, kDealTop, kButtonWidth, kButtonHeight);
    cmdArrange->setGeometry(kButtonLeft, kArrangeTop, kButtonWidth, kButtonHeight);
    cmdDone->setGeometry(kButtonLeft, kDoneTop, kButtonWidth, kButtonHeight);
}

void frmMain::sizeAndCentre()
{
    // The client area is fixed; the window grows by whatever its menu bar
    // (and the frame the window system adds) needs, and cannot be resized.
    m_surface->setFixedSize(kClientWidth, kClientHeight);
    // Ties the window to its layout's size hint, which follows from the fixed surface and the menu
    // bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();

    centreOnScreen();
}

void frmMain::centreOnScreen()
{
    if (const QScreen *screen = this->screen()) {
        const QRect area = screen->geometry();
        const QSize outer = frameGeometry().size();
        // The screen's own origin is added so that the window is centred on its screen when there
        // are several. On a screen 1920 wide starting at 1920, a window 500 wide goes to 1920 +
        // 710 = 2630.
        move(area.x() + (area.width() - outer.width()) / 2,
             area.y() + (area.height() - outer.height()) / 2);
    }
}

void frmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Before the window existed its frame was unknown and counted as none;
    // now that the window system may have told it, centre the whole window.
    if (!m_shownOnce && !event->spontaneous()) {
        // Done for the first show only, so a window the player has moved stays there when it is
        // hidden and shown again. Spontaneous events come from the window system, for instance on
        // restoring a minimised window.
        m_shownOnce = true;
        centreOnScreen();
    }
}

void frmMain::TileBackground()
{
    // Used when no screen is known; 15 twips per pixel corresponds to 96 dots per inch.
    float twipsX = 15.0f;
    float twipsY = 15.0f;
    if (const QScreen *screen = this->screen()) {
        // At 120 dots per inch this is 1440 / 120 = 12.
        twipsX = kTwipsPerInch / static_cast<float>(screen->logicalDotsPerInchX());
        twipsY = kTwipsPerInch / static_cast<float>(screen->logicalDotsPerInchY());
    }
    // The picture is kept as well as shown, because PaintBoxBackground() cuts each tile box's
    // patch out of it.
    m_background = tileFelt(m_surface->size(), twipsX, twipsY).convertToFormat(QImage::Format_RGB32);
    m_surface->setPicture(m_background);
}

void frmMain::placeLabels()
{
    // The three lines hang off the Deal button: the dealer's above it, the
    // wallet beside it and the player's below it.
    const QRect deal = cmdDeal->geometry();
    // The lines reach from the button column to the right edge, and their centred text is centred
    // in that space, not in the whole window.
    const int width = m_surface->width() - kLabelLeft;
    // With Deal at 155 and 25 high, the dealer's line covers 130 to 155, the wallet's 155 to 180
    // and the player's 180 to 205.
    lblDealer->setGeometry(kLabelLeft, deal.top() - deal.height(), width, deal.height());
    lblWallet->setGeometry(kLabelLeft, deal.top(), width, deal.height());
    lblPlayer->setGeometry(kLabelLeft, deal.top() + deal.height(), width, deal.height());
}

void frmMain::placeTileBoxes()
{
    const auto place = [](const std::array<TileBox *, paigow::kTilesPerSide> &boxes, int uprightTop,
                          int lyingTop) {
        // The upright boxes stand side by side at 100 and 155.
        boxes[0]->setGeometry(kFirstUprightLeft, uprightTop, kUprightWidth, kUprightHeight);
        boxes[1]->setGeometry(kFirstUprightLeft + kUprightSpacing, boxes[0]->y(), kUprightWidth,
                              kUprightHeight);
        // Lying boxes use the upright height as their width and the upright width as their height,
        // one above the other.
        boxes[2]->setGeometry(kLyingLeft, lyingTop + kFirstLyingTop, kUprightHeight, kUprightWidth);
        boxes[3]->setGeometry(kLyingLeft, lyingTop + kSecondLyingTop, kUprightHeight, kUprightWidth);
    };
    place(picDealer, kDealerUprightTop, 0);
    // The player's boxes are measured from the bottom of the player's line.
    const int bottom = lblPlayer->y() + lblPlayer->height();
    // The player's line ends at 205, so the upright boxes start at 205 + 17 = 222 and the lying
    // ones at 215 and 270.
    place(picPlayer, bottom + kDealerUprightTop, bottom);
}

void frmMain::PaintBoxBackground(QWidget *control)
{
    // load() passes each direct child of the surface; buttons and labels fail the cast and are
    // left alone.
    auto *box = qobject_cast<TileBox *>(control);
    if (!box)
        return;
    // The box's geometry and the felt picture share the surface's coordinates, so the copied patch
    // continues the felt around it without a seam. A box moved later would need a new patch.
    box->setBackground(m_background.copy(box->geometry()));
}

void frmMain::showAbout()
{
    AboutDialog about;
    about.addText(tr(kAboutText) + QString::fromUtf8(appinfo::kMakerWebPage), kAboutTextLeft,
                  kAboutTextTop, kAboutTextWidth, kAboutTextHeight, QStringLiteral("Arial"),
                  kAboutTextPoints, true, false);
    about.exec();
}

void frmMain::loadHelp()
{
    // Owned by the table: it has no task-bar entry of its own and cannot
    // outlive the table.
    if (!m_help)
        m_help = new HelpWindow(this);
}

void frmMain::showHint()
{
    // The dialog needs the player's tiles in their arranging phase, and the chosen pairing is
    // reached through Arrange, so there is nothing to do when that command is not available.
    if (!m_table->isAvailable(Command::Arrange))
        return;
    // A negative answer means no pairing was chosen and leaves the tiles alone. Otherwise the loop
    // below clicks Arrange until the table reports the chosen pairing. It gives up after
    // paigow::kArrangements clicks, so it ends even if the button has become disabled.
    const int chosen = frmHint::chooseArrangement(m_table->tiles(Side::Player),
                                                  m_table->arrangement(Side::Player),
                                                  m_table->bet(), this);
    // Keys typed next are the table's again, window manager or not.
    activateWindow();
    // Arrange steps through the three pairings in turn; stop at the chosen one.
    for (int step = 0; chosen >= 0 && step < paigow::kArrangements
                       && m_table->arrangement(Side::Player) != chosen;
         ++step)
        clickIfEnabled(cmdArrange);
}

// Reads everything afresh from the table, so an extra call does no harm. It runs both from the
// table's own reports and after a command, often twice for the same state.
void frmMain::tableChanged()
{
    showTiles(Side::Dealer);
    showLine(lblDealer, shownRankLine(Side::Dealer));
    showLine(lblWallet, QString::fromStdString(m_table->walletLine()));
    showLine(lblPlayer, shownRankLine(Side::Player));
    // The player's tiles come last of the visible parts, after the three lines of text.
    showTiles(Side::Player);
    showCommandStates();
}

void frmMain::showTiles(Side side)
{
    const auto &boxes = side == Side::Player ? picPlayer : picDealer;
    const paigow::SideTiles &tiles = m_table->tiles(side);
    const bool faceUp = m_table->faceUp(side);
    for (int i = 0; i < paigow::kTilesPerSide; ++i) {
        if (faceUp)
            boxes[i]->showFace(tiles[i].low, tiles[i].high);
        else
            boxes[i]->showBack();
        // With Ranking Tips off the empty string takes the tool tip away, so switching the setting
        // works on tiles already on the table.
        const QString tip = m_showRankingTips
                                ? QString::fromStdString(m_table->handDescription(side, i))
                                : QString();
        if (boxes[i]->toolTip() != tip)
            boxes[i]->setToolTip(tip);
        boxes[i]->setSpokenText(spokenName(side, i), spokenDescription(side, i));
    }
}

QString frmMain::spokenName(Side side, int box) const
{
    // Boxes count from 0 but are spoken from 1: box 0 of the player is "Player tile 1".
    const QString place = side == Side::Player ? tr("Player tile %1").arg(box + 1)
                                               : tr("Dealer tile %1").arg(box + 1);
    // The tile's identity is read only past this point, so a screen reader learns no more than the
    // player sees.
    if (!m_table->faceUp(side))
        return tr("%1: face down").arg(place);
    const paigow::SideTiles &tiles = m_table->tiles(side);
    // Both values go into one arg() call, which fills the places in a single pass; a percent sign
    // and digit inside the first text would not be taken for a place.
    return QStringLiteral("%1: %2").arg(place, QString::fromStdString(tiles[box].text()));
}

QString frmMain::spokenDescription(Side side, int box) const
{
    // A screen-reader user cannot hover for the tool tip, so the hand's
    // description is always there while the tiles are up, whatever the
    // Ranking Tips setting.
    return QString::fromStdString(m_table->handDescription(side, box));
}

QString frmMain::shownRankLine(Side side) const
{
    // With Tile Rank off the hands are named only once the round is settled.
    const paigow::RankLine &line = m_table->rankLine(side);
    // The empty string blanks the line. Once the line is settled its caption is returned whatever
    // the setting.
    if (!m_showTileRank && !line.settled)
        return QString();
    return QString::fromStdString(line.caption);
}

void frmMain::showLine(QLabel *label, const QString &text)
{
    // An unchanged line is skipped because each repaint happens at once. repaint() does not wait
    // for the event loop, so a new line is visible even while the command that caused it is still
    // running.
    if (label->text() != text) {
        label->setText(text);
        label->repaint();
    }
}

void frmMain::showCommandStates()
{
    // Each command's button and menu item take the same answer. Setting only one would leave, for
    // example, an enabled item whose click on a disabled button does nothing.
    const bool stake = m_table->isAvailable(Command::Stake);
    for (int i = 0; i < frmMain::kBetButtons; ++i) {
        cmdBet[i]->setEnabled(stake);
        mnuBetItems[i]->setEnabled(stake);
    }
    // The title in the menu bar is drawn from the menu's own action, so that is set along with the
    // menu.
    mnuBet->menuAction()->setEnabled(stake);
    mnuBet->setEnabled(stake);

    const bool deal = m_table->isAvailable(Command::Deal);
    cmdDeal->setEnabled(deal);
    mnuDeal->setEnabled(deal);
    const bool arrange = m_table->isAvailable(Command::Arrange);
    cmdArrange->setEnabled(arrange);
    mnuArrange->setEnabled(arrange);
    const bool done = m_table->isAvailable(Command::Done);
    cmdDone->setEnabled(done);
    mnuDone->setEnabled(done);
    // The hint follows Arrange, because showHint() carries out the choice by clicking that button.
    mnuHint->setEnabled(arrange);
    mnuNew->setEnabled(m_table->isAvailable(Command::ResetWallet));
    showDealAndReviewStates();
}

// std::type_identity_t keeps the arguments out of deduction, so their types come from the
// command's signature alone and the values convert to them. For a command without parameters the
// pack is empty.
template <typename... Args>
void frmMain::run(void (paigow::Table::*command)(Args...), std::type_identity_t<Args>... args)
{
    (m_table.get()->*command)(args...);
    // The table tells of every change as it happens, but a command it ended
    // the game in (or ignored) may leave nothing to tell; show the final state.
    tableChanged();
}

// The shared way in for menu items, keys and the hint: the click emits clicked(), whose handler
// calls run(). A command the table does not offer is dropped without a message.
void frmMain::clickIfEnabled(QPushButton *button)
{
    if (button->isEnabled())
        button->click();
}

void frmMain::keyTyped(QChar character)
{
    switch (character.unicode()) {
    case u'1':
    case u'2':
    case u'3':
    case u'4':
    case u'5':
        // The digits are consecutive, so the difference is the button's index: '3' gives 2, the
        // third bet button.
        clickIfEnabled(cmdBet[character.unicode() - u'1']);
        break;
    case u'D':
    case u'd':
        // Deal and Done share this key. Only one branch runs for a key press, so a Deal that
        // enables Done does not finish the arranging with the same press.
        if (cmdDeal->isEnabled())
            cmdDeal->click();
        else
            clickIfEnabled(cmdDone);
        break;
    case u'A':
    case u'a':
        clickIfEnabled(cmdArrange);
        break;
    case u'H':
    case u'h':
        // Here the menu item takes the part of the button, as the hint has none on the table.
        if (mnuHint->isEnabled())
            showHint();
        break;
    default:
        break;
    }
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    // A key press travels from the focused control up to its window; only its
    // first stop counts, and only inside this window (not in an open menu,
    // the help window or a message box).
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() && isActiveWindow()) {
        // With no control focused the window itself is the first stop. Without this test an
        // ignored key press would be counted again at each parent it travels to, and one '1' could
        // bet several times.
        QWidget *first = focusWidget() ? focusWidget() : this;
        if (watched == first && !QApplication::activePopupWidget()) {
            const auto *key = static_cast<QKeyEvent *>(event);
            // Shift is left out on purpose of the test below: a capital D is still a plain
            // character. Ctrl, Alt and Meta combinations stay with the shortcuts and access keys.
            const Qt::KeyboardModifiers chords = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
            // Keys that produce no text, such as the arrows, have an empty text() and are passed
            // by.
            if (!(key->modifiers() & chords) && key->text().size() == 1)
                keyTyped(key->text().front());
        }
    }
    // The character goes on to the focused control as usual.
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // Whatever the way of closing: the help window goes too, and nothing is
    // asked or kept.
    if (m_help)
        m_help->unload();
    // The statistics are a window of their own, so they are closed explicitly with the table.
    if (m_statistics)
        m_statistics->close();
    event->accept();
}

// ---- numbered deals and the review of the last round ------------------------

void frmMain::createDealAndReviewItems()
{
    // In the Game menu between Reset Wallet and the separator above Exit.
    QAction *beforeExit = nullptr;
    // If no action has this name the pointer stays null, and Qt then adds the new entries at the
    // end of the menu.
    for (QAction *item : mnuGame->actions()) {
        if (item->objectName() == QLatin1String("mnuS4"))
            beforeExit = item;
    }
    // Each insertion goes directly above the old separator, so the order becomes Reset Wallet, the
    // new separator, the two deal items, the old separator and Exit.
    mnuGame->insertSeparator(beforeExit);
    mnuDealNumber = new QAction(tr("Play Deal &Number..."), this);
    mnuDealNumber->setObjectName(QStringLiteral("mnuDealNumber"));
    mnuReplayDeal = new QAction(tr("&Replay Last Deal"), this);
    mnuReplayDeal->setObjectName(QStringLiteral("mnuReplayDeal"));
    mnuGame->insertActions(beforeExit, {mnuDealNumber, mnuReplayDeal});
    connect(mnuDealNumber, &QAction::triggered, this, &frmMain::chooseDealNumber);
    connect(mnuReplayDeal, &QAction::triggered, this, &frmMain::replayLastDeal);

    // In the Action menu after the hint.
    mnuReview = mnuAction->addAction(tr("&Review Last Round"));
    mnuReview->setObjectName(QStringLiteral("mnuReview"));
    connect(mnuReview, &QAction::triggered, this, &frmMain::reviewLastRound);

    for (QAction *item : {mnuDealNumber, mnuReplayDeal, mnuReview})
        item->setEnabled(false);
}

void frmMain::showDealAndReviewStates()
{
    // These two follow the table's own answers and not a button, since neither has one on the
    // table.
    mnuDealNumber->setEnabled(m_table->canChooseNextDeal());
    mnuReplayDeal->setEnabled(m_table->canReplayLastDeal());
    // Needs both a finished review and the betting phase, so the review cannot be opened in the
    // middle of a round.
    mnuReview->setEnabled(m_coach.lastReview() && m_table->isAvailable(Command::Stake));
    if (!m_table->hasEnded() && !m_table->canNumberDeals()) {
        const QString why = tr("Numbered deals need version 2.1 or later of the piece library.");
        for (QAction *item : {mnuDealNumber, mnuReplayDeal}) {
            item->setToolTip(why);
            item->setStatusTip(why);
        }
        // Menus do not show the tool tips of their actions unless told to, so the explanation
        // would otherwise stay hidden.
        mnuGame->setToolTipsVisible(true);
    }
}

void frmMain::chooseDealNumber()
{
    if (!m_table->canChooseNextDeal())
        return;
    // The dialog starts from the number already queued, if there is one, else from the table's
    // present deal number.
    const std::optional<uint32_t> number =
        DealNumberDialog::askDealNumber(m_table->queuedDeal().value_or(m_table->dealNumber()), this);
    activateWindow();
    // Tests whether a number was given, not its value: 0 would be queued like any other, while a
    // cancelled dialog leaves an earlier queued deal in place.
    if (number)
        m_table->queueDeal(*number);
    tableChanged();
}

void frmMain::replayLastDeal()
{
    m_table->replayLastDeal();
    // This call does not go through run(), so the window is refreshed here.
    tableChanged();
}

void frmMain::reviewLastRound()
{
    // The review is dereferenced next, so its presence is tested here as well as the item's state.
    if (!mnuReview->isEnabled() || !m_coach.lastReview())
        return;
    RoundReviewDialog::showReview(*m_coach.lastReview(), this);
    // Takes the focus back, because eventFilter() accepts typed characters only while this window
    // is active.
    activateWindow();
}
