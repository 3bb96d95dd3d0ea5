// The hint dialog and the review's list of pairings: a row for each
// different pairing with its hands, how often each hand beats the dealer's
// and its exact odds, counted here by playing every dealer hand by the
// rules; the best row marked; why it is best; and the pairing chosen handed
// back.
#include "analysis/round_review.h"
#include "assets/assets.h"
#include "hint/hintdialog.h"
#include "hint/pairingtable.h"
#include "reference.h"
#include "roundreview/roundreviewdialog.h"
#include "rules/showdown.h"
#include "rules/tile.h"
#include "words/gamewords.h"

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

using paigow::Tally;
using paigow::Tile;

// Each of the player's pairings against every four of the 28 other tiles,
// each hand dealt four times with a different tile first, played by the
// rules written a second time.
std::array<Tally, paigow::kArrangements> playEveryDealerHand(const paigow::SideTiles &dealt)
{
    using namespace paigow::reference;
    // The player's four tiles are taken out of the 32-tile set first, so 28 are left and no dealer
    // hand can use a tile the player holds. Four of 28 can be chosen in 20475 ways, and four deals
    // of each make 81900 for every pairing's total. The result is indexed by pairing, 0 to 2.
    return BruteForcePairings(dealt, Without(paigow::testing::ChineseSetTiles(), dealt),
                              DealerOrders::EachFirstTile);
}

// Each pairing's hands against every four of the 28 other tiles in every
// order the dealer could be dealt them.
std::array<paigow::reference::HandCount, paigow::kArrangements>
playEveryDealerOrder(const paigow::SideTiles &dealt)
{
    using namespace paigow::reference;
    // Counting in every order means 24 deals of each of the 20475 dealer hands, 491400 in all, six
    // times the work of the count above. It gives wins for the low hand and the high hand
    // separately, where the other count gives whole rounds won, pushed and lost.
    return BruteForceHands(dealt, Without(paigow::testing::ChineseSetTiles(), dealt));
}

// Both counts are integers, so they are cast before dividing; otherwise any share below the whole
// would come out as 0. The text comes from the dialog's own formatter, so tests compare cells as
// strings and the rounding agrees. The total must not be zero.
QString percent(int64_t part, int64_t total)
{
    return HintDialog::percentText(static_cast<double>(part) / static_cast<double>(total));
}

// What a round nets on average at the stake, as the dialog writes dollars.
QString expected(const Tally &c, int bet)
{
    // A win brings the stake less one dollar and a loss costs the full stake; a push adds nothing
    // above the line but still counts in the total below it. At $5, 40 wins and 30 losses in 100
    // deals make 40 * 4 - 30 * 5 = 10, which is +$0.10 a round.
    return HintDialog::dollarText(static_cast<double>(c.wins * (bet - 1) - c.losses * bet)
                                  / static_cast<double>(c.total()));
}

// Taking a std::array of fixed size lets the deals below be written as a braced list, and a list
// with too many tiles does not compile.
paigow::SideTiles side(std::array<Tile, paigow::kTilesPerSide> tiles)
{
    return tiles;
}

// The wild 1/2 deal: 5/5 2/5 1/2 1/4.
const paigow::SideTiles kDealt = side({Tile{5, 5}, Tile{2, 5}, Tile{1, 2}, Tile{1, 4}});
// Two 6/6 dealt first: 6/6 6/6 1/3 2/2.
const paigow::SideTiles kTwoTeen = side({Tile{6, 6}, Tile{6, 6}, Tile{1, 3}, Tile{2, 2}});

} // namespace

