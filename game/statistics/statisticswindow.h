// StatisticsWindow: the modeless window with the player's results, this
// session's and, from the hand history, all sessions'.
//
// This session: rounds played, wins, pushes and losses, the money won and
// lost, the biggest win, the money staked and the return per dollar staked,
// kept from the start of the program, and from the coach: how often the best
// pairing was played, the expected dollars the other pairings gave away, and
// the last round's deal number. Given a hand history, the window also shows
// the same counts over all sessions since the statistics were last reset,
// and charts: the wallet over this session's rounds, and by session the
// share of best pairings played and the dollars given away per round. The
// window shows figures it does not own; whoever counts a new round tells it
// with showFigures(), and once the history has the round, with
// showHistoryFigures(). An independent top-level window (the table can be
// raised above it) that its owner takes with it; its close box and Escape
// only hide it.
#pragma once

#include "analysis/statistics.h"
#include "charts/chartmaker.h"

#include <QMainWindow>

#include <array>

class HandHistory;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QTabWidget;

class StatisticsWindow : public QMainWindow
{
    Q_OBJECT

public:
    enum Figure {
        FigureRounds,
        FigureWins,
        FigurePushes,
        FigureLosses,
        FigureMoneyWon,
        FigureMoneyLost,
        FigureNet,
        FigureBiggestWin,
        FigureStaked,
        FigureReturn,
        FigureBestPairing,
        FigureGivenAway,
        FigureDealNumber,
        FigureCount
    };

    // The figures of all sessions, read from the hand history.
    enum AllFigure {
        AllRounds,
        AllWins,
        AllPushes,
        AllLosses,
        AllMoney,
        AllBestPairing,
        AllGivenAwayPerRound,
        AllFigureCount
    };

    // The charts of the hand history.
    enum Chart { WalletChart, BestShareChart, GivenAwayChart, ChartCount };

    // `owner` (optional) takes the window with it when it is destroyed; the
    // window stays a window of its own, not the owner's child.
    explicit StatisticsWindow(const paigow::SessionStatistics &statistics, QObject *owner = nullptr);
    ~StatisticsWindow() override;

    // Shows the window without blocking and brings it to the front.
    void showStatistics();
    // The same, the first time beside `neighbour` (right of it, or left where
    // the screen ends), top edges level.
    void showBeside(const QWidget *neighbour);
    // Writes the figures as the statistics stand now; while the window is
    // shown, the history's too.
    void showFigures();

    // Shows all sessions' figures and the charts from `history`, which must
    // outlive the window.
    void useHistory(const HandHistory &history);
    // Reads the history again and writes its figures and charts.
    void showHistoryFigures();

    // Puts the window back where QWidget::saveGeometry() found it, onto a
    // screen should that one be gone, instead of beside the table; says
    // whether the record was sound.
    bool restorePlace(const QByteArray &geometry);

    const paigow::SessionStatistics &statistics() const { return m_statistics; }
    // The text shown for a figure.
    QString figureText(Figure figure) const;
    QString allFigureText(AllFigure figure) const;
    // A chart's points: the wallet by round of this session (round 0 the
    // wallet before the first), and by session (counted from 1) the best
    // pairing's share in percent and the dollars given away per round. None
    // before the window has shown the history, or without the chart plugin.
    QList<QPointF> chartPoints(Chart chart) const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createControls();
    QWidget *createFigures();
    QWidget *createAllFigures();
    void createCharts();
    QWidget *createChart(ChartMaker &maker, const QString &title, const QString &xTitle,
                         const QString &yTitle, const QString &yFormat, charts::Scale scale);
    void showPoints(Chart chart, const QList<QPointF> &points);
    void placeBeside(const QWidget *neighbour);
    void showCoachFigures();

    const paigow::SessionStatistics &m_statistics;
    const HandHistory *m_history = nullptr;
    std::array<QLabel *, FigureCount> m_figureLabels{};
    std::array<QLabel *, AllFigureCount> m_allFigureLabels{};
    QTabWidget *m_tabs = nullptr;
    QGroupBox *m_allGroup = nullptr;
    std::array<QWidget *, ChartCount> m_charts{};
    bool m_placed = false;
};
