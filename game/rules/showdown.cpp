#include "showdown.h"

#include <string>

namespace paigow {
namespace {

constexpr int kFinalEntry = kArrangements; // entry 3 of the dealer's lists

void SwapPositions(SideTiles &tiles, int a, int b)
{
    SwapValues(tiles.low[a], tiles.low[b]);
    SwapValues(tiles.high[a], tiles.high[b]);
}

void SwapHands(SideTiles &tiles)
{
    SwapPositions(tiles, kLowHandFirst, kHighHandFirst);
    SwapPositions(tiles, kLowHandFirst + 1, kHighHandFirst + 1);
}

// One step toward whoever has the better best tile; equal best tiles go to
// the dealer.
int16_t BreakTie(int16_t dealerRank, int16_t playerBestTile, int16_t dealerBestTile)
{
    return playerBestTile < dealerBestTile ? static_cast<int16_t>(dealerRank + 1)
                                           : static_cast<int16_t>(dealerRank - 1);
}

} // namespace

int16_t HandRankAt(const SideTiles &tiles, int first)
{
    int16_t rank = 0;
    std::string description;
    RankHand(tiles.low[first], tiles.high[first], tiles.low[first + 1],
             tiles.high[first + 1], rank, description);
    return rank;
}

int16_t BestTileRankAt(const SideTiles &tiles, int first)
{
    return BestTileRank(tiles.low[first], tiles.high[first], tiles.low[first + 1],
                        tiles.high[first + 1]);
}

bool MoveHighHandUp(SideTiles &tiles)
{
    if (HandRankAt(tiles, kLowHandFirst) < HandRankAt(tiles, kHighHandFirst)) {
        SwapHands(tiles);
        return true;
    }
    return false;
}

void RankDealerPairings(const SideTiles &player, SideTiles &dealer,
                        int16_t &dealerArrangement, DealerRanks &low,
                        DealerRanks &high)
{
    const int16_t playerLow = HandRankAt(player, kLowHandFirst);
    const int16_t playerHigh = HandRankAt(player, kHighHandFirst);
    const int16_t playerLowBest = BestTileRankAt(player, kLowHandFirst);
    const int16_t playerHighBest = BestTileRankAt(player, kHighHandFirst);

    for (int k = 0; k < kArrangements; ++k) {
        const int16_t first = HandRankAt(dealer, kLowHandFirst);
        const int16_t second = HandRankAt(dealer, kHighHandFirst);
        // Equal ranks count the hand at 2-3 as the high one.
        const int highAt = first < second ? kLowHandFirst : kHighHandFirst;
        const int lowAt = first < second ? kHighHandFirst : kLowHandFirst;
        high[k] = first < second ? first : second;
        low[k] = first < second ? second : first;

        if (high[k] == playerHigh)
            high[k] = BreakTie(high[k], playerHighBest, BestTileRankAt(dealer, highAt));
        if (low[k] == playerLow)
            low[k] = BreakTie(low[k], playerLowBest, BestTileRankAt(dealer, lowAt));

        NextArrangement(dealerArrangement, dealer);
    }
}

int16_t FindDealerPlay(int16_t playerLow, int16_t playerHigh,
                       const DealerRanks &low, const DealerRanks &high)
{
    for (int k = 0; k < kArrangements; ++k) {
        if (low[k] < playerLow && high[k] < playerHigh)
            return static_cast<int16_t>(kDealerWinsBase + k);
    }
    for (int k = 0; k < kArrangements; ++k) {
        const bool winsHighOnly = high[k] < playerHigh && low[k] > playerLow;
        const bool winsLowOnly = high[k] > playerHigh && low[k] < playerLow;
        if (winsHighOnly || winsLowOnly)
            return static_cast<int16_t>(kDealerPushesBase + k);
    }
    return kDealerConcedes;
}

int16_t PlayDealer(const SideTiles &player, SideTiles &dealer,
                   int16_t &dealerArrangement)
{
    DealerRanks low{};
    DealerRanks high{};
    RankDealerPairings(player, dealer, dealerArrangement, low, high);

    const int16_t play = FindDealerPlay(HandRankAt(player, kLowHandFirst),
                                        HandRankAt(player, kHighHandFirst), low, high);

    // Conceding keeps the pairing the dealer came with.
    const int steps = play == kDealerConcedes ? 0
                      : play >= kDealerWinsBase ? play - kDealerWinsBase
                                                : play - kDealerPushesBase;
    for (int step = 0; step < steps; ++step)
        NextArrangement(dealerArrangement, dealer);

    low[kFinalEntry] = HandRankAt(dealer, kLowHandFirst);
    high[kFinalEntry] = HandRankAt(dealer, kHighHandFirst);
    if (low[kFinalEntry] < high[kFinalEntry]) {
        SwapHands(dealer);
        SwapValues(low[kFinalEntry], high[kFinalEntry]);
    }
    return play;
}

int32_t SettlementFor(int16_t dealerPlay, int16_t bet)
{
    // The house keeps $1 of every win it pays.
    constexpr int32_t kHouseCut = 1;
    if (dealerPlay == kDealerConcedes)
        return 2 * static_cast<int32_t>(bet) - kHouseCut;
    if (dealerPlay < kDealerWinsBase)
        return bet;
    return 0;
}

const char *DealerOutcomeText(int16_t dealerPlay)
{
    if (dealerPlay == kDealerConcedes)
        return " - Lose";
    return dealerPlay < kDealerWinsBase ? " - Push" : " - Winner";
}

const char *PlayerOutcomeText(int16_t dealerPlay)
{
    if (dealerPlay == kDealerConcedes)
        return " - WINNER";
    return dealerPlay < kDealerWinsBase ? " - PUSH" : " - LOSE";
}

} // namespace paigow
