/*
 * Counts, without sampling, what each of the player's pairings wins, pushes and loses. HintFor
 * restores the dealt order, takes the four tiles out of a full set and turns the rest into one
 * weight per dealer holding. Each pairing's final hands are then met against the same ranked
 * holdings, and BestOf chooses between the three tallies for a stake. The ranked holdings of the
 * full set are kept in a function static, so a new deal needs only new weights and three passes
 * over the entries. Kinds are indices into kSetKinds throughout, and a lower rank is the better
 * one.
 */
#include "hint.h"

#include "showdown.h"

#include <algorithm>
#include <string>
#include <tuple>

namespace paigow {
namespace {

constexpr int kWaysFirst = kTilesPerSide; // cases per holding: any of its tiles first

// The position in this table is the kind number that holdings and pools use. Each entry has its
// smaller half first, which KindOf relies on. The counts add up to 11 x 2 + 10 x 1 = 32 tiles.
constexpr std::array<TileKind, kTileKinds> kSetKinds{{
    {6, 6, 2}, {1, 1, 2}, {4, 4, 2}, {1, 3, 2}, {5, 5, 2}, {3, 3, 2}, {2, 2, 2},
    {5, 6, 2}, {4, 6, 2}, {1, 6, 2}, {1, 5, 2},
    {4, 5, 1}, {3, 6, 1}, {3, 5, 1}, {2, 6, 1}, {3, 4, 1}, {2, 5, 1}, {1, 4, 1},
    {2, 3, 1}, {1, 2, 1}, {2, 4, 1},
}};

// Hand rank and best tile rank of every two kinds, from the same RankHand
// and BestTileRank the showdown uses.
struct KindPairTables {
    std::array<std::array<int8_t, kTileKinds>, kTileKinds> rank{};
    std::array<std::array<int8_t, kTileKinds>, kTileKinds> best{};

