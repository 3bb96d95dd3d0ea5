// StatisticsWindow: the modeless window with the player's results this session.
//
// Rounds played, wins, pushes and losses, the money won and lost, the biggest
// win, the money staked and the return per dollar staked, kept from the start
// of the program (nothing is saved between runs), and from the coach: how
// often the best pairing was played, the expected dollars the other pairings
// gave away, and the last round's deal number. The window shows a session's
// statistics that it does not own; whoever counts a new round tells it with
// showFigures(). An independent top-level window (the table can be raised
// above it) that its owner takes with it; its close box and Escape only hide
// it.
#pragma once

#include "analysis/statistics.h"

#include <QMainWindow>

#include <array>

class QKeyEvent;
class QLabel;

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

    // `owner` (optional) takes the window with it when it is destroyed; the
    // window stays a window of its own, not the owner's child.
    explicit StatisticsWindow(const paigow::SessionStatistics &statistics, QObject *owner = nullptr);
    ~StatisticsWindow() override;

    // Shows the window without blocking and brings it to the front.
    void showStatistics();
    // The same, the first time beside `neighbour` (right of it, or left where
    // the screen ends), top edges level.
    void showBeside(const QWidget *neighbour);
    // Writes the figures as the statistics stand now.
    void showFigures();

    // Puts the window back where QWidget::saveGeometry() found it, onto a
    // screen should that one be gone, instead of beside the table; says
    // whether the record was sound.
    bool restorePlace(const QByteArray &geometry);

    const paigow::SessionStatistics &statistics() const { return m_statistics; }
    // The text shown for a figure.
    QString figureText(Figure figure) const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createControls();
    void placeBeside(const QWidget *neighbour);
    void showCoachFigures();

    const paigow::SessionStatistics &m_statistics;
    std::array<QLabel *, FigureCount> m_figureLabels{};
    bool m_placed = false;
};
