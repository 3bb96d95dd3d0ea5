// Writes every round a table settles into the hand history, so that the
// window showing the table need not know the history exists.
#pragma once

#include "handhistory.h"
#include "round_review.h"
#include "table.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// A hand by a name that does not depend on the language: "gee-joon-1",
// "pair-2", "unmatched-13", "wong-17", "gong-19", "points-7",
// "wild-points-5".
QString HandKey(const paigow::HandRanking &hand);
// The four tiles as text, in the order they stand: "6/6 1/1 5/5 2/2".
QString TilesText(const paigow::SideTiles &tiles);

// The record of a settled round and its review.
RoundRecord RecordOf(const paigow::SettledRound &round, const paigow::RoundReview &review, int walletAfter,
                     const QDateTime &playedAt);

// The settled round a record keeps, to review it again: its tiles, stake,
// deal number, the pairing played and how the dealer ended the round (the
// dealer's tiles as they stood at the showdown). None for a record whose
// tiles cannot be read.
std::optional<paigow::SettledRound> SettledRoundOf(const RoundRecord &record);

// Writes each round the table settles. A round the history does not take
// is held and written before the next one, so that a file locked for a
// while by another program loses nothing; the first refusal is told once a
// run, and later ones are not repeated.
class HistoryRecorder
{
    Q_DECLARE_TR_FUNCTIONS(HistoryRecorder)

public:
    explicit HistoryRecorder(HandHistory &history);

    // Records each round the table settles; the recorder must outlive the
    // table.
    void follow(paigow::Table &table);
    // Reviews the round and writes it, with any held before it; false when
    // the history did not take them all.
    bool record(const paigow::SettledRound &round, int walletAfter);
    // Called with what the player is told, the first time a write fails.
    void onWriteFailed(std::function<void(const QString &message)> tell) { m_tell = std::move(tell); }
    int failedWrites() const { return m_failedWrites; }
    const HandHistory &history() const { return m_history; }
    // Rounds played that the history has not taken yet.
    qsizetype heldRounds() const { return m_held.size(); }

private:
    HandHistory &m_history;
    QList<RoundRecord> m_held;
    std::function<void(const QString &)> m_tell;
    bool m_told = false;
    int m_failedWrites = 0;
};