// Tests the two dialogs against counts made by the reference rules, not against stored figures. Qt
// Test runs each private slot as a test, and a slot whose name ends in _data supplies the rows its
// namesake reads with QFETCH.
class TestHint : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the other slots, so the assets and the shared tally are ready
    // for all of them.
    void initTestCase()
    {
        initGameAssets();
        // The tally holds wins, pushes and losses and no money, so one slow count serves the odds
        // test at both of its stakes.
        m_counts = playEveryDealerHand(kDealt);
    }

    // The wild deal's three pairings play differently, so row k is pairing k.
    void showsHowOftenEachHandBeatsTheDealers()
    {
        // The skip comes before the count because QSKIP leaves the function at once, and the count
        // is the slow part.
        if (paigow::reference::kSanitizedBuild)
            QSKIP("every order of every dealer hand is too slow under the sanitizer");
        // The low and high hand columns need the count over all orders; m_counts has no separate
        // figures for the two hands.
        const auto hands = playEveryDealerOrder(kDealt);
        HintDialog hint(kDealt, 0, 5);
        paigow::SettledRound round;
        round.stake = 5;
        round.playerDealt = kDealt;
        // The arrangement is left unset and the final tiles equal the dealt ones, so this is a
        // round in which the player left the tiles as they came.
        round.playerFinal = kDealt;
        round.dealerFinal = paigow::testing::MakeSide("6/6 4/4 4/5 3/6");
        // The review gets one actual dealer hand, yet its two columns must match the count over
        // all dealer hands. The chances describe the pairing before the dealer's tiles are known,
        // not how this round went.
        RoundReviewDialog review(paigow::ReviewRound(round));
        QCOMPARE(hint.rowCount(), 3);
        QCOMPARE(review.rowCount(), 3);
        for (int row = 0; row < 3; ++row) {
            const paigow::reference::HandCount &c = hands[row];
            // 24 orders of 20475 hands, 491400. Checking the total first shows that the reference
            // played the full set of deals before its shares are used as the expected figures.
            QCOMPARE(c.total, int64_t{24 * 20475});
            const QString low = percent(c.lowWins, c.total);
            const QString high = percent(c.highWins, c.total);
            QCOMPARE(hint.cellText(row, PairingTable::ColumnLowHandWins), low);
            QCOMPARE(hint.cellText(row, PairingTable::ColumnHighHandWins), high);
            QCOMPARE(review.cellText(row, PairingTable::ColumnLowHandWins), low);
            QCOMPARE(review.cellText(row, PairingTable::ColumnHighHandWins), high);
        }
        auto *grid = hint.findChild<QTableWidget *>(QStringLiteral("pairings"));
        QCOMPARE(grid->horizontalHeaderItem(PairingTable::ColumnLowHandWins)->text(),
                 QStringLiteral("Low hand wins"));
        QCOMPARE(grid->horizontalHeaderItem(PairingTable::ColumnHighHandWins)->text(),
                 QStringLiteral("High hand wins"));
    }

    void pairingsGridIsNamedAndDescribedByTheStake()
    {
        // The stake of $15 must turn up in the description, so a fixed text could not pass. The
        // accessible interface is what a screen reader gets, and it is asked for on the table
        // itself, not on the dialog.
        HintDialog dialog(kDealt, 0, 15);
        QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(
            dialog.findChild<QTableWidget *>(QStringLiteral("pairings")));
        QCOMPARE(grid->role(), QAccessible::Table);
        QCOMPARE(grid->text(QAccessible::Name), QStringLiteral("Pairings"));
        QVERIFY2(grid->text(QAccessible::Description).contains(QStringLiteral("at your stake of $15")),
                 qPrintable(grid->text(QAccessible::Description)));
    }

    void showsEachPairingsHandsAsDoneLeavesThem()
    {
        HintDialog dialog(kDealt, 0, 25);
        QCOMPARE(dialog.rowCount(), 3);
        // 5/5 + 2/5 makes 7 and 1/2 + 1/4 a wild 8; 2/5 + 1/4 makes 2 under
        // 5/5 + 1/2 as a wild 6; 2/5 + 1/2 a wild 3 under 5/5 + 1/4, 5.
        const char *low[] = {"5/5 2/5: 7", "2/5 1/4: 2", "2/5 1/2: *3*"};
        // The stars go on the hand that holds 1/2, whichever value it takes there. In the first
        // row it counts 3, and 3 + 5 is 8; in the second it counts 6, and 10 + 6 = 16 leaves 6; in
        // the third it is in the low hand, where 7 + 6 = 13 leaves 3.
        const char *high[] = {"1/2 1/4: *8*", "5/5 1/2: *6*", "5/5 1/4: 5"};
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(dialog.cellText(row, HintDialog::ColumnLowHand), QString::fromLatin1(low[row]));
            QCOMPARE(dialog.cellText(row, HintDialog::ColumnHighHand), QString::fromLatin1(high[row]));
        }
        QCOMPARE(dialog.cellText(0, HintDialog::ColumnPairing), QStringLiteral("1 (now)"));
        QCOMPARE(dialog.cellText(1, HintDialog::ColumnPairing), QStringLiteral("2"));
    }

    void showsTheExactOddsOfEveryPairing_data()
    {
        // The stake changes more than the size of the figures: a win pays 4 for each 5 risked at
        // $5 but 24 for each 25 at $25. So the odds stay the same between the two rows while the
        // expected column, and possibly the best pairing, does not.
        QTest::addColumn<int>("bet");
        QTest::newRow("$5") << 5;
        QTest::newRow("$25") << 25;
    }

    void showsTheExactOddsOfEveryPairing()
    {
        QFETCH(int, bet);
        HintDialog dialog(kDealt, 0, static_cast<int16_t>(bet));
        QCOMPARE(dialog.rowCount(), 3);
        int best = 0;
        for (int row = 0; row < 3; ++row) {
            const Tally &c = m_counts[row];
            // Four deals of each of the 20475 dealer hands, 81900. This total is the same for all
            // three pairings, which is what lets the loop compare them below by net dollars
            // without dividing.
            QCOMPARE(c.total(), int64_t{4 * 20475});
            QCOMPARE(dialog.cellText(row, HintDialog::ColumnWin), percent(c.wins, c.total()));
            QCOMPARE(dialog.cellText(row, HintDialog::ColumnPush), percent(c.pushes, c.total()));
            QCOMPARE(dialog.cellText(row, HintDialog::ColumnLose), percent(c.losses, c.total()));
            QCOMPARE(dialog.cellText(row, HintDialog::ColumnExpected), expected(c, bet));
            // The comparison stays in whole dollars over all deals, so no rounding can decide it.
            // Because it is strict, a tie would leave the earlier row as the best.
            const auto net = [bet](const Tally &x) { return x.wins * (bet - 1) - x.losses * bet; };
            if (net(c) > net(m_counts[best]))
                best = row;
        }
        QCOMPARE(dialog.bestRow(), best);
        // The best column must have text in the best row and be empty in the others, so a second
        // mark fails as surely as a missing one.
        for (int row = 0; row < 3; ++row)
            QCOMPARE(dialog.cellText(row, HintDialog::ColumnBest).isEmpty(), row != best);
        auto *grid = dialog.findChild<QTableWidget *>(QStringLiteral("pairings"));
        QVERIFY(grid);
        QVERIFY(grid->item(best, HintDialog::ColumnWin)->font().bold());
        // The dialog opens with the best row already current, so accepting it straight away takes
        // the best pairing.
        QCOMPARE(grid->currentRow(), best);
    }

    // From whichever pairing the tiles stand in, the rows are the same
    // three pairings; only the "now" mark moves.
    void marksThePairingTheTilesStandIn()
    {
        paigow::SideTiles tiles = kDealt;
        // NextArrangement moves the tiles and the number together, and the two must stay in step
        // because the dialog is given both. Two steps from 0 reach 2, shown as pairing 3.
        int16_t arrangement = 0;
        paigow::NextArrangement(arrangement, tiles);
        paigow::NextArrangement(arrangement, tiles);
        HintDialog dialog(tiles, arrangement, 5);
        HintDialog fromDealt(kDealt, 0, 5);
        QCOMPARE(dialog.cellText(2, HintDialog::ColumnPairing), QStringLiteral("3 (now)"));
        QCOMPARE(dialog.cellText(0, HintDialog::ColumnPairing), QStringLiteral("1"));
        // The columns are compared from the low hand onwards. The pairing column is left out
        // because its text does differ: the "(now)" mark has moved from the first row to the
        // third.
        for (int row = 0; row < 3; ++row)
            for (int column = HintDialog::ColumnLowHand; column < HintDialog::ColumnCount; ++column)
                QCOMPARE(dialog.cellText(row, column), fromDealt.cellText(row, column));
    }

    void returnsTheRowChosen_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("first") << 0;
        QTest::newRow("second") << 1;
        QTest::newRow("third") << 2;
    }

    void returnsTheRowChosen()
    {
        QFETCH(int, row);
        HintDialog dialog(kDealt, 0, 25);
        dialog.show();
        // Mouse events need a window that is on the screen, so the test waits for it before it
        // clicks.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *grid = dialog.findChild<QTableWidget *>(QStringLiteral("pairings"));
        grid->selectRow(row);
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("useButton")), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The row can be compared with the arrangement directly because this deal's three pairings
        // all play differently. With alike pairings the two numbers can part, as the test with two
        // 6/6 shows.
        QCOMPARE(dialog.chosenArrangement(), row);
    }

    void doubleClickingARowChoosesIt()
    {
        HintDialog dialog(kDealt, 0, 25);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *grid = dialog.findChild<QTableWidget *>(QStringLiteral("pairings"));
        // The item's rectangle is in the coordinates of the table's viewport, so the clicks below
        // go to the viewport and not to the table, whose headers would shift the position.
        const QRect cell = grid->visualItemRect(grid->item(1, HintDialog::ColumnWin));
        // A double-click is a click followed by the second press.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(dialog.chosenArrangement(), 1);
        QVERIFY(!dialog.isVisible());
    }

    void cancellingChoosesNothing()
    {
        int chosen = 99;
        // chooseArrangement does not return until its dialog closes, so the click is queued
        // beforehand and runs once the dialog's own event loop starts. The call hands out no
        // pointer to the dialog, so it is found as the active modal widget.
        QTimer::singleShot(0, [] {
            auto *dialog = qobject_cast<HintDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cancelButton")),
                              Qt::LeftButton);
        });
        chosen = HintDialog::chooseArrangement(kDealt, 0, 10);
        // Cancelling gives -1, which cannot be mistaken for an arrangement, as those start at 0.
        QCOMPARE(chosen, -1);
    }

    void choosingThroughTheModalCallReturnsTheArrangement()
    {
        QTimer::singleShot(0, [] {
            auto *dialog = qobject_cast<HintDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->findChild<QTableWidget *>(QStringLiteral("pairings"))->selectRow(2);
            // The key goes to the dialog and not to a button, so this covers accepting the
            // selected row from the keyboard.
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        QCOMPARE(HintDialog::chooseArrangement(kDealt, 0, 10), 2);
    }

    void offersNoChoiceForTilesOfNoSet()
    {
        // Three 6/6 cannot come from one set.
        HintDialog dialog(side({Tile{6, 6}, Tile{6, 6}, Tile{6, 6}, Tile{1, 1}}), 0, 5);
        // With no pairing to offer, the table is empty, the best row is -1 and the use button is
        // disabled, so a caller must not index rows with bestRow() unchecked.
        QCOMPARE(dialog.rowCount(), 0);
        QCOMPARE(dialog.bestRow(), -1);
        QVERIFY(!dialog.findChild<QPushButton *>(QStringLiteral("useButton"))->isEnabled());
    }

    // Two 6/6: the second and third pairings both make 6/6+1/3 and 6/6+2/2
    // (6 and 6, worked by hand), so they are one row named "2 and 3"; the
    // first is Teen 2 over 1/3+2/2 (8).
    void listsPairingsThatPlayAlikeOnce_data()
    {
        QTest::addColumn<int>("standing");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<QString>("secondName");
        // The arrangement expected back when the shared second row is chosen. Tiles standing in
        // pairing 1 or 2 stay there; tiles standing in pairing 0 must move, and go to 1, the first
        // of the two.
        QTest::addColumn<int>("chosenFromSecondRow");
        QTest::newRow("as dealt") << 0 << QStringLiteral("1 (now)") << QStringLiteral("2 and 3") << 1;
        QTest::newRow("in the second") << 1 << QStringLiteral("1") << QStringLiteral("2 and 3 (now)") << 1;
        QTest::newRow("in the third") << 2 << QStringLiteral("1") << QStringLiteral("2 and 3 (now)") << 2;
    }

    void listsPairingsThatPlayAlikeOnce()
    {
        QFETCH(int, standing);
        QFETCH(QString, firstName);
        QFETCH(QString, secondName);
        QFETCH(int, chosenFromSecondRow);
        paigow::SideTiles tiles = kTwoTeen;
        // Steps from the dealt order to the wanted arrangement, moving the tiles along with the
        // number. For 0 the loop does not run; a value that the stepping never reaches would keep
        // it going for ever.
        int16_t arrangement = 0;
        while (arrangement != standing)
            paigow::NextArrangement(arrangement, tiles);

        HintDialog dialog(tiles, arrangement, 25);
        QCOMPARE(dialog.rowCount(), 2);
        QCOMPARE(dialog.cellText(0, HintDialog::ColumnPairing), firstName);
        QCOMPARE(dialog.cellText(1, HintDialog::ColumnPairing), secondName);
        // The two 6/6 are dealt first, yet they are shown as the high hand: hands are placed by
        // strength, not by deal order, and the pair outranks the 8.
        QCOMPARE(dialog.cellText(0, HintDialog::ColumnLowHand), QStringLiteral("1/3 2/2: 8"));
        QCOMPARE(dialog.cellText(0, HintDialog::ColumnHighHand), QStringLiteral("6/6 6/6: Teen 2"));
        QCOMPARE(dialog.cellText(1, HintDialog::ColumnLowHand), QStringLiteral("6/6 1/3: 6"));
        QCOMPARE(dialog.cellText(1, HintDialog::ColumnHighHand), QStringLiteral("6/6 2/2: 6"));
        const std::array<Tally, paigow::kArrangements> counts = playEveryDealerHand(kTwoTeen);
        // Equal tallies are what allow one row for two pairings. They also make counts[row] right
        // below, since row 1 stands for pairings 1 and 2 alike.
        QCOMPARE(counts[1], counts[2]);
        for (int row = 0; row < 2; ++row) {
            const Tally &c = counts[row];
            QCOMPARE(dialog.cellText(row, HintDialog::ColumnWin), percent(c.wins, c.total()));
            QCOMPARE(dialog.cellText(row, HintDialog::ColumnLose), percent(c.losses, c.total()));
            QCOMPARE(dialog.cellText(row, HintDialog::ColumnExpected), expected(c, 25));
        }

        // Choosing the row of the alike pairings leaves tiles that stand in
        // one of them where they are.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.findChild<QTableWidget *>(QStringLiteral("pairings"))->selectRow(1);
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("useButton")), Qt::LeftButton);
        QCOMPARE(dialog.chosenArrangement(), chosenFromSecondRow);
    }

    // The review of a round played with two 6/6 lists the alike pairings once
    // and marks that row as the one played, whichever of the two it was.
    void reviewListsPairingsThatPlayAlikeOnce()
    {
        const std::array<Tally, paigow::kArrangements> counts = playEveryDealerHand(kTwoTeen);
        const auto net = [](const Tally &x) { return x.wins * (25 - 1) - x.losses * 25; };
        // Which row is best comes from the count, not from a value written in. If the second is,
        // the first row's mark is empty and the second reads "Yours, best"; otherwise they read
        // "Best" and "Yours".
        const bool secondBest = net(counts[1]) > net(counts[0]);
        for (int played : {1, 2}) {
            paigow::SettledRound round;
            round.stake = 25;
            round.playerDealt = kTwoTeen;
            round.playerArrangement = static_cast<int16_t>(played);
            round.playerFinal = kTwoTeen;
            round.dealerFinal = paigow::testing::MakeSide("6/6 4/4 4/5 3/6");
            RoundReviewDialog dialog(paigow::ReviewRound(round));
            QCOMPARE(dialog.rowCount(), 2);
            QCOMPARE(dialog.cellText(0, PairingTable::ColumnPairing), QStringLiteral("1"));
            QCOMPARE(dialog.cellText(1, PairingTable::ColumnPairing), QStringLiteral("2 and 3"));
            QCOMPARE(dialog.cellText(1, PairingTable::ColumnExpected), expected(counts[played], 25));
            QCOMPARE(dialog.cellText(0, PairingTable::ColumnMark),
                     secondBest ? QString() : QStringLiteral("Best"));
            QCOMPARE(dialog.cellText(1, PairingTable::ColumnMark),
                     secondBest ? QStringLiteral("Yours, best") : QStringLiteral("Yours"));
        }
    }

    // Two pairings less than half a cent apart a round (counted here over
    // every dealer hand): both figures read alike, and the verdict does not
    // say the worse one gave nothing away.
    void reviewOfAPairingWorseByLessThanACent()
    {
        const paigow::SideTiles dealt = paigow::testing::MakeSide("3/3 4/4 1/5 2/3");
        const std::array<Tally, paigow::kArrangements> counts = playEveryDealerHand(dealt);
        const auto net = [](const Tally &x) { return x.wins * (5 - 1) - x.losses * 5; };
        // How much pairing 1 falls short of the best, in whole dollars summed over all the deals.
        // It is 0 if pairing 1 is itself the best, which the next check rules out.
        const int64_t lost = std::max({net(counts[0]), net(counts[1]), net(counts[2])}) - net(counts[1]);
        QVERIFY(lost > 0);
        // lost / total < 0.005 written without a division. With 81900 deals the shortfall may be
        // at most 409 dollars over all of them.
        QVERIFY(200 * lost < counts[1].total()); // under half a cent a round
        paigow::SettledRound round;
        round.stake = 5;
        round.playerDealt = dealt;
        round.playerArrangement = 1;
        // Arrangement 1 pairs the first tile with the third, so the dealt order with its two
        // middle tiles swapped gives the final one. The number and the tiles here have to agree.
        round.playerFinal = paigow::testing::MakeSide("3/3 1/5 4/4 2/3");
        round.dealerFinal = paigow::testing::MakeSide("6/6 4/4 4/5 3/6");
        RoundReviewDialog dialog(paigow::ReviewRound(round));
        // The pattern is anchored at both ends, so an extra sentence in the verdict fails too. The
        // groups catch the two amounts whatever they are, so the test does not depend on the
        // figures themselves.
        const QRegularExpression verdict(
            QStringLiteral("^Your pairing nets (\\S+) a round on average at \\$5; the best, (\\S+)\\. "
                           "It gave away less than \\$0\\.01 a round\\.$"));
        const QRegularExpressionMatch match = verdict.match(dialog.verdictText());
        QVERIFY2(match.hasMatch(), qPrintable(dialog.verdictText()));
        // Amounts less than half a cent apart can still round to different cents, so the small gap
        // does not prove this; the two texts have to be compared.
        QCOMPARE(match.captured(1), match.captured(2));
    }

    // A deal for each kind of difference, the best pairing at $5 against
    // one other. The cause is worked by hand from the hands; the figures of
    // the sentences that weigh the hands come from the count above.
    void saysWhyTheBestPairingIsBest_data()
    {
        QTest::addColumn<QString>("dealt");
        // Both pairings are counted from 0, while the sentences count from 1: other = 2 is
        // "pairing 3" in the text.
        QTest::addColumn<int>("best");
        QTest::addColumn<int>("other");
        QTest::addColumn<int>("rows");
        // Either the start of the sentence, beginning with "Against", or a short key such as
        // "both". A key means that the sentence holds percentages, which the test works out and
        // fills in itself.
        QTest::addColumn<QString>("line");
        // 2/2 2/2 | 3/5 5/6 against 2/2 3/5 | 2/2 5/6, which 2/2 5/6 | 2/2 3/5
        // plays alike.
        QTest::newRow("keeps a pair") << "2/2 2/2 3/5 5/6" << 0 << 1 << 2
                                      << "Against pairing 2 and 3: The best pairing keeps Bon 8 together. ";
        // 3/6 1/1 | 5/5 4/5 (Wong, 9) against 3/6 4/5 | 1/1 5/5 (Gow, 2).
        QTest::newRow("splits a pair")
            << "3/6 1/1 5/5 4/5" << 0 << 2 << 3
            << "Against pairing 3: The best pairing splits Gow 13 to make two stronger hands. ";
        // 1/2 + 1/4 makes 8 with 1/2 as 3; 1/2 + 3/6 makes 5 with 1/2 as 6.
        QTest::newRow("the wild tile as 3")
            << "1/2 3/6 1/4 5/5" << 1 << 0 << 3
            << "Against pairing 1: The best pairing counts the Gee Joon tile 1/2 "
               "as 3, not 6, to make *8*. ";
        // Both make a 9 high; 4/6 4/5 has the weaker best tile.
        QTest::newRow("a tie lost")
            << "5/5 4/6 1/6 4/5" << 2 << 1 << 3
            << "Against pairing 2: The other pairing's high hand, as strong but with a "
               "weaker tile, loses a tie to the dealer ";
        // 3/3 5/5 | 2/5 4/4 (6, 5) against 3/3 2/5 | 5/5 4/4 (3, 8).
        QTest::newRow("high hand for low hand") << "3/3 5/5 2/5 4/4" << 0 << 1 << 3 << "high for low";
        // 4/6 2/3 | 3/3 1/1 (5, 8) against 4/6 3/3 | 1/1 2/3 (6, 7).
        QTest::newRow("low hand for high hand") << "4/6 3/3 1/1 2/3" << 2 << 0 << 3 << "low for high";
        // 1/3 1/4 | 5/6 3/5 (9, 9) against 1/3 5/6 | 3/5 1/4 (5, 3).
        QTest::newRow("both hands") << "1/3 5/6 3/5 1/4" << 2 << 0 << 3 << "both";
    }

    void saysWhyTheBestPairingIsBest()
    {
        QFETCH(QString, dealt);
        QFETCH(int, best);
        QFETCH(int, other);
        QFETCH(int, rows);
        QFETCH(QString, line);
        const paigow::SideTiles tiles = paigow::testing::MakeSide(dealt.toStdString());
        HintDialog dialog(tiles, 0, 5);
        QCOMPARE(dialog.rowCount(), rows);
        // Only pairings 2 and 3 ever share a row here, so the best row is the
        // best pairing's number.
        QCOMPARE(dialog.bestRow(), best);
        const QStringList lines = dialog.reasonsText().split(QLatin1Char('\n'));
        // There is one line for each row other than the best, so alike pairings that share a row
        // also share one reason.
        QCOMPARE(lines.size(), rows - 1);
        // For a key the start is built from the number: "both" with other = 0 gives "Against
        // pairing 1: ". That is enough to pick out the right line among the reasons.
        const QString prefix = line.startsWith(QLatin1String("Against"))
            ? line
            : QStringLiteral("Against pairing %1: ").arg(other + 1);
        const auto found = std::find_if(lines.begin(), lines.end(),
                                        [&prefix](const QString &l) { return l.startsWith(prefix); });
        QVERIFY2(found != lines.end(), qPrintable(dialog.reasonsText()));
        // The two are equal when the data gave the sentence itself. Its start has then been found,
        // and nothing is left to count.
        if (prefix == line)
            return;
        const QString &against = prefix;
        if (paigow::reference::kSanitizedBuild)
            QSKIP("every order of every dealer hand is too slow under the sanitizer");

        const auto hands = playEveryDealerOrder(tiles);
        // The gap between two win counts as a share of all deals: 49140 more wins in 491400 is
        // 0.1. The first pairing's total serves for all, as each is played against the same deals.
        // The larger count goes first, so the figure is positive.
        const auto share = [&hands](int64_t better, int64_t worse) {
            return GameWords::percentagePoints(static_cast<double>(better - worse)
                                               / static_cast<double>(hands[0].total));
        };
        const paigow::reference::HandCount &b = hands[best];
        const paigow::reference::HandCount &o = hands[other];
        QString expected;
        if (line == QLatin1String("high for low")) {
            // Checks that the count really shows this trade, worse on the high hand and better on
            // the low, before the sentence is built. Without it a wrong key in the data would give
            // negative figures.
            QVERIFY(b.highWins < o.highWins && b.lowWins > o.lowWins);
            expected = against
                + QStringLiteral(
                      "The best pairing gives up %1 on the high hand to win its low hand %2 more often.")
                      .arg(share(o.highWins, b.highWins), share(b.lowWins, o.lowWins));
        } else if (line == QLatin1String("low for high")) {
            QVERIFY(b.lowWins < o.lowWins && b.highWins > o.highWins);
            expected = against
                + QStringLiteral(
                      "The best pairing gives up %1 on the low hand to win its high hand %2 more often.")
                      .arg(share(o.lowWins, b.lowWins), share(b.highWins, o.highWins));
        } else if (line == QLatin1String("both")) {
            // Here the best pairing must be ahead on both hands, so both differences are taken the
            // same way round, with the high hand first as in the sentence.
            QVERIFY(b.lowWins > o.lowWins && b.highWins > o.highWins);
            expected = against
                + QStringLiteral("The best pairing wins its high hand %1 and its low hand %2 more often.")
                      .arg(share(b.highWins, o.highWins), share(b.lowWins, o.lowWins));
        }
        // The whole line is compared, figures included. A key that no branch knows leaves the
        // expected text empty and fails here.
        QCOMPARE(*found, expected);
    }

    // The review labels both sides' hands and says why the best pairing
    // beats the one played.
    void reviewLabelsTheHandsAndSaysWhy()
    {
        paigow::SettledRound round;
        round.stake = 5;
        round.playerDealt = paigow::testing::MakeSide("2/2 2/2 3/5 5/6");
        // The player is put in a pairing that is not the best, since a reason against it is what
        // this test looks for. It plays like pairing 3, so the reason names "2 and 3" although 2
        // was played.
        round.playerArrangement = 1;
        round.playerFinal = paigow::testing::MakeSide("2/2 3/5 2/2 5/6");
        round.dealerFinal = paigow::testing::MakeSide("6/6 4/4 4/5 3/6");
        RoundReviewDialog dialog(paigow::ReviewRound(round));
        // 2/2 + 3/5 makes 2 and 2/2 + 5/6 makes 5.
        QVERIFY2(dialog.summaryText().endsWith(
                     QStringLiteral("You played low hand 2/2 3/5 (2) and high hand 2/2 5/6 (5).")),
                 qPrintable(dialog.summaryText()));
        // Only the fixed words around the dealer's hands are checked, not which tiles the dealer
        // held low and high.
        QVERIFY2(dialog.dealerText().startsWith(QStringLiteral("The dealer held low hand ")),
                 qPrintable(dialog.dealerText()));
        QVERIFY2(dialog.dealerText().contains(QStringLiteral(" and high hand ")),
                 qPrintable(dialog.dealerText()));
        QVERIFY2(dialog.reasonsText().contains(
                     QStringLiteral("Against pairing 2 and 3: The best pairing keeps Bon 8 together. ")),
                 qPrintable(dialog.reasonsText()));
    }

    void writesMoneyAndChances_data()
    {
        QTest::addColumn<double>("dollars");
        QTest::addColumn<QString>("text");
        QTest::newRow("loss") << -0.846 << QStringLiteral("-$0.85");
        QTest::newRow("win") << 1.5 << QStringLiteral("+$1.50");
        // An amount that rounds to nothing has no sign, so a tiny loss must not read "-$0.00".
        // Other amounts have one, a plus for gains included.
        QTest::newRow("tiny loss") << -0.004 << QStringLiteral("$0.00");
        QTest::newRow("big loss") << -12.0 << QStringLiteral("-$12.00");
    }

    void writesMoneyAndChances()
    {
        QFETCH(double, dollars);
        QFETCH(QString, text);
        QCOMPARE(HintDialog::dollarText(dollars), text);
        QCOMPARE(HintDialog::percentText(0.123456), QStringLiteral("12.35%"));
    }

private:
    // Indexed by pairing and counted for kDealt alone; tests with other deals make their own
    // count. It is all zeros until initTestCase fills it, and is only read after that.
    std::array<Tally, paigow::kArrangements> m_counts{};
};

// Supplies main() with a QApplication, which the widgets need. The .moc include has to follow the
// class, because Q_OBJECT is used in a source file and not in a header.
QTEST_MAIN(TestHint)
#include "tst_hintdialog.moc"
