// The hand history against real files in a temporary folder: rounds played
// through the rules and read back, a writer killed between rounds, a
// history another copy holds, files that cannot be read or that a newer
// version wrote, and each earlier schema brought forward.
#include "fakes.h"
#include "handhistory.h"
#include "historyrecorder.h"
#include "table.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace paigow;
using paigow::testing::ScriptedDialogue;
using paigow::testing::SeededShoe;

namespace {

// A round written straight into the history, for the queries.
RoundRecord SomeRound(const QDateTime &at, quint32 deal, RoundOutcome outcome, int net)
{
    RoundRecord r;
    r.playedAt = at;
    r.dealNumber = deal;
    r.stake = 10;
    r.playerDealt = QStringLiteral("6/6 1/1 5/5 2/2");
    r.playerFinal = QStringLiteral("6/6 1/1 5/5 2/2");
    r.dealerFinal = QStringLiteral("1/3 1/5 4/5 3/6");
    // Chosen and best pairing agree and playedBest is true, so an unaltered record counts as one
    // reviewed round played the best way. Tests that want a mistake or an unknown best pairing
    // change these fields after the call.
    r.chosenPairing = 1;
    r.bestPairing = 1;
    r.playedBest = true;
    r.outcome = outcome;
    r.net = net;
    // The wallet is taken to hold 500 before each round, whatever came before it: a net of -10
    // gives 490, and a push after that gives 500 again. The sessionWallet check further down rests
    // on these numbers.
    r.walletAfter = 500 + net;
    r.playerHigh = QStringLiteral("points-4");
    r.playerLow = QStringLiteral("points-4");
    r.dealerHigh = QStringLiteral("unmatched-13");
    r.dealerLow = QStringLiteral("points-6");
    return r;
}

// Runs SQL on a file with a connection of the test's own.
class RawFile
{
public:
    // Each object gets a connection name of its own from the counter, "raw-1", then "raw-2". Qt
    // keeps connections in a table by name, and adding one under a name in use would replace the
    // older one.
    explicit RawFile(const QString &path)
        : m_name(QStringLiteral("raw-%1").arg(++s_count))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        db.open();
    }
    ~RawFile()
    {
        // The connection is closed before its name is removed, which also ends a transaction still
        // open and lets go of its lock. The false keeps Qt from opening the connection again just
        // to close it. The temporary handle is gone by the end of this statement, so
        // removeDatabase finds no handle in use.
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    // Gives the first column of the first row. A failed statement and one without rows both give
    // an invalid QVariant, which turns into 0 or an empty string, so callers compare with a value
    // that differs from those.
    QVariant value(const QString &sql)
    {
        QSqlQuery q(QSqlDatabase::database(m_name));
        if (!q.exec(sql) || !q.next())
            return QVariant();
        return q.value(0);
    }
    bool exec(const QString &sql)
    {
        // Qt's SQLite driver runs one statement per call, so SQL of several steps is passed as a
        // list and run one by one. The query is local: its statement is finished on return, but a
        // transaction begun here stays open on the connection until ROLLBACK or the destructor.
        QSqlQuery q(QSqlDatabase::database(m_name));
        return q.exec(sql);
    }

private:
    static inline int s_count = 0;
    QString m_name;
};

} // namespace

// The tests share only the temporary folder; each opens its own HandHistory on path(). Since a
// history held elsewhere opens read-only, a test that opens the file a second time first lets go
// of the earlier history, by a closing brace or by close(). RawFile stands for an outside program:
// it prepares files, holds locks and looks at what was left on disk.
class TestHandHistory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void roundsPlayedThroughTheRulesAreReadBack();
    void roundsAreListedNewestFirstAndFiltered_data();
    void roundsAreListedNewestFirstAndFiltered();
    void statisticsKeepThisSessionApartFromAll();
    void resetForgetsEveryRound();
    void resettingStatisticsKeepsTheRounds();
    void aRoundWithoutHandNamesIsStillKept();
    void aWriterKilledBetweenRoundsLeavesEveryRoundWhole();
    void aHistoryAnotherCopyHoldsIsOnlyRead();
    void aRoundWrittenWhileTheFileIsLockedIsRefusedNotLost();
    void roundsTheHistoryRefusesAreToldOnceAndKeptLater();
    void anUnreadableFileIsSetAsideAndANewOneBegun_data();
    void anUnreadableFileIsSetAsideAndANewOneBegun();
    void aHistoryFromANewerVersionIsOnlyRead();
    void aHistoryFromANewerVersionIsLeftAsItWas_data();
    void aHistoryFromANewerVersionIsLeftAsItWas();
    void eachEarlierSchemaIsBroughtForward_data();
    void eachEarlierSchemaIsBroughtForward();

