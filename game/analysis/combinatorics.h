// Counting tiles: a pool of tiles as how many of each kind it holds, the
// holdings of four tiles a pool can make regardless of order, and how many
// ways each can be drawn.
#pragma once

#include "tile_catalogue.h"

#include <array>
#include <cstdint>
#include <vector>

namespace paigow {

// How many tiles of each kind of the catalogue a pool holds.
using KindCounts = std::array<int8_t, kTileKinds>;
KindCounts ChineseSetCounts();

// Four kinds in ascending order, repeats allowed: what a side holds,
// regardless of the order it was dealt.
using Holding = std::array<int8_t, kTilesPerSide>;

// n choose r; 0 outside 0 <= r <= n.
int64_t Choose(int n, int r);

// Every holding of four tiles a pool can make, in ascending order.
std::vector<Holding> HoldingsOfFour(const KindCounts &pool);

// How many distinct sets of four tiles of the pool look like the holding.
int64_t WaysToHold(const Holding &holding, const KindCounts &pool);

// The tiles of a holding, in its order.
SideTiles TilesOf(const Holding &holding);

} // namespace paigow
