// The hand history: every settled round kept in an SQLite file, one
// transaction a round, so that a game killed between rounds loses nothing.
//
// The file is the player's and is never emptied behind the player's back: a
// file that cannot be read, or that fails SQLite's integrity check (a
// damaged page would make every later write fail), is renamed aside and a
// new one begun, and a file
// another copy of the game is keeping, or that a newer version of the game
// wrote, is only read. Each of these comes back from open() as one message
// for the player. The schema carries its version (PRAGMA user_version) and
// is brought forward step by step from any earlier one.
#pragma once

#include "roundrecord.h"

#include <QCoreApplication>
#include <QList>
#include <QLockFile>
#include <QSqlDatabase>
#include <QString>

#include <memory>

class HandHistory
{
    Q_DECLARE_TR_FUNCTIONS(HandHistory)

public:
    enum class Mode { Closed, Writable, ReadOnly };
    static constexpr int kSchemaVersion = 3;

    HandHistory();
    ~HandHistory();
    HandHistory(const HandHistory &) = delete;
    HandHistory &operator=(const HandHistory &) = delete;

    // history.sqlite in the desktop's place for the game's data.
    static QString defaultPath();

    // Opens the history at `path`, creating it if need be. Returns what the
    // player should be told, empty when the history opened as it should.
    QString open(const QString &path);
    void close();
    Mode mode() const { return m_mode; }
    bool isWritable() const { return m_mode == Mode::Writable; }
    QString path() const { return m_path; }
    // Where an unreadable file was moved; empty when none was.
    QString setAsidePath() const { return m_setAsidePath; }

    // Writes a round in one transaction, giving it its id and this run's
    // session. False, writing nothing, when the history is not writable or
    // the write failed.
    bool record(RoundRecord &round);
    // Why the last write failed, as SQLite says it (in English); empty
    // while writes succeed.
    QString lastError() const { return m_lastError; }

    // Rounds newest first.
    QList<RoundRecord> rounds(const RoundFilter &filter = {}) const;
    // This run's rounds, and every round kept since the statistics were last
    // reset.
    HistoryStatistics sessionStatistics() const;
    HistoryStatistics allStatistics() const;
    // The wallet through this run's rounds: before the first, then after
    // each. Empty before the first round.
    QList<int> sessionWallet() const;
    // One entry per session that has rounds since the last reset, oldest
    // first.
    QList<HistoryStatistics> statisticsBySession() const;
    // Starts the figures of all sessions afresh from the next round. The
    // rounds stay in the history, to be listed, replayed and reviewed: the
    // history is the player's record, the figures only a sum over it. False
    // when not writable.
    bool resetStatistics();
    // Forgets every round and session. False when not writable.
    bool reset();

private:
    enum class Opening { Ready, Unreadable, Failed };
    // Untouched reads a file that must stay exactly as it is.
    enum class Access { ReadWrite, ReadOnly, Untouched };
    Opening openConnection(Access access);
    // The schema's version; for one this program knows, the write-ahead log
    // is turned on.
    int prepareForWriting();
    bool migrate(int from);
    QString setAside();
    QString cannotOpen() const;
    QString newerVersion() const;
    HistoryStatistics statisticsWhere(const QString &condition, qint64 session) const;
    QSqlDatabase database() const;

    QString m_connection;
    QString m_path;
    QString m_setAsidePath;
    QString m_lastError;
    std::unique_ptr<QLockFile> m_lock;
    Mode m_mode = Mode::Closed;
    qint64 m_session = 0; // made with this run's first round
};
