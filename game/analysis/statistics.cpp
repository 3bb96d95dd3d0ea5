/*
 * Keeps running totals from two separate feeds: settled rounds from the table, and reviews from
 * the coach. Either can be followed without the other, since they share no counters.
 */
#include "statistics.h"

#include "round_review.h"
#include "showdown.h"

#include <algorithm>

namespace paigow {

void SessionStatistics::follow(Table &table)
{
    table.onRoundSettled([this](const SettledRound &round) { record(round); });
}

void SessionStatistics::follow(Coach &coach)
{
    coach.onReviewed([this](const RoundReview &review) { record(review); });
}

void SessionStatistics::record(const SettledRound &round)
{
    if (round.stake < 1)
        return;
    lastDealNumber_ = round.dealNumber;
    // The stake left the wallet when it was bet; the settlement gives back
    // what the round paid, so the round nets the difference.
    const int32_t net = SettlementFor(round.play.result, round.stake) - round.stake;
    // Counted for pushes too: a $10 win netting $9 and a $10 push return 9 / 20 = 0.45 per dollar.
    staked_ += round.stake;
    switch (round.play.result) {
    case DealerResult::Concedes:
        ++wins_;
        moneyWon_ += net;
        biggestWin_ = std::max(biggestWin_, net);
        break;
    case DealerResult::Pushes: ++pushes_; break;
    case DealerResult::Wins:
        ++losses_;
        // The net is negative here, so subtracting it raises the total: losing a $10 stake adds
        // 10.
        moneyLost_ -= net;
        break;
    }
}

void SessionStatistics::record(const RoundReview &review)
{
    if (!review.valid || review.stake < 1)
        return;
    ++reviewed_;
    // A pairing tied with the best counts as best and adds no cents.
    if (review.playedBest())
        ++bestPlayed_;
    else
        givenAwayCents_ += review.givenAwayCents();
}

double SessionStatistics::returnPerDollar() const
{
    if (staked_ == 0)
        return 0.0;
    return static_cast<double>(net()) / static_cast<double>(staked_);
}

} // namespace paigow
