/*
 * Holds the tile set and the named hands as two constant tables and answers lookups on them. The
 * spans view static arrays, so they stay valid for the whole program. KindOf scans the set, while
 * IsGeeJoonTile reads its two tiles from the named hands.
 */
#include "tile_catalogue.h"

namespace paigow {
namespace {

// Copies add up to the full set: eleven kinds twice and ten once make 32. A row's index is the
// kind KindOf returns, so reordering rows renumbers kinds.
constexpr TileKind kSet[kTileKinds] = {
    {{6, 6}, 2, 1},  {{1, 1}, 2, 2},  {{4, 4}, 2, 3},  {{1, 3}, 2, 4},  {{5, 5}, 2, 5},  {{3, 3}, 2, 6},
    {{2, 2}, 2, 7},  {{5, 6}, 2, 8},  {{4, 6}, 2, 9},  {{1, 6}, 2, 10}, {{1, 5}, 2, 11}, {{4, 5}, 1, 12},
    {{3, 6}, 1, 12}, {{3, 5}, 1, 13}, {{2, 6}, 1, 13}, {{3, 4}, 1, 14}, {{2, 5}, 1, 14}, {{2, 4}, 1, 15},
    {{1, 4}, 1, 16}, {{2, 3}, 1, 16}, {{1, 2}, 1, 17},
};

// Gee Joon must stay in the first row, because IsGeeJoonTile reads index 0. Hands of equal rank
// take one row per pair of tiles, as 6/6 with 4/5 or 3/6, both 17.
constexpr NamedHand kNamedHands[] = {
    {1, {1, 2}, {2, 4}, HandKind::GeeJoon},    {2, {6, 6}, {6, 6}, HandKind::Pair},
    {3, {1, 1}, {1, 1}, HandKind::Pair},       {4, {4, 4}, {4, 4}, HandKind::Pair},
    {5, {1, 3}, {1, 3}, HandKind::Pair},       {6, {5, 5}, {5, 5}, HandKind::Pair},
    {7, {3, 3}, {3, 3}, HandKind::Pair},       {8, {2, 2}, {2, 2}, HandKind::Pair},
    {9, {5, 6}, {5, 6}, HandKind::Pair},       {10, {4, 6}, {4, 6}, HandKind::Pair},
    {11, {1, 6}, {1, 6}, HandKind::Pair},      {12, {1, 5}, {1, 5}, HandKind::Pair},
    {13, {4, 5}, {3, 6}, HandKind::Unmatched}, {14, {3, 5}, {2, 6}, HandKind::Unmatched},
    {15, {3, 4}, {2, 5}, HandKind::Unmatched}, {16, {1, 4}, {2, 3}, HandKind::Unmatched},
    {17, {6, 6}, {4, 5}, HandKind::Wong},      {17, {6, 6}, {3, 6}, HandKind::Wong},
    {18, {1, 1}, {4, 5}, HandKind::Wong},      {18, {1, 1}, {3, 6}, HandKind::Wong},
    {19, {6, 6}, {4, 4}, HandKind::Gong},      {19, {6, 6}, {2, 6}, HandKind::Gong},
    {19, {6, 6}, {3, 5}, HandKind::Gong},      {20, {1, 1}, {4, 4}, HandKind::Gong},
    {20, {1, 1}, {2, 6}, HandKind::Gong},      {20, {1, 1}, {3, 5}, HandKind::Gong},
};

} // namespace

std::span<const TileKind> ChineseSet()
{
    return kSet;
}
std::span<const NamedHand> NamedHands()
{
    return kNamedHands;
}

// Kind is not rank: 4/5 and 3/6 share rank 12 but are kinds 11 and 12. A default 0/0 tile is
// unknown.
int KindOf(Tile tile)
{
    for (int kind = 0; kind < kTileKinds; ++kind) {
        if (kSet[kind].tile == tile)
            return kind;
    }
    return kUnknownKind;
}

bool IsGeeJoonTile(Tile tile)
{
    const NamedHand &geeJoon = kNamedHands[0];
    return tile == geeJoon.first || tile == geeJoon.second;
}

} // namespace paigow