private:
    // Names the file without creating it. The answer changes from test to test, as init puts a new
    // folder in m_dir.
    QString path() const { return m_dir->filePath(QStringLiteral("history.sqlite")); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestHandHistory::initTestCase()
{
    // Standard locations now point to Qt's test folders, so code that looks one up does not touch
    // the history or settings of whoever runs the tests.
    QStandardPaths::setTestModeEnabled(true);
}

void TestHandHistory::init()
{
    // Qt Test calls init before each test function and again before each data row, so every row
    // starts without a history. Assigning the new folder destroys the previous QTemporaryDir,
    // which deletes its files.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Plays three rounds with the recorder and the test listening to the same table, then compares
// each stored record with what the test saw for itself: the tiles, the money, and the review
// worked out anew from the stored text.
void TestHandHistory::roundsPlayedThroughTheRulesAreReadBack()
{
    HandHistory history;
    QCOMPARE(history.open(path()), QString());
    QVERIFY(history.isWritable());

    SeededShoe shoe;
    ScriptedDialogue dialogue;
    Table table(shoe, dialogue);
    HistoryRecorder recorder(history);
    recorder.follow(table);
    struct Seen {
        SettledRound round;
        int walletBefore;
        int walletAfter;
    };
    QList<Seen> seen;
    int walletBefore = 0;
    // The listener captures walletBefore by reference, so it reads the value the loop set just
    // before the stake. It copies the round and the wallet as they stand at settlement, before the
    // next round changes them.
    table.onRoundSettled([&](const SettledRound &round) {
        seen.append({round, walletBefore, table.wallet()});
    });
    table.startPlay();
    const int16_t stakes[] = {5, 10, 25};
    for (int n = 0; n < 3; ++n) {
        walletBefore = table.wallet();
        table.stake(stakes[n]);
        // The deal is asked for only while the table is still in its betting phase after the
        // stake, so a table that has already moved on is not dealt a second time.
        if (table.phase() == Phase::Betting)
            table.deal();
        // The rounds call arrange 0, 1 and 2 times, so that they do not all reach done() by the
        // same steps.
        for (int step = 0; step < n; ++step)
            table.arrange();
        table.done();
    }
    QCOMPARE(seen.size(), 3);

    const QList<RoundRecord> rounds = history.rounds();
    QCOMPARE(rounds.size(), 3);
    for (int n = 0; n < 3; ++n) {
        const RoundRecord &r = rounds[2 - n]; // newest first
        const Seen &s = seen[n];
        QCOMPARE(r.stake, int(stakes[n]));
        QCOMPARE(r.dealNumber, s.round.dealNumber);
        QCOMPARE(r.playerDealt.toStdString(), testing::SideText(s.round.playerDealt));
        QCOMPARE(r.playerFinal.toStdString(), testing::SideText(s.round.playerFinal));
        QCOMPARE(r.dealerFinal.toStdString(), testing::SideText(s.round.dealerFinal));
        QCOMPARE(r.chosenPairing, int(s.round.playerArrangement));
        QCOMPARE(r.walletAfter, s.walletAfter);
        // The money moved is what the wallet shows: a win pays the stake
        // less the house's dollar, a loss costs the stake.
        QCOMPARE(r.net, s.walletAfter - s.walletBefore);
        // The outcome is worked out from the wallet alone, apart from the recorder's own answer.
        // With a stake of 5 a win takes 500 to 504 and a loss takes it to 495. The smallest stake
        // here is 5, so the dollar taken from a win can never make it look like a push.
        const RoundOutcome expected = s.walletAfter > s.walletBefore ? RoundOutcome::Win
            : s.walletAfter == s.walletBefore                        ? RoundOutcome::Push
                                                                     : RoundOutcome::Loss;
        QCOMPARE(r.outcome, expected);
        // A best pairing of -1 means it is not known. These rounds come from the rules, so one of
        // the three pairings, 0 to 2, must have been found.
        QVERIFY(r.bestPairing >= 0 && r.bestPairing < 3);
        // Read back, the round is reviewed again as it was when played.
        const std::optional<SettledRound> kept = SettledRoundOf(r);
        // The stored text may not turn back into a round, hence the optional. QVERIFY leaves the
        // test when it is empty, before the next line dereferences it.
        QVERIFY(kept);
        const RoundReview again = ReviewRound(*kept), first = ReviewRound(s.round);
        QCOMPARE(again.chosen, first.chosen);
        QCOMPARE(again.best, first.best);
        QCOMPARE(again.givenAwayCents(), first.givenAwayCents());
        QCOMPARE(testing::SideText(again.playerFinal), testing::SideText(first.playerFinal));
        QCOMPARE(testing::SideText(again.dealerFinal), testing::SideText(first.dealerFinal));
        QVERIFY(again.dealerPlay.result == first.dealerPlay.result);
        // The review's own verdict is kept. A best pairing gives nothing
        // away; one less than half a cent worse a round also shows $0.00
        // given away, yet is not the best.
        QCOMPARE(r.playedBest, first.playedBest());
        if (r.playedBest)
            QCOMPARE(r.givenAwayCents, qint64(0));
        QVERIFY(r.playedAt.isValid());
        // A hand is stored as a kind and a number joined by a hyphen, such as "points-4" or
        // "unmatched-13". The pattern is anchored at both ends, so an empty name, an unlisted kind
        // or a missing number fails, and the message shows the hand.
        for (const QString &hand : {r.playerHigh, r.playerLow, r.dealerHigh, r.dealerLow})
            QVERIFY2(QRegularExpression(
                         QStringLiteral("^(gee-joon|pair|unmatched|wong|gong|points|wild-points)-\\d+$"))
                         .match(hand)
                         .hasMatch(),
                     qPrintable(hand));
    }
    const HistoryStatistics stats = history.sessionStatistics();
    QCOMPARE(stats.rounds, 3);
    QCOMPARE(stats.wins + stats.pushes + stats.losses, 3);
    // The sum of the nets must equal the change in the wallet since play began. The 500 is the
    // wallet at startPlay, which this test, unlike others, does not set itself.
    QCOMPARE(stats.money, qint64(table.wallet()) - 500);
    QCOMPARE(recorder.failedWrites(), 0);
}

// The rows are read against the four rounds of the test below: deal 10 on 1 March at 23:59, 20 on
// 2 March at 00:00, 30 on 2 March at 23:59:59.999 and 40 on 3 March at 00:00. Deals 10 and 30 are
// wins, 20 and 40 losses.
void TestHandHistory::roundsAreListedNewestFirstAndFiltered_data()
{
    QTest::addColumn<RoundFilter>("filter");
    QTest::addColumn<QList<quint32>>("deals"); // the rounds listed, by deal number

    QTest::newRow("everything, newest first") << RoundFilter{} << QList<quint32>{40, 30, 20, 10};
    QTest::newRow("by deal number") << RoundFilter{.dealNumber = 20} << QList<quint32>{20};
    // The first day counts from its first instant: deal 20, played at exactly 00:00, is in, and
    // deal 10, a minute earlier, is out.
    QTest::newRow("from a day") << RoundFilter{.from = QDate(2026, 3, 2)} << QList<quint32>{40, 30, 20};
    // The last day counts to its last millisecond: deal 30 at 23:59:59.999 is in, while deal 40 at
    // the following midnight is out. A limit set at the start of the day would lose deal 30.
    QTest::newRow("up to a day, the whole of it")
        << RoundFilter{.to = QDate(2026, 3, 2)} << QList<quint32>{30, 20, 10};
    QTest::newRow("by outcome") << RoundFilter{.outcome = RoundOutcome::Loss} << QList<quint32>{40, 20};
    // The conditions narrow each other. The single day leaves deals 20 and 30, and of those only
    // 30 is a win.
    QTest::newRow("all at once") << RoundFilter{.from = QDate(2026, 3, 2),
                                                .to = QDate(2026, 3, 2),
                                                .outcome = RoundOutcome::Win}
                                 << QList<quint32>{30};
    QTest::newRow("the newest few") << RoundFilter{.limit = 2} << QList<quint32>{40, 30};
    QTest::newRow("a number no round has") << RoundFilter{.dealNumber = 99} << QList<quint32>{};
    // dealDigits matches anywhere in the number, where dealNumber asks for the whole of it: "3"
    // finds 30, and "0" in the next row finds all four.
    QTest::newRow("part of a deal number") << RoundFilter{.dealDigits = "3"} << QList<quint32>{30};
    QTest::newRow("digits every number holds")
        << RoundFilter{.dealDigits = "0"} << QList<quint32>{40, 30, 20, 10};
    QTest::newRow("digits no number holds") << RoundFilter{.dealDigits = "5"} << QList<quint32>{};
}

void TestHandHistory::roundsAreListedNewestFirstAndFiltered()
{
    QFETCH(RoundFilter, filter);
    QFETCH(QList<quint32>, deals);
    HandHistory history;
    QCOMPARE(history.open(path()), QString());
    // The times lie on either side of each midnight, so a bound wrong by a millisecond changes a
    // list. They are in UTC, and the expected lists count days in UTC too, whatever the time zone
    // of the machine.
    const QDateTime day1(QDate(2026, 3, 1), QTime(23, 59), Qt::UTC);
    const QDateTime day2(QDate(2026, 3, 2), QTime(0, 0), Qt::UTC);
    const QDateTime day2late(QDate(2026, 3, 2), QTime(23, 59, 59, 999), Qt::UTC);
    const QDateTime day3(QDate(2026, 3, 3), QTime(0, 0), Qt::UTC);
    RoundRecord rounds[]
        = {SomeRound(day1, 10, RoundOutcome::Win, 9), SomeRound(day2, 20, RoundOutcome::Loss, -10),
           SomeRound(day2late, 30, RoundOutcome::Win, 9), SomeRound(day3, 40, RoundOutcome::Loss, -10)};
    // The loop takes each round by reference, so whatever record() sets in it, such as its id,
    // stays in the array. The comparison of whole records at the end depends on that.
    for (RoundRecord &r : rounds)
        QVERIFY(history.record(r));

    QList<quint32> listed;
    for (const RoundRecord &r : history.rounds(filter))
        listed.append(r.dealNumber);
    QCOMPARE(listed, deals);
    // What was written comes back whole.
    const QList<RoundRecord> all = history.rounds();
    QCOMPARE(all.last(), rounds[0]);
}

// The first history is destroyed at the end of its block, which ends its session and leaves the
// file free. The second open begins another session on the same file, so the figures of this
// session and of all sessions must differ.
void TestHandHistory::statisticsKeepThisSessionApartFromAll()
{
    const QDateTime at = QDateTime::currentDateTimeUtc();
    {
        HandHistory history;
        QCOMPARE(history.open(path()), QString());
        RoundRecord won = SomeRound(at, 1, RoundOutcome::Win, 9);
        RoundRecord lost = SomeRound(at, 2, RoundOutcome::Loss, -10);
        lost.playedBest = false;
        lost.bestPairing = 0;
        lost.givenAwayCents = 125;
        QVERIFY(history.record(won));
        QVERIFY(history.record(lost));
    }
    HandHistory history;
    QCOMPARE(history.open(path()), QString());
    // Opening a history with rounds in it does not bring them into the new session: its figures
    // are all zero until a round is recorded.
    QCOMPARE(history.sessionStatistics(), HistoryStatistics{});
    RoundRecord pushed = SomeRound(at, 3, RoundOutcome::Push, 0);
    pushed.bestPairing = -1; // not known: counts toward neither share
    pushed.playedBest = false;
    QVERIFY(history.record(pushed));

    QCOMPARE(history.sessionStatistics(), (HistoryStatistics{.rounds = 1, .pushes = 1}));
    // The money is 9 - 10 + 0 = -1. Three rounds were played but only two reviewed, as the push
    // has no known best pairing, and one of those two was played best.
    const HistoryStatistics all{.rounds = 3,
                                .wins = 1,
                                .pushes = 1,
                                .losses = 1,
                                .money = -1,
                                .bestPlayed = 1,
                                .reviewed = 2,
                                .givenAwayCents = 125};
    QCOMPARE(history.allStatistics(), all);
    QCOMPARE(all.bestShare(), 0.5);
    // 125 cents over the 2 reviewed rounds is 62.5 cents, given in dollars as 0.625. Dividing by
    // all 3 rounds would give about 0.417.
    QCOMPARE(all.givenAwayPerRound(), 0.625);
    const QList<HistoryStatistics> sessions = history.statisticsBySession();
    QCOMPARE(sessions.size(), 2);
    // Sessions are listed oldest first, the opposite of rounds(): the two rounds of the first run,
    // then the push of this one.
    QCOMPARE(sessions[0].rounds, 2);
    QCOMPARE(sessions[1].rounds, 1);
}

void TestHandHistory::resetForgetsEveryRound()
{
    HandHistory history;
    QCOMPARE(history.open(path()), QString());
    RoundRecord r = SomeRound(QDateTime::currentDateTimeUtc(), 5, RoundOutcome::Win, 9);
    QVERIFY(history.record(r));
    QVERIFY(history.reset());
    QCOMPARE(history.rounds().size(), 0);
    QCOMPARE(history.allStatistics(), HistoryStatistics{});
    // Play goes on into a new session.
    QVERIFY(history.record(r));
    // The count is 1 and not 2: the round recorded before the reset has left this session's
    // figures as well as the list. The same record, already written once, is accepted again.
    QCOMPARE(history.sessionStatistics().rounds, 1);
}

// The figures of all sessions start afresh; the rounds, this session's
// figures and the mark itself are kept, across a restart too.
void TestHandHistory::resettingStatisticsKeepsTheRounds()
{
    const QDateTime at = QDateTime::currentDateTimeUtc();
    {
        HandHistory history;
        QCOMPARE(history.open(path()), QString());
        RoundRecord first = SomeRound(at, 1, RoundOutcome::Win, 9);
        QVERIFY(history.record(first));
    }
    HandHistory history;
    QCOMPARE(history.open(path()), QString());
    RoundRecord lost = SomeRound(at, 2, RoundOutcome::Loss, -10);
    QVERIFY(history.record(lost));
    QCOMPARE(history.allStatistics().rounds, 2);
    QVERIFY(history.resetStatistics());
    QCOMPARE(history.allStatistics(), HistoryStatistics{});
    // A session with no round since the reset is left out of the list altogether, not shown with
    // zeros.
    QCOMPARE(history.statisticsBySession().size(), 0);
    QCOMPARE(history.rounds().size(), 2);
    QCOMPARE(history.sessionStatistics(),
             (HistoryStatistics{.rounds = 1, .losses = 1, .money = -10, .bestPlayed = 1, .reviewed = 1}));
    RoundRecord pushed = SomeRound(at, 3, RoundOutcome::Push, 0);
    QVERIFY(history.record(pushed));
    // Only the push comes after the mark, so its net of 0 leaves the money at 0. This session's
    // own figures would still count the loss too.
    const HistoryStatistics afterReset{.rounds = 1, .pushes = 1, .bestPlayed = 1, .reviewed = 1};
    QCOMPARE(history.allStatistics(), afterReset);
    // $500 before this session's loss of $10, $490 after it, $500 after the push.
    QCOMPARE(history.sessionWallet(), (QList<int>{500, 490, 500}));
    // The older object lives to the end of the test, so it has to let go of the file here.
    // Otherwise the next open would find the history held and could only read it.
    history.close();

    HandHistory reopened;
    QCOMPARE(reopened.open(path()), QString());
    QCOMPARE(reopened.allStatistics(), afterReset);
    const QList<HistoryStatistics> sessions = reopened.statisticsBySession();
    // The first session's only round lies before the mark, so just the second session is listed,
    // and with the push alone. The loss from the same session is in the rounds but not in these
    // figures.
    QCOMPARE(sessions.size(), 1);
    QCOMPARE(sessions[0], afterReset);
    QCOMPARE(reopened.rounds().size(), 3);
}

// A deal the rules cannot name (a scripted shoe's) still moved money.
void TestHandHistory::aRoundWithoutHandNamesIsStillKept()
{
    HandHistory history;
    QCOMPARE(history.open(path()), QString());
    RoundRecord r = SomeRound(QDateTime::currentDateTimeUtc(), 0, RoundOutcome::Loss, -5);
    r.playerHigh = r.playerLow = r.dealerHigh = r.dealerLow = QString();
    // These strings are null, not merely empty. Qt binds a null QString as SQL NULL, which a NOT
    // NULL column refuses, and the earlier schemas below declare these columns so. Recording has
    // to cope with that for the round to be kept.
    r.playerDealt = QString();
    QVERIFY(history.record(r));
    QCOMPARE(history.rounds().size(), 1);
    QCOMPARE(history.rounds().first().net, -5);
}

void TestHandHistory::aWriterKilledBetweenRoundsLeavesEveryRoundWhole()
{
    QProcess writer;
    // HISTORY_WRITER is a string literal set by the build that names the helper program. With
    // "play" it plays without end and prints a line after each round kept, so only the kill below
    // stops it.
    writer.start(QStringLiteral(HISTORY_WRITER), {path(), QStringLiteral("play")});
    QVERIFY(writer.waitForStarted(10000));
    int written = 0;
    QElapsedTimer waited;
    waited.start();
    while (written < 3 && waited.elapsed() < 30000) {
        // Lines already in the buffer are used before waiting, as waitForReadyRead waits for new
        // data only. Reading whole lines alone keeps a half-arrived "written" from being counted
        // wrongly. Each wait is at most a second, so the 30 second limit is looked at regularly.
        if (!writer.canReadLine() && !writer.waitForReadyRead(1000))
            continue;
        while (writer.canReadLine())
            if (writer.readLine().startsWith("written "))
                ++written;
    }
    QVERIFY2(written >= 3, "the writer kept no rounds");
    writer.kill(); // SIGKILL: no chance to close anything
    QVERIFY(writer.waitForFinished(10000));
    // A crash exit shows that the kill ended the writer. Had it stopped by itself, for instance
    // because its history was not writable, this would be a normal exit and the test would prove
    // nothing.
    QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

    HandHistory history;
    QCOMPARE(history.open(path()), QString());
    const QList<RoundRecord> rounds = history.rounds();
    // There may be more rounds than lines counted: the writer plays on until the kill arrives, and
    // it stores a round before it prints the line.
    QVERIFY(rounds.size() >= written);
    // Rounds come newest first, so the ids must fall by one each time, as in 7, 6, 5. A gap would
    // mean a round was lost between two that were kept.
    qint64 id = rounds.first().id;
    for (const RoundRecord &r : rounds) {
        QCOMPARE(r.id, id--); // none missing
        QCOMPARE(r.stake, 5);
        QCOMPARE(r.playerDealt.split(QLatin1Char(' ')).size(), 4);
        QCOMPARE(r.dealerFinal.split(QLatin1Char(' ')).size(), 4);
        QVERIFY(!r.dealerLow.isEmpty());
        QVERIFY(r.playedAt.isValid());
        // The writer puts the wallet back to 500 before each round and stakes 5, so the worst a
        // whole record can show is 495.
        QVERIFY(r.walletAfter >= 495);
    }
    // A killed writer must leave no lasting hold on the file: the history opened above is writable
    // and takes the next round.
    RoundRecord next = SomeRound(QDateTime::currentDateTimeUtc(), 1, RoundOutcome::Win, 9);
    QVERIFY(history.record(next));
}

void TestHandHistory::aHistoryAnotherCopyHoldsIsOnlyRead()
{
    {
        HandHistory first;
        QCOMPARE(first.open(path()), QString());
        RoundRecord r = SomeRound(QDateTime::currentDateTimeUtc(), 7, RoundOutcome::Win, 9);
        QVERIFY(first.record(r));
    }
    QProcess other;
    other.start(QStringLiteral(HISTORY_WRITER), {path(), QStringLiteral("hold")});
    QVERIFY(other.waitForStarted(10000));
    // The helper prints its line only after its open has returned, so from here on it has the
    // history. Opening before this would be a race between the two. A bare "open" also shows that
    // the helper met no problem.
    QVERIFY(other.waitForReadyRead(10000));
    QCOMPARE(other.readLine().trimmed(), QByteArray("open"));

    HandHistory history;
    const QString message = history.open(path());
    QVERIFY(message.contains(QStringLiteral("Another copy")));
    QCOMPARE(history.mode(), HandHistory::Mode::ReadOnly);
    QCOMPARE(history.rounds().size(), 1);
    RoundRecord r = SomeRound(QDateTime::currentDateTimeUtc(), 8, RoundOutcome::Win, 9);
    QVERIFY(!history.record(r));

    // Closing the helper's input ends its reading loop, and it leaves main normally, destroying
    // its history. Waiting for it to finish makes sure the hold is gone before the next open.
    other.closeWriteChannel();
    QVERIFY(other.waitForFinished(10000));
    // Once the other copy is gone, the history is this one's to keep.
    QCOMPARE(history.open(path()), QString());
    // The object that was read-only is opened again without a close() in between, and now takes
    // the very record it refused before.
    QVERIFY(history.record(r));
    QCOMPARE(history.rounds().size(), 2);
}

// Something other than the game (a database browser, say) holds the file's
// write lock: the round is refused after a short wait, and what was kept
// stays whole.
void TestHandHistory::aRoundWrittenWhileTheFileIsLockedIsRefusedNotLost()
{
    HandHistory history;
    QCOMPARE(history.open(path()), QString());
    RoundRecord first = SomeRound(QDateTime::currentDateTimeUtc(), 1, RoundOutcome::Win, 9);
    QVERIFY(history.record(first));
    {
        RawFile other(path());
        // BEGIN IMMEDIATE takes SQLite's write lock at once, without changing anything. A plain
        // BEGIN would take no lock until the first write, and the record below would go through.
        QVERIFY(other.exec(QStringLiteral("BEGIN IMMEDIATE")));
        RoundRecord second = SomeRound(QDateTime::currentDateTimeUtc(), 2, RoundOutcome::Win, 9);
        QVERIFY(!history.record(second));
        // A refused record keeps the id 0, so a caller can tell it from one that was stored.
        QCOMPARE(second.id, 0);
        QVERIFY(other.exec(QStringLiteral("ROLLBACK")));
    }
    RoundRecord third = SomeRound(QDateTime::currentDateTimeUtc(), 3, RoundOutcome::Win, 9);
    QVERIFY(history.record(third));
    QList<quint32> deals;
    for (const RoundRecord &r : history.rounds())
        deals.append(r.dealNumber);
    // The history itself does not keep a refused round for later: deal 2 is absent even after the
    // lock is gone. Holding rounds back and writing them again is the recorder's part, tested
    // next.
    QCOMPARE(deals, (QList<quint32>{3, 1}));
}

// Another program holds the file's write lock while rounds are played: the
// player is told once, and no round played meanwhile is lost once the
// lock is let go.
void TestHandHistory::roundsTheHistoryRefusesAreToldOnceAndKeptLater()
{
    HandHistory history;
    QCOMPARE(history.open(path()), QString());
    SeededShoe shoe;
    ScriptedDialogue dialogue;
    Table table(shoe, dialogue);
    HistoryRecorder recorder(history);
    recorder.follow(table);
    QStringList told;
    recorder.onWriteFailed([&told](const QString &message) { told.append(message); });
    QList<quint32> played;
    table.onRoundSettled([&played](const SettledRound &round) { played.append(round.dealNumber); });
    table.startPlay();
    // The wallet is put back to 500 each time, so a run of losses cannot leave too little for the
    // next stake.
    const auto playRound = [&table] {
        table.setWalletForTesting(500);
        table.stake(5);
        table.deal();
        table.done();
    };

    playRound();
    QCOMPARE(history.rounds().size(), 1);
    {
        RawFile other(path());
        QVERIFY(other.exec(QStringLiteral("BEGIN IMMEDIATE")));
        playRound();
        playRound();
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().contains(QDir::toNativeSeparators(path())), qPrintable(told.first()));
        QVERIFY2(told.first().contains(QStringLiteral("The game goes on")), qPrintable(told.first()));
        // Two rounds were refused and both are held, yet the player was told only once, so the
        // message does not come back with every round.
        QCOMPARE(recorder.failedWrites(), 2);
        QCOMPARE(recorder.heldRounds(), 2);
        QVERIFY(!history.lastError().isEmpty());
        QVERIFY(other.exec(QStringLiteral("ROLLBACK")));
    }
    // This round is the first to find the file free, and the two held ones are written along with
    // it. That makes four in all: one before the lock, two during it and this one.
    playRound();
    QCOMPARE(told.size(), 1);
    QCOMPARE(recorder.heldRounds(), 0);
    // Every round played, in the order played, in this run's session.
    QList<quint32> kept;
    // The list is newest first, so prepending turns it back into the order of play. Held rounds
    // written after the newer one would show up here in the wrong order.
    for (const RoundRecord &r : history.rounds())
        kept.prepend(r.dealNumber);
    QCOMPARE(played.size(), 4);
    QCOMPARE(kept, played);
    QCOMPARE(history.sessionStatistics().rounds, 4);
    QCOMPARE(history.allStatistics().rounds, 4);
}

void TestHandHistory::anUnreadableFileIsSetAsideAndANewOneBegun_data()
{
    // The pages of a table or index are found by its root page in the
    // schema: with a few hundred rounds, the sessions table and an index
    // on the rounds lie within one page each, and the rounds table stays
    // readable, so that only a write would meet the damage.
    QTest::addColumn<QString>("damage");
    // Names of the tables or indexes whose root page is overwritten. The rows that damage the file
    // as a whole leave it empty.
    QTest::addColumn<QStringList>("pages");
    QTest::newRow("cut off") << QStringLiteral("truncate") << QStringList();
    QTest::newRow("not a database") << QStringLiteral("garbage") << QStringList();
    QTest::newRow("an index page") << QStringLiteral("pages")
                                   << QStringList{QStringLiteral("rounds_by_deal")};
    QTest::newRow("the sessions table") << QStringLiteral("pages") << QStringList{QStringLiteral("sessions")};
    QTest::newRow("the sessions table and an index")
        << QStringLiteral("pages")
        << QStringList{QStringLiteral("sessions"), QStringLiteral("rounds_by_session")};
}

void TestHandHistory::anUnreadableFileIsSetAsideAndANewOneBegun()
{
    QFETCH(QString, damage);
    QFETCH(QStringList, pages);
    {
        HandHistory history;
        QCOMPARE(history.open(path()), QString());
        for (int n = 0; n < 200; ++n) {
            RoundRecord r = SomeRound(QDateTime::currentDateTimeUtc(), quint32(n + 1), RoundOutcome::Win, 9);
            QVERIFY(history.record(r));
        }
        // Moves everything from the write-ahead log into the main file and empties the log.
        // Without it some of the rounds might lie only in the log, and the damage done to the main
        // file below could miss them.
        RawFile(path()).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    QList<qint64> offsets;
    qint64 pageSize = 0;
    {
        RawFile raw(path());
        pageSize = raw.value(QStringLiteral("PRAGMA page_size")).toLongLong();
        for (const QString &name : pages) {
            const qint64 root
                = raw.value(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = '%1'").arg(name))
                      .toLongLong();
            // A name that is not in the schema gives 0, and page 1 holds the file header and the
            // schema itself. Overwriting that page would make a different kind of damage from the
            // one meant here.
            QVERIFY2(root > 1, qPrintable(name));
            // SQLite numbers pages from 1, so with pages of 4096 bytes root page 5 begins at byte
            // 16384.
            offsets.append((root - 1) * pageSize);
        }
    }
    QFile file(path());
    QVERIFY(file.open(QIODevice::ReadWrite));
    if (damage == QLatin1String("pages")) {
        // Random bytes, the same on every run, over each whole page.
        QRandomGenerator random(36);
        for (const qint64 offset : offsets) {
            QByteArray junk(pageSize, '\0');
            for (char &byte : junk)
                byte = char(random.bounded(256));
            QVERIFY(file.seek(offset));
            QCOMPARE(file.write(junk), pageSize);
        }
    } else if (damage == QLatin1String("truncate")) {
        // Cut in half, the file keeps its SQLite header at the start but loses its later pages.
        // The size check makes sure that more than 4096 bytes remain, so that this is not just a
        // scrap of a header.
        QVERIFY(file.size() > 8192);
        QVERIFY(file.resize(file.size() / 2));
    } else {
        // The bytes follow a fixed rule, so each run has the same file: 0 first, then 7919 % 251 =
        // 138. Starting with a 0, it lacks the text that begins every SQLite database.
        QByteArray junk(5000, '\0');
        for (int i = 0; i < junk.size(); ++i)
            junk[i] = char((i * 7919) % 251);
        // The file is emptied first, as writing 5000 bytes over a longer file would leave the rest
        // of the old database behind them.
        file.resize(0);
        file.write(junk);
    }
    file.close();
    // A log left beside the file could put good pages back over the damaged ones when the file is
    // next opened. Removing a file that is not there does nothing.
    QFile::remove(path() + QStringLiteral("-wal"));
    QFile::remove(path() + QStringLiteral("-shm"));
    // Read after the file is closed, so that the bytes written above have reached it. The copy set
    // aside is compared with these further down.
    const QByteArray damaged = [this] {
        QFile f(path());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();

    if (damage == QLatin1String("pages")) {
        // As a player met it: the rounds can still be listed, so only the
        // check when the file opens tells the damage before a write does.
        RawFile raw(path());
        // NOT INDEXED makes SQLite count by going through the table itself. Otherwise it might
        // count from an index, perhaps the damaged one.
        QCOMPARE(raw.value(QStringLiteral("SELECT COUNT(*) FROM rounds NOT INDEXED")).toInt(), 200);
    }

    HandHistory history;
    const QString message = history.open(path());
    QVERIFY(!history.setAsidePath().isEmpty());
    // The player is told which file, where it was kept and that a new
    // history was begun.
    QVERIFY2(message.contains(QDir::toNativeSeparators(path())), qPrintable(message));
    QVERIFY2(message.contains(history.setAsidePath()), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("a new history was begun")), qPrintable(message));
    QVERIFY(history.isWritable());
    QCOMPARE(history.rounds().size(), 0);
    // The damaged file is kept as it was, for whoever can still use it.
    QFile aside(history.setAsidePath());
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), damaged);
    // The next round is kept, in this run and the next.
    RoundRecord r = SomeRound(QDateTime::currentDateTimeUtc(), 4242, RoundOutcome::Win, 9);
    QVERIFY(history.record(r));
    QCOMPARE(history.allStatistics().rounds, 1);
    history.close();
    HandHistory next;
    // The damage is reported once only: the next run opens the new history without a message and
    // finds in it the round kept after the damage.
    QCOMPARE(next.open(path()), QString());
    const QList<RoundRecord> kept = next.rounds();
    QCOMPARE(kept.size(), 1);
    QCOMPARE(kept.first().dealNumber, 4242u);
    RoundRecord another = SomeRound(QDateTime::currentDateTimeUtc(), 4343, RoundOutcome::Loss, -10);
    QVERIFY(next.record(another));
    QCOMPARE(next.allStatistics().rounds, 2);
}

void TestHandHistory::aHistoryFromANewerVersionIsOnlyRead()
{
    {
        HandHistory history;
        QCOMPARE(history.open(path()), QString());
        RoundRecord r = SomeRound(QDateTime::currentDateTimeUtc(), 3, RoundOutcome::Win, 9);
        QVERIFY(history.record(r));
    }
    // user_version is a number in the file header that SQLite leaves to the application; the
    // history keeps its schema version there. The temporary RawFile is gone at the end of the
    // statement, so its connection is closed before the history opens.
    RawFile(path()).exec(QStringLiteral("PRAGMA user_version=%1").arg(HandHistory::kSchemaVersion + 1));

    HandHistory history;
    const QString message = history.open(path());
    QVERIFY(message.contains(QStringLiteral("newer version")));
    QCOMPARE(history.mode(), HandHistory::Mode::ReadOnly);
    QCOMPARE(history.rounds().size(), 1);
    RoundRecord r = SomeRound(QDateTime::currentDateTimeUtc(), 4, RoundOutcome::Win, 9);
    QVERIFY(!history.record(r));
    history.close();
    RawFile raw(path());
    QCOMPARE(raw.value(QStringLiteral("PRAGMA user_version")).toInt(), HandHistory::kSchemaVersion + 1);
    QCOMPARE(raw.value(QStringLiteral("SELECT COUNT(*) FROM rounds")).toInt(), 1);
}

void TestHandHistory::aHistoryFromANewerVersionIsLeftAsItWas_data()
{
    QTest::addColumn<QString>("journal");
    // The two journals catch different traces. Switching this file to a write-ahead log would
    // change its header, and reading the file of the next row in the usual way would put -wal and
    // -shm files beside it.
    QTest::newRow("rollback journal") << QStringLiteral("DELETE");
    QTest::newRow("write-ahead log") << QStringLiteral("WAL");
}

// Not a byte of a newer version's file changes: not its journal, not its
// schema, not its version; nor is anything left beside it.
void TestHandHistory::aHistoryFromANewerVersionIsLeftAsItWas()
{
    QFETCH(QString, journal);
    {
        HandHistory history;
        QCOMPARE(history.open(path()), QString());
        RoundRecord r = SomeRound(QDateTime::currentDateTimeUtc(), 3, RoundOutcome::Win, 9);
        QVERIFY(history.record(r));
    }
    {
        RawFile raw(path());
        QCOMPARE(raw.value(QStringLiteral("PRAGMA journal_mode=%1").arg(journal)).toString().toUpper(),
                 journal);
        // What a newer version might have added, which this one knows
        // nothing of.
        QVERIFY(raw.exec(QStringLiteral("CREATE TABLE tables_of_a_later_day (id INTEGER PRIMARY KEY)")));
        QVERIFY(raw.exec(QStringLiteral("PRAGMA user_version=%1").arg(HandHistory::kSchemaVersion + 1)));
        QVERIFY(raw.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")));
    }
    const auto contents = [this] {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray before = contents();
    // A file that cannot be read gives empty contents, and two failed reads would compare equal at
    // the end. This rules that out.
    QVERIFY(!before.isEmpty());
    // Taken once the raw connection has closed, when SQLite has cleared away its own side files. A
    // journal or a copy left by the history would then show as an extra name.
    const QStringList filesBefore = QDir(m_dir->path()).entryList(QDir::Files);

    {
        // The history lives in a block of its own, so the comparison after it also covers whatever
        // closing the file might write.
        HandHistory history;
        const QString message = history.open(path());
        QVERIFY2(message.contains(QDir::toNativeSeparators(path())), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("newer version")), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("keeps none")), qPrintable(message));
        QCOMPARE(history.mode(), HandHistory::Mode::ReadOnly);
        QCOMPARE(history.rounds().size(), 1);
        QCOMPARE(history.allStatistics().rounds, 1);
        RoundRecord r = SomeRound(QDateTime::currentDateTimeUtc(), 4, RoundOutcome::Win, 9);
        QVERIFY(!history.record(r));
        QVERIFY(!history.reset());
        QVERIFY(!history.resetStatistics());
    }
    QCOMPARE(contents(), before);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), filesBefore);
}

