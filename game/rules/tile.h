// Tiles, hands and a side's four tiles.
//
// A tile is one Chinese domino held low half first (2/4, 6/6); whichever
// order its halves come in, the tile is the same. Each side holds four tiles
// at positions 0-3; positions 0-1 and 2-3 are its two hands, and once a
// side's play is final the stronger hand stands at 2-3. A side steps through
// its three pairings with NextArrangement; the tile dealt first never moves.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace paigow {

struct Tile {
    int16_t low = 0;
    int16_t high = 0;

    constexpr Tile() = default;
    // Either order of the halves gives the same tile.
    constexpr Tile(int first, int second)
        : low(static_cast<int16_t>(first < second ? first : second))
        , high(static_cast<int16_t>(first < second ? second : first))
    {
    }

    constexpr bool operator==(const Tile &) const = default;
    constexpr bool operator<(const Tile &other) const
    {
        return low < other.low || (low == other.low && high < other.high);
    }

    int pips() const { return low + high; }
    // "2/4".
    std::string text() const { return std::to_string(low) + "/" + std::to_string(high); }
};

// Two tiles played together, in the order they stand.
struct Hand {
    Tile first;
    Tile second;
    constexpr bool operator==(const Hand &) const = default;
};

constexpr int kTilesPerSide = 4;
constexpr int16_t kArrangements = 3;

using SideTiles = std::array<Tile, kTilesPerSide>;

// Where each hand starts among a side's four positions.
constexpr int kLowHandFirst = 0;  // the low hand once play is final
constexpr int kHighHandFirst = 2; // the high hand once play is final

inline Hand HandAt(const SideTiles &tiles, int first)
{
    return {tiles[first], tiles[first + 1]};
}

// Steps a side's tiles to its next pairing and stores the new arrangement:
// from the dealt order d0 d1 d2 d3 the pairings are d0 d1 | d2 d3,
// d0 d2 | d1 d3 and d0 d3 | d1 d2. A value that is no pairing starts over.
inline void NextArrangement(int16_t &arrangement, SideTiles &tiles)
{
    switch (arrangement) {
    case 1:
        std::swap(tiles[1], tiles[3]);
        arrangement = 2;
        break;
    case 2:
        std::swap(tiles[1], tiles[2]);
        std::swap(tiles[2], tiles[3]);
        arrangement = 0;
        break;
    default:
        std::swap(tiles[1], tiles[2]);
        arrangement = 1;
        break;
    }
}

} // namespace paigow