    // Fills both (a, b) and (b, a), so a lookup need not order its two kinds. The text RankHand
    // writes is not kept.
    KindPairTables()
    {
        std::string description;
        for (int a = 0; a < kTileKinds; ++a) {
            for (int b = 0; b < kTileKinds; ++b) {
                const TileKind &x = kSetKinds[a];
                const TileKind &y = kSetKinds[b];
                int16_t handRank = 0;
                RankHand(x.low, x.high, y.low, y.high, handRank, description);
                rank[a][b] = static_cast<int8_t>(handRank);
                best[a][b] = static_cast<int8_t>(BestTileRank(x.low, x.high, y.low, y.high));
            }
        }
    }
};

const KindPairTables &PairTables()
{
    static const KindPairTables tables;
    return tables;
}

// Ways to pick r of n. Asking for more than there are gives 0, which is how WaysToHold rules out a
// holding the pool cannot supply.
int64_t Choose(int n, int r)
{
    if (r < 0 || r > n)
        return 0;
    int64_t result = 1;
    // After step i the result is itself a binomial coefficient, Choose(n - r + i, i), so the
    // division leaves no remainder. Choose(4, 2) goes 1, 3, then 3 * 4 / 2 = 6.
    for (int i = 1; i <= r; ++i)
        result = result * (n - r + i) / i;
    return result;
}

// Walks the kinds in ascending order, so every finished holding is ascending too. All branches
// share one buffer: slots from placed onward may hold leftovers, which are overwritten before the
// holding is copied out.
void CollectHoldings(const KindCounts &pool, int kind, int placed, Holding &current,
                     std::vector<Holding> &out)
{
    // Tested before the end of the kinds, because a holding completed by the last kind arrives
    // here with kind == kTileKinds.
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

std::span<const TileKind> ChineseSetKinds() { return kSetKinds; }

int KindOf(int16_t low, int16_t high)
{
    if (high < low)
        std::swap(low, high);
    for (int kind = 0; kind < kTileKinds; ++kind) {
        if (kSetKinds[kind].low == low && kSetKinds[kind].high == high)
            return kind;
    }
    return kUnknownKind;
}

KindCounts ChineseSetCounts()
{
    KindCounts counts{};
    for (int kind = 0; kind < kTileKinds; ++kind)
        counts[kind] = kSetKinds[kind].count;
    return counts;
}

std::vector<Holding> HoldingsOfFour(const KindCounts &pool)
{
    std::vector<Holding> holdings;
    Holding current{};
    CollectHoldings(pool, 0, 0, current, holdings);
    // The recursion skips a kind before it takes it, so holdings of the late kinds come out first;
    // sorting gives the promised ascending order.
    std::sort(holdings.begin(), holdings.end());
    return holdings;
}

// Multiplies the choices for each run of equal kinds, so the holding must be sorted. From a full
// set, four different paired kinds give 2 x 2 x 2 x 2 = 16 ways, and both 6/6 tiles with two
// single tiles give 1. With one 6/6 gone, that second holding gives 0.
int64_t WaysToHold(const Holding &holding, const KindCounts &pool)
{
    int64_t ways = 1;
    for (int i = 0; i < kTilesPerSide;) {
        int j = i;
        while (j < kTilesPerSide && holding[j] == holding[i])
            ++j;
        ways *= Choose(pool[holding[i]], j - i);
        i = j;
    }
    return ways;
}

// Reads fixed positions, so the tiles must already have been through MoveHighHandUp.
FinalHands FinalHandsOf(const SideTiles &finalTiles)
{
    return {HandRankAt(finalTiles, kLowHandFirst), BestTileRankAt(finalTiles, kLowHandFirst),
            HandRankAt(finalTiles, kHighHandFirst), BestTileRankAt(finalTiles, kHighHandFirst)};
}

Tally &Tally::operator+=(const Tally &other)
{
    wins += other.wins;
    pushes += other.pushes;
    losses += other.losses;
    return *this;
}

Tally Tally::scaled(int64_t factor) const
{
    return {wins * factor, pushes * factor, losses * factor};
}

// At a stake of 10, three wins and two losses give 3 x 9 - 2 x 10 = 7. Pushes add nothing.
int64_t NetDollars(const Tally &tally, int16_t bet)
{
    // The house keeps $1 of every win it pays.
    constexpr int64_t kHouseCut = 1;
    return tally.wins * (bet - kHouseCut) - tally.losses * bet;
}

double ExpectedNet(const Tally &tally, int16_t bet)
{
    if (tally.total() == 0)
        return 0.0;
    return static_cast<double>(NetDollars(tally, bet)) / static_cast<double>(tally.total());
}

// ---- the dealer's holdings --------------------------------------------------

DealerHoldings::DealerHoldings(const KindCounts &universe)
    : universe_(universe), holdings_(HoldingsOfFour(universe))
{
    const KindPairTables &tables = PairTables();
    const auto pairingOf = [&tables](int a1, int a2, int b1, int b2) {
        // Hand A stands at positions 0-1, hand B at 2-3; equal ranks make B
        // the high hand, as the showdown does.
        const int8_t rankA = tables.rank[a1][a2];
        const int8_t rankB = tables.rank[b1][b2];
        const int8_t bestA = tables.best[a1][a2];
        const int8_t bestB = tables.best[b1][b2];
        if (rankA < rankB)
            return Pairing{rankA, bestA, rankB, bestB};
        return Pairing{rankB, bestB, rankA, bestA};
    };
    // Compares all four fields, so that two equal sets of pairings sort into identical arrays
    // whatever order they were built in. The search for a matching entry depends on this.
    const auto order = [](const Pairing &x, const Pairing &y) {
        return std::tie(x.highRank, x.highBest, x.lowRank, x.lowBest) <
               std::tie(y.highRank, y.highBest, y.lowRank, y.lowBest);
    };

    entries_.reserve(holdings_.size() * 2);
    for (size_t h = 0; h < holdings_.size(); ++h) {
        const Holding &t = holdings_[h];
        // Only entries of the same holding may be merged, since an entry carries a single holding
        // index for its weight.
        const size_t firstEntry = entries_.size();
        for (int first = 0; first < kTilesPerSide; ++first) {
            // The other three in position order; pairing m puts the first
            // tile with the m-th of them.
            std::array<int, kTilesPerSide - 1> others{};
            int n = 0;
            for (int p = 0; p < kTilesPerSide; ++p)
                if (p != first)
                    others[n++] = p;
            std::array<Pairing, kArrangements> pairings{
                pairingOf(t[first], t[others[0]], t[others[1]], t[others[2]]),
                pairingOf(t[first], t[others[1]], t[others[0]], t[others[2]]),
                pairingOf(t[first], t[others[2]], t[others[0]], t[others[1]])};
            // Which pairing the dealer tries first does not change whether
            // some pairing wins or splits, so the order is dropped.
            std::sort(pairings.begin(), pairings.end(), order);

            // The firsts of one holding's entries add up to 4, so merging saves comparisons
            // without changing any tally.
            auto same = std::find_if(entries_.begin() + static_cast<std::ptrdiff_t>(firstEntry),
                                     entries_.end(),
                                     [&](const Entry &e) { return e.pairings == pairings; });
            if (same != entries_.end())
                ++same->firsts;
            else
                entries_.push_back({pairings, static_cast<int32_t>(h), 1});
        }
    }
}

// The result runs parallel to holdings_, and each entry looks up its weight by holding index. The
// list stays the same length for every pool; holdings the pool cannot make get 0.
std::vector<int32_t> DealerHoldings::weightsFor(const KindCounts &pool) const
{
    std::vector<int32_t> weights(holdings_.size());
    for (size_t h = 0; h < holdings_.size(); ++h)
        weights[h] = static_cast<int32_t>(WaysToHold(holdings_[h], pool));
    return weights;
}

// Sorts each entry's whole weight into one result: a loss if some dealer pairing beats both hands,
// otherwise a push if some pairing wins exactly one, otherwise a win. The weights must come from
// weightsFor on this same object.
Tally DealerHoldings::against(const FinalHands &player, std::span<const int32_t> weights) const
{
    Tally tally;
    const int ph = player.highRank;
    const int pl = player.lowRank;
    for (const Entry &entry : entries_) {
        const int64_t weight = static_cast<int64_t>(weights[entry.holding]) * entry.firsts;
        if (weight == 0)
            continue;
        bool dealerWins = false;
        bool split = false;
        for (const Pairing &d : entry.pairings) {
            // The best-tile tie-break moves an equal rank one step, toward
            // the dealer when its best tile is as good or better.
            int high = d.highRank;
            // With the player's high hand at rank 8 and best tile 2, a dealer hand of rank 8 with
            // best tile 4 becomes 9 and loses; with best tile 2 it becomes 7 and wins. No tie is
            // left for the comparisons below.
            if (high == ph)
                high += player.highBest < d.highBest ? 1 : -1;
            int low = d.lowRank;
            if (low == pl)
                low += player.lowBest < d.lowBest ? 1 : -1;
            const bool winsHigh = high < ph;
            const bool winsLow = low < pl;
            if (winsHigh && winsLow) {
                dealerWins = true;
                break;
            }
            // A split does not end the loop, because a later pairing may still beat both hands,
            // and that takes precedence.
            split = split || winsHigh != winsLow;
        }
        if (dealerWins)
            tally.losses += weight;
        else if (split)
            tally.pushes += weight;
        else
            tally.wins += weight;
    }
    return tally;
}

Tally DealerHoldings::against(const FinalHands &player, const KindCounts &pool) const
{
    const std::vector<int32_t> weights = weightsFor(pool);
    return against(player, weights);
}

// Built for the full set rather than for the unseen tiles, so one object serves every deal and the
// deal enters only through the weights.
const DealerHoldings &ChineseSetHoldings()
{
    static const DealerHoldings holdings(ChineseSetCounts());
    return holdings;
}

// ---- the hint -------------------------------------------------------------

namespace {

double Share(int64_t part, int64_t total)
{
    return total == 0 ? 0.0 : static_cast<double>(part) / static_cast<double>(total);
}

} // namespace

double PairingOdds::winChance() const { return Share(tally.wins, tally.total()); }
double PairingOdds::pushChance() const { return Share(tally.pushes, tally.total()); }
double PairingOdds::lossChance() const { return Share(tally.losses, tally.total()); }

// The stake can change the choice, because the house's dollar is a fixed cost per win. Take 61
// wins and 39 losses against 30 wins, 60 pushes and 10 losses: at 10 they net 159 and 170, at 20
// they net 379 and 370.
int BestOf(std::span<const Tally, kArrangements> tallies, int16_t bet)
{
    // Counted over the same cases, the sums compare exactly as the averages
    // would.
    int chosen = 0;
    for (int k = 1; k < kArrangements; ++k) {
        const int64_t net = NetDollars(tallies[k], bet);
        const int64_t chosenNet = NetDollars(tallies[chosen], bet);
        if (net > chosenNet || (net == chosenNet && tallies[k].losses < tallies[chosen].losses))
            chosen = k;
    }
    return chosen;
}

int Hint::best(int16_t bet) const
{
    // A caller must check for -1 before using the result as an index into pairings.
    if (!valid)
        return -1;
    std::array<Tally, kArrangements> tallies{};
    for (int k = 0; k < kArrangements; ++k)
        tallies[k] = pairings[k].tally;
    return BestOf(tallies, bet);
}

SideTiles DealtOrder(const SideTiles &tiles, int16_t arrangement)
{
    SideTiles dealt = tiles;
    // A value that is no pairing leaves the tiles as they stand, as dealt.
    if (arrangement <= 0 || arrangement >= kArrangements)
        return dealt;
    // The order is restored by going forward until the number comes round to 0: two steps from
    // arrangement 1, one from 2. The range check above keeps out values that might not reach 0.
    while (arrangement != 0)
        NextArrangement(arrangement, dealt);
    return dealt;
}

Hint HintFor(const SideTiles &tiles, int16_t arrangement)
{
    Hint hint;
    SideTiles dealt = DealtOrder(tiles, arrangement);
    // The table holds every tile low half first; a tile given the other way
    // round is the same tile.
    for (int i = 0; i < kTilesPerSide; ++i) {
        if (dealt.high[i] < dealt.low[i])
            SwapValues(dealt.low[i], dealt.high[i]);
    }

    KindCounts unseen = ChineseSetCounts();
    for (int i = 0; i < kTilesPerSide; ++i) {
        const int kind = KindOf(dealt.low[i], dealt.high[i]);
        // Also catches too many copies, such as a third 6/6 or a second 4/5. The hint goes back
        // with valid still false and its tallies empty.
        if (kind == kUnknownKind || unseen[kind] == 0)
            return hint;
        --unseen[kind];
    }

    const DealerHoldings &holdings = ChineseSetHoldings();
    // The weights depend only on the unseen tiles, so they are worked out once and shared by all
    // three pairings.
    const std::vector<int32_t> weights = holdings.weightsFor(unseen);
    SideTiles current = dealt;
    int16_t step = 0;
    for (int k = 0; k < kArrangements; ++k) {
        PairingOdds &odds = hint.pairings[k];
        odds.arrangement = static_cast<int16_t>(k);
        odds.tiles = current;
        // Done on the copy: current must keep its dealt positions, or the next step would start
        // from swapped hands and give a different pairing.
        MoveHighHandUp(odds.tiles);
        odds.hands = FinalHandsOf(odds.tiles);
        odds.tally = holdings.against(odds.hands, weights);
        NextArrangement(step, current);
    }
    hint.valid = true;
    return hint;
}

} // namespace paigow
