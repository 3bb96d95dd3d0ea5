/*
 * Holds the ranking data as constant arrays and hands them out as spans, which stay valid for the
 * whole run because the arrays have static storage. Faces are written smaller half first and
 * compared field by field, so a tile must have its halves in that order to match.
 */
#include "ranking_tables.h"

namespace paigow {
namespace {

// Tiles may share a rank: 4/5 and 3/6 are both 12, so neither beats the other as a best tile.
// Lower is better, and the listed ranks end at 17, just ahead of kUnlistedTileRank.
constexpr TileRankEntry kTileRanks[] = {
    {{6, 6}, 1},
    {{1, 1}, 2},
    {{4, 4}, 3},
    {{1, 3}, 4},
    {{5, 5}, 5},
    {{3, 3}, 6},
    {{2, 2}, 7},
    {{5, 6}, 8},
    {{4, 6}, 9},
    {{1, 6}, 10},
    {{1, 5}, 11},
    {{4, 5}, 12},
    {{3, 6}, 12},
    {{3, 5}, 13},
    {{2, 6}, 13},
    {{3, 4}, 14},
    {{2, 5}, 14},
    {{2, 4}, 15},
    {{1, 4}, 16},
    {{2, 3}, 16},
    {{1, 2}, 17},
};

constexpr bool kOrdered = false;
constexpr bool kAnyOrder = true;

// An ordered row matches only as written, so a pair of different tiles needs a second row with the
// same rank and name, while a double needs one. No two tiles fit rows of different ranks, so a
// change to a rank or name must be made in each row of that hand. Prefixes end in a space so that
// text can follow directly.
constexpr NamedHand kNamedHands[] = {
    {1, "Gee Joon 1", {1, 2}, {2, 4}, kOrdered, "1/2 and 2/4 makes "},
    {1, "Gee Joon 1", {2, 4}, {1, 2}, kOrdered, "2/4 and 1/2 makes "},
    {2, "Teen 2", {6, 6}, {6, 6}, kOrdered, "Double 6/6 makes "},
    {3, "Day 3", {1, 1}, {1, 1}, kOrdered, "Double 1/1 makes "},
    {4, "Yun 4", {4, 4}, {4, 4}, kOrdered, "Double 4/4 makes "},
    {5, "Gor 5", {1, 3}, {1, 3}, kOrdered, "Double 1/3 makes "},
    {6, "Mooy 6", {5, 5}, {5, 5}, kOrdered, "Double 5/5 makes "},
    {7, "Chong 7", {3, 3}, {3, 3}, kOrdered, "Double 3/3 makes "},
    {8, "Bon 8", {2, 2}, {2, 2}, kOrdered, "Double 2/2 makes "},
    {9, "Foo 9", {5, 6}, {5, 6}, kOrdered, "Double 5/6 makes "},
    {10, "Ping 10", {4, 6}, {4, 6}, kOrdered, "Double 4/6 makes "},
    {11, "Tit 11", {1, 6}, {1, 6}, kOrdered, "Double 1/6 makes "},
    {12, "Look 12", {1, 5}, {1, 5}, kOrdered, "Double 1/5 makes "},
    {13, "Gow 13", {4, 5}, {3, 6}, kOrdered, "Unmatched 4/5 and 3/6 makes "},
    {13, "Gow 13", {3, 6}, {4, 5}, kOrdered, "Unmatched 3/6 and 4/5 makes "},
    {14, "Bot 14", {3, 5}, {2, 6}, kOrdered, "Unmatched 3/5 and 2/6 makes "},
    {14, "Bot 14", {2, 6}, {3, 5}, kOrdered, "Unmatched 2/6 and 3/5 makes "},
    {15, "Chit 15", {3, 4}, {2, 5}, kOrdered, "Unmatched 3/4 and 2/5 makes "},
    {15, "Chit 15", {2, 5}, {3, 4}, kOrdered, "Unmatched 2/5 and 3/4 makes "},
    {16, "NG 16", {1, 4}, {2, 3}, kOrdered, "Unmatched 1/4 and 2/3 makes "},
    {16, "NG 16", {2, 3}, {1, 4}, kOrdered, "Unmatched 2/3 and 1/4 makes "},
    {17, "Wong 17", {6, 6}, {4, 5}, kAnyOrder, "6/6 and 4/5 makes "},
    {17, "Wong 17", {6, 6}, {3, 6}, kAnyOrder, "6/6 and 3/6 makes "},
    {18, "Wong 18", {1, 1}, {4, 5}, kAnyOrder, "1/1 and 4/5 makes "},
    {18, "Wong 18", {1, 1}, {3, 6}, kAnyOrder, "1/1 and 3/6 makes "},
    {19, "Gong 19", {6, 6}, {4, 4}, kAnyOrder, "6/6 and 4/4 makes "},
    {19, "Gong 19", {6, 6}, {2, 6}, kAnyOrder, "6/6 and 2/6 makes "},
    {19, "Gong 19", {6, 6}, {3, 5}, kAnyOrder, "6/6 and 3/5 makes "},
    {20, "Gong 20", {1, 1}, {4, 4}, kAnyOrder, "1/1 and 4/4 makes "},
    {20, "Gong 20", {1, 1}, {2, 6}, kAnyOrder, "1/1 and 2/6 makes "},
    {20, "Gong 20", {1, 1}, {3, 5}, kAnyOrder, "1/1 and 3/5 makes "},
};

} // namespace

std::span<const TileRankEntry> TileRankTable() { return kTileRanks; }
std::span<const NamedHand> NamedHandTable() { return kNamedHands; }

} // namespace paigow
