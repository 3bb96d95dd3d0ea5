/*
 * Adds up how three ways of setting the tiles fare over the deals of a set. ComputeOdds starts
 * threads that draw holdings from a shared counter; each holding passes through OddsForHolding, is
 * scaled by its number of ways and goes into the thread's own Results. Those partial sums are
 * merged under a lock, and the total is complete only once the threads are joined.
 */
#include "every_deal_odds.h"

#include "showdown.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <tuple>
#include <utility>

namespace paigow::odds {
namespace {

// Cases per set of four player tiles: any first tile, then any second.
constexpr int kSecondChoices = kTilesPerSide - 1;

} // namespace

// hint is sized from the member stakes, which is declared first and already holds the list;
// stakeList has been moved from by then.
Results::Results(std::vector<int16_t> stakeList)
    : stakes(std::move(stakeList))
    , hint(stakes.size())
{
}

Results &Results::operator+=(const Results &other)
{
    // Entries are matched by position and the stakes themselves are not compared, so both sides
    // must use the same list in the same order.
    for (size_t s = 0; s < hint.size() && s < other.hint.size(); ++s)
        hint[s] += other.hint[s];
    dealtOrder += other.dealtOrder;
    strongerHigh += other.strongerHigh;
    return *this;
}

Results Results::scaled(int64_t factor) const
{
    Results result(stakes);
    for (size_t s = 0; s < hint.size(); ++s)
        result.hint[s] = hint[s].scaled(factor);
    result.dealtOrder = dealtOrder.scaled(factor);
    result.strongerHigh = strongerHigh.scaled(factor);
    return result;
}

int StrongerHighHand(std::span<const FinalHands, kArrangements> hands)
{
    const auto key
        = [](const FinalHands &h) { return std::tie(h.highRank, h.highBest, h.lowRank, h.lowBest); };
    int chosen = 0;
    for (int k = 1; k < kArrangements; ++k) {
        if (key(hands[k]) < key(hands[chosen]))
            chosen = k;
    }
    return chosen;
}

Results OddsForHolding(const DealerHoldings &dealer, const Holding &player,
                       const std::vector<int16_t> &stakes)
{
    Results results(stakes);
    KindCounts pool = dealer.universe();
    for (int8_t kind : player) {
        if (pool[kind] == 0)
            return results; // not a holding of this set
        --pool[kind];
    }
    const std::vector<int32_t> weights = dealer.weightsFor(pool);

    // At most three different final hands come out of one holding, one for
    // each pairing, whichever tiles came first.
    std::vector<std::pair<FinalHands, Tally>> seen;
    // The weights are fixed for the holding, so equal final hands must give equal tallies and the
    // costly pass over the dealer's entries is skipped. The tally is returned by value, which
    // keeps it valid when seen grows.
    const auto tallyOf = [&](const FinalHands &hands) {
        for (const auto &[known, tally] : seen)
            if (known == hands)
                return tally;
        seen.emplace_back(hands, TallyAgainst(dealer, hands, weights));
        return seen.back().second;
    };

    for (int first = 0; first < kTilesPerSide; ++first) {
        std::array<int, kSecondChoices> others{};
        int n = 0;
        for (int p = 0; p < kTilesPerSide; ++p)
            if (p != first)
                others[n++] = p;

        // Pairing m puts the first tile with the m-th other, as the player's
        // arrangements do when that tile was dealt second.
        std::array<FinalHands, kArrangements> hands{};
        std::array<Tally, kArrangements> tallies{};
        for (int m = 0; m < kArrangements; ++m) {
            // The two tiles left over wrap round the list and are then put back in ascending
            // position. With first = 0 and m = 1, a is 3 and b is 1, so the holding is made of
            // positions 0, 2, 1, 3.
            const int a = others[(m + 1) % kSecondChoices];
            const int b = others[(m + 2) % kSecondChoices];
            SideTiles tiles = TilesOf(
                Holding{player[first], player[others[m]], player[std::min(a, b)], player[std::max(a, b)]});
            MoveHighHandUp(tiles);
            hands[m] = FinalHandsOf(tiles);
            tallies[m] = tallyOf(hands[m]);
            // The dealt-order player: one case for each second tile.
            results.dealtOrder += tallies[m];
        }
        // The other two players choose whatever the second tile was.
        for (size_t s = 0; s < stakes.size(); ++s)
            results.hint[s] += tallies[BestOf(tallies, stakes[s])].scaled(kSecondChoices);
        // One choice stands for all three second tiles, hence the factor 3. Over four first tiles
        // this makes 12 cases, the same as the dealt-order player's 4 x 3 single tallies, so the
        // three totals stay comparable.
        results.strongerHigh += tallies[StrongerHighHand(hands)].scaled(kSecondChoices);
    }
    return results;
}

Results ComputeOdds(const DealerHoldings &dealer, const Options &options)
{
    const std::vector<Holding> &holdings = dealer.holdings();
    const int threads = std::max(1, options.threads);
    std::atomic<size_t> next{0};
    std::atomic<size_t> finished{0};
    std::mutex merge;
    Results total(options.stakes);

    const auto work = [&] {
        Results partial(options.stakes);
        // The atomic increment gives each index to one thread only. Every thread also draws one
        // index past the end, which is what stops it.
        for (size_t i = next++; i < holdings.size(); i = next++) {
            const int64_t ways = WaysToHold(holdings[i], dealer.universe());
            partial += OddsForHolding(dealer, holdings[i], options.stakes).scaled(ways);
            // Counts holdings worked out, not merged: finished can reach the full number while a
            // thread still waits to add its partial sum.
            ++finished;
        }
        const std::lock_guard<std::mutex> lock(merge);
        total += partial;
    };

    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back(work);
    if (options.progress) {
        using namespace std::chrono_literals;
        while (finished.load() < holdings.size()) {
            options.progress(finished.load(), holdings.size());
            std::this_thread::sleep_for(100ms);
        }
        options.progress(holdings.size(), holdings.size());
    }
    // Joining is what makes total safe to read, since the last merges may come after the final
    // progress call.
    for (std::thread &thread : pool)
        thread.join();
    return total;
}

} // namespace paigow::odds
