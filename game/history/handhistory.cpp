#include "handhistory.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUrl>
#include <QVariant>
#include <QtEndian>

namespace {

// How long a write waits for another connection to let go of the file.
constexpr int kBusyTimeoutMs = 1000;

// Each step brings the schema from the version before it to its own.
// Version 1 kept the rounds; version 2 groups them by sessions (one a run
// of the game) and indexes what the history is searched by; version 3 marks
// the last round before the player last reset the statistics.
const char *const kVersion1[] = {
    "CREATE TABLE rounds ("
    " id INTEGER PRIMARY KEY,"
    " played_at TEXT NOT NULL,"
    " deal_number INTEGER NOT NULL,"
    " stake INTEGER NOT NULL,"
    " player_dealt TEXT NOT NULL,"
    " player_final TEXT NOT NULL,"
    " dealer_final TEXT NOT NULL,"
    " chosen_pairing INTEGER NOT NULL,"
    " best_pairing INTEGER NOT NULL,"
    " played_best INTEGER NOT NULL,"
    " given_away_cents INTEGER NOT NULL,"
    " outcome TEXT NOT NULL CHECK (outcome IN ('win', 'push', 'loss')),"
    " net INTEGER NOT NULL,"
    " wallet_after INTEGER NOT NULL,"
    " player_high TEXT NOT NULL,"
    " player_low TEXT NOT NULL,"
    " dealer_high TEXT NOT NULL,"
    " dealer_low TEXT NOT NULL)",
};
const char *const kVersion2[] = {
    "CREATE TABLE sessions (id INTEGER PRIMARY KEY, started_at TEXT NOT NULL)",
    "ALTER TABLE rounds ADD COLUMN session INTEGER NOT NULL DEFAULT 0",
    // The rounds kept before sessions were one run's as far as anyone knows.
    "INSERT INTO sessions (started_at) SELECT MIN(played_at) FROM rounds HAVING COUNT(*) > 0",
    "UPDATE rounds SET session = (SELECT MAX(id) FROM sessions)",
    "CREATE INDEX rounds_by_deal ON rounds (deal_number)",
    "CREATE INDEX rounds_by_time ON rounds (played_at)",
    "CREATE INDEX rounds_by_session ON rounds (session)",
};

const char *const kVersion3[] = {
    "CREATE TABLE statistics_start (after_round INTEGER NOT NULL)",
    "INSERT INTO statistics_start (after_round) VALUES (0)",
};

struct Migration {
    const char *const *begin;
    const char *const *end;
};
const Migration kMigrations[HandHistory::kSchemaVersion] = {
    {std::begin(kVersion1), std::end(kVersion1)},
    {std::begin(kVersion2), std::end(kVersion2)},
    {std::begin(kVersion3), std::end(kVersion3)},
};

// The rounds the figures of all sessions count: those after the last reset.
const char kCountedRounds[] = "id > (SELECT after_round FROM statistics_start)";

QString OutcomeText(RoundOutcome outcome)
{
    switch (outcome) {
    case RoundOutcome::Win: return QStringLiteral("win");
    case RoundOutcome::Push: return QStringLiteral("push");
    case RoundOutcome::Loss: break;
    }
    return QStringLiteral("loss");
}

RoundOutcome OutcomeOf(const QString &text)
{
    if (text == QLatin1String("win"))
        return RoundOutcome::Win;
    if (text == QLatin1String("push"))
        return RoundOutcome::Push;
    return RoundOutcome::Loss;
}

// Text bound as text even when empty: a null QString would bind as NULL,
// which the schema refuses, and the whole round would be lost.
QVariant Text(const QString &text)
{
    return text.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(text);
}

QString TimeText(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}

// Whether the file is plainly no whole SQLite database: not one at all, or
// shorter than the pages its header counts (cut off). A file with a
// write-ahead log beside it may be mid-checkpoint, so only its header is read.
bool LooksUnreadable(const QString &path)
{
    QFile file(path);
    if (!file.exists() || file.size() == 0)
        return false;
    if (!file.open(QIODevice::ReadOnly))
        return true;
    const QByteArray header = file.read(100);
    if (header.size() < 100 || !header.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return true;
    const auto byte
        = [&header](int at) { return static_cast<quint32>(static_cast<unsigned char>(header[at])); };
    quint32 pageSize = byte(16) << 8 | byte(17);
    if (pageSize == 1)
        pageSize = 65536;
    const quint32 pages = byte(28) << 24 | byte(29) << 16 | byte(30) << 8 | byte(31);
    const QFileInfo wal(path + QStringLiteral("-wal"));
    if (wal.exists() && wal.size() > 0)
        return false;
    return pages != 0 && static_cast<qint64>(pageSize) * pages > file.size();
}

// The schema's version as the file's header holds it (PRAGMA user_version,
// at byte 60), read without SQLite, so that a newer version's file is
// known before anything opens it for writing. Unknown (-1) for no file,
// and for a file whose write-ahead log holds pages not yet in it.
int HeaderVersion(const QString &path)
{
    const QFileInfo wal(path + QStringLiteral("-wal"));
    if (wal.exists() && wal.size() > 0)
        return -1;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray header = file.read(64);
    if (header.size() < 64 || !header.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return -1;
    return qFromBigEndian<qint32>(header.constData() + 60);
}

bool IsUnreadableError(const QSqlError &error)
{
    // SQLITE_CORRUPT (11) and SQLITE_NOTADB (26), with their extended codes.
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    return ok && (code == 11 || code == 26);
}

enum class Integrity { Whole, Damaged, Unknown };

// SQLite's own check of every page and index. A file can open, and even
// list its rounds, with a damaged page in a table or index that only a
// later write reaches, and that write would then fail every round. A check
// that cannot run for another reason (the file busy, say) says nothing
// about the file, which is then kept as it is.
Integrity CheckIntegrity(const QSqlDatabase &db)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("PRAGMA integrity_check")))
        return IsUnreadableError(q.lastError()) ? Integrity::Damaged : Integrity::Unknown;
    if (!q.next())
        return IsUnreadableError(q.lastError()) ? Integrity::Damaged : Integrity::Unknown;
    // A whole file answers with one row, "ok"; a damaged one lists what is
    // wrong.
    if (q.value(0).toString() != QLatin1String("ok") || q.next())
        return Integrity::Damaged;
    return IsUnreadableError(q.lastError()) ? Integrity::Damaged : Integrity::Whole;
}

