/*
 * Lays out one finished round's review as a modal dialog and fills it once, at construction. The
 * constructor builds the controls first and the texts second, because filling writes through
 * pointers that are null until the controls exist. The figures come from the review's hint, whose
 * row numbers drive the table, the marks and the reasons, while the verdict comes from the review
 * itself. The text getters read back what the widgets show, so they agree with the screen.
 */
#include "roundreviewdialog.h"

#include "assets/assets.h"
#include "assets/windowframe.h"
#include "hint/pairingtable.h"
#include "rules/hand_ranking.h"
#include "words/gamewords.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

namespace {

// Each side is split at the indices kLowHandFirst and kHighHandFirst, and each hand is named
// through RankHand. The strings go into one arg() call, which replaces the markers in a single
// pass, so text already inserted is not searched for markers again.
QString sideText(const paigow::SideTiles &tiles)
{
    const auto hand = [&tiles](int first) {
        const paigow::Hand h = paigow::HandAt(tiles, first);
        //: a hand in the review: %1 and %2 its tiles, %3 its name ("5/5 2/5 (7)")
        return RoundReviewDialog::tr("%1 %2 (%3)")
            .arg(GameWords::tile(h.first), GameWords::tile(h.second),
                 GameWords::handName(paigow::RankHand(h)));
    };
    //: a side's two hands in the review, low hand first
    return RoundReviewDialog::tr("low hand %1 and high hand %2")
        .arg(hand(paigow::kLowHandFirst), hand(paigow::kHighHandFirst));
}

} // namespace

// Keeps its own copy of the review, so the caller's object need not outlive the dialog.
RoundReviewDialog::RoundReviewDialog(const paigow::RoundReview &review, QWidget *parent,
                                     const QDateTime &playedAt)
    : QDialog(parent)
    , m_review(review)
{
    setObjectName(QStringLiteral("RoundReviewDialog"));
    windowframe::openCentredOverParent(this);
    setWindowTitle(titleFor(review.dealNumber, playedAt));
    createControls();
    fillTexts();
}

RoundReviewDialog::~RoundReviewDialog() = default;

void RoundReviewDialog::showReview(const paigow::RoundReview &review, QWidget *parent,
                                   const QDateTime &playedAt)
{
    // The dialog lives on the stack and exec() returns only when it is closed, so the references
    // passed in stay valid throughout and nothing is left to delete.
    RoundReviewDialog dialog(review, parent, playedAt);
    dialog.exec();
}

// An invalid time means the last round, and deal number 0 means a deal without a number, which
// gives four titles. The number is inserted without the locale's grouping, so 1234567 appears as
// plain digits, the form ParseDealNumber accepts.
QString RoundReviewDialog::titleFor(uint32_t dealNumber, const QDateTime &playedAt)
{
    if (!playedAt.isValid()) {
        if (dealNumber == 0)
            return tr("Review of the Last Round");
        //: the review's title after a round: %1 its deal number
        return tr("Review of the Last Round: Deal %1").arg(dealNumber);
    }
    // The time is converted to local time before formatting, so a time kept in UTC reads as the
    // player's own clock.
    const QString when = QLocale().toString(playedAt.toLocalTime(), QLocale::ShortFormat);
    if (dealNumber == 0)
        //: the title of a kept round's review: %1 when it was played
        return tr("Review of the Round of %1").arg(when);
    //: the title of a kept round's review: %1 its deal number, %2 when it was played
    return tr("Review of Deal %1, %2").arg(dealNumber).arg(when);
}

void RoundReviewDialog::createControls()
{
    auto *layout = new QVBoxLayout(this);
    // The loop runs over the addresses of the members, so that each new label is stored in the
    // member itself and not in a copy of the pointer. The order in the list is the order on
    // screen.
    for (QLabel **label : {&m_summaryLabel, &m_dealerLabel}) {
        *label = new QLabel(this);
        (*label)->setWordWrap(true);
        (*label)->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(*label);
    }
    m_summaryLabel->setObjectName(QStringLiteral("summaryLabel"));
    m_dealerLabel->setObjectName(QStringLiteral("dealerLabel"));

    m_pairings = new PairingTable(this);
    m_pairings->setObjectName(QStringLiteral("pairings"));
    layout->addWidget(m_pairings);

    m_reasonsLabel = new QLabel(this);
    m_reasonsLabel->setObjectName(QStringLiteral("reasonsLabel"));
    m_reasonsLabel->setWordWrap(true);
    m_reasonsLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_reasonsLabel);

    m_verdictLabel = new QLabel(this);
    m_verdictLabel->setObjectName(QStringLiteral("verdictLabel"));
    m_verdictLabel->setWordWrap(true);
    layout->addWidget(m_verdictLabel);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("closeButton"));
    // Close has the reject role in a button box, so it arrives as rejected(). Without this
    // connection the button would not end the dialog.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// Expects createControls() to have run. The summary and dealer lines are written for every review,
