// Tiles and the ranking of tiles and hands.
//
// A tile is one Chinese domino held low half first (2/4, 6/6). Each side holds
// four tiles at positions 0-3 as two parallel arrays of halves; positions 0-1
// and 2-3 are its two hands. Ranks run the other way from strength: hand rank
// 1 (Gee Joon) and tile rank 1 (6/6) are the best.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace paigow {

constexpr int kTilesPerSide = 4;
constexpr int16_t kArrangements = 3;

// One side's tiles as two parallel arrays, exchanged together.
struct SideTiles {
    std::array<int16_t, kTilesPerSide> low{};
    std::array<int16_t, kTilesPerSide> high{};
};

int16_t RankTile(int16_t low, int16_t high);
int16_t BestTileRank(int16_t low1, int16_t high1, int16_t low2, int16_t high2);

// Returns the hand's name and writes its hand rank and description.
std::string RankHand(int16_t low1, int16_t high1, int16_t low2, int16_t high2,
                     int16_t &handRank, std::string &description);

void SwapValues(int16_t &a, int16_t &b);

// Steps a side's tiles to its next pairing and stores the new arrangement.
void NextArrangement(int16_t &arrangement, SideTiles &tiles);

} // namespace paigow
