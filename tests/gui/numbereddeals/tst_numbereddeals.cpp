// Numbered deals and the review of the last round, with the real piece
// library's shoe behind the table.
#include "assets/assets.h"
#include "dealnumber/dealnumberdialog.h"
#include "fakes.h"
#include "hint/hintdialog.h"
#include "hint/pairingtable.h"
#include "modalwatch.h"
#include "piecelibrary/piecelibrary.h"
#include "roundreview/roundreviewdialog.h"
#include "statistics/statisticswindow.h"
#include "table/libraryshoe.h"
#include "table/tablewindow.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using paigow::Command;
using paigow::Side;
using paigow::testing::SideText;
using windowtesting::whenModalShown;

namespace {

// The labels of a window that cannot show all their text in the room they
// were given: a wrapped label needs the height its width asks for, any
// other its size hint.
QStringList clippedLabels(const QWidget *window)
{
    // Visibility is asked relative to the window, so a label counts even while the window itself
    // is hidden, and only labels hidden on their own account are passed over. An empty result
    // means that every label with text fits.
    QStringList clipped;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty())
            continue;
        // A wrapped label has no single right size: the narrower it is, the more lines it needs.
        // Its height is therefore computed for the width it really has, while its width only has
        // to reach the minimum hint.
        const QSize need = label->wordWrap()
            ? QSize(label->minimumSizeHint().width(), label->heightForWidth(label->width()))
            : label->sizeHint();
        if (need.width() > label->width() || need.height() > label->height())
            clipped << QStringLiteral("\"%1\" needs %2x%3, has %4x%5")
                           .arg(label->text())
                           .arg(need.width())
                           .arg(need.height())
                           .arg(label->width())
                           .arg(label->height());
    }
    return clipped;
}

// A deal whose exact figures round apart: at $5 its best pairing nets
// -$0.75526 (shown -$0.76) and its third -$4.92381 (shown -$4.92), which
// differ by $4.16855, that is $4.17, though the figures shown differ by $4.16.
const char *const kRoundsApart = "1/1 1/3 3/4 4/6";

// Builds a review without playing a round at the table. The dealer's hand is fixed, so only the
// player's tiles, the stake and the arrangement vary. The arrangement is an index from 0: passing
// 2 reviews the third pairing.
paigow::RoundReview reviewOf(const char *player, int16_t stake, int arrangement)
{
    paigow::SettledRound round;
    round.stake = stake;
    round.playerDealt = paigow::testing::MakeSide(player);
    round.playerArrangement = static_cast<int16_t>(arrangement);
    round.playerFinal = round.playerDealt;
    round.dealerFinal = paigow::testing::MakeSide("6/6 4/4 4/5 3/6");
    return paigow::ReviewRound(round);
}

// "-$4.92" as -492.
int centsOf(const QString &sign, const QString &dollars, const QString &cents)
{
    // The parts stay whole numbers so that sums can be compared exactly: "-", "4", "92" gives 4 *
    // 100 + 92 = 492, then -492. An empty sign or "+" leaves the amount positive.
    const int amount = dollars.toInt() * 100 + cents.toInt();
    return sign == QLatin1String("-") ? -amount : amount;
}

} // namespace

// Each test function, and each row of a data-driven one, gets a new window and a new dialogue from
// init(), while the shoe lives as long as the test object. Most tests drive the window as a player
// would, through its buttons and menu items found by object name, then compare what the table, the
// coach or the dialogs report.
class tst_NumberedDeals : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void numberDialogRefusesWhatIsNoDealNumber_data();
    void numberDialogRefusesWhatIsNoDealNumber();
    void numberDialogAcceptsADealNumber();
    void dialogsFitEveryTextTheyShow();
    void reviewFiguresAddUp();
    void itemsFollowTheRound();
    void oneNumberDealsTheSameTilesAndTheLastDealReplays();
    void reviewShowsThePairingsTheDealerAndTheFigures();
    void statisticsShowTheCoachAndTheDealNumber();
    void withoutSeedingTheItemsSayWhyAndStayOff();

