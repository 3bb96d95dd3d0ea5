#include "tablewindow.h"

#include "about/aboutdialog.h"
#include "appinfo.h"
#include "assets/windowframe.h"
#include "dealnumber/dealnumberdialog.h"
#include "gameactions.h"
#include "help/helpwindow.h"
#include "hint/hintdialog.h"
#include "historyrecorder.h"
#include "historywindow/historywindow.h"
#include "language/languagedialog.h"
#include "messagedialog/messagedialog.h"
#include "roundreview/roundreviewdialog.h"
#include "settings/settings.h"
#include "statistics/statisticswindow.h"
#include "tableview.h"
#include "words/gamewords.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QShowEvent>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

using paigow::Command;
using paigow::Side;

// The About text: the maker's greeting, then its web page.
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
constexpr bool kAboutTextBold = true;
constexpr bool kAboutTextItalic = false;

} // namespace

TableWindow::TableWindow(paigow::PieceSource &shoe, paigow::Dialogue &dialogue, QWidget *parent)
    : QMainWindow(parent)
    , m_table(std::make_unique<paigow::Table>(shoe, dialogue))
    , m_unkept(std::make_unique<Settings>(QString()))
    , m_settings(m_unkept.get())
{
    setObjectName(QStringLiteral("tableWindow"));
    setWindowTitle(GameWords::gameTitle());

    m_actions = new GameActions(this);
    m_actions->createMenus(menuBar());
    createView();
    connectActions();
    followTable();
}

TableWindow::~TableWindow()
{
    delete m_help;
    delete m_statistics;
    delete m_history;
}

HistoryWindow *TableWindow::historyWindow() const
{
    return m_history;
}

void TableWindow::useHistory(HandHistory &history)
{
    m_handHistory = &history;
    m_actions->history->setEnabled(true);
    m_actions->resetStatistics->setEnabled(history.isWritable());
    if (m_statistics)
        m_statistics->useHistory(history);
}

void TableWindow::keepRoundsWith(HistoryRecorder &recorder)
{
    recorder.follow(*m_table);
    recorder.onWriteFailed([this, &recorder](const QString &message) {
        // The error stream gets SQLite's own reason as well, for whoever
        // looks into the file.
        std::fprintf(stderr, "zantpaigow: %s (%s)\n", qPrintable(message.simplified()),
                     qPrintable(recorder.history().lastError()));
        tellHistoryProblem(message);
    });
}

void TableWindow::tellHistoryProblem(const QString &message)
{
    // The round is settled inside the table's own command: the message
    // waits until that command is done.
    QTimer::singleShot(0, this, [this, message] {
        MessageDialog::ask(message, MessageDialog::kIconExclamation, QString(), this);
    });
}

void TableWindow::showHistory()
{
    if (!m_handHistory)
        return;
    if (!m_history) {
        m_history = new HistoryWindow(*m_handHistory);
        connect(this, &QObject::destroyed, m_history, &QObject::deleteLater);
        if (const std::optional<QByteArray> geometry = m_settings->historyGeometry())
            m_history->restoreGeometry(*geometry);
        connect(m_history, &HistoryWindow::replayDeal, this, &TableWindow::replayFromHistory);
        connect(m_history, &HistoryWindow::reviewRound, this, [this](const RoundRecord &record) {
            if (const std::optional<paigow::SettledRound> round = SettledRoundOf(record))
                RoundReviewDialog::showReview(paigow::ReviewRound(*round), m_history, record.playedAt);
        });
    }
    m_history->refresh();
    m_history->show();
    m_history->raise();
    m_history->activateWindow();
}

namespace {

// The message box's Yes / No button set.
constexpr int32_t kYesNoButtons = 4;

} // namespace

