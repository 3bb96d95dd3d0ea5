// HintDialog: the modal hint dialog shown while the player arranges the tiles.
//
// Lists the pairings of the player's tiles (two that make the same hands in
// one row, named by both numbers), each with its hands as Done would leave
// them (low hand, high hand), how often each hand beats the dealer's, the
// exact chances of winning, pushing and losing against every hand the dealer
// could hold, and what the round nets on average at the stake on the table;
// the pairing with the best expected return is marked, and a line for each
// other pairing says why the best one plays better. Choosing a pairing (double-click, or select it
// and press "&Use Pairing") closes the dialog and hands its arrangement back
// to the caller, who arranges the tiles; the dialog changes nothing itself.
#pragma once

#include "analysis/hint.h"
#include "pairingtable.h"
#include "rules/tile.h"

#include <QDialog>

#include <vector>

class QLabel;
class QPushButton;

class HintDialog : public QDialog
{
    Q_OBJECT

public:
    // The grid's columns; the last marks the best pairing.
    using enum PairingTable::Column;
    static constexpr int ColumnBest = PairingTable::ColumnMark;

    // tiles and arrangement: the player's tiles as they stand and their
    // current pairing (0-2); bet: the stake on the table, in dollars.
    HintDialog(const paigow::SideTiles &tiles, int16_t arrangement, int16_t bet, QWidget *parent = nullptr);
    ~HintDialog() override;

    // Shows the dialog modally; returns the arrangement chosen (0-2), or -1
    // when it was closed without choosing.
    static int chooseArrangement(const paigow::SideTiles &tiles, int16_t arrangement, int16_t bet,
                                 QWidget *parent = nullptr);

    // After exec(): the arrangement chosen, or -1.
    int chosenArrangement() const { return m_chosen; }

    const paigow::Hint &hint() const { return m_hint; }
    // The row marked best (rows are those of Hint::rows()), or -1 without a
    // hint.
    int bestRow() const { return m_best; }
    int rowCount() const;
    QString cellText(int row, int column) const;
    // Why the best pairing beats each other one, a line for each.
    QString reasonsText() const;

    // The texts the dialog writes for a chance (0 to 1) and for dollars.
    static QString percentText(double chance);
    static QString dollarText(double dollars);

private:
    void createControls();
    void fillRows();
    void chooseRow(int row);
    void useSelected();

    paigow::Hint m_hint;
    std::vector<std::vector<int16_t>> m_rows;
    int16_t m_arrangement = 0;
    int16_t m_bet = 0;
    int m_best = -1;
    int m_chosen = -1;

    QLabel *m_stakeLabel = nullptr;
    PairingTable *m_pairings = nullptr;
    QLabel *m_reasonsLabel = nullptr;
    QLabel *m_noteLabel = nullptr;
    QPushButton *m_useButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};
