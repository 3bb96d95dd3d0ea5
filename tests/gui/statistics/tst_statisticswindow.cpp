// The statistics window: the figures of the rounds a real table settles,
// updated while the window is open, and hiding on close; all sessions'
// figures and the charts from a hand history in a temporary folder; and the
// charts as drawn, read from their scenes: the labels each axis shows and
// the dots within the plot, with one round, one session or many.
#include "analysis/statistics.h"
#include "assets/assets.h"
#include "charts/chartmaker.h"
#include "charts/charts.h"
#include "fakes.h"
#include "handhistory.h"
#include "rules/table.h"
#include "statistics/statisticswindow.h"

#include <QAccessible>
#include <QChart>
#include <QChartView>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineSeries>
#include <QRandomGenerator>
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

// The labels a chart shows under its plot (the x axis) and left of it (the
// value axis), as drawn, in the order they stand: left to right, and
// bottom to top.
struct AxisLabels {
    QStringList x;
    QStringList y;
};

AxisLabels LabelsOf(QChartView &view)
{
    const QRectF plot = view.chart()->plotArea();
    QList<std::pair<qreal, QString>> x;
    QList<std::pair<qreal, QString>> y;
    for (QGraphicsItem *item : view.scene()->items()) {
        auto *text = dynamic_cast<QGraphicsTextItem *>(item);
        if (!text || !text->isVisible() || text->toPlainText().isEmpty())
            continue;
        const QRectF at = text->sceneBoundingRect();
        // Beside the plot's span, not the axis's title past the labels.
        if (at.top() >= plot.bottom() - 1 && at.center().x() > plot.left() - 1
            && at.center().x() < plot.right() + 1 && at.top() < plot.bottom() + at.height())
            x.append({at.center().x(), text->toPlainText()});
        else if (at.right() <= plot.left() + 1 && at.center().y() > plot.top() - 1
                 && at.center().y() < plot.bottom() + 1 && at.left() > plot.left() - 3 * at.width() - 20
                 && text->rotation() == 0)
            y.append({-at.center().y(), text->toPlainText()});
    }
    std::sort(x.begin(), x.end());
    std::sort(y.begin(), y.end());
    AxisLabels labels;
    for (const auto &[where, text] : x)
        labels.x.append(text);
    for (const auto &[where, text] : y)
        labels.y.append(text);
    return labels;
}

