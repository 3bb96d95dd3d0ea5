// The end of a deal: the dealer's choice of pairing against the player's
// final hands, and what the outcome pays.
//
// The dealer sees the player's two hands, tries its own three pairings in
// order and takes the first that beats both hands; failing that, the first
// that wins one and loses the other (a push); failing that, it concedes.
// Equal hand ranks are decided by the better single tile of each hand, and
// equal best tiles go to the dealer.
#pragma once

#include "hand_ranking.h"
#include "tile.h"

#include <array>
#include <cstdint>

namespace paigow {

// How the round ended, from the dealer's side.
enum class DealerResult { Concedes, Pushes, Wins };

// The dealer's play: how the round ends and the pairing it ends with (0 when
// it concedes: it keeps the pairing it was dealt).
struct DealerPlay {
    DealerResult result = DealerResult::Concedes;
    int16_t arrangement = 0;
    constexpr bool operator==(const DealerPlay &) const = default;
};

// The dealer's low-hand and high-hand ranks for its three pairings, after
// the tie-break adjustment.
using DealerRanks = std::array<int16_t, kArrangements>;

int16_t HandRankAt(const SideTiles &tiles, int first);
int16_t BestTileRankAt(const SideTiles &tiles, int first);
HandStrength StrengthAt(const SideTiles &tiles, int first);

// Moves the stronger hand (see IsStrongerHand) to positions 2-3. Returns
// whether tiles moved.
bool MoveHighHandUp(SideTiles &tiles);

// Fills both lists by stepping the dealer through its three pairings from
// its current one, the stronger hand of each pairing (see IsStrongerHand)
// counted as its high hand; each entry that equals the player's rank of the
// same hand
// is moved one step by the best-tile tie-break (down when the dealer's best
// tile is as good or better, up otherwise). The dealer's tiles and
// arrangement come back to where they started.
void RankDealerPairings(const SideTiles &player, SideTiles &dealer, int16_t &dealerArrangement,
                        DealerRanks &low, DealerRanks &high);

// The dealer's play from the player's unadjusted low and high hand ranks and
// the dealer's adjusted lists.
DealerPlay FindDealerPlay(int16_t playerLow, int16_t playerHigh, const DealerRanks &low,
                          const DealerRanks &high);

// Ranks the dealer's pairings, picks its play, puts its tiles into that
// pairing with the high hand at positions 2-3, and returns the play. The
// player's high hand must already stand at positions 2-3.
DealerPlay PlayDealer(const SideTiles &player, SideTiles &dealer, int16_t &dealerArrangement);

// What the settlement gives back to the wallet for a stake already taken
// from it: the stake and as much again less $1 on a player's win, the stake
// on a push, nothing on a loss.
int32_t SettlementFor(DealerResult result, int16_t stake);

} // namespace paigow
