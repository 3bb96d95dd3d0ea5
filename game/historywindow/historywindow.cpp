/*
 * Shows the history's rounds in a flat list and narrows them by the three search fields. A change
 * in any field runs refresh(), which builds a filter from the fields, reads the matching rounds
 * into m_rounds and fills the list with one row for each. Row numbers double as indexes into
 * m_rounds, and the buttons use them to find the round that their signals carry. The history is
 * only read here, and rounds written later appear at the next refresh().
 */
#include "historywindow.h"

#include "language/language.h"
#include "words/gamewords.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The day field's earliest date stands for "any day".
const QDate kAnyDay(2000, 1, 1);

// The texts are looked up through HistoryWindow::tr() because a free function has no translation
// context of its own.
QString OutcomeText(RoundOutcome outcome)
{
    switch (outcome) {
    case RoundOutcome::Win: return HistoryWindow::tr("Won");
    case RoundOutcome::Push: return HistoryWindow::tr("Push");
    case RoundOutcome::Loss: break;
    }
    return HistoryWindow::tr("Lost");
}

QString SignedMoney(int dollars)
{
    // The sign is passed apart from the digits, so a loss is negated first: -25 becomes "25" with
    // Minus. Zero carries no sign.
    if (dollars > 0)
        return GameWords::money(QString::number(dollars), GameWords::Sign::Plus);
    if (dollars < 0)
        return GameWords::money(QString::number(-dollars), GameWords::Sign::Minus);
    return GameWords::money(0);
}

} // namespace

HistoryWindow::HistoryWindow(const HandHistory &history, QWidget *parent)
    : QMainWindow(parent)
    , m_history(history)
{
    setWindowTitle(tr("Hand History"));
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    setCentralWidget(central);
    // The three create functions must run before the layouts take their widgets and before
    // refresh(), which uses the fields, the list and the buttons.
    createSearch();
    createList();
    createButtons();
    auto *search = new QHBoxLayout;
    auto *form = new QFormLayout;
    form->addRow(tr("&Deal number:"), m_deal);
    search->addLayout(form);
    auto *form2 = new QFormLayout;
    form2->addRow(tr("D&ay:"), m_day);
    search->addLayout(form2);
    auto *form3 = new QFormLayout;
    form3->addRow(tr("&Outcome:"), m_outcome);
    search->addLayout(form3);
    layout->addLayout(search);
    layout->addWidget(m_list);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_replay);
    buttons->addWidget(m_review);
    layout->addLayout(buttons);
    refresh();
    // Each column as wide as its widest text, once: the player's own
    // widths are kept after that. The list asks the window for room for all
    // of them when it is first shown.
    for (int column = 0; column < ColumnCount; ++column)
        m_list->resizeColumnToContents(column);
}

void HistoryWindow::createSearch()
{
    m_deal = new QLineEdit(this);
    m_deal->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), m_deal));
    m_deal->setClearButtonEnabled(true);
    connect(m_deal, &QLineEdit::textChanged, this, &HistoryWindow::refresh);

    m_day = new QDateEdit(this);
    m_day->setCalendarPopup(true);
    m_day->setDisplayFormat(Language::dateFormat());
    // Qt shows the special text while the date equals the minimum, so the minimum, the starting
    // date and the test in filter() must all use kAnyDay.
    m_day->setMinimumDate(kAnyDay);
    m_day->setSpecialValueText(tr("Any day"));
    m_day->setDate(kAnyDay);
    // Connected after the date is set: a change signal during setup would run refresh() while
    // m_list is still null.
    connect(m_day, &QDateEdit::dateChanged, this, &HistoryWindow::refresh);

    m_outcome = new QComboBox(this);
    // "Any" carries no data, and filter() knows it by its index 0, so it must stay first.
    m_outcome->addItem(tr("Any"));
    m_outcome->addItem(OutcomeText(RoundOutcome::Win), int(RoundOutcome::Win));
    m_outcome->addItem(OutcomeText(RoundOutcome::Push), int(RoundOutcome::Push));
    m_outcome->addItem(OutcomeText(RoundOutcome::Loss), int(RoundOutcome::Loss));
    // Connected last because adding the first item to an empty box already changes its current
    // index, which would call refresh() before the list exists.
    connect(m_outcome, &QComboBox::currentIndexChanged, this, &HistoryWindow::refresh);
}

