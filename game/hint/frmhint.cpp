#include "frmhint.h"

#include "assets/assets.h"
#include "rules/hand_ranking.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <string>

namespace {

constexpr int kPercentDecimals = 2;
constexpr int kDollarDecimals = 2;
constexpr int kDealerHands = 20475; // four of the 28 tiles the player cannot see

// "5/5 2/5: 7", the two tiles of the hand at `first` and its name.
QString handText(const paigow::SideTiles &tiles, int first)
{
    const paigow::Hand hand = paigow::HandAt(tiles, first);
    return QString::fromStdString(hand.first.text() + " " + hand.second.text() + ": " +
                                  paigow::RankHand(hand).name);
}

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

    grdPairings = new QTableWidget(0, ColumnCount, this);
    grdPairings->setObjectName(QStringLiteral("grdPairings"));
    grdPairings->setAccessibleName(tr("Pairings"));
    grdPairings->setAccessibleDescription(lblStake->text());
    grdPairings->setHorizontalHeaderLabels({tr("Pairing"), tr("Low hand"), tr("High hand"),
                                            tr("Win"), tr("Push"), tr("Lose"),
                                            tr("Expected"), QString()});
    grdPairings->verticalHeader()->hide();
    grdPairings->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdPairings->setSelectionMode(QAbstractItemView::SingleSelection);
    grdPairings->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdPairings->setTabKeyNavigation(false);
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
    connect(cmdUse, &QPushButton::clicked, this, &frmHint::useSelected);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void frmHint::fillRows()
{
    if (!m_hint.valid) {
        lblNote->setText(tr("These tiles are not four tiles of one set: there is no hint."));
        cmdUse->setEnabled(false);
        return;
    }
    lblNote->setText(tr("Expected: what the round nets on average at $%1, the house keeping "
                        "$1 of every win. Your stronger hand is played as the high hand.")
                         .arg(m_bet));

    grdPairings->setRowCount(paigow::kArrangements);
    for (int row = 0; row < paigow::kArrangements; ++row) {
        const paigow::PairingOdds &odds = m_hint.pairings[row];
        const QString pairing = row == m_arrangement ? tr("%1 (now)").arg(row + 1)
                                                     : QString::number(row + 1);
        const QStringList texts{pairing,
                                handText(odds.tiles, paigow::kLowHandFirst),
                                handText(odds.tiles, paigow::kHighHandFirst),
                                percentText(odds.winChance()),
                                percentText(odds.pushChance()),
                                percentText(odds.lossChance()),
                                dollarText(odds.expectedNet(m_bet)),
                                row == m_best ? tr("Best") : QString()};
        for (int column = 0; column < ColumnCount; ++column) {
            auto *item = new QTableWidgetItem(texts[column]);
            if (column >= ColumnWin && column <= ColumnExpected)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (row == m_best) {
                QFont font = item->font();
                font.setBold(true);
                item->setFont(font);
            }
            grdPairings->setItem(row, column, item);
        }
    }
    grdPairings->resizeColumnsToContents();
    grdPairings->selectRow(m_best);

    // Room for every column and row without scrolling.
    int width = grdPairings->frameWidth() * 2;
    for (int column = 0; column < ColumnCount; ++column)
        width += grdPairings->columnWidth(column);
    int height = grdPairings->frameWidth() * 2 + grdPairings->horizontalHeader()->height();
    for (int row = 0; row < paigow::kArrangements; ++row)
        height += grdPairings->rowHeight(row);
    grdPairings->setMinimumWidth(width);
    grdPairings->setFixedHeight(height);
}

void frmHint::chooseRow(int row)
{
    if (!m_hint.valid || row < 0 || row >= paigow::kArrangements)
        return;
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

QString frmHint::cellText(int row, int column) const
{
    const QTableWidgetItem *item = grdPairings->item(row, column);
    return item ? item->text() : QString();
}

QString frmHint::percentText(double chance)
{
    return QStringLiteral("%1%").arg(chance * 100.0, 0, 'f', kPercentDecimals);
}

QString frmHint::dollarText(double dollars)
{
    // Rounded to cents first, so that a tiny loss does not read "-$0.00".
    const double cents = std::round(dollars * 100.0);
    const QString amount = QString::number(std::abs(cents) / 100.0, 'f', kDollarDecimals);
    if (cents < 0)
        return QStringLiteral("-$") + amount;
    if (cents > 0)
        return QStringLiteral("+$") + amount;
    return QStringLiteral("$") + amount;
}
