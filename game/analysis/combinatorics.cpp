/*
 * Lists the distinct four-tile holdings of a pool and counts the sets of tiles behind each.
 * HoldingsOfFour collects them by recursion over the kinds in ascending order, and WaysToHold
 * depends on that order because it reads equal kinds as one unbroken run.
 */
#include "combinatorics.h"

#include <algorithm>

namespace paigow {
namespace {

void CollectHoldings(const KindCounts &pool, int kind, int placed, Holding &current,
                     std::vector<Holding> &out)
{
    // Tested before the kinds run out, so that a holding completed by the last kind is still kept.
    if (placed == kTilesPerSide) {
        out.push_back(current);
        return;
    }
    if (kind == kTileKinds)
        return;
    // Take 0, 1, 2 ... tiles of this kind, then move on to the next kind.
    CollectHoldings(pool, kind + 1, placed, current, out);
    int taken = 0;
    while (taken < pool[kind] && placed + taken < kTilesPerSide) {
        current[placed + taken] = static_cast<int8_t>(kind);
        ++taken;
        CollectHoldings(pool, kind + 1, placed + taken, current, out);
    }
}

} // namespace

KindCounts ChineseSetCounts()
{
    KindCounts counts{};
    for (int kind = 0; kind < kTileKinds; ++kind)
        counts[kind] = ChineseSet()[kind].copies;
    return counts;
}

int64_t Choose(int n, int r)
{
    if (r < 0 || r > n)
        return 0;
    int64_t result = 1;
    // Each division is exact, since step i leaves (n - r + i) choose i: for n = 4 and r = 2 the
    // result goes 1, 3, 6.
    for (int i = 1; i <= r; ++i)
        result = result * (n - r + i) / i;
    return result;
}

std::vector<Holding> HoldingsOfFour(const KindCounts &pool)
{
    std::vector<Holding> holdings;
    Holding current{};
    CollectHoldings(pool, 0, 0, current, holdings);
    std::sort(holdings.begin(), holdings.end());
    return holdings;
}

int64_t WaysToHold(const Holding &holding, const KindCounts &pool)
{
    int64_t ways = 1;
    for (int i = 0; i < kTilesPerSide;) {
        int j = i;
        while (j < kTilesPerSide && holding[j] == holding[i])
            ++j;
        // A run longer than the pool's count makes the whole product zero.
        ways *= Choose(pool[holding[i]], j - i);
        i = j;
    }
    return ways;
}

SideTiles TilesOf(const Holding &holding)
{
    SideTiles tiles;
    for (int i = 0; i < kTilesPerSide; ++i)
        tiles[i] = ChineseSet()[holding[i]].tile;
    return tiles;
}

} // namespace paigow
