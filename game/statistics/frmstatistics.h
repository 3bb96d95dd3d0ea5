// frmStatistics: the modeless window with the player's results this session.
//
// Rounds played, wins, pushes and losses, the money won and lost, the biggest
// win, the money staked and the return per dollar staked, kept from the start
// of the program (nothing is saved between runs), and from the coach: how
// often the best pairing was played, the expected dollars the other pairings
// gave away, and the last round's deal number. The window shows a session's
// statistics that it does not own; whoever counts a new round tells it with
// showFigures(). Its close box only hides it.
#pragma once

#include "rules/statistics.h"

#include <QWidget>

#include <array>

class QLabel;

class frmStatistics : public QWidget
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

    explicit frmStatistics(const paigow::SessionStatistics &statistics, QWidget *parent = nullptr);
    ~frmStatistics() override;

    // Shows the window without blocking and brings it to the front.
    void showStatistics();
    // Writes the figures as the statistics stand now.
    void showFigures();

    const paigow::SessionStatistics &statistics() const { return m_statistics; }
    // The text shown for a figure.
    QString figureText(Figure figure) const;

private:
    void createControls();
    void showCoachFigures();

    const paigow::SessionStatistics &m_statistics;
    std::array<QLabel *, FigureCount> lblFigure{};
};
