// The tiles of the game and the hands they make, written once: the 32-tile
// Chinese set with the rank of each kind of tile, and the twenty named hands
// (Gee Joon, the eleven matched pairs, the four unmatched pairs, the Wongs
// and the Gongs). Ranks run the other way from strength: 1 is the best.
#pragma once

#include "tile.h"

#include <cstdint>
#include <span>
#include <string>

namespace paigow {

// One kind of tile of the set: the tile, how many copies a set holds, and
// its tile rank.
struct TileKind {
    Tile tile;
    int8_t copies;
    int16_t rank;
};

constexpr int kTileKinds = 21;
constexpr int kTilesInSet = 32;
constexpr int kUnknownKind = -1;

// The 21 kinds, strongest first (kinds of equal rank in a fixed order).
std::span<const TileKind> ChineseSet();

// The kind of a tile, or kUnknownKind for a pair of values that is no tile
// of the set.
int KindOf(Tile tile);

// The rank of values that are no tile of the set.
constexpr int16_t kUnlistedTileRank = 18;

// What kind of hand two tiles make: one of the named hands, or points. A
// named hand is told apart from the others of its kind by its rank (1-20),
// which is all a window needs to name it.
enum class HandKind {
    GeeJoon,    // 1/2 with 2/4
    Pair,       // two tiles of one matched kind: Teen to Look
    Unmatched,  // Gow, Bot, Chit and NG: two tiles of equal rank and different pips
    Wong,       // 6/6 or 1/1 with a nine
    Gong,       // 6/6 or 1/1 with an eight
    Points,     // the pips modulo ten
    WildPoints, // points with a Gee Joon tile counted as 3 or 6
};

struct NamedHand {
    int16_t rank;
    Tile first; // a Wong or Gong always names its 6/6 or 1/1 first
    Tile second;
    HandKind kind;
};

// One entry per named hand and pair of tiles, strongest first; a hand matches
// its two tiles in either order.
std::span<const NamedHand> NamedHands();

// The two wild tiles of a point hand: the tiles of Gee Joon.
bool IsGeeJoonTile(Tile tile);

} // namespace paigow
