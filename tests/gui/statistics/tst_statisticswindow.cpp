// The statistics window: the figures of the rounds a real table settles,
// updated while the window is open, and hiding on close; all sessions'
// figures and the charts from a hand history in a temporary folder.
#include "analysis/statistics.h"
#include "assets/assets.h"
#include "fakes.h"
#include "handhistory.h"
#include "rules/table.h"
#include "statistics/statisticswindow.h"

#include <QAccessible>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <deque>
#include <utility>

namespace {

using paigow::testing::ScriptedDialogue;
using paigow::testing::ScriptedShoe;

// The statistics a session counts from the table, and the window showing
// them told of every settled round, as the application wires them.
struct Session {
    Session()
        : table(shoe, dialogue)
        , window(statistics)
    {
        statistics.follow(table);
        table.onRoundSettled([this](const paigow::SettledRound &) { window.showFigures(); });
        table.startPlay();
    }
    ScriptedShoe shoe;
    ScriptedDialogue dialogue;
    paigow::Table table;
    paigow::SessionStatistics statistics;
    StatisticsWindow window;
};

// Gee Joon and Teen 2 beat anything; Gong 19 and Gow 13 beat 7 and *8*;
// nothing beats Day 3, but Gong 19 takes the low hand.
const char *const kWinningPlayer = "1/2 2/4 6/6 6/6";
const char *const kWeakDealer = "1/1 4/4 1/4 1/6";
const char *const kLosingPlayer = "5/5 2/5 1/2 1/4";
const char *const kPushingPlayer = "2/3 5/6 1/1 1/1";
const char *const kStrongDealer = "6/6 4/4 4/5 3/6";

// A round as the history keeps it, with what the statistics sum.
RoundRecord keptRound(RoundOutcome outcome, int net, int walletAfter, bool playedBest, qint64 givenAwayCents)
{
    RoundRecord r;
    r.playedAt = QDateTime::currentDateTimeUtc();
    r.stake = 25;
    r.playerDealt = r.playerFinal = QStringLiteral("6/6 1/1 5/5 2/2");
    r.dealerFinal = QStringLiteral("1/3 1/5 4/5 3/6");
    r.bestPairing = 0;
    r.chosenPairing = playedBest ? 0 : 1;
    r.playedBest = playedBest;
    r.givenAwayCents = givenAwayCents;
    r.outcome = outcome;
    r.net = net;
    r.walletAfter = walletAfter;
    return r;
}

} // namespace