// The schemas as earlier versions of the game wrote them, kept here as they
// were shipped: they must never change with the program's own.
void TestHandHistory::eachEarlierSchemaIsBroughtForward_data()
{
    QTest::addColumn<int>("version");
    // One statement per entry, as RawFile::exec runs a single statement. Each list ends by setting
    // user_version, which tells the history from which schema to start.
    QTest::addColumn<QStringList>("sql");
    QTest::newRow("no history yet") << 0 << QStringList{};
    QTest::newRow("version 1: rounds without sessions")
        << 1
        << QStringList{
               QStringLiteral(
                   "CREATE TABLE rounds (id INTEGER PRIMARY KEY, played_at TEXT NOT NULL,"
                   " deal_number INTEGER NOT NULL, stake INTEGER NOT NULL, player_dealt TEXT NOT NULL,"
                   " player_final TEXT NOT NULL, dealer_final TEXT NOT NULL,"
                   " chosen_pairing INTEGER NOT NULL, best_pairing INTEGER NOT NULL,"
                   " played_best INTEGER NOT NULL, given_away_cents INTEGER NOT NULL,"
                   " outcome TEXT NOT NULL CHECK (outcome IN ('win', 'push', 'loss')),"
                   " net INTEGER NOT NULL, wallet_after INTEGER NOT NULL, player_high TEXT NOT NULL,"
                   " player_low TEXT NOT NULL, dealer_high TEXT NOT NULL, dealer_low TEXT NOT NULL)"),
               QStringLiteral(
                   "INSERT INTO rounds VALUES (1, '2026-01-05T10:00:00.000Z', 17, 10,"
                   " '6/6 1/1 5/5 2/2', '6/6 1/1 5/5 2/2', '1/3 1/5 4/5 3/6', 0, 1, 0, 150, 'loss',"
                   " -10, 490, 'points-4', 'points-4', 'unmatched-13', 'points-6')"),
               QStringLiteral("INSERT INTO rounds VALUES (2, '2026-01-05T10:01:00.000Z', 18, 5,"
                              " '6/6 1/1 5/5 2/2', '6/6 1/1 5/5 2/2', '1/3 1/5 4/5 3/6', 1, 1, 1, 0, 'win',"
                              " 4, 494, 'points-4', 'points-4', 'unmatched-13', 'points-6')"),
               QStringLiteral("PRAGMA user_version=1"),
           };
    // The session is the last column here, so the last value of each insert, 1 or 2, names it. The
    // two rounds lie in different sessions, which lets the test see that bringing the file forward
    // keeps them apart.
    QTest::newRow("version 2: sessions, statistics over every round")
        << 2
        << QStringList{
               QStringLiteral(
                   "CREATE TABLE rounds (id INTEGER PRIMARY KEY, played_at TEXT NOT NULL,"
                   " deal_number INTEGER NOT NULL, stake INTEGER NOT NULL, player_dealt TEXT NOT NULL,"
                   " player_final TEXT NOT NULL, dealer_final TEXT NOT NULL,"
                   " chosen_pairing INTEGER NOT NULL, best_pairing INTEGER NOT NULL,"
                   " played_best INTEGER NOT NULL, given_away_cents INTEGER NOT NULL,"
                   " outcome TEXT NOT NULL CHECK (outcome IN ('win', 'push', 'loss')),"
                   " net INTEGER NOT NULL, wallet_after INTEGER NOT NULL, player_high TEXT NOT NULL,"
                   " player_low TEXT NOT NULL, dealer_high TEXT NOT NULL, dealer_low TEXT NOT NULL,"
                   " session INTEGER NOT NULL DEFAULT 0)"),
               QStringLiteral("CREATE TABLE sessions (id INTEGER PRIMARY KEY, started_at TEXT NOT NULL)"),
               QStringLiteral("CREATE INDEX rounds_by_deal ON rounds (deal_number)"),
               QStringLiteral("CREATE INDEX rounds_by_time ON rounds (played_at)"),
               QStringLiteral("CREATE INDEX rounds_by_session ON rounds (session)"),
               QStringLiteral("INSERT INTO sessions VALUES (1, '2026-01-05T10:00:00.000Z'),"
                              " (2, '2026-01-06T10:00:00.000Z')"),
               QStringLiteral(
                   "INSERT INTO rounds VALUES (1, '2026-01-05T10:00:00.000Z', 17, 10,"
                   " '6/6 1/1 5/5 2/2', '6/6 1/1 5/5 2/2', '1/3 1/5 4/5 3/6', 0, 1, 0, 150, 'loss',"
                   " -10, 490, 'points-4', 'points-4', 'unmatched-13', 'points-6', 1)"),
               QStringLiteral("INSERT INTO rounds VALUES (2, '2026-01-06T10:01:00.000Z', 18, 5,"
                              " '6/6 1/1 5/5 2/2', '6/6 1/1 5/5 2/2', '1/3 1/5 4/5 3/6', 1, 1, 1, 0, 'win',"
                              " 4, 494, 'points-4', 'points-4', 'unmatched-13', 'points-6', 2)"),
               QStringLiteral("PRAGMA user_version=2"),
           };
}