private:
    QAction *action(const char *name) const
    {
        // A name that matches nothing ends the whole run at once, so callers can use the result
        // without checking it for null.
        auto *item = m_window->findChild<QAction *>(QString::fromLatin1(name));
        if (!item)
            qFatal("no action %s", name);
        return item;
    }
    // This one click both stakes and deals: callers go straight on to read the tiles or call
    // done(), without dealButton. The smaller betButton0 only puts a stake down. The review of
    // such a round gives the stake as $25.
    void stakeAll() { m_window->findChild<QPushButton *>(QStringLiteral("betButton4"))->click(); }
    // Ends the arranging and brings on the showdown, so it needs a round that has been dealt.
    void done() { m_window->findChild<QPushButton *>(QStringLiteral("doneButton"))->click(); }
    // Plays Game > Play Deal Number... with a number typed into the dialog.
    void chooseDeal(const QString &typed);
    // Both sides' tiles as the table shows them to assistive tools.
    QString spokenTiles() const;

    // Declared first and so destroyed last: the window is built on both the shoe and the dialogue
    // and must go before either of them.
    LibraryShoe m_shoe;
    std::unique_ptr<paigow::testing::ScriptedDialogue> m_dialogue;
    std::unique_ptr<TableWindow> m_window;
};

void tst_NumberedDeals::initTestCase()
{
    // Runs once, ahead of every test. A failed check here makes Qt Test skip the test functions,
    // so none of them has to ask again whether the library is loaded and can seed.
    initGameAssets();
    std::string message;
    QVERIFY2(PieceLibrary::instance().tryLoad(&message), message.c_str());
    QVERIFY2(PieceLibrary::instance().canSeedShoe(), "the library built beside the test seeds");
}

void tst_NumberedDeals::init()
{
    // The dialogue has to exist before the window, whose constructor takes it by reference.
    m_dialogue = std::make_unique<paigow::testing::ScriptedDialogue>();
    m_window = std::make_unique<TableWindow>(m_shoe, *m_dialogue);
    m_window->open();
    m_window->show();
    // Waits for activation because the tests send key presses and mouse clicks to dialogs opened
    // over this window.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void tst_NumberedDeals::cleanup()
{
    // The reverse of the order in init(), so that the window never outlives the dialogue it was
    // given.
    m_window.reset();
    m_dialogue.reset();
}

void tst_NumberedDeals::chooseDeal(const QString &typed)
{
    // The handler must be in place before the item is triggered, since the modal dialog holds up
    // trigger() until it is closed. Capturing the text by reference works because the handler runs
    // within that call.
    whenModalShown<DealNumberDialog>([&typed](DealNumberDialog *dialog) {
        auto *line = dialog->findChild<QLineEdit *>(QStringLiteral("numberEdit"));
        // Inside a lambda a failed check returns from the lambda only, not from the test that
        // called chooseDeal().
        QVERIFY(line);
        // The dialog may already offer the last deal's number, and the typed digits must replace
        // it rather than join it.
        line->clear();
        QTest::keyClicks(line, typed);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
    });
    action("dealNumberAction")->trigger();
}

QString tst_NumberedDeals::spokenTiles() const
{
    // Joins all names into one string, the player's tiles first and then the dealer's, so that a
    // single comparison covers the whole table. A box that is not found adds "missing" instead of
    // crashing the test.
    QStringList names;
    for (const char *side : {"playerTile%1", "dealerTile%1"}) {
        for (int i = 0; i < paigow::kTilesPerSide; ++i) {
            auto *box = m_window->findChild<QWidget *>(QString::fromLatin1(side).arg(i));
            names << (box ? box->accessibleName() : QStringLiteral("missing"));
        }
    }
    return names.join(QStringLiteral("; "));
}

void tst_NumberedDeals::numberDialogRefusesWhatIsNoDealNumber_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("says");
    // A null string types no keys, so this row presses OK on an untouched field.
    QTest::newRow("nothing") << QString() << QStringLiteral("Type a deal number");
    QTest::newRow("a letter") << QStringLiteral("12a45") << QStringLiteral("digits only");
    QTest::newRow("a sign") << QStringLiteral("-5") << QStringLiteral("digits only");
    QTest::newRow("a space") << QStringLiteral("12 345") << QStringLiteral("digits only");
    QTest::newRow("zero") << QStringLiteral("0") << QStringLiteral("no deal 0");
    // Leading zeros alone are no error, as "0042" is accepted elsewhere as 42. This row is refused
    // because its value is 0.
    QTest::newRow("zeros") << QStringLiteral("000") << QStringLiteral("no deal 0");
    // 1000000000 still fits in 32 bits, whose unsigned limit is 4294967295, so only an explicit
    // range check can refuse it.
    QTest::newRow("one past the last")
        << QStringLiteral("1000000000") << QStringLiteral("1 to 999999999 only");
    // Twenty digits exceed even an unsigned 64-bit integer. A number that cannot be converted must
    // get the same range message, not wrap round to some valid deal.
    QTest::newRow("far past") << QStringLiteral("99999999999999999999")
                              << QStringLiteral("1 to 999999999 only");
}

