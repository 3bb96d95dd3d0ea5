#include "pairingtable.h"

#include "rules/hand_ranking.h"
#include "words/gamewords.h"

#include <QHeaderView>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPercentDecimals = 2;
constexpr int kDollarDecimals = 2;

// "5/5 2/5: 7", the two tiles of the hand at `first` and its name.
QString handText(const paigow::SideTiles &tiles, int first)
{
    const paigow::Hand hand = paigow::HandAt(tiles, first);
    //: a hand in the hint: %1 and %2 its tiles, %3 its name ("5/5 2/5: 7")
    return PairingTable::tr("%1 %2: %3")
        .arg(GameWords::tile(hand.first), GameWords::tile(hand.second),
             GameWords::handName(paigow::RankHand(hand)));
}

} // namespace

PairingTable::PairingTable(QWidget *parent)
    : QTableWidget(0, ColumnCount, parent)
{
    setAccessibleName(tr("Pairings"));
    //: the columns of the hint and the review; "Low hand wins" and "High hand wins": how often
    //: that hand beats the dealer's hand once the dealer has played
    setHorizontalHeaderLabels({tr("Pairing"), tr("Low hand"), tr("High hand"), tr("Low hand wins"),
                               tr("High hand wins"), tr("Win"), tr("Push"), tr("Lose"), tr("Expected"),
                               QString()});
    verticalHeader()->hide();
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
}

void PairingTable::showPairings(const paigow::Hint &hint, int16_t bet, const RowTexts &names,
                                const RowTexts &marks, int bold)
{
    m_figures = {};
    m_rows.clear();
    if (!hint.valid) {
        setRowCount(0);
        return;
    }
    m_figures = paigow::FiguresFor(hint);
    m_rows = hint.rows();
    const std::vector<std::vector<int16_t>> &rows = m_rows;
    const int rowCount = static_cast<int>(rows.size());
    setRowCount(rowCount);
    for (int row = 0; row < rowCount; ++row) {
        const int16_t pairing = rows[static_cast<size_t>(row)].front();
        const paigow::PairingOdds &odds = hint.pairings[pairing];
        const paigow::HandOdds &hands = m_figures[pairing].hands;
        const QStringList texts{names.value(row),
                                handText(odds.tiles, paigow::kLowHandFirst),
                                handText(odds.tiles, paigow::kHighHandFirst),
                                percentText(hands.lowChance()),
                                percentText(hands.highChance()),
                                percentText(odds.winChance()),
                                percentText(odds.pushChance()),
                                percentText(odds.lossChance()),
                                dollarText(odds.expectedNet(bet)),
                                marks.value(row)};
        for (int column = 0; column < ColumnCount; ++column) {
            auto *item = new QTableWidgetItem(texts[column]);
            if (column >= ColumnLowHandWins && column <= ColumnExpected)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (row == bold) {
                QFont font = item->font();
                font.setBold(true);
                item->setFont(font);
            }
            setItem(row, column, item);
        }
    }
    resizeColumnsToContents();
    // A script with taller letters (Chinese) makes rows and header taller
    // than their usual height; never shorter.
    for (int row = 0; row < rowCount; ++row)
        setRowHeight(row, std::max(rowHeight(row), sizeHintForRow(row)));

    // Room for every column and row without scrolling.
    int width = frameWidth() * 2;
    for (int column = 0; column < ColumnCount; ++column)
        width += columnWidth(column);
    int height
        = frameWidth() * 2 + std::max(horizontalHeader()->height(), horizontalHeader()->sizeHint().height());
    for (int row = 0; row < rowCount; ++row)
        height += rowHeight(row);
    setMinimumWidth(width);
    setFixedHeight(height);
}

QString PairingTable::reasonsText(int16_t bet, int best) const
{
    if (best < 0 || best >= static_cast<int>(m_rows.size()))
        return QString();
    const paigow::PairingFigures &better = m_figures[m_rows[static_cast<size_t>(best)].front()];
    QStringList lines;
    for (int row = 0; row < static_cast<int>(m_rows.size()); ++row) {
        if (row == best)
            continue;
        const std::vector<int16_t> &other = m_rows[static_cast<size_t>(row)];
        const paigow::PairingReason reason = paigow::WhyBetter(better, m_figures[other.front()], bet);
        //: why the best pairing beats another: %1 the other pairing's numbers, %2 the reason
        lines << tr("Against pairing %1: %2").arg(pairingNumbers(other), GameWords::pairingReason(reason));
    }
    return lines.join(QLatin1Char('\n'));
}

QString PairingTable::pairingNumbers(const std::vector<int16_t> &arrangements)
{
    QStringList numbers;
    for (int16_t arrangement : arrangements)
        numbers << QString::number(arrangement + 1);
    if (numbers.size() == 2) {
        //: two pairings that make the same hands, in one row of the hint ("2 and 3")
        return tr("%1 and %2").arg(numbers[0], numbers[1]);
    }
    return numbers.join(QLatin1Char(' '));
}

QString PairingTable::cellText(int row, int column) const
{
    const QTableWidgetItem *cell = item(row, column);
    return cell ? cell->text() : QString();
}

QString PairingTable::percentText(double chance)
{
    return QStringLiteral("%1%").arg(chance * 100.0, 0, 'f', kPercentDecimals);
}

QString PairingTable::dollarText(double dollars)
{
    // Rounded to cents first, so that a tiny loss does not read "-$0.00".
    const double cents = std::round(dollars * 100.0);
    const QString amount = QString::number(std::abs(cents) / 100.0, 'f', kDollarDecimals);
    const GameWords::Sign sign
        = cents < 0 ? GameWords::Sign::Minus : (cents > 0 ? GameWords::Sign::Plus : GameWords::Sign::None);
    return GameWords::money(amount, sign);
}
