#include "hintdialog.h"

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

HintDialog::HintDialog(const paigow::SideTiles &tiles, int16_t arrangement, int16_t bet,
                 QWidget *parent)
    : QDialog(parent), m_hint(paigow::HintFor(tiles, arrangement)), m_arrangement(arrangement),
      m_bet(bet)
{
    setObjectName(QStringLiteral("hintDialog"));
    setWindowTitle(tr("Hint"));
    setWindowIcon(gameIcon());
    m_best = m_hint.best(m_bet);
    createControls();
    fillRows();
}

HintDialog::~HintDialog() = default;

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
    m_stakeLabel->setText(
        tr("Your three pairings against all %L1 hands the dealer could hold, at your stake "
           "of $%2. The dealer sees your hands before it sets its own.")
            .arg(kDealerHands)
            .arg(m_bet));
    layout->addWidget(m_stakeLabel);

    m_pairings = new QTableWidget(0, ColumnCount, this);
    m_pairings->setObjectName(QStringLiteral("pairings"));
    m_pairings->setAccessibleName(tr("Pairings"));
    m_pairings->setAccessibleDescription(m_stakeLabel->text());
    m_pairings->setHorizontalHeaderLabels({tr("Pairing"), tr("Low hand"), tr("High hand"),
                                            tr("Win"), tr("Push"), tr("Lose"),
                                            tr("Expected"), QString()});
    m_pairings->verticalHeader()->hide();
    m_pairings->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pairings->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pairings->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pairings->setTabKeyNavigation(false);
    connect(m_pairings, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { chooseRow(row); });
    layout->addWidget(m_pairings);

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
    connect(m_useButton, &QPushButton::clicked, this, &HintDialog::useSelected);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void HintDialog::fillRows()
{
    if (!m_hint.valid) {
        m_noteLabel->setText(tr("These tiles are not four tiles of one set: there is no hint."));
        m_useButton->setEnabled(false);
        return;
    }
    m_noteLabel->setText(tr("Expected: what the round nets on average at $%1, the house keeping "
                        "$1 of every win. Your stronger hand is played as the high hand.")
                         .arg(m_bet));

    m_pairings->setRowCount(paigow::kArrangements);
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
            m_pairings->setItem(row, column, item);
        }
    }
    m_pairings->resizeColumnsToContents();
    m_pairings->selectRow(m_best);

    // Room for every column and row without scrolling.
    int width = m_pairings->frameWidth() * 2;
    for (int column = 0; column < ColumnCount; ++column)
        width += m_pairings->columnWidth(column);
    int height = m_pairings->frameWidth() * 2 + m_pairings->horizontalHeader()->height();
    for (int row = 0; row < paigow::kArrangements; ++row)
        height += m_pairings->rowHeight(row);
    m_pairings->setMinimumWidth(width);
    m_pairings->setFixedHeight(height);
}

void HintDialog::chooseRow(int row)
{
    if (!m_hint.valid || row < 0 || row >= paigow::kArrangements)
        return;
    m_chosen = row;
    accept();
}

void HintDialog::useSelected()
{
    const QList<QTableWidgetItem *> selected = m_pairings->selectedItems();
    if (selected.isEmpty())
        return;
    chooseRow(selected.first()->row());
}

int HintDialog::rowCount() const { return m_pairings->rowCount(); }

QString HintDialog::cellText(int row, int column) const
{
    const QTableWidgetItem *item = m_pairings->item(row, column);
    return item ? item->text() : QString();
}

QString HintDialog::percentText(double chance)
{
    return QStringLiteral("%1%").arg(chance * 100.0, 0, 'f', kPercentDecimals);
}

QString HintDialog::dollarText(double dollars)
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
