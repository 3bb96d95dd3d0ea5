// The rules of the game written a second time, straight from how the game is
// played rather than from the code under test, and counting the player's
// results the slow way with them. Only the tile data (the set, the tile
// ranks and the named hands) comes from the catalogue.
#pragma once

#include "fakes.h"

#include "exact_odds.h"
#include "showdown.h"
#include "tile_catalogue.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace paigow {

inline void PrintTo(const Tally &tally, std::ostream *os)
{
    *os << "{" << tally.wins << " wins, " << tally.pushes << " pushes, " << tally.losses << " losses}";
}

inline void PrintTo(const DealerPlay &play, std::ostream *os)
{
    const char *words[] = {"concedes", "pushes", "wins"};
    *os << "dealer " << words[static_cast<int>(play.result)] << " with pairing " << play.arrangement;
}

} // namespace paigow

namespace paigow::reference {

inline int TileRankOf(Tile t)
{
    for (const TileKind &kind : ChineseSet())
        if (kind.tile == t)
            return kind.rank;
    return 18;
}

inline bool IsWild(Tile t)
{
    return t == Tile(1, 2) || t == Tile(2, 4);
}

// Hand rank: a named hand's number, else 30 minus the points, where a Gee
// Joon tile beside another tile counts 3 or 6, whichever scores more.
inline int RankOf(Tile a, Tile b)
{
    for (const NamedHand &named : NamedHands())
        if ((a == named.first && b == named.second) || (a == named.second && b == named.first))
            return named.rank;
    int points = (a.low + a.high + b.low + b.high) % 10;
    if (IsWild(a) != IsWild(b)) {
        const Tile other = IsWild(a) ? b : a;
        points = std::max((other.low + other.high + 3) % 10, (other.low + other.high + 6) % 10);
    }
    return 30 - points;
}

inline int BestTileOf(Tile a, Tile b)
{
    return std::min(TileRankOf(a), TileRankOf(b));
}

struct RefHand {
    Tile a, b;
    int rank() const { return RankOf(a, b); }
    int best() const { return BestTileOf(a, b); }
};

// A side's two hands once it has chosen: the stronger is high. Of two hands
// of equal rank the one whose best tile is better is the stronger; with
// equal best tiles too they stay as they stand, the hand with the first tile
// dealt low.
struct Split {
    RefHand low, high;
};

inline Split SplitOf(RefHand withFirst, RefHand other)
{
    const bool firstStronger = withFirst.rank() < other.rank()
        || (withFirst.rank() == other.rank() && withFirst.best() < other.best());
    if (firstStronger)
        return {other, withFirst};
    return {withFirst, other};
}

// Pairing k of four tiles in the order dealt: the first tile goes with the
// (k+1)-th, the other two form the second hand.
inline Split Pairing(const SideTiles &d, int k)
{
    const int mate = k + 1;
    std::array<Tile, 2> rest{};
    int n = 0;
    for (int i = 1; i < kTilesPerSide; ++i)
        if (i != mate)
            rest[n++] = d[i];
    return SplitOf({d[0], d[mate]}, {rest[0], rest[1]});
}

// Whether two of a side's pairings play alike: they hold the same two hands
// (each hand's tiles in either order) and the dealer meets the same hand
// rank and best tile in the low place and in the high place.
inline bool Alike(const Split &a, const Split &b)
{
    const auto same
        = [](RefHand x, RefHand y) { return (x.a == y.a && x.b == y.b) || (x.a == y.b && x.b == y.a); };
    const bool sameHands
        = (same(a.low, b.low) && same(a.high, b.high)) || (same(a.low, b.high) && same(a.high, b.low));
    return sameHands && a.low.rank() == b.low.rank() && a.low.best() == b.low.best()
        && a.high.rank() == b.high.rank() && a.high.best() == b.high.best();
}

// Where one press of Arrange takes a side standing in pairing k: the next
// pairing that does not play alike with k.
inline int NextArranged(const SideTiles &dealt, int k)
{
    for (int step = 1; step < kArrangements; ++step) {
        const int next = (k + step) % kArrangements;
        if (!Alike(Pairing(dealt, k), Pairing(dealt, next)))
            return next;
    }
    return (k + 1) % kArrangements;
}

// Whether the dealer's hand beats the player's: lower rank wins; equal ranks
// go to the better best tile; equal best tiles go to the dealer.
inline bool DealerTakes(RefHand dealer, RefHand player)
{
    if (dealer.rank() != player.rank())
        return dealer.rank() < player.rank();
    return dealer.best() <= player.best();
}

// The dealer's play against the player's final split, with the dealer's tiles
// in the order dealt.
inline DealerPlay PlayOf(const Split &player, const SideTiles &dealerDealt)
{
    for (int16_t k = 0; k < kArrangements; ++k) {
        const Split d = Pairing(dealerDealt, k);
        if (DealerTakes(d.high, player.high) && DealerTakes(d.low, player.low))
            return {DealerResult::Wins, k};
    }
    for (int16_t k = 0; k < kArrangements; ++k) {
        const Split d = Pairing(dealerDealt, k);
        if (DealerTakes(d.high, player.high) != DealerTakes(d.low, player.low))
            return {DealerResult::Pushes, k};
    }
    return {DealerResult::Concedes, 0};
}

inline void Count(Tally &tally, DealerResult result)
{
    switch (result) {
    case DealerResult::Concedes: ++tally.wins; break;
    case DealerResult::Pushes: ++tally.pushes; break;
    case DealerResult::Wins: ++tally.losses; break;
    }
}

// Under AddressSanitizer the slow counts look at a sample of the dealer's
// hands; the ordinary build counts everything.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitizedBuild = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitizedBuild = true;
#else
constexpr bool kSanitizedBuild = false;
#endif
#else
constexpr bool kSanitizedBuild = false;
#endif

// How the four tiles of each dealer hand are put in front of the dealer.
enum class DealerOrders {
    EachFirstTile, // four deals, each tile first once (rotations)
    Every,         // all 24 orders
};

// Calls visit(dealt) for every dealer hand of four tiles out of the pool, in
// each of the orders asked for.
template <typename Visit>
void ForEachDealerDeal(const std::vector<Tile> &pool, DealerOrders orders, Visit visit)
{
    const size_t n = pool.size();
    for (size_t a = 0; a < n; ++a)
        for (size_t b = a + 1; b < n; ++b)
            for (size_t c = b + 1; c < n; ++c)
                for (size_t d = c + 1; d < n; ++d) {
                    const SideTiles hand{pool[a], pool[b], pool[c], pool[d]};
                    if (orders == DealerOrders::EachFirstTile) {
                        for (int first = 0; first < kTilesPerSide; ++first) {
                            SideTiles dealt{};
                            for (int i = 0; i < kTilesPerSide; ++i)
                                dealt[i] = hand[(first + i) % kTilesPerSide];
                            visit(dealt);
                        }
                        continue;
                    }
                    std::array<int, kTilesPerSide> index{0, 1, 2, 3};
                    do {
                        visit(SideTiles{hand[index[0]], hand[index[1]], hand[index[2]], hand[index[3]]});
                    } while (std::next_permutation(index.begin(), index.end()));
                }
}

// The results of each of the player's three pairings against every dealer
// hand of the pool.
inline std::array<Tally, kArrangements> BruteForcePairings(const SideTiles &dealt,
                                                           const std::vector<Tile> &pool, DealerOrders orders)
{
    std::array<Split, kArrangements> player{};
    for (int k = 0; k < kArrangements; ++k)
        player[k] = Pairing(dealt, k);
    std::array<Tally, kArrangements> tallies{};
    ForEachDealerDeal(pool, orders, [&](const SideTiles &dealer) {
        for (int k = 0; k < kArrangements; ++k)
            Count(tallies[k], PlayOf(player[k], dealer).result);
    });
    return tallies;
}

// How often each of a pairing's hands beats the dealer's hand in its place,
// once the dealer has played, and how often it loses a hand of the same rank.
struct HandCount {
    int64_t highWins = 0, lowWins = 0, highTiesLost = 0, lowTiesLost = 0, total = 0;
};

// The dealer plays its pairing against the player's two hands; the hands
// are then compared one by one, as the showdown shows them.
inline std::array<HandCount, kArrangements> BruteForceHands(const SideTiles &dealt,
                                                            const std::vector<Tile> &pool)
{
    std::array<Split, kArrangements> player{};
    for (int k = 0; k < kArrangements; ++k)
        player[k] = Pairing(dealt, k);
    std::array<HandCount, kArrangements> counts{};
    ForEachDealerDeal(pool, DealerOrders::Every, [&](const SideTiles &dealer) {
        for (int k = 0; k < kArrangements; ++k) {
            const Split d = Pairing(dealer, PlayOf(player[k], dealer).arrangement);
            HandCount &c = counts[k];
            ++c.total;
            if (!DealerTakes(d.high, player[k].high))
                ++c.highWins;
            else if (d.high.rank() == player[k].high.rank())
                ++c.highTiesLost;
            if (!DealerTakes(d.low, player[k].low))
                ++c.lowWins;
            else if (d.low.rank() == player[k].low.rank())
                ++c.lowTiesLost;
        }
    });
    return counts;
}

// The set without the given tiles (each taken out once).
inline std::vector<Tile> Without(std::vector<Tile> set, const SideTiles &tiles)
{
    for (const Tile &tile : tiles) {
        const auto found = std::find(set.begin(), set.end(), tile);
        if (found != set.end())
            set.erase(found);
    }
    return set;
}

} // namespace paigow::reference