class TestStatistics : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initGameAssets(); }

    void startsEmpty()
    {
        const paigow::SessionStatistics statistics;
        StatisticsWindow window(statistics);
        QCOMPARE(window.figureText(StatisticsWindow::FigureRounds), QStringLiteral("0"));
        QCOMPARE(window.figureText(StatisticsWindow::FigureMoneyWon), QStringLiteral("$0"));
        QCOMPARE(window.figureText(StatisticsWindow::FigureReturn), QStringLiteral("none yet"));
    }

    void figuresReadAsTheirTextDescribedByTheirCaption_data()
    {
        QTest::addColumn<int>("figure");
        QTest::addColumn<QString>("caption");
        QTest::newRow("rounds") << int(StatisticsWindow::FigureRounds) << "Rounds played";
        QTest::newRow("net") << int(StatisticsWindow::FigureNet) << "Net";
        QTest::newRow("return") << int(StatisticsWindow::FigureReturn) << "Return per dollar staked";
    }

    void figuresReadAsTheirTextDescribedByTheirCaption()
    {
        QFETCH(int, figure);
        QFETCH(QString, caption);
        const paigow::SessionStatistics statistics;
        StatisticsWindow window(statistics);
        auto *label = window.findChild<QLabel *>(QStringLiteral("figure%1").arg(figure));
        QVERIFY(label);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(label);
        QCOMPARE(face->text(QAccessible::Name), window.figureText(StatisticsWindow::Figure(figure)));
        QCOMPARE(face->text(QAccessible::Description), caption);
    }

    void showsTheFiguresOfTheRoundsPlayedWhileOpen()
    {
        Session session;
        auto &[shoe, dialogue, table, statistics, window] = session;
        window.showStatistics();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // $25 win (+24), $10 loss (-10), $5 push.
        shoe.queueDeal(kWinningPlayer, kWeakDealer);
        table.stake(25);
        table.done();
        QCOMPARE(window.figureText(StatisticsWindow::FigureRounds), QStringLiteral("1"));
        QCOMPARE(window.figureText(StatisticsWindow::FigureBiggestWin), QStringLiteral("$24"));

        shoe.queueDeal(kLosingPlayer, kStrongDealer);
        table.stake(10);
        table.deal();
        table.done();
        shoe.queueDeal(kPushingPlayer, kStrongDealer);
        table.stake(5);
        table.deal();
        table.done();

        const std::pair<StatisticsWindow::Figure, const char *> figures[] = {
            {StatisticsWindow::FigureRounds, "3"},         {StatisticsWindow::FigureWins, "1 (33.3%)"},
            {StatisticsWindow::FigurePushes, "1 (33.3%)"}, {StatisticsWindow::FigureLosses, "1 (33.3%)"},
            {StatisticsWindow::FigureMoneyWon, "$24"},     {StatisticsWindow::FigureMoneyLost, "$10"},
            {StatisticsWindow::FigureNet, "$14"},          {StatisticsWindow::FigureBiggestWin, "$24"},
            {StatisticsWindow::FigureStaked, "$40"},       {StatisticsWindow::FigureReturn, "+$0.35 per $1"},
        };
        for (const auto &[figure, text] : figures)
            QCOMPARE(window.figureText(figure), QString::fromLatin1(text));
        // The labels on screen carry the same texts.
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("figure6"))->text(), QStringLiteral("$14"));
        QCOMPARE(table.wallet(), 500 + 14);
    }

    void showsALosingSessionInTheRed()
    {
        Session session;
        auto &[shoe, dialogue, table, statistics, window] = session;
        shoe.queueDeal(kLosingPlayer, kStrongDealer);
        table.stake(20);
        table.deal();
        table.done();
        QCOMPARE(window.figureText(StatisticsWindow::FigureNet), QStringLiteral("-$20"));
        QCOMPARE(window.figureText(StatisticsWindow::FigureReturn), QStringLiteral("-$1.00 per $1"));
        QCOMPARE(window.figureText(StatisticsWindow::FigureBiggestWin), QStringLiteral("$0"));
    }

    // Two sessions: an earlier one (a win, then a loss that gave away $2)
    // and this one (a loss and a push, both with the best pairing). Every
    // figure below is worked by hand from those four rounds.
    void showsAllSessionsAndTheChartsFromTheHistory()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("history.sqlite"));
        {
            HandHistory earlier;
            QCOMPARE(earlier.open(path), QString());
            for (RoundRecord r : {keptRound(RoundOutcome::Win, 9, 509, true, 0),
                                  keptRound(RoundOutcome::Loss, -10, 499, false, 200)})
                QVERIFY(earlier.record(r));
        }
        HandHistory history;
        QCOMPARE(history.open(path), QString());
        for (RoundRecord r : {keptRound(RoundOutcome::Loss, -25, 475, true, 0),
                              keptRound(RoundOutcome::Push, 0, 475, true, 0)})
            QVERIFY(history.record(r));

        const paigow::SessionStatistics statistics;
        StatisticsWindow window(statistics);
        window.useHistory(history);
        const std::pair<StatisticsWindow::AllFigure, const char *> expected[] = {
            {StatisticsWindow::AllRounds, "4"},
            {StatisticsWindow::AllWins, "1 (25.0%)"},
            {StatisticsWindow::AllPushes, "1 (25.0%)"},
            {StatisticsWindow::AllLosses, "2 (50.0%)"},
            {StatisticsWindow::AllMoney, "-$26"},
            {StatisticsWindow::AllBestPairing, "3 of 4 rounds (75.0%)"},
            {StatisticsWindow::AllGivenAwayPerRound, "$0.50"},
        };
        for (const auto &[figure, text] : expected)
            QCOMPARE(window.allFigureText(figure), QString::fromLatin1(text));

        // This session began at $500: $25 lost, then a push.
        QCOMPARE(window.chartPoints(StatisticsWindow::WalletChart),
                 (QList<QPointF>{{0, 500}, {1, 475}, {2, 475}}));
        // The first session played the best pairing in one round of two and
        // gave away $2 over them; this one always played it.
        QCOMPARE(window.chartPoints(StatisticsWindow::BestShareChart), (QList<QPointF>{{1, 50}, {2, 100}}));
        QCOMPARE(window.chartPoints(StatisticsWindow::GivenAwayChart), (QList<QPointF>{{1, 1.0}, {2, 0.0}}));

        // A reset starts all sessions' figures afresh; this session's wallet
        // is still this session's.
        QVERIFY(history.resetStatistics());
        window.showHistoryFigures();
        QCOMPARE(window.allFigureText(StatisticsWindow::AllRounds), QStringLiteral("0"));
        QCOMPARE(window.allFigureText(StatisticsWindow::AllBestPairing), QStringLiteral("none yet"));
        QVERIFY(window.chartPoints(StatisticsWindow::BestShareChart).isEmpty());
        QCOMPARE(window.chartPoints(StatisticsWindow::WalletChart).size(), 3);
    }

    void closingOnlyHidesAndKeepsCounting()
    {
        Session session;
        auto &[shoe, dialogue, table, statistics, window] = session;
        window.showStatistics();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.close());
        QVERIFY(!window.isVisible());

        shoe.queueDeal(kWinningPlayer, kWeakDealer);
        table.stake(5);
        table.deal();
        table.done();
        window.showStatistics();
        QVERIFY(window.isVisible());
        QCOMPARE(window.figureText(StatisticsWindow::FigureRounds), QStringLiteral("1"));
        QCOMPARE(window.figureText(StatisticsWindow::FigureMoneyWon), QStringLiteral("$4"));
    }
};

QTEST_MAIN(TestStatistics)
#include "tst_statisticswindow.moc"
