#include "tiles.h"

#include "ranking_tables.h"

#include <string>

namespace paigow {
namespace {

// Point hands rank below the twenty named hands: 30 minus the points.
constexpr int16_t kPointHandBase = 30;
constexpr int kPointsModulus = 10;
constexpr int kWildAsThree = 3;
constexpr int kWildAsSix = 6;

bool IsGeeJoonTile(TileFace tile)
{
    return tile == kGeeJoonLow || tile == kGeeJoonHigh;
}

const NamedHand *FindNamedHand(TileFace first, TileFace second)
{
    for (const NamedHand &hand : NamedHandTable()) {
        if (first == hand.first && second == hand.second)
            return &hand;
        if (hand.eitherOrder && first == hand.second && second == hand.first)
            return &hand;
    }
    return nullptr;
}

std::string Num(int value) { return std::to_string(value); }

// "->5" when a sum of ten or more wraps to its points.
std::string WrapSuffix(int sum, int points)
{
    return sum == points ? std::string() : "->" + Num(points);
}

std::string RankPointHand(TileFace first, TileFace second, int16_t &handRank,
                          std::string &description)
{
    const bool firstWild = IsGeeJoonTile(first);
    if (firstWild || IsGeeJoonTile(second)) {
        const TileFace wild = firstWild ? first : second;
        const TileFace other = firstWild ? second : first;
        const int otherSum = other.low + other.high;
        const int asThree = (otherSum + kWildAsThree) % kPointsModulus;
        const int asSix = (otherSum + kWildAsSix) % kPointsModulus;
        // The two counts differ by three, so they never tie.
        const int wildValue = asSix > asThree ? kWildAsSix : kWildAsThree;
        const int points = asSix > asThree ? asSix : asThree;
        const int sum = otherSum + wildValue;
        description = "Wild " + Num(wild.low) + "/" + Num(wild.high) +
                      " used as a " + Num(wildValue) + " + " + Num(other.low) +
                      "+" + Num(other.high) + " makes " + Num(sum) +
                      WrapSuffix(sum, points);
        handRank = static_cast<int16_t>(kPointHandBase - points);
        return "*" + Num(points) + "*";
    }

    const int sum = first.low + first.high + second.low + second.high;
    const int points = sum % kPointsModulus;
    description = Num(first.low) + "+" + Num(first.high) + " + " +
                  Num(second.low) + "+" + Num(second.high) + " makes " +
                  Num(sum) + WrapSuffix(sum, points);
    handRank = static_cast<int16_t>(kPointHandBase - points);
    return Num(points);
}

} // namespace

int16_t RankTile(int16_t low, int16_t high)
{
    const TileFace tile{low, high};
    for (const TileRankEntry &entry : TileRankTable()) {
        if (entry.tile == tile)
            return entry.rank;
    }
    return kUnlistedTileRank;
}

int16_t BestTileRank(int16_t low1, int16_t high1, int16_t low2, int16_t high2)
{
    const int16_t first = RankTile(low1, high1);
    const int16_t second = RankTile(low2, high2);
    return first <= second ? first : second;
}

std::string RankHand(int16_t low1, int16_t high1, int16_t low2, int16_t high2,
                     int16_t &handRank, std::string &description)
{
    const TileFace first{low1, high1};
    const TileFace second{low2, high2};
    if (const NamedHand *named = FindNamedHand(first, second)) {
        handRank = named->rank;
        description = std::string(named->prefix) + named->name;
        return named->name;
    }
    return RankPointHand(first, second, handRank, description);
}

void SwapValues(int16_t &a, int16_t &b)
{
    const int16_t held = a;
    a = b;
    b = held;
}

namespace {

void SwapPositions(SideTiles &tiles, int a, int b)
{
    SwapValues(tiles.low[a], tiles.low[b]);
    SwapValues(tiles.high[a], tiles.high[b]);
}

} // namespace

void NextArrangement(int16_t &arrangement, SideTiles &tiles)
{
    // From the dealt order d0 d1 d2 d3 the three pairings are d0 d1 | d2 d3,
    // d0 d2 | d1 d3 and d0 d3 | d1 d2; the first tile dealt never moves.
    switch (arrangement) {
    case 1:
        SwapPositions(tiles, 1, 3);
        arrangement = 2;
        break;
    case 2:
        SwapPositions(tiles, 1, 2);
        SwapPositions(tiles, 2, 3);
        arrangement = 0;
        break;
    default: // 0, or a value that is no pairing: start the cycle over
        SwapPositions(tiles, 1, 2);
        arrangement = 1;
        break;
    }
}

} // namespace paigow
