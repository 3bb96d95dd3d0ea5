// The statistics window: the figures of the rounds a real table settles,
// updated while the window is open, and hiding on close.
#include "assets/assets.h"
#include "rules/ports.h"
#include "rules/table.h"
#include "statistics/frmstatistics.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>

#include <deque>
#include <utility>

namespace {

// Deals exactly the tiles queued, player and dealer in turn.
class QueuedShoe : public paigow::PieceSource {
public:
    // Appends to whatever is still queued, so several rounds may be lined up. One call adds eight
    // tiles: kWinningPlayer against kWeakDealer comes out as 1/2, 1/1, 2/4, 4/4, 6/6, 1/4, 6/6,
    // 1/6.
    void queueDeal(std::array<std::pair<int16_t, int16_t>, 4> player,
                   std::array<std::pair<int16_t, int16_t>, 4> dealer)
    {
        for (int i = 0; i < 4; ++i) {
            tiles.push_back(player[i]);
            tiles.push_back(dealer[i]);
        }
    }
    // Filling and shuffling do nothing, since either would upset the order the test has queued.
    void addChineseDominoes() override {}
    void shuffle() override {}
    void dealDomino(int16_t *first, int16_t *second) override
    {
        // front() on an empty deque is undefined, so a deal beyond the queue hands out 0/0
        // instead.
        if (tiles.empty()) {
            *first = *second = 0;
            return;
        }
        *first = tiles.front().first;
        *second = tiles.front().second;
        tiles.pop_front();
    }
    std::deque<std::pair<int16_t, int16_t>> tiles;
};

// Answers each message box with OK at once, so no test waits for a click, and a request to end the
// program leaves the test running.
class SilentDialogue : public paigow::Dialogue {
public:
    int32_t showMsgBox(const std::string &, int32_t) override { return paigow::msgbox::kResultOk; }
    void endProgram() override {}
};

// The statistics window fed from every change of the table, as the table
// window feeds it.
class Feeder : public paigow::TableListener {
public:
    // Keeps references only: the table and the window must outlive the feeder, so the tests
    // declare it after both.
    Feeder(const paigow::Table &table, frmStatistics &window) : table_(table), window_(window) {}
    // Runs on every change, not just on a settled round, so it relies on follow() counting a round
    // once however often it is told of it.
    void tableChanged() override { window_.follow(table_); }

private:
    const paigow::Table &table_;
    frmStatistics &window_;
};

using Four = std::array<std::pair<int16_t, int16_t>, 4>;
// Gee Joon and Teen 2 beat anything; Gong 19 and Gow 13 beat 7 and *8*;
// nothing beats Day 3, but Gong 19 takes the low hand.
const Four kWinningPlayer{{{1, 2}, {2, 4}, {6, 6}, {6, 6}}};
const Four kWeakDealer{{{1, 1}, {4, 4}, {1, 4}, {1, 6}}};
const Four kLosingPlayer{{{5, 5}, {2, 5}, {1, 2}, {1, 4}}};
const Four kPushingPlayer{{{2, 3}, {5, 6}, {1, 1}, {1, 1}}};
const Four kStrongDealer{{{6, 6}, {4, 4}, {4, 5}, {3, 6}}};

} // namespace