void tst_NumberedDeals::numberDialogRefusesWhatIsNoDealNumber()
{
    QFETCH(QString, typed);
    QFETCH(QString, says);
    // With 0 there is no last deal to offer and the field starts empty, which the comparison of
    // its text with the typed keys relies on.
    DealNumberDialog dialog(0);
    dialog.show();
    auto *line = dialog.findChild<QLineEdit *>(QStringLiteral("numberEdit"));
    QTest::keyClicks(line, typed);
    // The field has to take every character as typed. If it swallowed letters or cut off long
    // numbers, OK would be judging a different text from the one the row names.
    QCOMPARE(line->text(), typed);
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
    QVERIFY2(dialog.isVisible(), "the dialog closed on a bad number");
    // Rejected is also the result of a dialog that has not finished yet, so this check cannot show
    // that the dialog stayed open; the visibility check before it does that.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(dialog.dealNumber(), 0u);
    QVERIFY2(dialog.problemText().contains(says), qPrintable(dialog.problemText()));
    QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("problemLabel"))->isVisible());
    // Typing again clears the complaint; a good number is then taken.
    line->clear();
    QTest::keyClicks(line, QStringLiteral("77"));
    QVERIFY(dialog.problemText().isEmpty());
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.dealNumber(), 77u);
}

void tst_NumberedDeals::numberDialogAcceptsADealNumber()
{
    // Covers both ends of the range, 1 and 999999999, and a number with leading zeros. "0042" must
    // be read as decimal 42; read as octal it would be 34.
    for (const auto &[typed, number] : {std::pair{"12345", 12345u}, std::pair{"1", 1u},
                                        std::pair{"999999999", 999999999u}, std::pair{"0042", 42u}}) {
        DealNumberDialog dialog(0);
        dialog.show();
        QTest::keyClicks(dialog.findChild<QLineEdit *>(QStringLiteral("numberEdit")),
                         QString::fromLatin1(typed));
        // Return has to accept the number just as the OK button does in the other tests.
        QTest::keyClick(dialog.findChild<QLineEdit *>(QStringLiteral("numberEdit")), Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.dealNumber(), number);
    }
    // The last deal is offered, selected, so that typing replaces it.
    DealNumberDialog offered(31337);
    QCOMPARE(offered.findChild<QLineEdit *>(QStringLiteral("numberEdit"))->text(), QStringLiteral("31337"));
}

