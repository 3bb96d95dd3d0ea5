/*
 * Counts what a player's final hands win, push and lose against a dealer catalogue, and turns the
 * counts into money. TallyAgainst looks up each entry's weight by its holding index, so the
 * weights must come from the same catalogue. BestOf then ranks three such tallies by their net at
 * a stake.
 */
#include "exact_odds.h"

#include "showdown.h"

#include <vector>

namespace paigow {

FinalHands FinalHandsOf(const SideTiles &finalTiles)
{
    return {HandRankAt(finalTiles, kLowHandFirst), BestTileRankAt(finalTiles, kLowHandFirst),
            HandRankAt(finalTiles, kHighHandFirst), BestTileRankAt(finalTiles, kHighHandFirst)};
}

Tally &Tally::operator+=(const Tally &other)
{
    wins += other.wins;
    pushes += other.pushes;
    losses += other.losses;
    return *this;
}

Tally Tally::scaled(int64_t factor) const
{
    return {wins * factor, pushes * factor, losses * factor};
}

int64_t NetDollars(const Tally &tally, int16_t bet)
{
    // The house keeps $1 of every win it pays.
    constexpr int64_t kHouseCut = 1;
    // Pushes add nothing. Ten wins and five losses at a bet of 25 give 10 x 24 - 5 x 25 = 115.
    return tally.wins * (bet - kHouseCut) - tally.losses * bet;
}

double ExpectedNet(const Tally &tally, int16_t bet)
{
    if (tally.total() == 0)
        return 0.0;
    return static_cast<double>(NetDollars(tally, bet)) / static_cast<double>(tally.total());
}

int BestOf(std::span<const Tally, kArrangements> tallies, int16_t bet)
{
    // Counted over the same cases, the sums compare exactly as the averages
    // would.
    int chosen = 0;
    for (int k = 1; k < kArrangements; ++k) {
        const int64_t net = NetDollars(tallies[k], bet);
        const int64_t chosenNet = NetDollars(tallies[chosen], bet);
        // Equal nets do occur: at a bet of 5, five wins and four losses net 20 - 20 = 0, the same
        // as nine pushes, and the pushes are chosen for having no losses.
        if (net > chosenNet || (net == chosenNet && tallies[k].losses < tallies[chosen].losses))
            chosen = k;
    }
    return chosen;
}

Tally TallyAgainst(const DealerHoldings &dealer, const FinalHands &player, std::span<const int32_t> weights)
{
    Tally tally;
    const int ph = player.highRank;
    const int pl = player.lowRank;
    for (const DealerHoldings::Entry &entry : dealer.entries()) {
        const int64_t weight = static_cast<int64_t>(weights[entry.holding]) * entry.firsts;
        // Holdings that cannot be drawn from the pool carry weight zero and are skipped.
        if (weight == 0)
            continue;
        bool dealerWins = false;
        bool split = false;
        for (const DealerHoldings::Pairing &d : entry.pairings) {
            // The best-tile tie-break moves an equal rank one step, toward
            // the dealer when its best tile is as good or better.
            int high = d.highRank;
            if (high == ph)
                high += player.highBest < d.highBest ? 1 : -1;
            int low = d.lowRank;
            if (low == pl)
                low += player.lowBest < d.lowBest ? 1 : -1;
            // Lower ranks are stronger, and after the step above no rank equals the player's. With
            // both at rank 7 and both best tiles at 5, the dealer's becomes 6 and takes the hand;
            // with a dealer best tile of 6 it becomes 8 and loses it.
            const bool winsHigh = high < ph;
            const bool winsLow = low < pl;
            if (winsHigh && winsLow) {
                dealerWins = true;
                break;
            }
            // A split is only remembered, because a later pairing may still win both hands and
            // that outranks it.
            split = split || winsHigh != winsLow;
        }
        if (dealerWins)
            tally.losses += weight;
        else if (split)
            tally.pushes += weight;
        else
            tally.wins += weight;
    }
    return tally;
}

Tally TallyAgainst(const DealerHoldings &dealer, const FinalHands &player, const KindCounts &pool)
{
    // Weights are worked out anew on each call; when several hands meet the same pool, compute
    // them once and use the other overload.
    const std::vector<int32_t> weights = dealer.weightsFor(pool);
    return TallyAgainst(dealer, player, weights);
}

} // namespace paigow
