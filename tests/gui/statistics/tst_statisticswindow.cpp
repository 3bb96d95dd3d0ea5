// The statistics window: the figures of the rounds a real table settles,
// updated while the window is open, and hiding on close.
#include "analysis/statistics.h"
#include "assets/assets.h"
#include "fakes.h"
#include "rules/table.h"
#include "statistics/statisticswindow.h"

#include <QAccessible>
#include <QLabel>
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
            {StatisticsWindow::FigureStaked, "$40"},       {StatisticsWindow::FigureReturn, "+$0.350 per $1"},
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
        QCOMPARE(window.figureText(StatisticsWindow::FigureReturn), QStringLiteral("-$1.000 per $1"));
        QCOMPARE(window.figureText(StatisticsWindow::FigureBiggestWin), QStringLiteral("$0"));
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
