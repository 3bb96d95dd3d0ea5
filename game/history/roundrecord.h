// One settled round as the hand history keeps it, and what the history
// sums up from many of them.
#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <optional>

enum class RoundOutcome { Win, Push, Loss };

struct RoundRecord {
    qint64 id = 0;          // given by the history
    qint64 session = 0;     // given by the history: one per run of the game
    QDateTime playedAt;     // UTC
    quint32 dealNumber = 0; // 0 for a deal that has no number
    int stake = 0;
    // Tiles as text ("6/6 1/1 5/5 2/2"): the player's as dealt, both sides
    // as shown at the showdown (low hand first, then the high hand).
    QString playerDealt;
    QString playerFinal;
    QString dealerFinal;
    int chosenPairing = 0; // from the order dealt, 0-2
    int bestPairing = -1;  // the best at the stake played; -1 if unknown
    bool playedBest = false;
    qint64 givenAwayCents = 0; // what the chosen pairing gave up on average
    RoundOutcome outcome = RoundOutcome::Push;
    int net = 0; // dollars the round moved: the win less the house's dollar, or the stake lost
    int walletAfter = 0;
    // The hands by names that do not depend on the language ("unmatched-13",
    // "points-7", "wild-points-5").
    QString playerHigh;
    QString playerLow;
    QString dealerHigh;
    QString dealerLow;

    bool operator==(const RoundRecord &) const = default;
};

// Which rounds to list; an empty field does not filter.
struct RoundFilter {
    quint32 dealNumber = 0;
    // Digits found anywhere in a deal number ("518" finds 35188); rounds
    // without a number hold none.
    QString dealDigits{};
    QDate from{}; // played on or after, in UTC
    QDate to{};   // played on or before
    std::optional<RoundOutcome> outcome{};
    int limit = -1;
};

struct HistoryStatistics {
    qint64 rounds = 0;
    qint64 wins = 0;
    qint64 pushes = 0;
    qint64 losses = 0;
    qint64 money = 0;      // the dollars all rounds moved, won less lost
    qint64 bestPlayed = 0; // rounds where a best pairing was played
    qint64 reviewed = 0;   // rounds with a best pairing known
    qint64 givenAwayCents = 0;

    double bestShare() const { return reviewed == 0 ? 0.0 : double(bestPlayed) / double(reviewed); }
    double givenAwayPerRound() const
    {
        return reviewed == 0 ? 0.0 : double(givenAwayCents) / 100.0 / double(reviewed);
    }
    bool operator==(const HistoryStatistics &) const = default;
};
Q_DECLARE_METATYPE(RoundRecord)
