// frmStatistics: the modeless window with the player's results this session.
//
// Rounds played, wins, pushes and losses, the money won and lost, the biggest
// win, the money staked and the return per dollar staked, kept from the start
// of the program (nothing is saved between runs). The table window makes it
// once, hidden, and feeds it every change of the table with follow(); the
// figures update at once, shown or not. Its close box only hides it.
#pragma once

#include "rules/statistics.h"
#include "rules/table.h"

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
        FigureCount
    };

    explicit frmStatistics(QWidget *parent = nullptr);
    ~frmStatistics() override;

    // Counts the round the table settled since the last call, if any.
    void follow(const paigow::Table &table);
    // Shows the window without blocking and brings it to the front.
    void showStatistics();

    const paigow::SessionStatistics &statistics() const { return m_statistics; }
    // The text shown for a figure.
    QString figureText(Figure figure) const;

private:
    void createControls();
    void showFigures();

    paigow::SessionStatistics m_statistics;
    std::array<QLabel *, FigureCount> lblFigure{};
};
