// HistoryWindow: the rounds the hand history keeps, newest first, searched
// by any part of a deal number, by day and by outcome; a search that finds
// nothing says so. A round can be played again by its deal number or
// reviewed again; the window only asks for both, whoever owns the table does
// them. Its close box and Escape only hide it.
#pragma once

#include "handhistory.h"

#include <QMainWindow>

class QComboBox;
class QDateEdit;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class HistoryWindow : public QMainWindow
{
    Q_OBJECT

public:
    enum Column {
        ColumnWhen,
        ColumnDeal,
        ColumnStake,
        ColumnTiles,
        ColumnPlayed,
        ColumnBest,
        ColumnOutcome,
        ColumnMoney,
        ColumnWallet,
        ColumnCount
    };

    // The history must outlive the window.
    explicit HistoryWindow(const HandHistory &history, QWidget *parent = nullptr);

    // Reads the rounds again with the search as it stands.
    void refresh();
    const QList<RoundRecord> &shownRounds() const { return m_rounds; }
    // Whether the window says that no round matches the search.
    bool saysNoRoundMatches() const;

signals:
    void replayDeal(quint32 dealNumber);
    void reviewRound(const RoundRecord &round);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createSearch();
    void createList();
    void createButtons();
    RoundFilter filter() const;
    const RoundRecord *selectedRound() const;
    void updateButtons();

    // The newest rounds shown at most; a search finds older ones.
    static constexpr int kShownRounds = 1000;

    const HandHistory &m_history;
    QList<RoundRecord> m_rounds;
    QLineEdit *m_deal = nullptr;
    QDateEdit *m_day = nullptr;
    QComboBox *m_outcome = nullptr;
    QTreeWidget *m_list = nullptr;
    QLabel *m_noMatch = nullptr;
    QPushButton *m_replay = nullptr;
    QPushButton *m_review = nullptr;
};