void TableWindow::resetStatistics()
{
    if (!m_handHistory || !m_handHistory->isWritable())
        return;
    const MessageDialog::Answer answer = MessageDialog::ask(
        tr("Start the statistics of all sessions afresh?\n\nThis session's figures stay as they are, and "
           "every round stays in the hand history, to be replayed and reviewed."),
        kYesNoButtons | MessageDialog::kIconQuestion | MessageDialog::kDefaultSecond, tr("Reset Statistics"),
        this);
    if (answer != MessageDialog::Answer::Yes)
        return;
    m_handHistory->resetStatistics();
    if (m_statistics)
        m_statistics->showHistoryFigures();
}

void TableWindow::replayFromHistory(quint32 dealNumber)
{
    // Between rounds only, as Game > Play Deal Number... is.
    if (!m_table->canChooseNextDeal() || !m_table->queueDeal(dealNumber))
        return;
    raise();
    activateWindow();
}

HelpWindow *TableWindow::helpWindow() const
{
    return m_help;
}

StatisticsWindow *TableWindow::statisticsWindow() const
{
    return m_statistics;
}

void TableWindow::createView()
{
    m_view = new TableView(*m_table, *m_actions, this);
    setCentralWidget(m_view);
    connect(m_view, &TableView::laidOut, this, &TableWindow::enableZoom);
    connect(m_view, &TableView::pairRequested, this,
            [this](int box, int other) { run(&paigow::Table::pairTiles, box, other); });
}

void TableWindow::connectActions()
{
    GameActions &a = *m_actions;
    for (int i = 0; i < GameActions::kStakes; ++i)
        connect(a.bet[i], &QAction::triggered, this,
                [this, i] { run(&paigow::Table::stake, paigow::kStakes[i]); });
    connect(a.deal, &QAction::triggered, this, [this] { run(&paigow::Table::deal); });
    connect(a.arrange, &QAction::triggered, this, [this] { run(&paigow::Table::arrange); });
    connect(a.done, &QAction::triggered, this, [this] { run(&paigow::Table::done); });
    connect(a.hint, &QAction::triggered, this, &TableWindow::showHint);
    connect(a.review, &QAction::triggered, this, &TableWindow::reviewLastRound);
    connect(a.resetWallet, &QAction::triggered, this, [this] { run(&paigow::Table::resetWallet); });
    connect(a.dealNumber, &QAction::triggered, this, &TableWindow::chooseDealNumber);
    connect(a.replayDeal, &QAction::triggered, this, [this] { m_table->replayLastDeal(); });
    connect(a.copyDealNumber, &QAction::triggered, this, &TableWindow::copyDealNumber);
    connect(a.exit, &QAction::triggered, this, &QWidget::close);

    // What is shown changes at once; play does not.
    connect(a.tileRank, &QAction::triggered, this, [this](bool checked) {
        m_settings->setShowTileRank(checked);
        showDetail();
    });
    connect(a.rankingTips, &QAction::triggered, this, [this](bool checked) {
        m_settings->setShowRankingTips(checked);
        showDetail();
    });
    connect(a.zoomIn, &QAction::triggered, this, &TableWindow::zoomIn);
    connect(a.zoomOut, &QAction::triggered, this, [this] { zoomTo(TableScale::stepBelow(zoom())); });
    connect(a.actualSize, &QAction::triggered, this, [this] { zoomTo(1.0); });
    connect(a.statistics, &QAction::triggered, this, &TableWindow::showStatistics);
    connect(a.history, &QAction::triggered, this, &TableWindow::showHistory);
    connect(a.resetStatistics, &QAction::triggered, this, &TableWindow::resetStatistics);

    connect(a.help, &QAction::triggered, this, &TableWindow::showHelp);
    connect(a.language, &QAction::triggered, this,
            [this] { LanguageDialog::chooseForNextStart(*m_settings, this); });
    connect(a.about, &QAction::triggered, this, &TableWindow::showAbout);
    connect(a.aboutQt, &QAction::triggered, qApp, &QApplication::aboutQt);
}