void tst_NumberedDeals::dialogsFitEveryTextTheyShow()
{
    DealNumberDialog dialog(0);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Retries for a while instead of checking once, since the layout may still be settling after
    // the window is first exposed.
    QTRY_COMPARE(clippedLabels(&dialog), QStringList());
    auto *line = dialog.findChild<QLineEdit *>(QStringLiteral("numberEdit"));
    // The first four texts each bring up a complaint, so the label is measured with messages of
    // different lengths. "7" comes last because it is accepted, which ends the dialog.
    for (const char *typed : {"0", "abc", "1000000000", "", "7"}) {
        line->clear();
        QTest::keyClicks(line, QString::fromLatin1(typed));
        dialog.tryAccept();
        // The comparison goes through QByteArray to compare characters, not pointers. It exempts
        // "7", the one text that must raise no problem.
        QVERIFY2(!dialog.problemText().isEmpty() || QByteArray(typed) == "7", typed);
        QTRY_VERIFY2(clippedLabels(&dialog).isEmpty(),
                     qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(typed),
                                                             clippedLabels(&dialog).join("; "))));
    }

    RoundReviewDialog review(reviewOf(kRoundsApart, 5, 2));
    review.show();
    QVERIFY(QTest::qWaitForWindowExposed(&review));
    QTRY_COMPARE(clippedLabels(&review), QStringList());

    HintDialog hint(paigow::testing::MakeSide(kRoundsApart), 0, 5);
    hint.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hint));
    QTRY_COMPARE(clippedLabels(&hint), QStringList());
}

void tst_NumberedDeals::reviewFiguresAddUp()
{
    const paigow::RoundReview review = reviewOf(kRoundsApart, 5, 2);
    QVERIFY(review.valid);
    QVERIFY(!review.playedBest());
    const RoundReviewDialog dialog(review);
    // Captures sign, dollars and cents of the chosen pairing, then of the best one, then dollars
    // and cents of the amount given away, which is written without a sign.
    static const QRegularExpression figures(QStringLiteral(
        R"(nets ([-+]?)\$(\d+)\.(\d\d) .* the best, ([-+]?)\$(\d+)\.(\d\d)\. It gave away \$(\d+)\.(\d\d) )"));
    const QRegularExpressionMatch match = figures.match(dialog.verdictText());
    QVERIFY2(match.hasMatch(), qPrintable(dialog.verdictText()));
    const int chosen = centsOf(match.captured(1), match.captured(2), match.captured(3));
    const int best = centsOf(match.captured(4), match.captured(5), match.captured(6));
    const int givenAway = centsOf(QString(), match.captured(7), match.captured(8));
    QCOMPARE(chosen, -492);
    QCOMPARE(best, -76);
    // The amount must follow from the two figures as shown: -76 - (-492) = 416 cents. Rounding the
    // exact difference instead would give 417 and the sentence would not add up.
    QCOMPARE(givenAway, best - chosen);
    // The same figure in the statistics' total.
    paigow::SessionStatistics statistics;
    statistics.record(review);
    StatisticsWindow window(statistics);
    window.showFigures();
    QCOMPARE(window.figureText(StatisticsWindow::FigureGivenAway), QStringLiteral("$4.16"));
    window.showStatistics();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(clippedLabels(&window), QStringList());
}

void tst_NumberedDeals::itemsFollowTheRound()
{
    struct States {
        bool number, replay, review;
    };
    // A failed check leaves only this lambda, so later stages are still checked. The message names
    // the stage and prints all three states, since one comparison covers them together.
    const auto check = [this](const char *when, States want) {
        const States shown{action("dealNumberAction")->isEnabled(), action("replayDealAction")->isEnabled(),
                           action("reviewAction")->isEnabled()};
        QVERIFY2(shown.number == want.number && shown.replay == want.replay && shown.review == want.review,
                 qPrintable(QStringLiteral("%1: number %2 replay %3 review %4")
                                .arg(QLatin1String(when))
                                .arg(shown.number)
                                .arg(shown.replay)
                                .arg(shown.review)));
    };
    check("at the start", {true, false, false});
    // This button leaves the round undealt, which gives the test a stage between staking and
    // dealing.
    m_window->findChild<QPushButton *>(QStringLiteral("betButton0"))->click();
    check("with a stake on the table", {true, false, false});
    m_window->findChild<QPushButton *>(QStringLiteral("dealButton"))->click();
    check("while arranging", {false, false, false});
    // A disabled item does nothing, whoever triggers it.
    action("dealNumberAction")->trigger();
    action("reviewAction")->trigger();
    QVERIFY(!m_window->table().queuedDeal());
    done();
    check("after the showdown", {true, true, true});
    // A new stake does not yet end the last round's claim on the items: it can still be reviewed
    // and replayed until the next deal starts.
    m_window->findChild<QPushButton *>(QStringLiteral("betButton0"))->click();
    check("after the next stake", {true, true, true});
    m_window->findChild<QPushButton *>(QStringLiteral("dealButton"))->click();
    check("arranging the next round", {false, false, false});
}