// What statisticsWhere and statisticsBySession sum, in StatisticsFrom's
// order; a round without a known best pairing counts toward neither share.
const char kStatisticsQuery[]
    = "SELECT COUNT(*), TOTAL(outcome = 'win'), TOTAL(outcome = 'push'), TOTAL(outcome = 'loss'), TOTAL(net),"
      " TOTAL(best_pairing >= 0 AND played_best), TOTAL(best_pairing >= 0),"
      " TOTAL(CASE WHEN best_pairing >= 0 THEN given_away_cents ELSE 0 END) FROM rounds ";

HistoryStatistics StatisticsFrom(const QSqlQuery &q)
{
    HistoryStatistics s;
    s.rounds = q.value(0).toLongLong();
    s.wins = q.value(1).toLongLong();
    s.pushes = q.value(2).toLongLong();
    s.losses = q.value(3).toLongLong();
    s.money = q.value(4).toLongLong();
    s.bestPlayed = q.value(5).toLongLong();
    s.reviewed = q.value(6).toLongLong();
    s.givenAwayCents = q.value(7).toLongLong();
    return s;
}

RoundRecord RecordFrom(const QSqlQuery &q)
{
    RoundRecord r;
    r.id = q.value(0).toLongLong();
    r.session = q.value(1).toLongLong();
    r.playedAt = QDateTime::fromString(q.value(2).toString(), Qt::ISODateWithMs);
    r.dealNumber = q.value(3).toUInt();
    r.stake = q.value(4).toInt();
    r.playerDealt = q.value(5).toString();
    r.playerFinal = q.value(6).toString();
    r.dealerFinal = q.value(7).toString();
    r.chosenPairing = q.value(8).toInt();
    r.bestPairing = q.value(9).toInt();
    r.playedBest = q.value(10).toBool();
    r.givenAwayCents = q.value(11).toLongLong();
    r.outcome = OutcomeOf(q.value(12).toString());
    r.net = q.value(13).toInt();
    r.walletAfter = q.value(14).toInt();
    r.playerHigh = q.value(15).toString();
    r.playerLow = q.value(16).toString();
    r.dealerHigh = q.value(17).toString();
    r.dealerLow = q.value(18).toString();
    return r;
}

} // namespace

HandHistory::HandHistory()
{
    static QAtomicInt next;
    m_connection = QStringLiteral("hand-history-%1").arg(next.fetchAndAddRelaxed(1));
}

HandHistory::~HandHistory()
{
    close();
}

QString HandHistory::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/history.sqlite");
}

