// The end of a deal: the dealer's choice of pairing against the player's
// final hands, and what the outcome pays.
//
// The dealer sees the player's two hands, tries its own three pairings in
// order and takes the first that beats both hands; failing that, the first
// that wins one and loses the other (a push); failing that, it concedes.
// Equal hand ranks are decided by the better single tile of each hand, and
// equal best tiles go to the dealer.
#pragma once

#include "tiles.h"

#include <array>
#include <cstdint>

namespace paigow {

// The dealer's play: 0 concedes; 1 to 3 push with pairing 0 to 2; 4 to 6 win
// with pairing 0 to 2.
constexpr int16_t kDealerConcedes = 0;
constexpr int16_t kDealerPushesBase = 1;
constexpr int16_t kDealerWinsBase = 4;

// The dealer's low-hand and high-hand ranks: entries 0-2 for its three
// pairings (after the tie-break adjustment), entry 3 for its final pairing.
constexpr int kDealerRankEntries = kArrangements + 1;
using DealerRanks = std::array<int16_t, kDealerRankEntries>;

// A hand's place in a side's four positions.
constexpr int kLowHandFirst = 0;  // positions 0-1 hold the low hand once play is final
constexpr int kHighHandFirst = 2; // positions 2-3 hold the high hand

int16_t HandRankAt(const SideTiles &tiles, int first);
int16_t BestTileRankAt(const SideTiles &tiles, int first);

// Moves the stronger hand (strictly lower hand rank) to positions 2-3.
// Returns whether tiles moved.
bool MoveHighHandUp(SideTiles &tiles);

// Fills entries 0-2 of both lists by stepping the dealer through its three
// pairings from its current one; each entry that equals the player's rank of
// the same hand is moved one step by the best-tile tie-break (down when the
// dealer's best tile is as good or better, up otherwise). The dealer's tiles
// and arrangement come back to where they started.
void RankDealerPairings(const SideTiles &player, SideTiles &dealer,
                        int16_t &dealerArrangement, DealerRanks &low,
                        DealerRanks &high);

// The dealer's play from the player's unadjusted low and high hand ranks and
// entries 0-2 of the dealer's adjusted lists.
int16_t FindDealerPlay(int16_t playerLow, int16_t playerHigh,
                       const DealerRanks &low, const DealerRanks &high);

// Ranks the dealer's pairings, picks its play, puts its tiles into that
// pairing with the high hand at positions 2-3, and returns the play. The
// player's high hand must already stand at positions 2-3.
int16_t PlayDealer(const SideTiles &player, SideTiles &dealer,
                   int16_t &dealerArrangement);

// What the settlement gives back to the wallet for a stake already taken
// from it: the stake and as much again less $1 on a win, the stake on a push,
// nothing on a loss.
int32_t SettlementFor(int16_t dealerPlay, int16_t bet);

// The texts appended to the rank lines for an outcome.
const char *DealerOutcomeText(int16_t dealerPlay);
const char *PlayerOutcomeText(int16_t dealerPlay);

} // namespace paigow
