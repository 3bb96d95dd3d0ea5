// What the hand history costs the game: writing one settled round (its own
// transaction), reviewing and writing a round as the recorder does, and
// opening a history of 100,000 rounds as the game does at start-up (the
// file, the statistics of every session and the newest page of rounds).
#include "handhistory.h"
#include "historyrecorder.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <benchmark/benchmark.h>

namespace {

// Every third deal is a win of 9 and the others a loss of 10: deal 3 gives Win with net 9, deal 1
// gives Loss with net -10. The wallet stays at 500 whatever the outcome, so successive rounds
// don't form a running balance.
RoundRecord SomeRound(quint32 deal)
{
    RoundRecord r;
    r.playedAt = QDateTime::currentDateTimeUtc();
    r.dealNumber = deal;
    r.stake = 10;
    r.playerDealt = QStringLiteral("6/6 1/1 5/5 2/2");
    r.playerFinal = QStringLiteral("6/6 1/1 5/5 2/2");
    r.dealerFinal = QStringLiteral("1/3 1/5 4/5 3/6");
    r.chosenPairing = 1;
    r.bestPairing = 2;
    r.givenAwayCents = 37;
    r.outcome = deal % 3 == 0 ? RoundOutcome::Win : RoundOutcome::Loss;
    r.net = deal % 3 == 0 ? 9 : -10;
    r.walletAfter = 500;
    r.playerHigh = QStringLiteral("points-4");
    r.playerLow = QStringLiteral("points-4");
    r.dealerHigh = QStringLiteral("unmatched-13");
    r.dealerLow = QStringLiteral("points-6");
    return r;
}

void BM_WriteRound(benchmark::State &state)
{
    // Declared before the history, so that it is destroyed after it: the database is closed before
    // its directory is deleted.
    QTemporaryDir dir;
    HandHistory history;
    history.open(dir.filePath(QStringLiteral("history.sqlite")));
    quint32 deal = 1;
    for (auto _ : state) {
        // Building the record is timed along with writing it, and the file grows by a round with
        // each iteration.
        RoundRecord round = SomeRound(deal++);
        if (!history.record(round))
            state.SkipWithError("the round was not written");
    }
}
BENCHMARK(BM_WriteRound)->Unit(benchmark::kMillisecond);

void BM_ReviewAndWriteRound(benchmark::State &state)
{
    QTemporaryDir dir;
    HandHistory history;
    history.open(dir.filePath(QStringLiteral("history.sqlite")));
    HistoryRecorder recorder(history);
    // Set up once outside the timing; the same hands as SomeRound's, here as tiles rather than
    // text.
    paigow::SettledRound round;
    round.stake = 10;
    round.dealNumber = 12345;
    round.playerDealt = {paigow::Tile(6, 6), paigow::Tile(1, 1), paigow::Tile(5, 5), paigow::Tile(2, 2)};
    round.playerFinal = round.playerDealt;
    round.dealerFinal = {paigow::Tile(1, 3), paigow::Tile(1, 5), paigow::Tile(4, 5), paigow::Tile(3, 6)};
    for (auto _ : state)
        if (!recorder.record(round, 500))
            state.SkipWithError("the round was not written");
}
BENCHMARK(BM_ReviewAndWriteRound)->Unit(benchmark::kMillisecond);

// 100,000 rounds over 500 sessions, written in one transaction.
void FillHistory(const QString &path, int rounds)
{
    {
        // HandHistory creates the tables, session 1 and round 1, the rows copied below, and goes
        // out of scope before the second connection opens the file.
        HandHistory history;
        history.open(path);
        RoundRecord first = SomeRound(1);
        history.record(first);
    }
    {
        // The connection and its query live in this block because Qt wants both gone before
        // removeDatabase, which frees the name for the next call.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        db.setDatabaseName(path);
        db.open();
        db.transaction();
        QSqlQuery q(db);
        for (int session = 2; session <= 1 + rounds / 200; ++session)
            q.exec(QStringLiteral(
                "INSERT INTO sessions (started_at) SELECT started_at FROM sessions WHERE id = 1"));
        q.prepare(QStringLiteral("INSERT INTO rounds (session, played_at, deal_number, stake, player_dealt,"
                                 " player_final, dealer_final, chosen_pairing, best_pairing, played_best,"
                                 " given_away_cents, outcome, net, wallet_after, player_high, player_low,"
                                 " dealer_high, dealer_low) SELECT ?, played_at, ?, stake, player_dealt,"
                                 " player_final, dealer_final, chosen_pairing, best_pairing, played_best,"
                                 " given_away_cents, outcome, net, wallet_after, player_high, player_low,"
                                 " dealer_high, dealer_low FROM rounds WHERE id = 1"));
        // Starts at 1 because round 1 is already there: it and n = 1 to 199 make up the 200 rounds
        // of session 1, n = 200 begins session 2, and n = 99999 falls in session 500.
        for (int n = 1; n < rounds; ++n) {
            q.addBindValue(1 + n / 200);
            // Gives deal numbers from 1 to 999999, 7920 for n = 1 and 5715 for n = 127. They don't
            // repeat below 999999 rounds, as 7919 and 999999 share no factor. The product fits an
            // int up to n = 271181.
            q.addBindValue(n * 7919 % 999999 + 1);
            q.exec();
        }
        db.commit();
        // Has to follow the commit. In WAL mode it moves the log into the database file and
        // empties it, so the timed openings don't start with a huge log.
        q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
}

void BM_OpenHistory(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.sqlite"));
    FillHistory(path, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Made anew in each iteration, so closing the file is timed too.
        HandHistory history;
        history.open(path);
        const HistoryStatistics all = history.allStatistics();
        const QList<HistoryStatistics> sessions = history.statisticsBySession();
        const QList<RoundRecord> newest = history.rounds(RoundFilter{.limit = 100});
        // A failed filling or opening would otherwise pass for a fast one.
        if (all.rounds != state.range(0) || newest.size() != 100)
            state.SkipWithError("the history did not hold the rounds written");
        benchmark::DoNotOptimize(sessions);
    }
}
BENCHMARK(BM_OpenHistory)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Qt's SQL drivers are plugins and need an application object, hence a main of its own instead
    // of BENCHMARK_MAIN.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
