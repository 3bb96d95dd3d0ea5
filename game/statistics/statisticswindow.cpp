/*
 * Shows the results of the current session and, once useHistory() has been called, those of all
 * sessions with three charts. The session's figures come from a statistics object held by
 * reference, the rest from a history held by pointer; both are read afresh at each refresh and
 * must outlive their use here. showFigures() is the refresh to call after a round, and it takes in
 * the history figures while the window is visible. Charts are made at the first refresh with a
 * history, and are left out when no chart maker is available. showBeside() places the window once,
 * next to a neighbour, unless restorePlace() has already placed it.
 */
#include "statisticswindow.h"

#include "handhistory.h"
#include "words/gamewords.h"

#include "assets/windowframe.h"

#include "assets/assets.h"
#include "charts/chartmaker.h"
#include "charts/charts.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The return per dollar in cents, as every other amount the game shows.
constexpr int kReturnDecimals = 2;
constexpr int kShareDecimals = 1;
constexpr int kCentDecimals = 2;

// Indexed by Figure, so the order must match the enum. The macro marks each text for translation
// under this class's name, and createFigures() looks it up with tr().
const char *const kFigureCaptions[StatisticsWindow::FigureCount] = {
    QT_TRANSLATE_NOOP("StatisticsWindow", "Rounds played:"),
    QT_TRANSLATE_NOOP("StatisticsWindow", "Wins:"),
    QT_TRANSLATE_NOOP("StatisticsWindow", "Pushes:"),
    QT_TRANSLATE_NOOP("StatisticsWindow", "Losses:"),
    QT_TRANSLATE_NOOP("StatisticsWindow", "Money won:"),
    QT_TRANSLATE_NOOP("StatisticsWindow", "Money lost:"),
    QT_TRANSLATE_NOOP("StatisticsWindow", "Net:"),
    QT_TRANSLATE_NOOP("StatisticsWindow", "Biggest win:"),
    QT_TRANSLATE_NOOP("StatisticsWindow", "Money staked:"),
    QT_TRANSLATE_NOOP("StatisticsWindow", "Return per dollar staked:"),
    QT_TRANSLATE_NOOP("StatisticsWindow", "Best pairing played:"),
    QT_TRANSLATE_NOOP("StatisticsWindow", "Expected dollars given away:"),
    QT_TRANSLATE_NOOP("StatisticsWindow", "Last deal number:"),
};

// Indexed by AllFigure, a shorter list than the session's, with its own order to keep in step.
const char *const kAllFigureCaptions[StatisticsWindow::AllFigureCount] = {
    QT_TRANSLATE_NOOP("StatisticsWindow", "Rounds played:"),
    QT_TRANSLATE_NOOP("StatisticsWindow", "Wins:"),
    QT_TRANSLATE_NOOP("StatisticsWindow", "Pushes:"),
    QT_TRANSLATE_NOOP("StatisticsWindow", "Losses:"),
    QT_TRANSLATE_NOOP("StatisticsWindow", "Net:"),
    QT_TRANSLATE_NOOP("StatisticsWindow", "Best pairing played:"),
    QT_TRANSLATE_NOOP("StatisticsWindow", "Given away per round:"),
};

// A chart's room: enough for its axes' numbers and titles, small enough
// that the window still fits beside the table.
constexpr QSize kChartSize(360, 220);

// The caption without its colon (a full-width one in Chinese), as a
// figure's description.
QString captionWithoutColon(QString caption)
{
    // A caption that ends in neither colon is left whole, so a translation without one loses no
    // letter.
    if (caption.endsWith(QLatin1Char(':')) || caption.endsWith(QChar(0xFF1A)))
        caption.chop(1);
    return caption;
}

// The digits are passed without their sign and the minus is given separately, which leaves the
// placing of sign and currency to GameWords::money(): -25 is passed as "25" with Sign::Minus.
QString dollars(int64_t amount)
{
    return amount < 0 ? GameWords::money(QString::number(-amount), GameWords::Sign::Minus)
                      : GameWords::money(QString::number(amount));
}

} // namespace