void TableWindow::followTable()
{
    m_table->onChanged([this] { tableChanged(); });
    m_sessionStatistics.follow(*m_table);
    m_table->onRoundSettled([this](const paigow::SettledRound &) {
        if (m_statistics)
            m_statistics->showFigures();
        // Rounds settled while the history is open join its list once the
        // history has written them.
        if (m_history)
            QMetaObject::invokeMethod(m_history, &HistoryWindow::refresh, Qt::QueuedConnection);
        if (m_statistics && m_statistics->isVisible())
            QMetaObject::invokeMethod(m_statistics, &StatisticsWindow::showHistoryFigures,
                                      Qt::QueuedConnection);
    });
    m_table->onGameEnded([this] {
        // The table as the game left it, with no command offered.
        tableChanged();
        // The program may end at once: what is remembered is kept first.
        keepSettings();
        emit gameEnded();
    });
    m_coach.follow(*m_table);
    m_sessionStatistics.follow(m_coach);
    m_coach.onReviewed([this](const paigow::RoundReview &) {
        if (m_statistics)
            m_statistics->showFigures();
        // Review Last Round is offered from now on.
        m_actions->enableFor(*m_table, true);
    });
}

void TableWindow::useSettings(Settings &settings)
{
    m_settings = &settings;
}

void TableWindow::applySettings()
{
    m_actions->tileRank->setChecked(m_settings->showTileRank());
    m_actions->rankingTips->setChecked(m_settings->showRankingTips());
    showDetail();
}

void TableWindow::showDetail()
{
    m_view->setDetail({m_actions->tileRank->isChecked(), m_actions->rankingTips->isChecked()});
}

void TableWindow::keepSettings()
{
    // Qt's own record of the window: where its frame is, its size before it
    // was maximised, whether it is, and on which screen.
    m_settings->setTableGeometry(saveGeometry());
    const QSize area = (isMaximized() || isFullScreen()) && normalGeometry().isValid()
        ? normalGeometry().size() - aroundTable()
        : m_view->size();
    m_settings->setTableZoom(static_cast<int>(std::lround(TableScale::fitting(area).zoom() * 100)));
    m_settings->setStatisticsOpen(m_statistics && m_statistics->isVisible());
    if (m_statistics)
        m_settings->setStatisticsGeometry(m_statistics->saveGeometry());
    if (m_history)
        m_settings->setHistoryGeometry(m_history->saveGeometry());
    if (m_help) {
        m_settings->setHelpPage(m_help->currentPage());
        m_settings->setHelpGeometry(m_help->saveGeometry());
    }
}

void TableWindow::open()
{
    applySettings();
    m_view->setMinimumSize(TableScale::kClassicSize);
    // Qt puts the window back as it was left (and onto a screen, should its
    // own be gone); a file from before geometry was kept is carried over.
    const std::optional<QByteArray> geometry = m_settings->tableGeometry();
    m_geometryRestored = geometry && restoreGeometry(*geometry);
    if (!m_geometryRestored)
        sizeAndCentre();

    explainMissingDealNumbers();
    m_table->startPlay();
}

const QImage &TableWindow::background() const
{
    return m_view->felt();
}

qreal TableWindow::zoom() const
{
    return m_view->zoom();
}

int TableWindow::pickedTile() const
{
    return m_view->pickedTile();
}

void TableWindow::sizeAndCentre()
{
    // The classic table is the smallest; the window opens at the size it
    // was left at, or else at the size of its zoom, within its screen.
    const QSize area = m_settings->tableSize().value_or(TableScale::areaFor(m_settings->tableZoom() / 100.0));
    resize(area.boundedTo(largestArea()).expandedTo(TableScale::kClassicSize) + aroundTable());
    if (m_settings->tableMaximised())
        setWindowState(windowState() | Qt::WindowMaximized);
    placeOnScreen();
}

void TableWindow::placeOnScreen()
{
    // Where the player left it, if that is still on a screen; else centred.
    const std::optional<QPoint> place = m_settings->tablePlace();
    if (!place || !windowframe::placeAt(this, *place))
        windowframe::centreOnScreen(this);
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
    return size() - m_view->size();
}

