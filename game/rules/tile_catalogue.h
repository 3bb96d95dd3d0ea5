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

// How a named hand names its tiles in its description.
enum class HandFamily {
    GeeJoon,   // "1/2 and 2/4 makes ", the tiles in the order they stand
    Pair,      // "Double 6/6 makes "
    Unmatched, // "Unmatched 4/5 and 3/6 makes ", the tiles in the order they stand
    WongGong,  // "6/6 and 4/5 makes ", the 6/6 or 1/1 always first
};

struct NamedHand {
    int16_t rank;
    const char *word; // "Teen"; the hand's name is the word and its rank
    Tile first;
    Tile second;
    HandFamily family;

    std::string name() const { return std::string(word) + " " + std::to_string(rank); }
};

// One entry per named hand and pair of tiles, strongest first; a hand matches
// its two tiles in either order.
std::span<const NamedHand> NamedHands();

// The two wild tiles of a point hand: the tiles of Gee Joon.
bool IsGeeJoonTile(Tile tile);

} // namespace paigow