QSqlDatabase HandHistory::database() const
{
    return QSqlDatabase::database(m_connection, false);
}

void HandHistory::close()
{
    if (QSqlDatabase::contains(m_connection)) {
        {
            QSqlDatabase db = database();
            db.close();
        }
        QSqlDatabase::removeDatabase(m_connection);
    }
    m_lock.reset();
    m_mode = Mode::Closed;
    m_session = 0;
}

HandHistory::Opening HandHistory::openConnection(Access access)
{
    if (QSqlDatabase::contains(m_connection))
        QSqlDatabase::removeDatabase(m_connection);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs);
    if (access != Access::ReadWrite)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    if (access == Access::Untouched) {
        // Immutable: SQLite takes no lock and makes neither a log nor a
        // shared-memory index beside the file, so that not a byte changes.
        db.setDatabaseName(QUrl::fromLocalFile(m_path).toString(QUrl::FullyEncoded)
                           + QStringLiteral("?immutable=1"));
        options += QStringLiteral(";QSQLITE_OPEN_URI");
    } else {
        db.setDatabaseName(m_path);
    }
    db.setConnectOptions(options);
    if (!db.open())
        return IsUnreadableError(db.lastError()) ? Opening::Unreadable : Opening::Failed;
    // The first read of the schema is where a file that is no database
    // shows itself.
    QSqlQuery check(db);
    if (!check.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")))
        return IsUnreadableError(check.lastError()) ? Opening::Unreadable : Opening::Failed;
    check.finish();
    // The copy that keeps the history checks it whole before it writes; a
    // copy that only reads leaves the file to the one that keeps it.
    if (access == Access::ReadWrite && CheckIntegrity(db) == Integrity::Damaged)
        return Opening::Unreadable;
    return Opening::Ready;
}

QString HandHistory::setAside()
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = m_path + QStringLiteral(".unreadable-") + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = m_path + QStringLiteral(".unreadable-") + stamp + QLatin1Char('-') + QString::number(n);
    if (!QFile::rename(m_path, aside))
        return QString();
    // The log and index of the old file belong with it, not with the new one.
    for (const char *suffix : {"-wal", "-shm"})
        if (QFileInfo::exists(m_path + QLatin1String(suffix)))
            QFile::rename(m_path + QLatin1String(suffix), aside + QLatin1String(suffix));
    return aside;
}

QString HandHistory::open(const QString &path)
{
    close();
    m_path = path;
    m_setAsidePath.clear();
    QDir().mkpath(QFileInfo(path).absolutePath());

    // One copy of the game keeps the history; another only reads it.
    m_lock = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
    m_lock->setStaleLockTime(0); // a lock is stale only when its process is gone
    const bool ownLock = m_lock->tryLock(0);
    if (!ownLock) {
        m_lock.reset();
        if (QFileInfo::exists(path) && openConnection(Access::ReadOnly) == Opening::Ready) {
            m_mode = Mode::ReadOnly;
            return tr("Another copy of the game is keeping the hand history %1.\n\nThis copy shows the "
                      "rounds kept there, but keeps none of the rounds played in it.")
                .arg(QDir::toNativeSeparators(path));
        }
        m_mode = Mode::Closed;
        return tr("Another copy of the game is keeping the hand history %1.\n\nThis copy keeps none of "
                  "the rounds played in it.")
            .arg(QDir::toNativeSeparators(path));
    }

    // A newer version's file is only ever read.
    if (HeaderVersion(path) > kSchemaVersion && openConnection(Access::Untouched) == Opening::Ready) {
        m_mode = Mode::ReadOnly;
        return newerVersion();
    }

    QString message;
    Opening opening = LooksUnreadable(path) ? Opening::Unreadable : openConnection(Access::ReadWrite);
    if (opening == Opening::Unreadable) {
        close();
        m_lock = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
        m_lock->setStaleLockTime(0);
        m_lock->tryLock(0);
        m_setAsidePath = setAside();
        if (m_setAsidePath.isEmpty()) {
            m_mode = Mode::Closed;
            return tr("The hand history %1 is damaged and could not be moved aside.\n\nThe game goes "
                      "on, but keeps none of its rounds.")
                .arg(QDir::toNativeSeparators(path));
        }
        message = tr("The hand history %1 is damaged and cannot be kept any longer.\n\nIt was set aside "
                     "as %2, as it was, and a new history was begun in its place: the rounds of "
                     "this game are kept there.")
                      .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(m_setAsidePath));
        opening = openConnection(Access::ReadWrite);
    }
    if (opening != Opening::Ready) {
        close();
        return cannotOpen();
    }

    const int version = prepareForWriting();
    if (version > kSchemaVersion) {
        openConnection(Access::ReadOnly);
        m_mode = Mode::ReadOnly;
        return newerVersion();
    }
    if (version < kSchemaVersion && !migrate(version)) {
        if (openConnection(Access::ReadOnly) == Opening::Ready) {
            m_mode = Mode::ReadOnly;
            return tr("The hand history %1 could not be brought up to date.\n\nIt is shown as it was, "
                      "and the game keeps none of the rounds played in it.")
                .arg(QDir::toNativeSeparators(path));
        }
        close();
        return cannotOpen();
    }
    m_mode = Mode::Writable;
    return message;
}