class TestStatistics : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once, before the first test.
    void initTestCase() { initGameAssets(); }

    // With nothing staked there is no return to divide out, so words are expected there in place
    // of a number.
    void startsEmpty()
    {
        frmStatistics window;
        QCOMPARE(window.figureText(frmStatistics::FigureRounds), QStringLiteral("0"));
        QCOMPARE(window.figureText(frmStatistics::FigureMoneyWon), QStringLiteral("$0"));
        QCOMPARE(window.figureText(frmStatistics::FigureReturn), QStringLiteral("none yet"));
    }

    // Qt Test runs the test below once for each row here. The figure travels as an int and is cast
    // back to the enum there.
    void figuresReadAsTheirTextDescribedByTheirCaption_data()
    {
        QTest::addColumn<int>("figure");
        QTest::addColumn<QString>("caption");
        QTest::newRow("rounds") << int(frmStatistics::FigureRounds) << "Rounds played";
        QTest::newRow("net") << int(frmStatistics::FigureNet) << "Net";
        QTest::newRow("return") << int(frmStatistics::FigureReturn) << "Return per dollar staked";
    }

    void figuresReadAsTheirTextDescribedByTheirCaption()
    {
        QFETCH(int, figure);
        QFETCH(QString, caption);
        frmStatistics window;
        // The label's name ends in the enum's number, so renumbering the figures changes which
        // label is found, here and in the fixed lblFigure6 further down.
        auto *label = window.findChild<QLabel *>(QStringLiteral("lblFigure%1").arg(figure));
        // QVERIFY leaves the test on failure, so a missing label is never dereferenced.
        QVERIFY(label);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(label);
        QCOMPARE(face->text(QAccessible::Name), window.figureText(frmStatistics::Figure(figure)));
        QCOMPARE(face->text(QAccessible::Description), caption);
    }

    void showsTheFiguresOfTheRoundsPlayedWhileOpen()
    {
        QueuedShoe shoe;
        SilentDialogue dialogue;
        paigow::Table table(shoe, dialogue);
        frmStatistics window;
        Feeder feeder(table, window);
        // Set before play starts, so that the window hears of each change from the first one on.
        table.setListener(&feeder);
        table.startPlay();
        window.showStatistics();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // $25 win (+24), $10 loss (-10), $5 push.
        shoe.queueDeal(kWinningPlayer, kWeakDealer);
        // Bet 4 stakes $25 and deals at once, so the tiles must be queued before it and no deal()
        // follows. The smaller bets below wait for deal().
        table.bet(4);
        table.done();
        QCOMPARE(window.figureText(frmStatistics::FigureRounds), QStringLiteral("1"));
        QCOMPARE(window.figureText(frmStatistics::FigureBiggestWin), QStringLiteral("$24"));

        shoe.queueDeal(kLosingPlayer, kStrongDealer);
        table.bet(1);
        table.deal();
        table.done();
        shoe.queueDeal(kPushingPlayer, kStrongDealer);
        table.bet(0);
        table.deal();
        table.done();

        // Staked is 25 + 10 + 5 = 40 and net is 24 - 10 + 0 = 14, so the return is 14 / 40 =
        // 0.350. Each outcome is one round of three, 33.3%.
        const std::pair<frmStatistics::Figure, const char *> figures[] = {
            {frmStatistics::FigureRounds, "3"},
            {frmStatistics::FigureWins, "1 (33.3%)"},
            {frmStatistics::FigurePushes, "1 (33.3%)"},
            {frmStatistics::FigureLosses, "1 (33.3%)"},
            {frmStatistics::FigureMoneyWon, "$24"},
            {frmStatistics::FigureMoneyLost, "$10"},
            {frmStatistics::FigureNet, "$14"},
            {frmStatistics::FigureBiggestWin, "$24"},
            {frmStatistics::FigureStaked, "$40"},
            {frmStatistics::FigureReturn, "+$0.350 per $1"},
        };
        for (const auto &[figure, text] : figures)
            QCOMPARE(window.figureText(figure), QString::fromLatin1(text));
        // The labels on screen carry the same texts.
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("lblFigure6"))->text(),
                 QStringLiteral("$14"));
        // The wallet starts at $500, and its change must agree with the net figure.
        QCOMPARE(table.wallet(), 500 + 14);
    }

    // The window is never shown here: the figures must be right without it. One lost $20 stake
    // gives -20 / 20 = -1.000, and the biggest win stays at $0 rather than going negative.
    void showsALosingSessionInTheRed()
    {
        QueuedShoe shoe;
        SilentDialogue dialogue;
        paigow::Table table(shoe, dialogue);
        frmStatistics window;
        Feeder feeder(table, window);
        table.setListener(&feeder);
        table.startPlay();
        shoe.queueDeal(kLosingPlayer, kStrongDealer);
        table.bet(3);
        table.deal();
        table.done();
        QCOMPARE(window.figureText(frmStatistics::FigureNet), QStringLiteral("-$20"));
        QCOMPARE(window.figureText(frmStatistics::FigureReturn), QStringLiteral("-$1.000 per $1"));
        QCOMPARE(window.figureText(frmStatistics::FigureBiggestWin), QStringLiteral("$0"));
    }

    // No feeder is attached, so the window learns of the round only through the follow() calls
    // made by hand.
    void closingOnlyHidesAndKeepsCounting()
    {
        QueuedShoe shoe;
        SilentDialogue dialogue;
        paigow::Table table(shoe, dialogue);
        table.startPlay();
        frmStatistics window;
        window.showStatistics();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The window lives on the stack, so closing must hide it and not delete it.
        QVERIFY(window.close());
        QVERIFY(!window.isVisible());

        shoe.queueDeal(kWinningPlayer, kWeakDealer);
        table.bet(0);
        table.deal();
        table.done();
        window.follow(table);
        window.follow(table); // the same round again is not counted twice
        window.showStatistics();
        QVERIFY(window.isVisible());
        QCOMPARE(window.figureText(frmStatistics::FigureRounds), QStringLiteral("1"));
        // A $5 win pays $4. Had the second follow() counted again, this would read $8 and the
        // rounds 2.
        QCOMPARE(window.figureText(frmStatistics::FigureMoneyWon), QStringLiteral("$4"));
    }
};

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestStatistics)
#include "tst_frmstatistics.moc"
