#include "pairings.h"

#include "showdown.h"

#include <algorithm>
#include <utility>

namespace paigow {
namespace {

// A hand as the dealer meets it: its tiles in either order, its rank and
// its best tile.
struct MetHand {
    std::pair<Tile, Tile> tiles;
    int16_t rank = 0;
    int16_t best = 0;
};

MetHand MetAt(const SideTiles &tiles, int first)
{
    const Tile a = tiles[first];
    const Tile b = tiles[first + 1];
    return {std::minmax(a, b), HandRankAt(tiles, first), BestTileRankAt(tiles, first)};
}

bool SameHand(const MetHand &a, const MetHand &b)
{
    return a.tiles == b.tiles;
}

bool ReadAlike(const MetHand &a, const MetHand &b)
{
    return a.rank == b.rank && a.best == b.best;
}

} // namespace

bool PlayAlike(const SideTiles &a, const SideTiles &b)
{
    SideTiles finalA = a;
    SideTiles finalB = b;
    MoveHighHandUp(finalA);
    MoveHighHandUp(finalB);
    const MetHand lowA = MetAt(finalA, kLowHandFirst);
    const MetHand highA = MetAt(finalA, kHighHandFirst);
    const MetHand lowB = MetAt(finalB, kLowHandFirst);
    const MetHand highB = MetAt(finalB, kHighHandFirst);
    if (SameHand(lowA, lowB) && SameHand(highA, highB))
        return true;
    // The same two hands the other way round: alike only where the dealer
    // reads both places the same.
    return SameHand(lowA, highB) && SameHand(highA, lowB) && ReadAlike(lowA, lowB) && ReadAlike(highA, highB);
}

std::array<int16_t, kArrangements> FirstAlikePairings(const SideTiles &dealt)
{
    std::array<SideTiles, kArrangements> pairings{};
    SideTiles tiles = dealt;
    int16_t step = 0;
    for (SideTiles &pairing : pairings) {
        pairing = tiles;
        NextArrangement(step, tiles);
    }
    std::array<int16_t, kArrangements> first{};
    for (int16_t k = 0; k < kArrangements; ++k) {
        first[k] = k;
        for (int16_t earlier = 0; earlier < k; ++earlier) {
            if (PlayAlike(pairings[earlier], pairings[k])) {
                first[k] = first[earlier];
                break;
            }
        }
    }
    return first;
}

int16_t NextDifferentPairing(int16_t arrangement, const SideTiles &tiles)
{
    int16_t next = arrangement;
    SideTiles stepped = tiles;
    NextArrangement(next, stepped);
    const int16_t plainStep = next;
    for (int step = 1; step < kArrangements; ++step) {
        if (!PlayAlike(tiles, stepped))
            return next;
        NextArrangement(next, stepped);
    }
    // Only tiles of no set can make all three pairings alike.
    return plainStep;
}

} // namespace paigow
