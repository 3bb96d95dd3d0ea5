// RoundReviewDialog: a round again, as the coach saw it: the last round, or
// one the hand history kept, which its title names by deal number and time.
//
// Says which deal it was, at what stake and how it ended; shows the tiles the
// dealer actually held, as it played them; lists the player's pairings with
// their exact figures as the hint does (two alike in one row), marking the
// one played and the best one; says why the best pairing plays better than
// each other one; and says what the pairing played gave away on average
// against the best. The dialog only shows a review: it changes nothing.
#pragma once

#include "analysis/round_review.h"

#include <QDateTime>
#include <QDialog>

class QLabel;
class PairingTable;

class RoundReviewDialog : public QDialog
{
    Q_OBJECT

public:
    // The review of the last round; with `playedAt` (valid), of the round
    // played then.
    explicit RoundReviewDialog(const paigow::RoundReview &review, QWidget *parent = nullptr,
                               const QDateTime &playedAt = QDateTime());
    ~RoundReviewDialog() override;

    // Shows the dialog modally.
    static void showReview(const paigow::RoundReview &review, QWidget *parent = nullptr,
                           const QDateTime &playedAt = QDateTime());

    // "Review of the Last Round: Deal 123", "Review of Deal 123, 5/1/26 2:05 PM".
    static QString titleFor(uint32_t dealNumber, const QDateTime &playedAt = QDateTime());

    QString summaryText() const;
    QString dealerText() const;
    QString verdictText() const;
    QString reasonsText() const;
    int rowCount() const;
    QString cellText(int row, int column) const;

private:
    void createControls();
    void fillTexts();

    paigow::RoundReview m_review;
    QLabel *m_summaryLabel = nullptr;
    QLabel *m_dealerLabel = nullptr;
    PairingTable *m_pairings = nullptr;
    QLabel *m_reasonsLabel = nullptr;
    QLabel *m_verdictLabel = nullptr;
};