void tst_NumberedDeals::oneNumberDealsTheSameTilesAndTheLastDealReplays()
{
    chooseDeal(QStringLiteral("12345"));
    QCOMPARE(m_window->table().queuedDeal(), 12345u);
    stakeAll();
    // Taken before the showdown, and again after it below, so that the repeated deal is compared
    // at both stages. Both rounds must be played with the same clicks for that to hold.
    const QString dealt = spokenTiles();
    const paigow::SideTiles player = m_window->table().tiles(Side::Player);
    QCOMPARE(m_window->table().dealNumber(), 12345u);
    done();
    const QString shown = spokenTiles();

    // A round of a new number between, then deal 12345 again.
    stakeAll();
    const QString other = spokenTiles();
    const uint32_t otherNumber = m_window->table().dealNumber();
    QVERIFY(otherNumber != 12345u);
    QVERIFY2(other != dealt, "a new number dealt deal 12345");
    done();

    // Replay queues the round just finished, not the number last typed: it must be otherNumber
    // here, although 12345 was the one chosen by hand.
    action("replayDealAction")->trigger();
    QCOMPARE(m_window->table().queuedDeal(), otherNumber);
    stakeAll();
    QCOMPARE(spokenTiles(), other);
    done();

    chooseDeal(QStringLiteral("12345"));
    stakeAll();
    QCOMPARE(spokenTiles(), dealt);
    QCOMPARE(SideText(m_window->table().tiles(Side::Player)), SideText(player));
    done();
    QCOMPARE(spokenTiles(), shown);
}

void tst_NumberedDeals::reviewShowsThePairingsTheDealerAndTheFigures()
{
    chooseDeal(QStringLiteral("12345"));
    stakeAll();
    // One click moves on from the first pairing, index 0, to the second, which is why the review
    // is expected to report 1 as chosen.
    m_window->findChild<QPushButton *>(QStringLiteral("arrangeButton"))->click();
    done();
    QVERIFY(m_window->coach().lastReview());
    const paigow::RoundReview review = *m_window->coach().lastReview();
    QVERIFY(review.valid);
    QCOMPARE(review.chosen, 1);
    QCOMPARE(review.dealNumber, 12345u);
    const QString dealerTiles = QString::fromStdString(SideText(m_window->table().tiles(Side::Dealer)));

    // Without this flag the test would pass even if the dialog never opened, as all the checks on
    // it sit in the handler.
    bool seen = false;
    whenModalShown<RoundReviewDialog>([&](RoundReviewDialog *dialog) {
        seen = true;
        QCOMPARE(dialog->rowCount(), paigow::kArrangements);
        QVERIFY2(dialog->summaryText().contains(QStringLiteral("Deal 12345 at a stake of $25")),
                 qPrintable(dialog->summaryText()));
        // The dealer's tiles as they were turned up, hand by hand.
        const QStringList tiles = dealerTiles.split(QLatin1Char(' '));
        for (const QString &tile : tiles)
            QVERIFY2(dialog->dealerText().contains(tile), qPrintable(dialog->dealerText()));
        for (int row = 0; row < paigow::kArrangements; ++row) {
            const QString mark = dialog->cellText(row, PairingTable::ColumnMark);
            // Comparing truth values in every row proves both that the right row is marked and
            // that no other is.
            QCOMPARE(mark.contains(QStringLiteral("Yours")), row == review.chosen);
            // Searching for "est" finds the word with a capital or a small b, so the mark may
            // stand alone or follow another word.
            QCOMPARE(mark.contains(QStringLiteral("est")), row == review.best);
            QCOMPARE(dialog->cellText(row, PairingTable::ColumnExpected),
                     PairingTable::dollarText(review.hint.pairings[row].expectedNet(25)));
        }
        QVERIFY2(dialog->verdictText().contains(PairingTable::dollarText(review.expectedChosen)),
                 qPrintable(dialog->verdictText()));
        // The dialog has to be closed here, or trigger() would not return.
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("closeButton")), Qt::LeftButton);
    });
    action("reviewAction")->trigger();
    QVERIFY(seen);
}

