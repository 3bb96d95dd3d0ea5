// The history window over a history in a temporary folder: newest first,
// each search narrowing the list (a part of a deal number is enough) and
// saying when nothing matches, Escape hiding it, and a round asked to be
// replayed or reviewed again; from the table, its place and size kept from
// one run to the next, each review titled by its round, and the statistics
// of all sessions read from it and reset when the player says so.
#include "assets/assets.h"
#include "fakes.h"
#include "historyrecorder.h"
#include "historywindow/historywindow.h"
#include "language/language.h"
#include "messagedialog/messagedialog.h"
#include "modalwatch.h"
#include "roundreview/roundreviewdialog.h"
#include "settings/settings.h"
#include "statistics/statisticswindow.h"
#include "table/tablewindow.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

#include <QComboBox>
#include <QDateEdit>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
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

    // The texts of the next modal dialog to open, which is then closed; and
    // its title.
    void readNextDialog(QString *texts, QString *title = nullptr)
    {
        QTimer::singleShot(0, this, [texts, title] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                for (QLabel *label : dialog->findChildren<QLabel *>())
                    *texts += label->text() + QLatin1Char('\n');
                if (title)
                    *title = dialog->windowTitle();
                dialog->reject();
            }
        });
    }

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

    // Any part of a deal number finds it; a search that finds nothing says
    // so, and an empty history with no search says nothing of searches.
    void findsAPartOfADealNumberAndSaysWhenNothingMatches_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<QString>>("deals");
        QTest::newRow("nothing typed") << QString() << QList<QString>{"333", "222", "111"};
        QTest::newRow("a whole number") << "222" << QList<QString>{"222"};
        QTest::newRow("its first digits") << "33" << QList<QString>{"333"};
        QTest::newRow("a digit of every number") << "1" << QList<QString>{"111"};
        QTest::newRow("digits no number holds") << "5188" << QList<QString>{};
        QTest::newRow("longer than any number") << "1111" << QList<QString>{};
    }

    void findsAPartOfADealNumberAndSaysWhenNothingMatches()
    {
        QFETCH(QString, typed);
        QFETCH(QList<QString>, deals);
        HistoryWindow window(m_history);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::keyClicks(window.findChild<QLineEdit *>(), typed);
        QCOMPARE(ListedDeals(window), deals);
        QCOMPARE(window.saysNoRoundMatches(), deals.isEmpty());
        auto *said = window.findChild<QLabel *>(QStringLiteral("noMatchLabel"));
        QVERIFY(said);
        QCOMPARE(said->isVisible(), deals.isEmpty());
        if (deals.isEmpty())
            QCOMPARE(said->text(), QStringLiteral("No rounds match."));
    }

    void saysNothingOfSearchesBeforeAnyRound()
    {
        QTemporaryDir folder;
        HandHistory empty;
        QCOMPARE(empty.open(folder.filePath(QStringLiteral("history.sqlite"))), QString());
        HistoryWindow window(empty);
        QVERIFY(ListedDeals(window).isEmpty());
        QVERIFY(!window.saysNoRoundMatches());
        auto *outcome = window.findChild<QComboBox *>();
        outcome->setCurrentIndex(outcome->findData(int(RoundOutcome::Win)));
        QVERIFY(window.saysNoRoundMatches());
    }

    // Escape closes the window as it closes every other window of the game;
    // from the search field and from the list alike.
    void escapeHidesTheWindow()
    {
        HistoryWindow window(m_history);
        for (QWidget *focused : {static_cast<QWidget *>(window.findChild<QLineEdit *>()),
                                 static_cast<QWidget *>(window.findChild<QTreeWidget *>())}) {
            window.show();
            QVERIFY(QTest::qWaitForWindowActive(&window));
            focused->setFocus();
            QTest::keyClick(focused, Qt::Key_Escape);
            QVERIFY2(!window.isVisible(), focused->metaObject()->className());
        }
    }

    // A history window moved and resized opens there in the next run, as
    // the help and statistics windows do.
    void tableWindowKeepsTheHistoryWindowsPlaceAndSize()
    {
        initGameAssets();
        QTemporaryDir folder;
        const QString settingsPath = folder.filePath(QStringLiteral("settings.ini"));
        HandHistory history;
        QCOMPARE(history.open(folder.filePath(QStringLiteral("history.sqlite"))), QString());
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect left(screen.topLeft() + QPoint(50, 40), QSize(700, 450));
        QVERIFY(screen.contains(left));
        for (int run = 0; run < 2; ++run) {
            paigow::testing::SeededShoe shoe;
            paigow::testing::ScriptedDialogue dialogue;
            Settings settings(settingsPath);
            TableWindow window(shoe, dialogue);
            window.useSettings(settings);
            window.useHistory(history);
            window.open();
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.findChild<QAction *>(QStringLiteral("historyAction"))->trigger();
            HistoryWindow *list = window.historyWindow();
            QVERIFY(list && list->isVisible());
            if (run == 0) {
                list->setGeometry(left);
                QTest::keyClick(list, Qt::Key_Escape);
                QVERIFY(!list->isVisible());
            } else {
                QCOMPARE(list->geometry(), left);
            }
            window.close();
        }
    }

    // Every column opens as wide as its widest text, and the window asks for
    // room for all of them: the outcome, money and wallet are not left
    // behind a scroll bar.
    void opensWithEveryColumnShownWhole()
    {
        HistoryWindow window(m_history);
        auto *list = window.findChild<QTreeWidget *>();
        QVERIFY(list);
        for (int column = 0; column < list->columnCount(); ++column) {
            int text = list->header()->sectionSizeHint(column);
            for (int row = 0; row < list->topLevelItemCount(); ++row)
                text = qMax(text,
                            list->fontMetrics().horizontalAdvance(list->topLevelItem(row)->text(column)));
            QVERIFY2(list->columnWidth(column) >= text,
                     qPrintable(QStringLiteral("column %1 is %2 wide for %3")
                                    .arg(column)
                                    .arg(list->columnWidth(column))
                                    .arg(text)));
        }
        QVERIFY2(window.sizeHint().width() > list->header()->length(),
                 qPrintable(QStringLiteral("the window asks for %1 of the columns' %2")
                                .arg(window.sizeHint().width())
                                .arg(list->header()->length())));
    }

    // From the table: a round played is listed in View > Hand History, its
    // deal is the next one dealt after Replay Deal, and Review shows the
    // round as Action > Review Last Round did.
    void tableWindowListsReplaysAndReviewsItsRounds()
    {
        initGameAssets();
        QTemporaryDir folder;
        HandHistory history;
        QCOMPARE(history.open(folder.filePath(QStringLiteral("history.sqlite"))), QString());
        paigow::testing::SeededShoe shoe;
        paigow::testing::ScriptedDialogue dialogue;
        HistoryRecorder recorder(history);
        TableWindow window(shoe, dialogue);
        recorder.follow(window.table());
        window.useHistory(history);
        window.open();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto trigger = [&](const char *name) {
            QAction *action = window.findChild<QAction *>(QString::fromLatin1(name));
            QVERIFY2(action && action->isEnabled(), name);
            action->trigger();
        };
        trigger("betAction4"); // $25 deals at once
        const uint32_t played = window.table().dealNumber();
        trigger("doneAction");

        trigger("historyAction");
        HistoryWindow *list = window.historyWindow();
        QVERIFY(list && list->isVisible());
        QCOMPARE(ListedDeals(*list), QList<QString>{QString::number(played)});
        list->findChild<QTreeWidget *>()->setCurrentItem(list->findChild<QTreeWidget *>()->topLevelItem(0));

        // Review again: the same figures as the review of the last round,
        // under a title that names the round by its deal and time.
        QString reviewed, lastRound, reviewedTitle, lastRoundTitle;
        readNextDialog(&reviewed, &reviewedTitle);
        QTest::mouseClick(list->findChild<QPushButton *>(QStringLiteral("reviewButton")), Qt::LeftButton);
        readNextDialog(&lastRound, &lastRoundTitle);
        trigger("reviewAction");
        QVERIFY(!reviewed.isEmpty());
        QCOMPARE(reviewed, lastRound);
        QCOMPARE(lastRoundTitle, QStringLiteral("Review of the Last Round: Deal %1").arg(played));
        const QString when
            = QLocale().toString(history.rounds().first().playedAt.toLocalTime(), QLocale::ShortFormat);
        QCOMPARE(reviewedTitle, QStringLiteral("Review of Deal %1, %2").arg(played).arg(when));

        // Replay: the next deal is the one played.
        QTest::mouseClick(list->findChild<QPushButton *>(QStringLiteral("replayButton")), Qt::LeftButton);
        QCOMPARE(window.table().queuedDeal(), std::optional<uint32_t>(played));
        trigger("betAction4");
        QCOMPARE(window.table().dealNumber(), played);
    }

    // Game > Reset Statistics... asks first: No changes nothing, Yes starts
    // all sessions' figures afresh and keeps every round in the history.
    void tableWindowResetsAllSessionsStatisticsWhenAsked()
    {
        initGameAssets();
        QTemporaryDir folder;
        HandHistory history;
        QCOMPARE(history.open(folder.filePath(QStringLiteral("history.sqlite"))), QString());
        paigow::testing::SeededShoe shoe;
        paigow::testing::ScriptedDialogue dialogue;
        HistoryRecorder recorder(history);
        TableWindow window(shoe, dialogue);
        recorder.follow(window.table());
        window.useHistory(history);
        window.open();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto trigger = [&](const char *name) {
            QAction *action = window.findChild<QAction *>(QString::fromLatin1(name));
            QVERIFY2(action && action->isEnabled(), name);
            action->trigger();
        };
        trigger("statisticsAction");
        StatisticsWindow *statistics = window.statisticsWindow();
        QVERIFY(statistics && statistics->isVisible());
        QCOMPARE(statistics->allFigureText(StatisticsWindow::AllRounds), QStringLiteral("0"));
        trigger("betAction4"); // $25 deals at once
        trigger("doneAction");
        // Shown once the history has written the round.
        QTRY_COMPARE(statistics->allFigureText(StatisticsWindow::AllRounds), QStringLiteral("1"));

        for (const char *answer : {"No", "Yes"}) {
            QString prompt;
            windowtesting::whenModalShown<MessageDialog>([&prompt, answer](MessageDialog *box) {
                for (QLabel *label : box->findChildren<QLabel *>())
                    prompt += label->text();
                for (QAbstractButton *button : box->findChildren<QAbstractButton *>()) {
                    if (button->text().remove(QLatin1Char('&')) == QLatin1String(answer)) {
                        button->click();
                        return;
                    }
                }
            });
            trigger("resetStatisticsAction");
            QVERIFY2(prompt.contains(QStringLiteral("all sessions")), qPrintable(prompt));
            QCOMPARE(statistics->allFigureText(StatisticsWindow::AllRounds),
                     QString::fromLatin1(*answer == 'N' ? "1" : "0"));
        }
        QCOMPARE(history.rounds().size(), 1);
        QCOMPARE(statistics->figureText(StatisticsWindow::FigureRounds), QStringLiteral("1"));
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

    // When each round was played, in the game's three languages, worked by
    // hand: a morning and an evening round of one day, and that day in the
    // search field. No letter of a date or time pattern is left in the text
    // (Taiwan's own short time asks for a day period that Qt 6.4 cannot
    // write, and once showed "B5:43").
    void writesWhenInEachLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("morning");
        QTest::addColumn<QString>("evening");
        QTest::addColumn<QString>("day");
        QTest::newRow("en") << ""
                            << "12/18/26 5:43 AM"
                            << "12/18/26 5:43 PM"
                            << "12/18/26";
        QTest::newRow("zh_TW") << "zh_TW"
                               << "2026/12/18 上午5:43"
                               << "2026/12/18 下午5:43"
                               << "2026/12/18";
        QTest::newRow("zh_CN") << "zh_CN"
                               << "2026/12/18 05:43"
                               << "2026/12/18 17:43"
                               << "2026/12/18";
    }

    void writesWhenInEachLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, morning);
        QFETCH(QString, evening);
        QFETCH(QString, day);
        QCOMPARE(Language::install(code), code);
        const auto english = qScopeGuard([] { Language::install(QString()); });

        HandHistory history;
        QCOMPARE(history.open(m_dir.filePath(QStringLiteral("when-%1.sqlite").arg(code))), QString());
        const QDate date(2026, 12, 18);
        for (const QTime &time : {QTime(5, 43), QTime(17, 43)}) {
            RoundRecord round = SomeRound(QDateTime(date, time).toUTC(), 7, RoundOutcome::Win);
            QVERIFY(history.record(round));
        }
        HistoryWindow window(history);
        const auto *list = window.findChild<QTreeWidget *>();
        QCOMPARE(list->topLevelItemCount(), 2);
        const QString shownEvening = list->topLevelItem(0)->text(HistoryWindow::ColumnWhen);
        const QString shownMorning = list->topLevelItem(1)->text(HistoryWindow::ColumnWhen);
        auto *search = window.findChild<QDateEdit *>();
        search->setDate(date);
        const QString shownDay = search->text();
        QCOMPARE(shownMorning, morning);
        QCOMPARE(shownEvening, evening);
        QCOMPARE(shownDay, day);

        // English keeps its AM and PM; Chinese has no Latin letter at all.
        static const QRegularExpression letter(QStringLiteral("[A-Za-z]"));
        for (QString text : {shownMorning, shownEvening, shownDay}) {
            if (code.isEmpty())
                text.remove(QRegularExpression(QStringLiteral(" [AP]M$")));
            QVERIFY2(!text.contains(letter), qPrintable(text));
        }
    }

private:
    QTemporaryDir m_dir;
    HandHistory m_history;
};

QTEST_MAIN(TestHistoryWindow)
#include "tst_historywindow.moc"
