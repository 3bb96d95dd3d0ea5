// The two ranking tables of the game, kept as data: the rank of each single
// tile, and the named hands in the order they are tested.
#pragma once

#include <cstdint>
#include <span>

namespace paigow {

struct TileFace {
    int16_t low;
    int16_t high;
};

constexpr bool operator==(TileFace a, TileFace b)
{
    return a.low == b.low && a.high == b.high;
}

struct TileRankEntry {
    TileFace tile;
    int16_t rank;
};

// Any pair of values the table does not list (no tile of the set).
constexpr int16_t kUnlistedTileRank = 18;

struct NamedHand {
    int16_t rank;
    const char *name;
    TileFace first;
    TileFace second;
    // Wongs and Gongs match in either order; their prefix always names the
    // 6/6 or 1/1 first. Gee Joon and the unmatched pairs list each order.
    bool eitherOrder;
    const char *prefix;
};

std::span<const TileRankEntry> TileRankTable();
std::span<const NamedHand> NamedHandTable();

// The two Gee Joon tiles, wild as 3 or 6 in a point hand.
constexpr TileFace kGeeJoonLow{1, 2};
constexpr TileFace kGeeJoonHigh{2, 4};

} // namespace paigow