void tst_NumberedDeals::statisticsShowTheCoachAndTheDealNumber()
{
    action("statisticsAction")->trigger();
    // The same window is kept through the rounds below, so the checks also show that its figures
    // follow each round without being reopened.
    StatisticsWindow *statistics = m_window->statisticsWindow(); // built on first use
    QVERIFY(statistics);
    QCOMPARE(statistics->figureText(StatisticsWindow::FigureDealNumber), QStringLiteral("none yet"));
    QCOMPARE(statistics->figureText(StatisticsWindow::FigureBestPairing), QStringLiteral("none yet"));

    int best = 0;
    int64_t givenAwayCents = 0;
    for (const char *number : {"12345", "777"}) {
        chooseDeal(QString::fromLatin1(number));
        stakeAll();
        done();
        const paigow::RoundReview &review = *m_window->coach().lastReview();
        // Adds 1 for a round played the best way and 0 otherwise.
        best += review.playedBest();
        // Sums the whole cents of each round, so the expected total is that of the rounded figures
        // and not a rounding of exact ones.
        givenAwayCents += review.givenAwayCents();
        QCOMPARE(statistics->figureText(StatisticsWindow::FigureDealNumber), QString::fromLatin1(number));
    }
    // With two rounds each best one is worth 50 percent: one of them reads "1 of 2 rounds
    // (50.0%)".
    QCOMPARE(statistics->figureText(StatisticsWindow::FigureBestPairing),
             QStringLiteral("%1 of 2 rounds (%2%)").arg(best).arg(50.0 * best, 0, 'f', 1));
    // The cents are padded to two digits, so 405 reads "$4.05" and not "$4.5".
    QCOMPARE(statistics->figureText(StatisticsWindow::FigureGivenAway),
             QStringLiteral("$%1.%2")
                 .arg(givenAwayCents / 100)
                 .arg(givenAwayCents % 100, 2, 10, QLatin1Char('0')));
}

// Supplies main(), which creates the application object and runs the private slots. They are found
// through the generated moc code included at the end.
QTEST_MAIN(tst_NumberedDeals)
void tst_NumberedDeals::withoutSeedingTheItemsSayWhyAndStayOff()
{
    // A piece library older than 2.1 cannot seed its shoe.
    paigow::testing::SeededShoe shoe;
    // Set before the window is built, so the window never sees a shoe that can be seeded.
    shoe.seedable = false;
    paigow::testing::ScriptedDialogue dialogue;
    TableWindow window(shoe, dialogue);
    window.open();
    const auto check = [&window](const char *when) {
        for (const char *name : {"dealNumberAction", "replayDealAction"}) {
            const auto *item = window.findChild<QAction *>(QString::fromLatin1(name));
            QVERIFY2(item, name);
            QVERIFY2(!item->isEnabled(), when);
            QCOMPARE(item->toolTip(),
                     QStringLiteral("Numbered deals need version 2.1 or later of the piece library."));
        }
    };
    check("before the first round");
    window.findChild<QPushButton *>(QStringLiteral("betButton4"))->click();
    window.findChild<QPushButton *>(QStringLiteral("doneButton"))->click();
    check("after a round");
    // Ordinary rounds must still work with such a shoe, and playing one must not have tried to
    // seed it.
    QVERIFY(shoe.seeds.empty());
}

#include "tst_numbereddeals.moc"
