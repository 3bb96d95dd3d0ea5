// The ranking of tiles and hands.
//
// A hand is one of the twenty named hands of the catalogue (hand ranks 1-20)
// or a point hand: the pips of its two tiles modulo ten, ranked 30 minus the
// points, with the Gee Joon tiles wild as 3 or 6, whichever makes more.
// Equal hand ranks are told apart by the better single tile of each hand.
#pragma once

#include "tile.h"

#include <cstdint>
#include <string>

namespace paigow {

// What the table shows of a hand: its name ("Gow 13", "*5*", "7"), its rank
// and how it was made ("Unmatched 4/5 and 3/6 makes Gow 13").
struct HandRanking {
    std::string name;
    int16_t rank = 0;
    std::string description;
};

HandRanking RankHand(Hand hand);
// The same rank as RankHand gives, without the texts.
int16_t HandRank(Hand hand);

int16_t RankTile(Tile tile);
// The better (lower) tile rank of the hand's two tiles.
int16_t BestTileRank(Hand hand);

} // namespace paigow
