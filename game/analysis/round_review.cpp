/*
 * Turns a settled round into a review by asking the hint for the averages of the player's pairings
 * and setting the chosen one against the best. The coach runs this for each round its table
 * settles, keeps the result and hands it to its listeners.
 */
#include "round_review.h"

#include <cmath>

namespace paigow {

int64_t RoundedCents(double dollars)
{
    return std::llround(dollars * 100.0);
}

int64_t RoundReview::givenAwayCents() const
{
    // Each figure is rounded before subtracting: averages of 0.126 and 0.114 give 13 - 11 = 2
    // cents, where their raw gap would round to 1.
    return RoundedCents(expectedBest) - RoundedCents(expectedChosen);
}

bool RoundReview::playedBest() const
{
    if (!valid)
        return false;
    // Whole dollars over the same cases: equal sums are equal averages,
    // without the doubt of comparing two divisions.
    return NetDollars(hint.pairings[chosen].tally, stake) == NetDollars(hint.pairings[best].tally, stake);
}

RoundReview ReviewRound(const SettledRound &round)
{
    RoundReview review;
    review.dealNumber = round.dealNumber;
    review.stake = round.stake;
    // An arrangement out of range is reviewed as 0, which keeps the later indexing within the
    // pairings.
    review.chosen = round.playerArrangement >= 0 && round.playerArrangement < kArrangements
        ? round.playerArrangement
        : 0;
    review.playerFinal = round.playerFinal;
    review.dealerFinal = round.dealerFinal;
    review.dealerPlay = round.play;
    review.hint = HintFor(round.playerDealt, 0);
    if (!review.hint.valid)
        return review;
    review.valid = true;
    review.best = review.hint.best(round.stake);
    review.expectedChosen = review.hint.pairings[review.chosen].expectedNet(round.stake);
    review.expectedBest = review.hint.pairings[review.best].expectedNet(round.stake);
    return review;
}

void Coach::follow(Table &table)
{
    table.onRoundSettled([this](const SettledRound &round) { review(round); });
}

void Coach::onReviewed(std::function<void(const RoundReview &)> listener)
{
    reviewed_.push_back(std::move(listener));
}

void Coach::review(const SettledRound &round)
{
    // Stored before the listeners run, so one that calls lastReview() gets this round.
    last_ = ReviewRound(round);
    for (const auto &listener : reviewed_)
        listener(*last_);
}

} // namespace paigow