QString HandHistory::cannotOpen() const
{
    return tr("The hand history %1 cannot be opened.\n\nThe game goes on, but keeps none of its rounds.")
        .arg(QDir::toNativeSeparators(m_path));
}

QString HandHistory::newerVersion() const
{
    return tr("The hand history %1 was written by a newer version of the game.\n\nThis version shows "
              "it and leaves it as it is, but keeps none of the rounds played in it.")
        .arg(QDir::toNativeSeparators(m_path));
}

int HandHistory::prepareForWriting()
{
    QSqlQuery q(database());
    int version = 0;
    if (q.exec(QStringLiteral("PRAGMA user_version")) && q.next())
        version = q.value(0).toInt();
    q.finish();
    // A newer version's file is left exactly as it is.
    if (version > kSchemaVersion)
        return version;
    q.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    // With the write-ahead log a round is on disk once its transaction ends,
    // however the program stops after it; only a power cut may cost the last.
    q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    return version;
}

bool HandHistory::migrate(int from)
{
    QSqlDatabase db = database();
    if (!db.transaction())
        return false;
    QSqlQuery q(db);
    for (int version = from; version < kSchemaVersion; ++version) {
        const Migration &step = kMigrations[version];
        for (const char *const *statement = step.begin; statement != step.end; ++statement) {
            if (!q.exec(QString::fromLatin1(*statement))) {
                db.rollback();
                return false;
            }
        }
    }
    // A pragma takes no bound value; the version is the program's own number.
    if (!q.exec(QStringLiteral("PRAGMA user_version=%1").arg(kSchemaVersion))) {
        db.rollback();
        return false;
    }
    return db.commit();
}