// before the validity check, and the rest only for a valid one.
void RoundReviewDialog::fillTexts()
{
    const paigow::RoundReview &r = m_review;
    QString outcome;
    // There is no default case, so a result outside these three would leave the outcome empty in
    // the summary.
    switch (r.dealerPlay.result) {
    case paigow::DealerResult::Concedes: outcome = tr("you won"); break;
    case paigow::DealerResult::Pushes: outcome = tr("a push"); break;
    case paigow::DealerResult::Wins: outcome = tr("the dealer won"); break;
    }
    const QString deal = r.dealNumber != 0 ? tr("Deal %1").arg(r.dealNumber) : tr("An unnumbered deal");
    // Each single arg() call fills the lowest marker left: the deal takes %1 and the stake %2,
    // then the last call fills %3 and %4 together.
    m_summaryLabel->setText(tr("%1 at a stake of $%2: %3. You played %4.")
                                .arg(deal)
                                .arg(r.stake)
                                .arg(outcome, sideText(r.playerFinal)));
    m_dealerLabel->setText(tr("The dealer held %1.").arg(sideText(r.dealerFinal)));

    // Without figures the table and the reasons are left unfilled, and the verdict label carries
    // the explanation instead.
    if (!r.valid) {
        m_verdictLabel->setText(tr("These tiles are not four tiles of one set: there are no figures."));
        return;
    }
    PairingTable::RowTexts names;
    PairingTable::RowTexts marks;
    // The row numbers from rowOf() are compared with indices into this list, so both must come
    // from the same hint.
    const std::vector<std::vector<int16_t>> rows = r.hint.rows();
    const int chosen = r.hint.rowOf(r.chosen);
    const int best = r.hint.rowOf(r.best);
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        names << PairingTable::pairingNumbers(rows[static_cast<size_t>(row)]);
        // Alike pairings share a row, so the one played and the best can meet here even when their
        // tiles differ. Every row adds exactly one mark, an empty one if need be, to keep marks in
        // step with names.
        if (row == chosen && row == best)
            marks << tr("Yours, best");
        else if (row == chosen)
            marks << tr("Yours");
        else if (row == best)
            marks << tr("Best");
        else
            marks << QString();
    }
    m_pairings->showPairings(r.hint, r.stake, names, marks, best);
    m_pairings->selectRow(chosen);
    // Gives assistive technology the round's summary along with the table, so the summary text
    // must already be set.
    m_pairings->setAccessibleDescription(m_summaryLabel->text());
    m_reasonsLabel->setText(m_pairings->reasonsText(r.stake, best));
    // An empty label would still take up room in the layout, so it is hidden.
    m_reasonsLabel->setVisible(!m_reasonsLabel->text().isEmpty());

    // Tested first, so that the zero-cents case below only meets pairings that were not the best.
    if (r.playedBest()) {
        m_verdictLabel->setText(tr("You played a best pairing: %1 a round on average at $%2.")
                                    .arg(PairingTable::dollarText(r.expectedChosen))
                                    .arg(r.stake));
    } else if (r.givenAwayCents() == 0) {
        // Less than half a cent apart: the two figures read alike, but the
        // pairing was not the best, and "$0.00" would say it cost nothing.
        m_verdictLabel->setText(tr("Your pairing nets %1 a round on average at $%2; the best, %3. "
                                   "It gave away less than $0.01 a round.")
                                    .arg(PairingTable::dollarText(r.expectedChosen))
                                    .arg(r.stake)
                                    .arg(PairingTable::dollarText(r.expectedBest)));
    } else {
        // The cents become dollars with two fixed decimals: 5 gives "0.05" and 137 gives "1.37".
        m_verdictLabel->setText(tr("Your pairing nets %1 a round on average at $%2; the best, %3. "
                                   "It gave away $%4 a round.")
                                    .arg(PairingTable::dollarText(r.expectedChosen))
                                    .arg(r.stake)
                                    .arg(PairingTable::dollarText(r.expectedBest))
                                    .arg(static_cast<double>(r.givenAwayCents()) / 100.0, 0, 'f', 2));
    }
}

QString RoundReviewDialog::summaryText() const
{
    return m_summaryLabel->text();
}
QString RoundReviewDialog::dealerText() const
{
    return m_dealerLabel->text();
}
QString RoundReviewDialog::verdictText() const
{
    return m_verdictLabel->text();
}
QString RoundReviewDialog::reasonsText() const
{
    return m_reasonsLabel->text();
}
int RoundReviewDialog::rowCount() const
{
    return m_pairings->rowCount();
}
QString RoundReviewDialog::cellText(int row, int column) const
{
    return m_pairings->cellText(row, column);
}
