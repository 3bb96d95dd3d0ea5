// The coach: once a round is settled, how the pairing the player chose
// compares with the best pairing at the stake played.
//
// Both figures are the hint's: the exact average the round nets over every
// four tiles the dealer could have held out of the 28 the player could not
// see, the dealer playing its fixed rule against each pairing. The pairing
// with the best average is the best one; the difference is what the chosen
// pairing gave away on average. The review also keeps what was actually
// dealt and played, so that a window can show the round again.
#pragma once

#include "hint.h"
#include "table.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace paigow {

struct RoundReview {
    // False when the player's tiles were not four tiles of one set (a
    // scripted shoe can deal anything): there are then no figures.
    bool valid = false;
    uint32_t dealNumber = 0;
    int16_t stake = 0;
    // The three pairings from the order dealt: pairing k is arrangement k.
    Hint hint;
    int chosen = 0; // the arrangement the player played
    int best = -1;  // the hint's best arrangement at the stake
    double expectedChosen = 0.0;
    double expectedBest = 0.0;
    // What the round was: both sides as shown at the showdown.
    SideTiles playerFinal{};
    SideTiles dealerFinal{};
    DealerPlay dealerPlay;

    // Expected dollars per round the chosen pairing gave up against the
    // best; 0 when the player played a best pairing.
    double givenAway() const { return expectedBest - expectedChosen; }
    // The same in cents, worked from the two figures as they are shown (each
    // rounded to the cent), so that the three figures always add up.
    int64_t givenAwayCents() const;
    // Whether the chosen pairing nets as much as the best one (two pairings
    // can tie; either is then a best pairing).
    bool playedBest() const;
};

// Dollars rounded to the nearest cent, halves away from zero: how every
// figure of the review is shown.
int64_t RoundedCents(double dollars);

// Reviews a settled round; takes about as long as one hint.
RoundReview ReviewRound(const SettledRound &round);

// Reviews every round a table settles and keeps the last review.
class Coach
{
public:
    // The coach must outlive the table.
    void follow(Table &table);
    // Called with each new review, in the order the listeners were added.
    void onReviewed(std::function<void(const RoundReview &)> listener);

    void review(const SettledRound &round);
    const std::optional<RoundReview> &lastReview() const { return last_; }

private:
    std::optional<RoundReview> last_;
    std::vector<std::function<void(const RoundReview &)>> reviewed_;
};

} // namespace paigow
