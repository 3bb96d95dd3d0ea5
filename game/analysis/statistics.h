// The player's results over one run of the program.
//
// Every settled round adds to the counts: rounds played, wins, pushes and
// losses, the money won and lost, the biggest single win and the return on
// every dollar staked. Nothing is saved between runs, so the figures start
// from zero each time the program starts; Reset Wallet does not clear them.
// The statistics hear of each round from the table they follow, and of each
// round's review from the coach they follow: how often the best pairing was
// played and the expected dollars the other pairings gave away.
#pragma once

#include "table.h"

#include <cstdint>

namespace paigow {

class Coach;
struct RoundReview;

class SessionStatistics
{
public:
    // Counts every round the table settles from now on. The statistics must
    // outlive the table.
    void follow(Table &table);
    // Counts every review the coach makes from now on; the statistics must
    // outlive the coach.
    void follow(Coach &coach);

    // Adds one round. A stake below $1 is no round and is ignored.
    void record(const SettledRound &round);
    // Adds one round's review; a review without figures is ignored.
    void record(const RoundReview &review);

    int32_t rounds() const { return wins_ + pushes_ + losses_; }
    int32_t wins() const { return wins_; }
    int32_t pushes() const { return pushes_; }
    int32_t losses() const { return losses_; }

    // What the winning rounds netted (each its stake less the $1 the house
    // keeps), and the stakes of the lost rounds.
    int64_t moneyWon() const { return moneyWon_; }
    int64_t moneyLost() const { return moneyLost_; }
    int64_t net() const { return moneyWon_ - moneyLost_; }
    int64_t staked() const { return staked_; }
    // The most one round netted; 0 before the first win.
    int32_t biggestWin() const { return biggestWin_; }
    // Net dollars per dollar staked; 0 before the first round.
    double returnPerDollar() const;

    // The number of the last round settled; 0 before the first, and for a
    // round the shoe could not number.
    uint32_t lastDealNumber() const { return lastDealNumber_; }
    // Rounds reviewed, those played with a best pairing, and the expected
    // dollars all other pairings gave away together: the sum of what each
    // review showed, so that the total agrees with the reviews.
    int32_t reviewedRounds() const { return reviewed_; }
    int32_t bestPairingRounds() const { return bestPlayed_; }
    double expectedGivenAway() const { return static_cast<double>(givenAwayCents_) / 100.0; }
    int64_t expectedGivenAwayCents() const { return givenAwayCents_; }

    void clear() { *this = SessionStatistics(); }

private:
    int32_t wins_ = 0;
    int32_t pushes_ = 0;
    int32_t losses_ = 0;
    int64_t moneyWon_ = 0;
    int64_t moneyLost_ = 0;
    int64_t staked_ = 0;
    int32_t biggestWin_ = 0;
    uint32_t lastDealNumber_ = 0;
    int32_t reviewed_ = 0;
    int32_t bestPlayed_ = 0;
    int64_t givenAwayCents_ = 0;
};

} // namespace paigow
