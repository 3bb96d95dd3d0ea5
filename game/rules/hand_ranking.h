// The ranking of tiles and hands.
//
// A hand is one of the twenty named hands of the catalogue (hand ranks 1-20)
// or a point hand: the pips of its two tiles modulo ten, ranked 30 minus the
// points, with the Gee Joon tiles wild as 3 or 6, whichever makes more.
// Equal hand ranks are told apart by the better single tile of each hand,
// both in choosing which of a side's two hands is its high hand and in the
// dealer's tie-break against the player.
#pragma once

#include "tile.h"
#include "tile_catalogue.h"

#include <cstdint>

namespace paigow {

// What a hand is, for a window to name it and say how it was made: its kind,
// its rank and its tiles, and for points how they were counted. The windows
// put it into words ("Gow 13", "*5*", "7"; "Unmatched 4/5 and 3/6 makes
// Gow 13").
struct HandRanking {
    HandKind kind = HandKind::Points;
    int16_t rank = 0;
    // The tiles in the order the hand names them: as they stand, except that
    // a Wong or Gong names its 6/6 or 1/1 first and wild points the wild tile.
    Tile first;
    Tile second;
    // Points and wild points: the points (0-9), the sum of pips before it
    // wrapped, and what the wild tile counted as (3 or 6; 0 for plain points).
    int points = 0;
    int sum = 0;
    int wildAs = 0;

    constexpr bool operator==(const HandRanking &) const = default;
};

HandRanking RankHand(Hand hand);
// The same rank as RankHand gives, without the rest.
int16_t HandRank(Hand hand);

int16_t RankTile(Tile tile);
// The better (lower) tile rank of the hand's two tiles.
int16_t BestTileRank(Hand hand);

// A hand as one hand is weighed against another: its hand rank and the tile
// rank of its better tile.
struct HandStrength {
    int16_t rank = 0;
    int16_t best = 0;
    constexpr bool operator==(const HandStrength &) const = default;
};

HandStrength StrengthOf(Hand hand);

// Whether a hand is the stronger of two, and so a side's high hand: the
// lower hand rank; between equal ranks the better (lower) best tile. Two
// hands of equal rank and equal best tile are neither: a side holding them
// leaves them where they stand. Every placement of a high hand, the
// player's and the dealer's, in play and in every count, asks this.
constexpr bool IsStrongerHand(HandStrength hand, HandStrength other)
{
    return hand.rank < other.rank || (hand.rank == other.rank && hand.best < other.best);
}

} // namespace paigow