StatisticsWindow::StatisticsWindow(const paigow::SessionStatistics &statistics, QObject *owner)
    : QMainWindow(nullptr,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                      | Qt::WindowCloseButtonHint)
    , m_statistics(statistics)
{
    setObjectName(QStringLiteral("statisticsWindow"));
    setWindowTitle(tr("ZANT(tm) Pai Gow Statistics"));
    // The window has no parent widget, so Qt would not delete it along with its owner; this
    // connection does. With the window as the context object, the connection goes away if the
    // window is deleted first. Without an owner, whoever created the window has to delete it.
    if (owner)
        connect(owner, &QObject::destroyed, this, [this] { delete this; });
    // The labels must exist before showFigures() writes to them. The window is not yet visible
    // here, so that call leaves the history figures out.
    createControls();
    showFigures();
}

StatisticsWindow::~StatisticsWindow() = default;

void StatisticsWindow::createControls()
{
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("statisticsTabs"));
    setCentralWidget(m_tabs);
    m_tabs->addTab(createFigures(), tr("&Figures"));
}

void StatisticsWindow::createCharts()
{
    // Made once the window has a history to draw (loading the chart plugin
    // then); without the plugin the window has its figures.
    ChartMaker *maker = charts::maker();
    // The three charts are made together, so the wallet chart stands for all of them, and a second
    // call adds no second set of tabs. While there is no maker nothing is marked as done, and the
    // next refresh asks again.
    if (m_charts[WalletChart] || !maker)
        return;
    m_charts[WalletChart] = createChart(*maker, tr("Your wallet this session"), tr("Round"), tr("Dollars"),
                                        QStringLiteral("%d"), charts::Scale::Wallet);
    m_charts[WalletChart]->setObjectName(QStringLiteral("walletChart"));
    m_charts[BestShareChart]
        = createChart(*maker, tr("Best pairing played, by session"), tr("Session"), tr("Percent of rounds"),
                      QStringLiteral("%d"), charts::Scale::Percent);
    m_charts[BestShareChart]->setObjectName(QStringLiteral("bestShareChart"));
    m_charts[GivenAwayChart] = createChart(*maker, tr("Given away per round, by session"), tr("Session"),
                                           tr("Dollars"), QStringLiteral("%.2f"), charts::Scale::Dollars);
    m_charts[GivenAwayChart]->setObjectName(QStringLiteral("givenAwayChart"));
    // A chart a tab, so that each keeps room for its axes' words in Chinese
    // and at 200 %.
    m_tabs->addTab(m_charts[WalletChart], tr("&Wallet"));
    m_tabs->addTab(m_charts[BestShareChart], tr("Best &Pairing"));
    m_tabs->addTab(m_charts[GivenAwayChart], tr("&Given Away"));
}