bool HandHistory::record(RoundRecord &round)
{
    if (m_mode != Mode::Writable)
        return false;
    QSqlDatabase db = database();
    const auto fail = [this, &db](const QSqlError &error) {
        m_lastError = error.text();
        db.rollback();
        return false;
    };
    if (!db.transaction())
        return fail(db.lastError());
    QSqlQuery q(db);
    qint64 session = m_session;
    if (session == 0) {
        q.prepare(QStringLiteral("INSERT INTO sessions (started_at) VALUES (?)"));
        q.addBindValue(TimeText(round.playedAt));
        if (!q.exec())
            return fail(q.lastError());
        session = q.lastInsertId().toLongLong();
    }
    q.prepare(QStringLiteral(
        "INSERT INTO rounds (session, played_at, deal_number, stake, player_dealt, player_final,"
        " dealer_final, chosen_pairing, best_pairing, played_best, given_away_cents, outcome, net,"
        " wallet_after, player_high, player_low, dealer_high, dealer_low)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const QVariant &value :
         {QVariant(session), QVariant(TimeText(round.playedAt)), QVariant(round.dealNumber),
          QVariant(round.stake), Text(round.playerDealt), Text(round.playerFinal), Text(round.dealerFinal),
          QVariant(round.chosenPairing), QVariant(round.bestPairing), QVariant(round.playedBest ? 1 : 0),
          QVariant(round.givenAwayCents), QVariant(OutcomeText(round.outcome)), QVariant(round.net),
          QVariant(round.walletAfter), Text(round.playerHigh), Text(round.playerLow), Text(round.dealerHigh),
          Text(round.dealerLow)})
        q.addBindValue(value);
    if (!q.exec())
        return fail(q.lastError());
    const qint64 id = q.lastInsertId().toLongLong();
    if (!db.commit())
        return fail(db.lastError());
    m_lastError.clear();
    m_session = session;
    round.id = id;
    round.session = session;
    return true;
}

QList<RoundRecord> HandHistory::rounds(const RoundFilter &filter) const
{
    QList<RoundRecord> list;
    if (m_mode == Mode::Closed)
        return list;
    // The conditions are the program's own text; every value is bound.
    QStringList conditions;
    QVariantList values;
    if (filter.dealNumber != 0) {
        conditions << QStringLiteral("deal_number = ?");
        values << filter.dealNumber;
    }
    if (!filter.dealDigits.isEmpty()) {
        conditions << QStringLiteral("deal_number <> 0 AND instr(CAST(deal_number AS TEXT), ?) > 0");
        values << filter.dealDigits;
    }
    if (filter.from.isValid()) {
        conditions << QStringLiteral("played_at >= ?");
        values << TimeText(filter.from.startOfDay(Qt::UTC));
    }
    if (filter.to.isValid()) {
        conditions << QStringLiteral("played_at < ?");
        values << TimeText(filter.to.addDays(1).startOfDay(Qt::UTC));
    }
    if (filter.outcome) {
        conditions << QStringLiteral("outcome = ?");
        values << OutcomeText(*filter.outcome);
    }
    QString sql = QStringLiteral(
        "SELECT id, session, played_at, deal_number, stake, player_dealt, player_final, dealer_final,"
        " chosen_pairing, best_pairing, played_best, given_away_cents, outcome, net, wallet_after,"
        " player_high, player_low, dealer_high, dealer_low FROM rounds");
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY id DESC");
    if (filter.limit >= 0) {
        sql += QStringLiteral(" LIMIT ?");
        values << filter.limit;
    }
    QSqlQuery q(database());
    q.setForwardOnly(true);
    q.prepare(sql);
    for (const QVariant &value : values)
        q.addBindValue(value);
    if (!q.exec())
        return list;
    while (q.next())
        list.append(RecordFrom(q));
    return list;
}

HistoryStatistics HandHistory::statisticsWhere(const QString &condition, qint64 session) const
{
    HistoryStatistics s;
    if (m_mode == Mode::Closed)
        return s;
    QSqlQuery q(database());
    q.prepare(QLatin1String(kStatisticsQuery) + condition);
    if (condition.contains(QLatin1Char('?')))
        q.addBindValue(session);
    if (!q.exec() || !q.next())
        return s;
    return StatisticsFrom(q);
}

HistoryStatistics HandHistory::sessionStatistics() const
{
    if (m_session == 0)
        return {};
    return statisticsWhere(QStringLiteral("WHERE session = ?"), m_session);
}

HistoryStatistics HandHistory::allStatistics() const
{
    return statisticsWhere(QStringLiteral("WHERE ") + QLatin1String(kCountedRounds), 0);
}

QList<int> HandHistory::sessionWallet() const
{
    QList<int> wallet;
    if (m_mode == Mode::Closed || m_session == 0)
        return wallet;
    QSqlQuery q(database());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT wallet_after, net FROM rounds WHERE session = ? ORDER BY id"));
    q.addBindValue(m_session);
    if (!q.exec())
        return wallet;
    while (q.next()) {
        if (wallet.isEmpty())
            wallet.append(q.value(0).toInt() - q.value(1).toInt());
        wallet.append(q.value(0).toInt());
    }
    return wallet;
}

QList<HistoryStatistics> HandHistory::statisticsBySession() const
{
    QList<HistoryStatistics> list;
    if (m_mode == Mode::Closed)
        return list;
    QSqlQuery q(database());
    q.setForwardOnly(true);
    if (!q.exec(QLatin1String(kStatisticsQuery) + QStringLiteral("WHERE ") + QLatin1String(kCountedRounds)
                + QStringLiteral(" GROUP BY session ORDER BY session")))
        return list;
    while (q.next())
        list.append(StatisticsFrom(q));
    return list;
}

bool HandHistory::reset()
{
    if (m_mode != Mode::Writable)
        return false;
    QSqlDatabase db = database();
    if (!db.transaction())
        return false;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("DELETE FROM rounds")) || !q.exec(QStringLiteral("DELETE FROM sessions"))
        || !q.exec(QStringLiteral("UPDATE statistics_start SET after_round = 0"))) {
        db.rollback();
        return false;
    }
    if (!db.commit())
        return false;
    m_session = 0;
    return true;
}

bool HandHistory::resetStatistics()
{
    if (m_mode != Mode::Writable)
        return false;
    QSqlQuery q(database());
    return q.exec(
        QStringLiteral("UPDATE statistics_start SET after_round = (SELECT IFNULL(MAX(id), 0) FROM rounds)"));
}
