// PairingTable: the pairings of the player's tiles in a grid, one row for
// each different way of playing them (two pairings that make the same hands
// share a row), with their hands as Done would leave them, the exact chance
// that each hand beats the dealer's once the dealer has played, the exact
// chances of winning, pushing and losing against every hand the dealer could
// hold, and what the round nets on average at a stake. The hint and the round review
// both show it; each names the rows and marks them in its own words.
#pragma once

#include "analysis/hint.h"
#include "analysis/pairing_reason.h"

#include <QString>
#include <QTableWidget>

#include <array>
#include <cstdint>
#include <vector>

class PairingTable : public QTableWidget
{
    Q_OBJECT

public:
    enum Column {
        ColumnPairing,
        ColumnLowHand,
        ColumnHighHand,
        ColumnLowHandWins,
        ColumnHighHandWins,
        ColumnWin,
        ColumnPush,
        ColumnLose,
        ColumnExpected,
        ColumnMark,
        ColumnCount
    };

    // What the first and the last column say of each row of Hint::rows().
    using RowTexts = QStringList;

    explicit PairingTable(QWidget *parent = nullptr);

    // Fills the rows of a valid hint, one for each of hint.rows(); the row
    // `bold` (the best one) is written in bold. The grid then takes the room
    // it needs to show every row and column without scrolling.
    void showPairings(const paigow::Hint &hint, int16_t bet, const RowTexts &names, const RowTexts &marks,
                      int bold);

    // After showPairings(): for each row other than `best`, one line saying
    // why the best row's pairing plays better than that row's at the stake,
    // in the coach's words. Empty when no pairings are shown.
    QString reasonsText(int16_t bet, int best) const;
    // The coach's figures of each pairing shown.
    const std::array<paigow::PairingFigures, paigow::kArrangements> &figures() const { return m_figures; }

    // The numbers (counted from 1) of the arrangements a row stands for:
    // "2", or "2 and 3".
    static QString pairingNumbers(const std::vector<int16_t> &arrangements);

    QString cellText(int row, int column) const;

    // The texts the grid writes for a chance (0 to 1) and for dollars.
    static QString percentText(double chance);
    static QString dollarText(double dollars);

private:
    std::array<paigow::PairingFigures, paigow::kArrangements> m_figures{};
    std::vector<std::vector<int16_t>> m_rows;
};