void HistoryWindow::createList()
{
    m_list = new QTreeWidget(this);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContentsOnFirstShow);
    m_list->setColumnCount(ColumnCount);
    // The labels stand in the order of the Column enum; a column added or moved there must be
    // added or moved here too.
    m_list->setHeaderLabels({tr("When"), tr("Deal"), tr("Stake"), tr("Tiles"), tr("Played"), tr("Best"),
                             tr("Outcome"), tr("Money"), tr("Wallet")});
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &HistoryWindow::updateButtons);

    // Said where the rounds would be, so that an empty list is never silent.
    m_noMatch = new QLabel(tr("No rounds match."), m_list->viewport());
    m_noMatch->setObjectName(QStringLiteral("noMatchLabel"));
    m_noMatch->setAlignment(Qt::AlignCenter);
    m_noMatch->setWordWrap(true);
    // A layout on the viewport keeps the label centred over the rows' area as the list is resized.
    auto *overlay = new QVBoxLayout(m_list->viewport());
    overlay->addWidget(m_noMatch);
    m_noMatch->hide();
}

void HistoryWindow::createButtons()
{
    m_replay = new QPushButton(tr("&Replay Deal"), this);
    m_replay->setObjectName(QStringLiteral("replayButton"));
    connect(m_replay, &QPushButton::clicked, this, [this] {
        if (const RoundRecord *round = selectedRound())
            emit replayDeal(round->dealNumber);
    });
    m_review = new QPushButton(tr("Re&view"), this);
    m_review->setObjectName(QStringLiteral("reviewButton"));
    connect(m_review, &QPushButton::clicked, this, [this] {
        if (const RoundRecord *round = selectedRound())
            emit reviewRound(*round);
    });
}

RoundFilter HistoryWindow::filter() const
{
    RoundFilter f;
    f.dealDigits = m_deal->text();
    // Both ends are inclusive, so the same date in each asks for that single day. On kAnyDay both
    // stay invalid and do not filter.
    if (m_day->date() != kAnyDay) {
        f.from = m_day->date();
        f.to = m_day->date();
    }
    if (m_outcome->currentIndex() > 0)
        f.outcome = static_cast<RoundOutcome>(m_outcome->currentData().toInt());
    f.limit = kShownRounds;
    return f;
}

void HistoryWindow::refresh()
{
    // The rows below are added in the order of m_rounds and the list is not sorted, which
    // selectedRound() depends on. Sorting the list by a column would make the buttons act on the
    // wrong round.
    m_rounds = m_history.rounds(filter());
    m_list->clear();
    QList<QTreeWidgetItem *> items;
    for (const RoundRecord &round : m_rounds) {
        auto *item = new QTreeWidgetItem;
        item->setText(ColumnWhen, Language::dateTimeText(round.playedAt.toLocalTime()));
        item->setText(ColumnDeal, round.dealNumber == 0 ? QString() : QString::number(round.dealNumber));
        item->setText(ColumnStake, GameWords::money(round.stake));
        item->setText(ColumnTiles, round.playerDealt);
        // Pairings are stored from 0 and shown from 1, so 0 to 2 read as 1 to 3. An unknown best,
        // -1, leaves its cell blank instead of showing 0.
        item->setText(ColumnPlayed, QString::number(round.chosenPairing + 1));
        item->setText(ColumnBest, round.bestPairing < 0 ? QString() : QString::number(round.bestPairing + 1));
        item->setText(ColumnOutcome, OutcomeText(round.outcome));
        item->setText(ColumnMoney, SignedMoney(round.net));
        item->setText(ColumnWallet, GameWords::money(round.walletAfter));
        items.append(item);
    }
    // Adding the rows in one call spares the view an update for each, and hands the items to the
    // list, which deletes them at the next clear().
    m_list->addTopLevelItems(items);
    const RoundFilter asked = filter();
    // Testing the first day is enough, as filter() sets both days together. The outcome is tested
    // for being present, so Win counts although its value is 0. With no search set, an empty
    // history does not show the label.
    const bool searching = !asked.dealDigits.isEmpty() || asked.from.isValid() || asked.outcome;
    m_noMatch->setVisible(searching && m_rounds.isEmpty());
    updateButtons();
}

bool HistoryWindow::saysNoRoundMatches() const
{
    // Asks whether the label would show if the list did, so the answer holds even while the window
    // itself is hidden.
    return m_noMatch->isVisibleTo(m_list);
}

void HistoryWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape hides the window, as it closes a dialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// The pointer leads into m_rounds and is good only until the next refresh() replaces that list. It
// is null when no row is current.
const RoundRecord *HistoryWindow::selectedRound() const
{
    const int row = m_list->indexOfTopLevelItem(m_list->currentItem());
    // The upper bound matters while refresh() runs, when m_rounds is already new and the list may
    // still hold more rows from before.
    return row >= 0 && row < m_rounds.size() ? &m_rounds[row] : nullptr;
}

void HistoryWindow::updateButtons()
{
    const RoundRecord *round = selectedRound();
    // Replaying needs a deal number, and 0 means the deal has none; a review works from the record
    // itself, so any round will do.
    m_replay->setEnabled(round && round->dealNumber != 0);
    m_review->setEnabled(round != nullptr);
}
