// The history window over a history in a temporary folder: newest first,
// each search narrowing the list, and a round asked to be replayed or
// reviewed again.
#include "historywindow/historywindow.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

RoundRecord SomeRound(const QDateTime &at, quint32 deal, RoundOutcome outcome)
{
    RoundRecord r;
    r.playedAt = at;
    r.dealNumber = deal;
    r.stake = 5;
    r.playerDealt = QStringLiteral("6/6 1/1 5/5 2/2");
    r.playerFinal = r.playerDealt;
    r.dealerFinal = QStringLiteral("1/3 1/5 4/5 3/6");
    r.outcome = outcome;
    r.net = outcome == RoundOutcome::Win ? 4 : outcome == RoundOutcome::Loss ? -5 : 0;
    r.walletAfter = 500 + r.net;
    return r;
}

QList<QString> ListedDeals(const HistoryWindow &window)
{
    const auto *list = window.findChild<QTreeWidget *>();
    QList<QString> deals;
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        deals.append(list->topLevelItem(row)->text(HistoryWindow::ColumnDeal));
    return deals;
}

} // namespace

class TestHistoryWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
        QCOMPARE(m_history.open(m_dir.filePath(QStringLiteral("history.sqlite"))), QString());
        const QDateTime day1(QDate(2026, 5, 1), QTime(12, 0), Qt::UTC);
        const QDateTime day2(QDate(2026, 5, 2), QTime(12, 0), Qt::UTC);
        RoundRecord rounds[]
            = {SomeRound(day1, 111, RoundOutcome::Win), SomeRound(day1, 222, RoundOutcome::Loss),
               SomeRound(day2, 333, RoundOutcome::Push)};
        for (RoundRecord &r : rounds)
            QVERIFY(m_history.record(r));
    }

    void listsNewestFirstAndNarrowsWithEachSearch()
    {
        HistoryWindow window(m_history);
        QCOMPARE(ListedDeals(window), (QList<QString>{"333", "222", "111"}));

        auto *deal = window.findChild<QLineEdit *>();
        QTest::keyClicks(deal, QStringLiteral("222"));
        QCOMPARE(ListedDeals(window), QList<QString>{"222"});
        deal->clear();

        auto *outcome = window.findChild<QComboBox *>();
        outcome->setCurrentIndex(outcome->findData(int(RoundOutcome::Win)));
        QCOMPARE(ListedDeals(window), QList<QString>{"111"});
        outcome->setCurrentIndex(0);

        auto *day = window.findChild<QDateEdit *>();
        // Local midday is the same day in UTC for any zone within 12 hours.
        day->setDate(QDate(2026, 5, 1));
        QCOMPARE(ListedDeals(window), (QList<QString>{"222", "111"}));
    }

    void asksToReplayOrReviewTheChosenRound()
    {
        HistoryWindow window(m_history);
        QSignalSpy replay(&window, &HistoryWindow::replayDeal);
        QSignalSpy review(&window, &HistoryWindow::reviewRound);
        auto *list = window.findChild<QTreeWidget *>();
        QPushButton *replayButton = nullptr;
        QPushButton *reviewButton = nullptr;
        for (QPushButton *button : window.findChildren<QPushButton *>()) {
            if (button->text().contains(QStringLiteral("Replay")))
                replayButton = button;
            else
                reviewButton = button;
        }
        QVERIFY(replayButton && reviewButton);
        QVERIFY(!replayButton->isEnabled()); // nothing chosen yet

        list->setCurrentItem(list->topLevelItem(1));
        QVERIFY(replayButton->isEnabled());
        replayButton->click();
        reviewButton->click();
        QCOMPARE(replay.size(), 1);
        QCOMPARE(replay.first().first().toUInt(), 222u);
        QCOMPARE(review.size(), 1);
        QCOMPARE(review.first().first().value<RoundRecord>().dealNumber, 222u);
    }

private:
    QTemporaryDir m_dir;
    HandHistory m_history;
};

QTEST_MAIN(TestHistoryWindow)
#include "tst_historywindow.moc"
