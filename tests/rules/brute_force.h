// Counting the player's results the slow way: every dealer hand is dealt for
// real and played by PlayDealer, exactly as the showdown plays it.
#pragma once

#include "test_support.h"

#include "hint.h"
#include "showdown.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <vector>

namespace paigow {

inline void PrintTo(const Tally &tally, std::ostream *os)
{
    *os << "{" << tally.wins << " wins, " << tally.pushes << " pushes, " << tally.losses
        << " losses}";
}

} // namespace paigow

namespace paigow::testing {

// Under AddressSanitizer the showdown runs many times slower, so the slow
// counts look at a sample of the dealer's hands and at smaller sets there;
// the ordinary build counts everything.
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

inline SideTiles SideOf(const std::array<Halves, kTilesPerSide> &tiles)
{
    SideTiles side;
    for (int i = 0; i < kTilesPerSide; ++i) {
        side.low[i] = tiles[i].first;
        side.high[i] = tiles[i].second;
    }
    return side;
}

inline void Count(Tally &tally, int16_t play)
{
    if (play == kDealerConcedes)
        ++tally.wins;
    else if (play < kDealerWinsBase)
        ++tally.pushes;
    else
        ++tally.losses;
}

// The dealer's play against the player's final tiles with the dealer's
// tiles dealt in this order.
inline int16_t PlayAgainst(const SideTiles &playerFinal, const std::array<Halves, kTilesPerSide> &dealt)
{
    SideTiles dealer = SideOf(dealt);
    int16_t arrangement = 0;
    return PlayDealer(playerFinal, dealer, arrangement);
}

// Calls visit(hand) for every four tiles of the pool, in the pool's order.
template <typename Visit>
void ForEachDealerHand(const std::vector<Halves> &pool, Visit visit)
{
    const size_t n = pool.size();
    for (size_t a = 0; a < n; ++a)
        for (size_t b = a + 1; b < n; ++b)
            for (size_t c = b + 1; c < n; ++c)
                for (size_t d = c + 1; d < n; ++d)
                    visit(std::array<Halves, kTilesPerSide>{pool[a], pool[b], pool[c], pool[d]});
}

// Calls visit(dealt) for each order in which the hand is put in front of the
// dealer.
template <typename Visit>
void ForEachDealerOrder(const std::array<Halves, kTilesPerSide> &hand, DealerOrders orders,
                        Visit visit)
{
    if (orders == DealerOrders::EachFirstTile) {
        for (int first = 0; first < kTilesPerSide; ++first) {
            std::array<Halves, kTilesPerSide> dealt{};
            for (int i = 0; i < kTilesPerSide; ++i)
                dealt[i] = hand[(first + i) % kTilesPerSide];
            visit(dealt);
        }
        return;
    }
    std::array<int, kTilesPerSide> index{0, 1, 2, 3};
    do {
        visit(std::array<Halves, kTilesPerSide>{hand[index[0]], hand[index[1]], hand[index[2]],
                                                hand[index[3]]});
    } while (std::next_permutation(index.begin(), index.end()));
}

// Calls visit(dealt) for every dealer hand of four tiles out of the pool, in
// each of the orders asked for.
template <typename Visit>
void ForEachDealerDeal(const std::vector<Halves> &pool, DealerOrders orders, Visit visit)
{
    ForEachDealerHand(pool, [&](const std::array<Halves, kTilesPerSide> &hand) {
        ForEachDealerOrder(hand, orders, visit);
    });
}

// The player's tiles after stepping `arrangement` times from the dealt order
// and pressing Done.
inline SideTiles FinalTiles(SideTiles dealt, int arrangement)
{
    int16_t step = 0;
    for (int k = 0; k < arrangement; ++k)
        NextArrangement(step, dealt);
    MoveHighHandUp(dealt);
    return dealt;
}

// The results of each of the player's three pairings against every dealer
// hand of the pool.
inline std::array<Tally, kArrangements>
BruteForcePairings(const SideTiles &dealt, const std::vector<Halves> &pool, DealerOrders orders)
{
    std::array<SideTiles, kArrangements> finals{};
    for (int k = 0; k < kArrangements; ++k)
        finals[k] = FinalTiles(dealt, k);
    std::array<Tally, kArrangements> tallies{};
    ForEachDealerDeal(pool, orders, [&](const std::array<Halves, kTilesPerSide> &deal) {
        for (int k = 0; k < kArrangements; ++k)
            Count(tallies[k], PlayAgainst(finals[k], deal));
    });
    return tallies;
}

// The set without the given tiles (each taken out once).
inline std::vector<Halves> Without(std::vector<Halves> set, const SideTiles &tiles)
{
    for (int i = 0; i < kTilesPerSide; ++i) {
        const auto found = std::find(set.begin(), set.end(), Halves{tiles.low[i], tiles.high[i]});
        if (found != set.end())
            set.erase(found);
    }
    return set;
}

// Two tallies describe the same odds when their counts stand in the same
// ratio: a / a.total() == b / b.total() for each of the three outcomes.
inline ::testing::AssertionResult SameOdds(const Tally &a, const Tally &b)
{
    const bool same = a.wins * b.total() == b.wins * a.total() &&
                      a.pushes * b.total() == b.pushes * a.total() &&
                      a.losses * b.total() == b.losses * a.total();
    if (same && a.total() != 0 && b.total() != 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "{" << a.wins << ", " << a.pushes << ", " << a.losses << "} of " << a.total()
           << " vs {" << b.wins << ", " << b.pushes << ", " << b.losses << "} of " << b.total();
}

} // namespace paigow::testing
