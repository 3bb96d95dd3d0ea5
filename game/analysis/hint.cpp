/*
 * Values the three pairings of the player's tiles against what the dealer could hold. HintFor
 * restores the dealt order, takes the tiles out of the set, then steps through the arrangements
 * and tallies each one. The Hint it returns answers from those stored tallies, so a new stake
 * needs no new count.
 */
#include "hint.h"

#include "pairings.h"
#include "showdown.h"

#include <vector>

namespace paigow {
namespace {

double Share(int64_t part, int64_t total)
{
    return total == 0 ? 0.0 : static_cast<double>(part) / static_cast<double>(total);
}

} // namespace

double PairingOdds::winChance() const
{
    return Share(tally.wins, tally.total());
}
double PairingOdds::pushChance() const
{
    return Share(tally.pushes, tally.total());
}
double PairingOdds::lossChance() const
{
    return Share(tally.losses, tally.total());
}

int Hint::best(int16_t bet) const
{
    if (!valid)
        return -1;
    std::array<Tally, kArrangements> tallies{};
    for (int k = 0; k < kArrangements; ++k)
        tallies[k] = pairings[k].tally;
    return BestOf(tallies, bet);
}

std::vector<std::vector<int16_t>> Hint::rows() const
{
    std::vector<std::vector<int16_t>> rows;
    for (int16_t k = 0; k < kArrangements; ++k) {
        // Needs firstAlike[k] to be k or lower, so that the row joined already exists. With
        // firstAlike 0, 0, 2 the rows are {0, 1} and {2}.
        if (firstAlike[k] == k)
            rows.push_back({k});
        else
            rows[static_cast<size_t>(rowOf(firstAlike[k]))].push_back(k);
    }
    return rows;
}

int Hint::rowOf(int arrangement) const
{
    if (arrangement < 0 || arrangement >= kArrangements)
        return -1;
    int row = 0;
    // Counts the rows opened before this one: with firstAlike 0, 0, 2, arrangement 2 finds one and
    // is in row 1.
    for (int k = 0; k < firstAlike[arrangement]; ++k) {
        if (firstAlike[k] == k)
            ++row;
    }
    return row;
}

SideTiles DealtOrder(const SideTiles &tiles, int16_t arrangement)
{
    SideTiles dealt = tiles;
    // A value that is no pairing leaves the tiles as they stand, as dealt.
    if (arrangement <= 0 || arrangement >= kArrangements)
        return dealt;
    while (arrangement != 0)
        NextArrangement(arrangement, dealt);
    return dealt;
}

Hint HintFor(const SideTiles &tiles, int16_t arrangement)
{
    Hint hint;
    const SideTiles dealt = DealtOrder(tiles, arrangement);

    KindCounts unseen = ChineseSetCounts();
    for (const Tile &tile : dealt) {
        const int kind = KindOf(tile);
        // The kind is checked before it is used as an index. The second test rejects a tile held
        // more often than the set has copies, and either way the hint goes back with valid still
        // false.
        if (kind == kUnknownKind || unseen[kind] == 0)
            return hint;
        --unseen[kind];
    }

    const DealerHoldings &holdings = ChineseSetHoldings();
    // The unseen tiles are the same for all three pairings, so one set of weights serves them all.
    const std::vector<int32_t> weights = holdings.weightsFor(unseen);
    SideTiles current = dealt;
    int16_t step = 0;
    for (int k = 0; k < kArrangements; ++k) {
        PairingOdds &odds = hint.pairings[k];
        odds.arrangement = static_cast<int16_t>(k);
        odds.tiles = current;
        // Works on the copy: current must keep its own order, since the next arrangement is
        // stepped from it.
        MoveHighHandUp(odds.tiles);
        odds.hands = FinalHandsOf(odds.tiles);
        odds.tally = TallyAgainst(holdings, odds.hands, weights);
        NextArrangement(step, current);
    }
    hint.firstAlike = FirstAlikePairings(dealt);
    hint.valid = true;
    return hint;
}

} // namespace paigow