void TestHandHistory::eachEarlierSchemaIsBroughtForward()
{
    QFETCH(int, version);
    QFETCH(QStringList, sql);
    // For version 0 no file is made at all, so the history begins in an empty folder.
    if (!sql.isEmpty()) {
        RawFile raw(path());
        for (const QString &statement : sql)
            QVERIFY2(raw.exec(statement), qPrintable(statement));
    }

    HandHistory history;
    QCOMPARE(history.open(path()), QString());
    QVERIFY(history.isWritable());
    const QList<RoundRecord> before = history.rounds();
    if (version >= 1) {
        QCOMPARE(before.size(), 2);
        QCOMPARE(before[0].dealNumber, 18u);
        QCOMPARE(before[1].walletAfter, 490);
        // The rounds kept before sessions are one session.
        if (version == 1)
            QCOMPARE(before[0].session, before[1].session);
        else
            QCOMPARE(before[0].session, before[1].session + 1);
        // Version 2 gives the session column a default of 0, which belongs to no row of its
        // sessions table. Rounds brought forward must lie in a real session.
        QVERIFY(before[1].session != 0);
        const HistoryStatistics all = history.allStatistics();
        QCOMPARE(all.rounds, 2);
        // The loss of 10 and the win of 4 make -6. Only the second round was played best, and the
        // 150 cents come from the first.
        QCOMPARE(all.money, -6);
        QCOMPARE(all.bestPlayed, 1);
        QCOMPARE(all.givenAwayCents, 150);
    }
    RoundRecord r = SomeRound(QDateTime::currentDateTimeUtc(), 19, RoundOutcome::Win, 9);
    QVERIFY(history.record(r));
    QCOMPARE(history.rounds().size(), before.size() + 1);
    // The new round opens a session of its own beside the older ones: 1 for a new file, 1 + 1 = 2
    // from version 1, whose rounds share one session, and 2 + 1 = 3 from version 2.
    QCOMPARE(history.statisticsBySession().size(), version == 0 ? 1 : version + 1);
    history.close();
    QCOMPARE(RawFile(path()).value(QStringLiteral("PRAGMA user_version")).toInt(),
             HandHistory::kSchemaVersion);
    // SQLite stores write-ahead mode in the file, so a fresh connection sees it. The older files
    // were made without setting a journal mode, so it was the history that switched them.
    QCOMPARE(RawFile(path()).value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
}

// Runs the tests under a QCoreApplication, which QProcess and the SQL driver plugins rely on, so
// they need no display.
QTEST_GUILESS_MAIN(TestHandHistory)
#include "tst_handhistory.moc"