void TableWindow::zoomIn()
{
    // Its key still reaches here while the action is off.
    if (m_actions->zoomIn->isEnabled())
        zoomTo(std::min(TableScale::stepAbove(zoom()), TableScale::fitting(largestArea()).zoom()));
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
    // the screen holds, when that is a clearly larger table: a window a few
    // pixels larger is no zoom.
    const qreal next = TableScale::stepAbove(now);
    const qreal fits = TableScale::fitting(largestArea()).zoom();
    m_actions->zoomIn->setEnabled(
        next > now + TableScale::kSameZoom
        && (fits >= next - TableScale::kSameZoom || fits >= now + TableScale::kSmallestZoomIn));
    m_actions->zoomOut->setEnabled(TableScale::stepBelow(now) < now);
    m_actions->actualSize->setEnabled(m_view->size() != TableScale::kClassicSize);
}

void TableWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_shownOnce && !event->spontaneous()) {
        m_shownOnce = true;
        // Before the window existed its frame was only guessed; now that the
        // window system may have told it, place the whole window again.
        if (!m_geometryRestored)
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

std::unique_ptr<AboutDialog> TableWindow::createAboutBox(QWidget *owner)
{
    auto about = std::make_unique<AboutDialog>(owner);
    about->addText(tr(kAboutText) + QString::fromUtf8(appinfo::kMakerWebPage), kAboutTextLeft, kAboutTextTop,
                   kAboutTextWidth, kAboutTextHeight, QStringLiteral("Arial"), kAboutTextPoints,
                   kAboutTextBold, kAboutTextItalic);
    return about;
}

void TableWindow::showAbout()
{
    createAboutBox(this)->exec();
}

void TableWindow::showHelp()
{
    // Built on first use; it then keeps the page it last showed. Owned by
    // the table, but a window of its own that the table can be raised above.
    if (!m_help) {
        m_help = new HelpWindow(this);
        m_help->setPage(m_settings->helpPage());
        if (const std::optional<QByteArray> geometry = m_settings->helpGeometry())
            m_help->restorePlace(*geometry);
        else if (const std::optional<QPoint> place = m_settings->helpPlace())
            m_help->setPlace(*place);
    }
    m_help->showHelp();
}

void TableWindow::showStatistics()
{
    if (!m_statistics) {
        m_statistics = new StatisticsWindow(m_sessionStatistics, this);
        if (m_handHistory)
            m_statistics->useHistory(*m_handHistory);
        if (const std::optional<QByteArray> geometry = m_settings->statisticsGeometry())
            m_statistics->restorePlace(*geometry);
    }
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

void TableWindow::tableChanged()
{
    m_view->showTable();
    m_actions->enableFor(*m_table, m_coach.lastReview().has_value());
}

void TableWindow::explainMissingDealNumbers()
{
    // The piece library does not change while the game runs: said once.
    if (m_table->canNumberDeals())
        return;
    const QString why = tr("Numbered deals need version 2.1 or later of the piece library.");
    for (QAction *item : {m_actions->dealNumber, m_actions->replayDeal}) {
        item->setToolTip(why);
        item->setStatusTip(why);
    }
    m_actions->gameMenu->setToolTipsVisible(true);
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
}

void TableWindow::copyDealNumber()
{
    const uint32_t number = m_table->dealNumber();
    if (number == 0)
        return;
    QGuiApplication::clipboard()->setText(QString::number(number));
    // Said for a moment over the table, which keeps its picture.
    const QString said = tr("Deal %1 is on the clipboard.").arg(number);
    m_dealNumberCopied = said;
    QToolTip::showText(m_view->mapToGlobal(m_view->rect().center()), said, m_view);
}

void TableWindow::reviewLastRound()
{
    if (!m_actions->review->isEnabled() || !m_coach.lastReview())
        return;
    RoundReviewDialog::showReview(*m_coach.lastReview(), this);
    activateWindow();
}

template <typename... Args>
void TableWindow::run(void (paigow::Table::*command)(Args...), std::type_identity_t<Args>... args)
{
    (m_table.get()->*command)(args...);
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
        m_help->closeForGood();
    if (m_statistics)
        m_statistics->close();
    if (m_history)
        m_history->close();
    event->accept();
}
