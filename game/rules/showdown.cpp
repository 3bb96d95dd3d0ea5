/*
 * Plays the dealer's side of a round and settles the stake. PlayDealer has the pairings ranked
 * against the player's hands, lets FindDealerPlay choose one, then steps the dealer's tiles to it.
 * Lower ranks are better, and ties are settled while ranking, so the choice needs only strict
 * comparisons. The player's hands are read at fixed positions, so the stronger one must already be
 * in the high place.
 */
#include "showdown.h"

#include "hand_ranking.h"

#include <utility>

namespace paigow {
namespace {

void SwapHands(SideTiles &tiles)
{
    std::swap(tiles[kLowHandFirst], tiles[kHighHandFirst]);
    std::swap(tiles[kLowHandFirst + 1], tiles[kHighHandFirst + 1]);
}

// One step toward whoever has the better best tile; equal best tiles go to
// the dealer.
int16_t BreakTie(int16_t dealerRank, int16_t playerBestTile, int16_t dealerBestTile)
{
    // At equal rank 8, a player's best tile of 2 against the dealer's 4 gives 9, a dealer loss;
    // equal best tiles give 7, a dealer win. The result is meant only for comparison with that
    // same player hand.
    return playerBestTile < dealerBestTile ? static_cast<int16_t>(dealerRank + 1)
                                           : static_cast<int16_t>(dealerRank - 1);
}

} // namespace

int16_t HandRankAt(const SideTiles &tiles, int first)
{
    return HandRank(HandAt(tiles, first));
}

int16_t BestTileRankAt(const SideTiles &tiles, int first)
{
    return BestTileRank(HandAt(tiles, first));
}

HandStrength StrengthAt(const SideTiles &tiles, int first)
{
    return StrengthOf(HandAt(tiles, first));
}

bool MoveHighHandUp(SideTiles &tiles)
{
    if (IsStrongerHand(StrengthAt(tiles, kLowHandFirst), StrengthAt(tiles, kHighHandFirst))) {
        SwapHands(tiles);
        return true;
    }
    return false;
}

void RankDealerPairings(const SideTiles &player, SideTiles &dealer, int16_t &dealerArrangement,
                        DealerRanks &low, DealerRanks &high)
{
    const int16_t playerLow = HandRankAt(player, kLowHandFirst);
    const int16_t playerHigh = HandRankAt(player, kHighHandFirst);
    const int16_t playerLowBest = BestTileRankAt(player, kLowHandFirst);
    const int16_t playerHighBest = BestTileRankAt(player, kHighHandFirst);

    for (int k = 0; k < kArrangements; ++k) {
        const HandStrength first = StrengthAt(dealer, kLowHandFirst);
        const HandStrength second = StrengthAt(dealer, kHighHandFirst);
        const bool firstIsHigh = IsStrongerHand(first, second);
        // High and low are only read off here; moving the tiles would change what the next step
        // pairs up.
        const HandStrength dealerHigh = firstIsHigh ? first : second;
        const HandStrength dealerLow = firstIsHigh ? second : first;
        high[k] = dealerHigh.rank;
        low[k] = dealerLow.rank;

        if (high[k] == playerHigh)
            high[k] = BreakTie(high[k], playerHighBest, dealerHigh.best);
        if (low[k] == playerLow)
            low[k] = BreakTie(low[k], playerLowBest, dealerLow.best);

        // Taken once per pairing, so the dealer ends in the arrangement it started from.
        // PlayDealer counts its steps from there.
        NextArrangement(dealerArrangement, dealer);
    }
}

DealerPlay FindDealerPlay(int16_t playerLow, int16_t playerHigh, const DealerRanks &low,
                          const DealerRanks &high)
{
    for (int16_t k = 0; k < kArrangements; ++k) {
        if (low[k] < playerLow && high[k] < playerHigh)
            return {DealerResult::Wins, k};
    }
    // A second pass, so that a split in an early pairing cannot hide a full win in a later one.
    for (int16_t k = 0; k < kArrangements; ++k) {
        const bool winsHighOnly = high[k] < playerHigh && low[k] > playerLow;
        const bool winsLowOnly = high[k] > playerHigh && low[k] < playerLow;
        if (winsHighOnly || winsLowOnly)
            return {DealerResult::Pushes, k};
    }
    return {DealerResult::Concedes, 0};
}

DealerPlay PlayDealer(const SideTiles &player, SideTiles &dealer, int16_t &dealerArrangement)
{
    DealerRanks low{};
    DealerRanks high{};
    RankDealerPairings(player, dealer, dealerArrangement, low, high);

    const DealerPlay play
        = FindDealerPlay(HandRankAt(player, kLowHandFirst), HandRankAt(player, kHighHandFirst), low, high);
    for (int step = 0; step < play.arrangement; ++step)
        NextArrangement(dealerArrangement, dealer);
    // Must follow the stepping, which works on the unswapped positions.
    MoveHighHandUp(dealer);
    return play;
}

// What is paid back on a stake already taken: for 10, a concession returns 19, a push 10 and a
// dealer win 0.
int32_t SettlementFor(DealerResult result, int16_t stake)
{
    // The house keeps $1 of every win it pays.
    constexpr int32_t kHouseCut = 1;
    switch (result) {
    case DealerResult::Concedes: return 2 * static_cast<int32_t>(stake) - kHouseCut;
    case DealerResult::Pushes: return stake;
    case DealerResult::Wins: break;
    }
    return 0;
}

} // namespace paigow
