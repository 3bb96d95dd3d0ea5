/*
 * Modal dialog that shows the player's pairings with their odds and returns the arrangement
 * picked. Rows and arrangements are numbered separately here: m_rows lists the arrangements each
 * row stands for, rowOf() turns an arrangement into its row for marking, and chooseRow() turns a
 * row back into an arrangement. The constructor sets the hint, the rows and the best row before
 * createControls() and fillRows(), which depend on them in that order.
 */
#include "hintdialog.h"

#include "analysis/combinatorics.h"
#include "assets/assets.h"
#include "assets/windowframe.h"
#include "pairingtable.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The dealer's possible hands: four of the 28 tiles the player cannot see.
const int kDealerHands = static_cast<int>(paigow::Choose(28, 4));

} // namespace

HintDialog::HintDialog(const paigow::SideTiles &tiles, int16_t arrangement, int16_t bet, QWidget *parent)
    : QDialog(parent)
    , m_hint(paigow::HintFor(tiles, arrangement))
    , m_arrangement(arrangement)
    , m_bet(bet)
{
    setObjectName(QStringLiteral("hintDialog"));
    windowframe::openCentredOverParent(this);
    setWindowTitle(tr("Hint"));
    m_rows = m_hint.rows();
    // best() answers with an arrangement, while the table is marked and selected by row, so the
    // number is translated once and kept as a row.
    m_best = m_hint.rowOf(m_hint.best(m_bet));
    createControls();
    fillRows();
}

HintDialog::~HintDialog() = default;

// Blocks in exec() until the player chooses or cancels. The dialog is a local object, so its
// answer is read before it goes out of scope.
int HintDialog::chooseArrangement(const paigow::SideTiles &tiles, int16_t arrangement, int16_t bet,
                                  QWidget *parent)
{
    HintDialog dialog(tiles, arrangement, bet, parent);
    dialog.exec();
    return dialog.chosenArrangement();
}

void HintDialog::createControls()
{
    auto *layout = new QVBoxLayout(this);

    m_stakeLabel = new QLabel(this);
    m_stakeLabel->setObjectName(QStringLiteral("stakeLabel"));
    m_stakeLabel->setWordWrap(true);
    // %L1 writes the count with the locale's digit grouping, so 20475 reads 20,475 in an English
    // locale; the stake in %2 is written without it.
    m_stakeLabel->setText(tr("Your three pairings against all %L1 hands the dealer could hold, at your stake "
                             "of $%2.\nThe dealer sees your hands before it sets its own.")
                              .arg(kDealerHands)
                              .arg(m_bet));
    layout->addWidget(m_stakeLabel);

    m_pairings = new PairingTable(this);
    m_pairings->setObjectName(QStringLiteral("pairings"));
    // Copies the text of the stake label, which therefore has to be set first.
    m_pairings->setAccessibleDescription(m_stakeLabel->text());
    connect(m_pairings, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { chooseRow(row); });
    layout->addWidget(m_pairings);

    m_reasonsLabel = new QLabel(this);
    m_reasonsLabel->setObjectName(QStringLiteral("reasonsLabel"));
    m_reasonsLabel->setWordWrap(true);
    m_reasonsLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_reasonsLabel);

    m_noteLabel = new QLabel(this);
    m_noteLabel->setObjectName(QStringLiteral("noteLabel"));
    m_noteLabel->setWordWrap(true);
    layout->addWidget(m_noteLabel);

    auto *buttons = new QDialogButtonBox(this);
    m_useButton = buttons->addButton(tr("&Use Pairing"), QDialogButtonBox::AcceptRole);
    m_useButton->setObjectName(QStringLiteral("useButton"));
    m_cancelButton = buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_useButton->setDefault(true);
    // The button is connected to useSelected() instead of accept(), so that the dialog cannot
    // close as accepted before a row has been recorded.
    connect(m_useButton, &QPushButton::clicked, this, &HintDialog::useSelected);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// Writes the hint into the widgets made by createControls(). An invalid hint gets a note in place
// of the rows, and Use Pairing is disabled.
void HintDialog::fillRows()
{
    if (!m_hint.valid) {
        m_noteLabel->setText(tr("These tiles are not four tiles of one set: there is no hint."));
        m_useButton->setEnabled(false);
        return;
    }
    m_noteLabel->setText(tr("Expected: what the round nets on average at $%1, the house keeping "
                            "$1 of every win.\nYour stronger hand is played as the high hand.\nLow hand "
                            "wins and High hand wins: how often that hand beats the dealer's,\nonce the "
                            "dealer has set its tiles against both of yours.")
                             .arg(m_bet));

    PairingTable::RowTexts names;
    PairingTable::RowTexts marks;
    // The row holding the current arrangement, which may share that row with another: with rows
    // {0, 2} and {1}, arrangement 2 puts "(now)" on row 0.
    const int now = m_hint.rowOf(m_arrangement);
    for (int row = 0; row < rowCount(); ++row) {
        const QString numbers = PairingTable::pairingNumbers(m_rows[static_cast<size_t>(row)]);
        names << (row == now ? tr("%1 (now)").arg(numbers) : numbers);
        marks << (row == m_best ? tr("Best") : QString());
    }
    m_pairings->showPairings(m_hint, m_bet, names, marks, m_best);
    m_pairings->selectRow(m_best);
    // Asked for after showPairings(), the call that hands the table the hint; only the stake and
    // the best row are passed here.
    m_reasonsLabel->setText(m_pairings->reasonsText(m_bet, m_best));
    // A hidden label takes no room in the layout, so no gap is left when there are no reasons to
    // give.
    m_reasonsLabel->setVisible(!m_reasonsLabel->text().isEmpty());
}

// Ends the dialog with the arrangement behind a row. A row out of range, or any row when there is
// no hint, is ignored and the dialog stays open.
void HintDialog::chooseRow(int row)
{
    if (!m_hint.valid || row < 0 || row >= rowCount())
        return;
    // A row of two alike pairings that holds the tiles as they stand leaves
    // them there.
    const std::vector<int16_t> &arrangements = m_rows[static_cast<size_t>(row)];
    const bool now = std::find(arrangements.begin(), arrangements.end(), m_arrangement) != arrangements.end();
    // With a row {0, 2}, a player now at 2 gets 2 back, while one now at 1 gets 0, the row's
    // first. front() relies on each row holding at least one arrangement.
    m_chosen = now ? m_arrangement : arrangements.front();
    accept();
}

void HintDialog::useSelected()
{
    // The selection comes as cells, not rows; the first cell is enough to tell the row.
    const QList<QTableWidgetItem *> selected = m_pairings->selectedItems();
    if (selected.isEmpty())
        return;
    chooseRow(selected.first()->row());
}

int HintDialog::rowCount() const
{
    // Zero without a hint, whatever m_rows holds, so the bounds check in chooseRow() then rejects
    // every row. Alike pairings share a row, so the count can be lower than the number of
    // arrangements.
    return m_hint.valid ? static_cast<int>(m_rows.size()) : 0;
}

QString HintDialog::cellText(int row, int column) const
{
    return m_pairings->cellText(row, column);
}

QString HintDialog::reasonsText() const
{
    return m_reasonsLabel->text();
}

QString HintDialog::percentText(double chance)
{
    return PairingTable::percentText(chance);
}

QString HintDialog::dollarText(double dollars)
{
    return PairingTable::dollarText(dollars);
}
