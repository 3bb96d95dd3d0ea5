// paigow_fill_history PATH ROUNDS: a hand history of ROUNDS rounds over
// sessions of 200, for measuring the game's start-up with a long history.
// The first round goes through the history itself, so the file has the
// schema the game writes; the rest are copies of it in one transaction.
#include "handhistory.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <cstdio>

// Seeds the database at PATH with one round through HandHistory, then reopens the file over a
// second SQLite connection and multiplies that row with SQL. The second stage copies the rows with
// id 1, so it depends on the first having succeeded. The exit status is 2 for bad arguments and 1
// for a failed write.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // toInt() gives 0 for text that is not a number, so a bad count and a wrong number of
    // arguments both end in the usage message.
    const int rounds = arguments.size() == 3 ? arguments[2].toInt() : 0;
    if (rounds < 1) {
        std::fprintf(stderr, "usage: %s PATH ROUNDS\n", argv[0]);
        return 2;
    }
    const QString path = arguments[1];
    {
        HandHistory history;
        const QString problem = history.open(path);
        RoundRecord first;
        first.playedAt = QDateTime::currentDateTimeUtc();
        first.dealNumber = 1;
        first.stake = 10;
        first.playerDealt = first.playerFinal = QStringLiteral("6/6 1/1 5/5 2/2");
        first.dealerFinal = QStringLiteral("1/3 1/5 4/5 3/6");
        first.bestPairing = 2;
        first.chosenPairing = 1;
        first.givenAwayCents = 37;
        first.outcome = RoundOutcome::Loss;
        first.net = -10;
        first.walletAfter = 490;
        first.playerHigh = first.playerLow = QStringLiteral("points-4");
        first.dealerHigh = QStringLiteral("unmatched-13");
        first.dealerLow = QStringLiteral("points-6");
        // The test short-circuits: record() is not called when open() reported a problem.
        if (!problem.isEmpty() || !history.record(first)) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(path));
            return 1;
        }
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        db.setDatabaseName(path);
        if (!db.open() || !db.transaction())
            return 1;
        QSqlQuery q(db);
        // Session 1 already exists, so 450 rounds add sessions 2 and 3.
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
        for (int n = 1; n < rounds; ++n) {
            // Values bind by position: session, then deal number. The first round counts as n = 0,
            // so n = 199 still falls in session 1 and n = 200 starts session 2.
            q.addBindValue(1 + n / 200);
            // Scatters the deal numbers: n = 1 gives 7920, n = 200 gives 583802.
            q.addBindValue(n * 7919 % 999999 + 1);
            if (!q.exec())
                return 1;
        }
        if (!db.commit())
            return 1;
        // Moves any write-ahead log into the main file and empties the log; this has to follow the
        // commit.
        q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    // Qt wants no QSqlDatabase or QSqlQuery still using a connection when it is removed, hence the
    // block closed above.
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
    return 0;
}