QWidget *StatisticsWindow::createFigures()
{
    auto *page = new QWidget(m_tabs);
    auto *columns = new QHBoxLayout(page);
    auto *session = new QGroupBox(tr("This session"), page);
    session->setObjectName(QStringLiteral("sessionFigures"));
    auto *layout = new QFormLayout(session);
    layout->setLabelAlignment(Qt::AlignRight);
    for (int i = 0; i < FigureCount; ++i) {
        m_figureLabels[i] = new QLabel(session);
        m_figureLabels[i]->setObjectName(QStringLiteral("figure%1").arg(i));
        // The figure reads as its text; the description says what it counts.
        m_figureLabels[i]->setAccessibleDescription(captionWithoutColon(tr(kFigureCaptions[i])));
        m_figureLabels[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addRow(tr(kFigureCaptions[i]), m_figureLabels[i]);
    }
    columns->addWidget(session, 0, Qt::AlignTop);
    // The group is created with the tab widget as its parent; adding it to this layout makes it a
    // child of the page. Both groups are aligned to the top, so the shorter one is not stretched
    // to the height of the other.
    columns->addWidget(createAllFigures(), 0, Qt::AlignTop);
    return page;
}

QWidget *StatisticsWindow::createAllFigures()
{
    m_allGroup = new QGroupBox(tr("All sessions"), m_tabs);
    m_allGroup->setObjectName(QStringLiteral("allFigures"));
    auto *layout = new QFormLayout(m_allGroup);
    layout->setLabelAlignment(Qt::AlignRight);
    for (int i = 0; i < AllFigureCount; ++i) {
        m_allFigureLabels[i] = new QLabel(m_allGroup);
        m_allFigureLabels[i]->setObjectName(QStringLiteral("allFigure%1").arg(i));
        m_allFigureLabels[i]->setAccessibleDescription(
            //: what a figure of all sessions counts, for screen readers: %1 the caption
            tr("%1, all sessions").arg(captionWithoutColon(tr(kAllFigureCaptions[i]))));
        m_allFigureLabels[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addRow(tr(kAllFigureCaptions[i]), m_allFigureLabels[i]);
    }
    auto *note = new QLabel(tr("Since the statistics were last reset."), m_allGroup);
    note->setWordWrap(true);
    layout->addRow(note);
    // Without a hand history there is nothing to show.
    m_allGroup->hide();
    return m_allGroup;
}

QWidget *StatisticsWindow::createChart(ChartMaker &maker, const QString &title, const QString &xTitle,
                                       const QString &yTitle, const QString &yFormat, charts::Scale scale)
{
    charts::LineChartStyle style;
    style.title = title;
    style.xTitle = xTitle;
    style.yTitle = yTitle;
    style.yFormat = yFormat;
    style.scale = scale;
    // The chart is drawn in the window's own font, as it stands when the chart is made.
    style.font = font();
    style.minimumSize = kChartSize;
    return maker.createLineChart(style, m_tabs);
}

// Keeps a pointer to the history, not a copy, so the history must live as long as the window may
// refresh. The figures are filled in at once, even while the window is hidden, and this is also
// where the charts are first made.
void StatisticsWindow::useHistory(const HandHistory &history)
{
    m_history = &history;
    m_allGroup->show();
    showHistoryFigures();
}

QString StatisticsWindow::allFigureText(AllFigure figure) const
{
    // AllFigureCount is itself a value of the enum, so the range is checked before the array is
    // indexed.
    if (figure < 0 || figure >= AllFigureCount)
        return QString();
    return m_allFigureLabels[figure]->text();
}

// Refreshes all that comes from the history: the figures of all sessions first, then the points of
// the charts. Without a history it does nothing, so callers need not check for one.
void StatisticsWindow::showHistoryFigures()
{
    if (!m_history)
        return;
    // Comes before the points are handed over, since showPoints() passes over a chart that does
    // not exist.
    createCharts();
    const HistoryStatistics all = m_history->allStatistics();
    // Adds the share of the rounds of all sessions: 30 wins in 80 rounds give "30 (37.5%)". With
    // no rounds the count stands alone, as there is nothing to divide by.
    const auto counted = [&all](qint64 count) {
        if (all.rounds == 0)
            return QString::number(count);
        return tr("%1 (%2%)")
            .arg(count)
            .arg(100.0 * static_cast<double>(count) / static_cast<double>(all.rounds), 0, 'f',
                 kShareDecimals);
    };
    m_allFigureLabels[AllRounds]->setText(QString::number(all.rounds));
    m_allFigureLabels[AllWins]->setText(counted(all.wins));
    m_allFigureLabels[AllPushes]->setText(counted(all.pushes));
    m_allFigureLabels[AllLosses]->setText(counted(all.losses));
    m_allFigureLabels[AllMoney]->setText(dollars(all.money));
    // Both coach figures are averages over reviewed rounds, so without such a round they have no
    // value to show, even when rounds were played.
    if (all.reviewed == 0) {
        m_allFigureLabels[AllBestPairing]->setText(tr("none yet"));
        m_allFigureLabels[AllGivenAwayPerRound]->setText(tr("none yet"));
    } else {
        // tr() itself fills in %n, with the plural form that fits, and takes it as an int. The two
        // arg() calls then fill %1 and %2. The share is a fraction, so 0.75 is shown as 75.0%.
        m_allFigureLabels[AllBestPairing]->setText(
            tr("%1 of %n rounds (%2%)", nullptr, static_cast<int>(all.reviewed))
                .arg(all.bestPlayed)
                .arg(100.0 * all.bestShare(), 0, 'f', kShareDecimals));
        m_allFigureLabels[AllGivenAwayPerRound]->setText(
            GameWords::money(QString::number(all.givenAwayPerRound(), 'f', kCentDecimals)));
    }

    // The wallet is drawn against its position in the list, counted from 0: amounts of 500, 510
    // and 490 become the points (0, 500), (1, 510) and (2, 490).
    QList<QPointF> wallet;
    const QList<int> amounts = m_history->sessionWallet();
    for (int i = 0; i < amounts.size(); ++i)
        wallet.append(QPointF(i, amounts[i]));
    showPoints(WalletChart, wallet);

    QList<QPointF> share;
    QList<QPointF> given;
    const QList<HistoryStatistics> sessions = m_history->statisticsBySession();
    for (int i = 0; i < sessions.size(); ++i) {
        // A session without reviewed rounds has no share to draw. It is skipped but keeps its
        // number: if the second of three sessions has none, the points lie at 1 and 3. Sessions
        // are numbered from 1, and both lists get the same x values.
        if (sessions[i].reviewed == 0)
            continue;
        share.append(QPointF(i + 1, 100.0 * sessions[i].bestShare()));
        given.append(QPointF(i + 1, sessions[i].givenAwayPerRound()));
    }
    showPoints(BestShareChart, share);
    showPoints(GivenAwayChart, given);
}

// Does nothing for a chart that was not made, so the history figures can be refreshed without the
// plugin. A chart is made only by a maker from charts::maker(), which is why the maker is not
// checked again here.
void StatisticsWindow::showPoints(Chart chart, const QList<QPointF> &points)
{
    if (m_charts[chart])
        charts::maker()->showPoints(m_charts[chart], points);
}

QList<QPointF> StatisticsWindow::chartPoints(Chart chart) const
{
    // The range is checked first, as the last test indexes the array. A chart that was not made
    // gives an empty list, the same as one without points.
    if (chart < 0 || chart >= ChartCount || !m_charts[chart])
        return {};
    return charts::maker()->points(m_charts[chart]);
}

void StatisticsWindow::showStatistics()
{
    showFigures();
    // showFigures() leaves out the history while the window is hidden, so it is read here, before
    // the window appears with old figures.
    showHistoryFigures();
    show();
    // show() changes nothing for a window that is already open, perhaps behind others; these two
    // calls bring it forward and ask for the keyboard.
    raise();
    activateWindow();
}

// Tells whether the window has a place, not merely whether this geometry was taken: after an
// earlier success it still returns true when a later geometry is refused. Call it before
// showBeside(), which leaves a placed window where it is.
bool StatisticsWindow::restorePlace(const QByteArray &geometry)
{
    if (restoreGeometry(geometry))
        m_placed = true;
    return m_placed;
}

// The first showing places the window twice: before it is shown, so that it does not appear
// elsewhere and jump, and again afterwards with the real frame size. Later calls, calls after a
// successful restorePlace() and calls without a neighbour just show it.
void StatisticsWindow::showBeside(const QWidget *neighbour)
{
    if (!m_placed && neighbour) {
        // Wide enough that the window system need not cut the title short.
        const int titleBar = windowframe::titleBarWidth(this);
        resize(qMax(sizeHint().width(), titleBar), sizeHint().height());
        placeBeside(neighbour);
    }
    showStatistics();
    // Still the first showing, as the block above does not set the mark. Setting it here keeps
    // later calls from moving a window the player may have moved.
    if (!m_placed && neighbour) {
        m_placed = true;
        // Once shown, the frame the window system added is known.
        QPointer<const QWidget> guard(neighbour);
        // A delay of 0 runs this once control is back in the event loop. The call is dropped if
        // this window is deleted before then, and the guarded pointer turns null if the neighbour
        // is.
        QTimer::singleShot(0, this, [this, guard] {
            if (guard)
                placeBeside(guard);
        });
    }
}

void StatisticsWindow::placeBeside(const QWidget *neighbour)
{
    windowframe::placeBeside(this, neighbour);
    // Without room beside it (a maximised table) the window lies over its
    // neighbour: the window system then keeps it in front, where the
    // neighbour taking the keyboard would otherwise raise itself over it.
    // Beside it, the neighbour may still be raised above it.
    const bool over = frameGeometry().intersects(neighbour->frameGeometry());
    // windowHandle() is null until the native window exists, and the first placing happens before
    // the window is shown, so it is created here.
    createWinId();
    if (QWindow *handle = windowHandle())
        handle->setTransientParent(over ? neighbour->window()->windowHandle() : nullptr);
}

void StatisticsWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape hides the window, as it closes a dialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // close() takes the same path as the title bar's close box. Escape with a modifier, such
        // as Shift, is left to the base class like other keys.
        close();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

QString StatisticsWindow::figureText(Figure figure) const
{
    // Checked for the same reason as in allFigureText(): the enum's count is a value too.
    if (figure < 0 || figure >= FigureCount)
        return QString();
    return m_figureLabels[figure]->text();
}

// Rewrites the session's figures, and the history's as well while the window is visible. A hidden
// window skips the history, which showStatistics() reads when it is next shown.
void StatisticsWindow::showFigures()
{
    const paigow::SessionStatistics &s = m_statistics;
    const auto counted = [&s](int32_t count) {
        if (s.rounds() == 0)
            return QString::number(count);
        return tr("%1 (%2%)").arg(count).arg(100.0 * count / s.rounds(), 0, 'f', kShareDecimals);
    };
    m_figureLabels[FigureRounds]->setText(QString::number(s.rounds()));
    m_figureLabels[FigureWins]->setText(counted(s.wins()));
    m_figureLabels[FigurePushes]->setText(counted(s.pushes()));
    m_figureLabels[FigureLosses]->setText(counted(s.losses()));
    m_figureLabels[FigureMoneyWon]->setText(dollars(s.moneyWon()));
    m_figureLabels[FigureMoneyLost]->setText(dollars(s.moneyLost()));
    m_figureLabels[FigureNet]->setText(dollars(s.net()));
    m_figureLabels[FigureBiggestWin]->setText(dollars(s.biggestWin()));
    m_figureLabels[FigureStaked]->setText(dollars(s.staked()));
    // The return is per dollar staked, so it has no value until something was staked.
    if (s.staked() == 0) {
        m_figureLabels[FigureReturn]->setText(tr("none yet"));
    } else {
        const double perDollar = s.returnPerDollar();
        // The sign is part of the translated wording, so the number is written without it: -0.052
        // gives "-$0.05 per $1", and exactly zero takes the plus form.
        const QString amount = QString::number(std::abs(perDollar), 'f', kReturnDecimals);
        m_figureLabels[FigureReturn]->setText(perDollar < 0 ? tr("-$%1 per $1").arg(amount)
                                                            : tr("+$%1 per $1").arg(amount));
    }
    showCoachFigures();
    if (isVisible())
        showHistoryFigures();
}

void StatisticsWindow::showCoachFigures()
{
    const paigow::SessionStatistics &s = m_statistics;
    // The share is of the reviewed rounds, which may be none even when rounds were played, so
    // showFigures() testing rounds() does not cover it: 3 best pairings in 4 reviewed rounds give
    // 75.0%.
    if (s.reviewedRounds() == 0) {
        m_figureLabels[FigureBestPairing]->setText(tr("none yet"));
    } else {
        // The count of rounds goes through %n, so that a language with
        // plural forms words "rounds" by it.
        m_figureLabels[FigureBestPairing]->setText(
            //: The rounds in which the best pairing was played, of the rounds reviewed, and their share
            tr("%1 of %n rounds (%2%)", nullptr, s.reviewedRounds())
                .arg(s.bestPairingRounds())
                .arg(100.0 * s.bestPairingRounds() / s.reviewedRounds(), 0, 'f', kShareDecimals));
    }
    // A plain sum, shown without a division, so it needs no "none yet": 1.5 is passed on as
    // "1.50".
    m_figureLabels[FigureGivenAway]->setText(
        GameWords::money(QString::number(s.expectedGivenAway(), 'f', kCentDecimals)));
    // A deal number of 0 stands for no deal yet.
    m_figureLabels[FigureDealNumber]->setText(s.lastDealNumber() != 0 ? QString::number(s.lastDealNumber())
                                                                      : tr("none yet"));
}
