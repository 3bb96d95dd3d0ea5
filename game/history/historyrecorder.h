// Writes every round a table settles into the hand history, so that the
// window showing the table need not know the history exists.
#pragma once

#include "handhistory.h"
#include "round_review.h"
#include "table.h"

#include <QString>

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

class HistoryRecorder
{
public:
    explicit HistoryRecorder(HandHistory &history);

    // Records each round the table settles; the recorder must outlive the
    // table.
    void follow(paigow::Table &table);
    // Reviews the round and writes it; false when the history kept nothing.
    bool record(const paigow::SettledRound &round, int walletAfter);
    int failedWrites() const { return m_failedWrites; }

private:
    HandHistory &m_history;
    int m_failedWrites = 0;
};
