#include "tile_catalogue.h"

namespace paigow {
namespace {

constexpr TileKind kSet[kTileKinds] = {
    {{6, 6}, 2, 1},  {{1, 1}, 2, 2},  {{4, 4}, 2, 3},  {{1, 3}, 2, 4},  {{5, 5}, 2, 5},  {{3, 3}, 2, 6},
    {{2, 2}, 2, 7},  {{5, 6}, 2, 8},  {{4, 6}, 2, 9},  {{1, 6}, 2, 10}, {{1, 5}, 2, 11}, {{4, 5}, 1, 12},
    {{3, 6}, 1, 12}, {{3, 5}, 1, 13}, {{2, 6}, 1, 13}, {{3, 4}, 1, 14}, {{2, 5}, 1, 14}, {{2, 4}, 1, 15},
    {{1, 4}, 1, 16}, {{2, 3}, 1, 16}, {{1, 2}, 1, 17},
};

constexpr NamedHand kNamedHands[] = {
    {1, "Gee Joon", {1, 2}, {2, 4}, HandFamily::GeeJoon}, {2, "Teen", {6, 6}, {6, 6}, HandFamily::Pair},
    {3, "Day", {1, 1}, {1, 1}, HandFamily::Pair},         {4, "Yun", {4, 4}, {4, 4}, HandFamily::Pair},
    {5, "Gor", {1, 3}, {1, 3}, HandFamily::Pair},         {6, "Mooy", {5, 5}, {5, 5}, HandFamily::Pair},
    {7, "Chong", {3, 3}, {3, 3}, HandFamily::Pair},       {8, "Bon", {2, 2}, {2, 2}, HandFamily::Pair},
    {9, "Foo", {5, 6}, {5, 6}, HandFamily::Pair},         {10, "Ping", {4, 6}, {4, 6}, HandFamily::Pair},
    {11, "Tit", {1, 6}, {1, 6}, HandFamily::Pair},        {12, "Look", {1, 5}, {1, 5}, HandFamily::Pair},
    {13, "Gow", {4, 5}, {3, 6}, HandFamily::Unmatched},   {14, "Bot", {3, 5}, {2, 6}, HandFamily::Unmatched},
    {15, "Chit", {3, 4}, {2, 5}, HandFamily::Unmatched},  {16, "NG", {1, 4}, {2, 3}, HandFamily::Unmatched},
    {17, "Wong", {6, 6}, {4, 5}, HandFamily::WongGong},   {17, "Wong", {6, 6}, {3, 6}, HandFamily::WongGong},
    {18, "Wong", {1, 1}, {4, 5}, HandFamily::WongGong},   {18, "Wong", {1, 1}, {3, 6}, HandFamily::WongGong},
    {19, "Gong", {6, 6}, {4, 4}, HandFamily::WongGong},   {19, "Gong", {6, 6}, {2, 6}, HandFamily::WongGong},
    {19, "Gong", {6, 6}, {3, 5}, HandFamily::WongGong},   {20, "Gong", {1, 1}, {4, 4}, HandFamily::WongGong},
    {20, "Gong", {1, 1}, {2, 6}, HandFamily::WongGong},   {20, "Gong", {1, 1}, {3, 5}, HandFamily::WongGong},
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
