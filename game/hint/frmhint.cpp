/*
 * Modal dialog that compares the pairings of the player's four tiles and hands back the number of
 * the one picked. The constructor works out the hint, then creates the widgets, then fills them,
 * since each step reads what the one before it left. A double-click in the table and the Use
 * Pairing button both end in chooseRow(), which records the row and closes the dialog. The tiles
 * are not rearranged here; that is left to the caller.
 */
#include "frmhint.h"

#include "assets/assets.h"
#include "pairingtable.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The number of ways to take 4 from 28: 28 * 27 * 26 * 25 / 24 = 20475.
constexpr int kDealerHands = 20475; // four of the 28 tiles the player cannot see

} // namespace

frmHint::frmHint(const paigow::SideTiles &tiles, int16_t arrangement, int16_t bet,
                 QWidget *parent)
    : QDialog(parent), m_hint(paigow::HintFor(tiles, arrangement)), m_arrangement(arrangement),
      m_bet(bet)
{
    setObjectName(QStringLiteral("frmHint"));
    setWindowTitle(tr("Hint"));
    setWindowIcon(gameIcon());
    m_best = m_hint.best(m_bet);
    createControls();
    fillRows();
}

frmHint::~frmHint() = default;

// exec() blocks until the dialog closes, and the choice is copied out before the local dialog is
// destroyed.
int frmHint::chooseArrangement(const paigow::SideTiles &tiles, int16_t arrangement, int16_t bet,
                               QWidget *parent)
{
    frmHint dialog(tiles, arrangement, bet, parent);
    dialog.exec();
    return dialog.chosenArrangement();
}

void frmHint::createControls()
{
    auto *layout = new QVBoxLayout(this);

    lblStake = new QLabel(this);
    lblStake->setObjectName(QStringLiteral("lblStake"));
    lblStake->setWordWrap(true);
    lblStake->setText(
        tr("Your three pairings against all %L1 hands the dealer could hold, at your stake "
           "of $%2. The dealer sees your hands before it sets its own.")
            .arg(kDealerHands)
            .arg(m_bet));
    layout->addWidget(lblStake);

    grdPairings = new PairingTable(this);
    grdPairings->setObjectName(QStringLiteral("grdPairings"));
    // Takes the stake label's text, so that label has to be filled before this point.
    grdPairings->setAccessibleDescription(lblStake->text());
    connect(grdPairings, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { chooseRow(row); });
    layout->addWidget(grdPairings);

    lblNote = new QLabel(this);
    lblNote->setObjectName(QStringLiteral("lblNote"));
    lblNote->setWordWrap(true);
    layout->addWidget(lblNote);

    auto *buttons = new QDialogButtonBox(this);
    cmdUse = buttons->addButton(tr("&Use Pairing"), QDialogButtonBox::AcceptRole);
    cmdUse->setObjectName(QStringLiteral("cmdUse"));
    cmdCancel = buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdUse->setDefault(true);
    // Goes through useSelected() rather than straight to accept(), so a click with no row selected
    // leaves the dialog open.
    connect(cmdUse, &QPushButton::clicked, this, &frmHint::useSelected);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void frmHint::fillRows()
{
    // Without a hint the table stays unfilled and Use Pairing is off, which leaves Cancel as the
    // way out.
    if (!m_hint.valid) {
        lblNote->setText(tr("These tiles are not four tiles of one set: there is no hint."));
        cmdUse->setEnabled(false);
        return;
    }
    lblNote->setText(tr("Expected: what the round nets on average at $%1, the house keeping "
                        "$1 of every win. Your stronger hand is played as the high hand.")
                         .arg(m_bet));

    PairingTable::RowTexts names;
    PairingTable::RowTexts marks;
    for (int row = 0; row < paigow::kArrangements; ++row) {
        names[row] = row == m_arrangement ? tr("%1 (now)").arg(row + 1) : QString::number(row + 1);
        marks[row] = row == m_best ? tr("Best") : QString();
    }
    grdPairings->showPairings(m_hint, m_bet, names, marks, m_best);
    // The rows must exist by now. Preselecting one gives Use Pairing, the default button,
    // something to take when Enter is pressed.
    grdPairings->selectRow(m_best);
}

void frmHint::chooseRow(int row)
{
    if (!m_hint.valid || row < 0 || row >= paigow::kArrangements)
        return;
    // Rows here are arrangement numbers, so the third row stores 2. It is stored before accept(),
    // which ends the exec() in chooseArrangement().
    m_chosen = row;
    accept();
}

void frmHint::useSelected()
{
    const QList<QTableWidgetItem *> selected = grdPairings->selectedItems();
    if (selected.isEmpty())
        return;
    chooseRow(selected.first()->row());
}

int frmHint::rowCount() const { return grdPairings->rowCount(); }

QString frmHint::cellText(int row, int column) const { return grdPairings->cellText(row, column); }

QString frmHint::percentText(double chance) { return PairingTable::percentText(chance); }

QString frmHint::dollarText(double dollars) { return PairingTable::dollarText(dollars); }