// Whole numbers, each once, rising.
bool AreWholeAndRising(const QStringList &labels)
{
    int last = std::numeric_limits<int>::min();
    for (const QString &label : labels) {
        bool whole = false;
        const int number = label.toInt(&whole);
        if (!whole || number <= last)
            return false;
        last = number;
    }
    return true;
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

    // Each chart as the player reads it: the value axis labelled at whole
    // dollars (cents for what was given away), no label twice, with a label
    // above and below a flat line; the rounds or sessions at whole numbers
    // that exist; and every dot whole inside the plot, with a lone point in
    // the middle, with a thousand points as with one.
    void chartsReadWellWithOnePointAndWithMany_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<QList<QPointF>>("points");
        QTest::addColumn<QStringList>("yLabels"); // empty: only checked as whole, rising and two or more
        QTest::addColumn<QStringList>("xLabels"); // the same

        using charts::Scale;
        QTest::newRow("one pushed round") << int(Scale::Wallet) << QList<QPointF>{{0, 500}, {1, 500}}
                                          << QStringList{"499", "500", "501"} << QStringList{"0", "1"};
        QTest::newRow("one round won")
            << int(Scale::Wallet) << QList<QPointF>{{0, 500}, {1, 524}}
            << QStringList{"500", "505", "510", "515", "520", "525"} << QStringList{"0", "1"};
        QTest::newRow("one round lost by $5")
            << int(Scale::Wallet) << QList<QPointF>{{0, 500}, {1, 495}}
            << QStringList{"495", "496", "497", "498", "499", "500"} << QStringList{"0", "1"};
        QList<QPointF> thousand{{0, 500}};
        QRandomGenerator walk(36);
        for (int round = 1; round <= 1000; ++round)
            thousand.append({double(round), thousand.last().y() + walk.bounded(-25, 26)});
        QTest::newRow("a thousand rounds")
            << int(Scale::Wallet) << thousand << QStringList{} << QStringList{};
        QTest::newRow("one session's share")
            << int(Scale::Percent) << QList<QPointF>{{1, 100}}
            << QStringList{"0", "20", "40", "60", "80", "100"} << QStringList{"1"};
        QTest::newRow("two sessions' shares")
            << int(Scale::Percent) << QList<QPointF>{{1, 0}, {2, 50}}
            << QStringList{"0", "20", "40", "60", "80", "100"} << QStringList{"1", "2"};
        QTest::newRow("one session gave nothing away")
            << int(Scale::Dollars) << QList<QPointF>{{1, 0}}
            << QStringList{"0.00", "0.20", "0.40", "0.60", "0.80", "1.00"} << QStringList{"1"};
        QTest::newRow("one session gave cents away")
            << int(Scale::Dollars) << QList<QPointF>{{1, 0.03}} << QStringList{"0.00", "0.01", "0.02", "0.03"}
            << QStringList{"1"};
    }

    void chartsReadWellWithOnePointAndWithMany()
    {
        QFETCH(int, scale);
        QFETCH(QList<QPointF>, points);
        QFETCH(QStringList, yLabels);
        QFETCH(QStringList, xLabels);
        ChartMaker *maker = charts::maker();
        QVERIFY(maker);
        charts::LineChartStyle style;
        style.title = QStringLiteral("A chart");
        style.xTitle = QStringLiteral("Along");
        style.yTitle = QStringLiteral("Up");
        style.scale = charts::Scale(scale);
        style.yFormat = style.scale == charts::Scale::Dollars ? QStringLiteral("%.2f") : QStringLiteral("%d");
        style.minimumSize = QSize(360, 220);
        std::unique_ptr<QWidget> made(maker->createLineChart(style, nullptr));
        auto *view = qobject_cast<QChartView *>(made.get());
        QVERIFY(view);
        maker->showPoints(view, points);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QTest::qWait(0); // the chart lays itself out over its labels

        const AxisLabels labels = LabelsOf(*view);
        const QString shown = QStringLiteral("x: %1; y: %2").arg(labels.x.join(u' '), labels.y.join(u' '));
        QVERIFY2(AreWholeAndRising(labels.x) && labels.x.size() >= 1, qPrintable(shown));
        QVERIFY2(labels.x.size() <= 11, qPrintable(shown));
        QVERIFY2(labels.x.first().toDouble() >= points.first().x()
                     && labels.x.last().toDouble() <= points.last().x(),
                 qPrintable(shown));
        if (!xLabels.isEmpty())
            QCOMPARE(labels.x, xLabels);
        if (style.scale != charts::Scale::Dollars)
            QVERIFY2(AreWholeAndRising(labels.y), qPrintable(shown));
        QVERIFY2(labels.y.size() >= 2 && labels.y.size() <= 11, qPrintable(shown));
        QCOMPARE(QSet<QString>(labels.y.begin(), labels.y.end()).size(), labels.y.size());
        if (!yLabels.isEmpty())
            QCOMPARE(labels.y, yLabels);

        // Every point drawn whole, clear of the plot's edges.
        auto *series = qobject_cast<QLineSeries *>(view->chart()->series().first());
        QVERIFY(series);
        const QRectF plot = view->chart()->plotArea();
        const qreal half = series->pointsVisible() ? series->markerSize() / 2 : 0.0;
        QVERIFY2(series->pointsVisible() || points.size() > 100, "the dots are shown while there is room");
        for (const QPointF &point : points) {
            const QPointF at = view->chart()->mapToPosition(point, series);
            QVERIFY2(plot.adjusted(half, half, -half, -half).contains(at),
                     qPrintable(QStringLiteral("the point %1,%2 lies at %3,%4 in a plot from %5,%6 to %7,%8")
                                    .arg(point.x())
                                    .arg(point.y())
                                    .arg(at.x())
                                    .arg(at.y())
                                    .arg(plot.left())
                                    .arg(plot.top())
                                    .arg(plot.right())
                                    .arg(plot.bottom())));
        }
        // A lone point stands in the middle.
        if (points.size() == 1)
            QVERIFY(std::abs(view->chart()->mapToPosition(points.first(), series).x() - plot.center().x())
                    < 2);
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
