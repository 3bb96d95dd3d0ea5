#include "hand_odds.h"

#include <vector>

namespace paigow {
namespace {

double Share(int64_t part, int64_t total)
{
    return total == 0 ? 0.0 : static_cast<double>(part) / static_cast<double>(total);
}

// One dealer pairing measured against the player's hands, after the
// best-tile tie-break.
struct Meeting {
    bool takesHigh = false;
    bool takesLow = false;
    bool tiedHigh = false; // equal hand ranks before the tie-break
    bool tiedLow = false;
};

Meeting Meet(const DealerHoldings::Pairing &d, const FinalHands &player)
{
    Meeting m;
    m.tiedHigh = d.highRank == player.highRank;
    m.tiedLow = d.lowRank == player.lowRank;
    // Equal best tiles go to the dealer.
    m.takesHigh = d.highRank < player.highRank || (m.tiedHigh && d.highBest <= player.highBest);
    m.takesLow = d.lowRank < player.lowRank || (m.tiedLow && d.lowBest <= player.lowBest);
    return m;
}

} // namespace

double HandOdds::highChance() const
{
    return Share(highWins, total);
}
double HandOdds::lowChance() const
{
    return Share(lowWins, total);
}
double HandOdds::highTieLossChance() const
{
    return Share(highTiesLost, total);
}
double HandOdds::lowTieLossChance() const
{
    return Share(lowTiesLost, total);
}

HandOdds HandOddsAgainst(const DealerHoldings &dealer, const FinalHands &player,
                         std::span<const int32_t> weights)
{
    HandOdds odds;
    for (const DealerHoldings::Entry &entry : dealer.entries()) {
        const int64_t weight = static_cast<int64_t>(weights[entry.holding]) * entry.firsts;
        if (weight == 0)
            continue;
        std::array<Meeting, kArrangements> meetings{};
        int winning = 0;
        int splitting = 0;
        for (int k = 0; k < kArrangements; ++k) {
            meetings[k] = Meet(entry.pairings[k], player);
            winning += meetings[k].takesHigh && meetings[k].takesLow;
            splitting += meetings[k].takesHigh != meetings[k].takesLow;
        }
        odds.total += weight * kDealerOrders;
        if (winning == 0 && splitting == 0) {
            // The dealer concedes: the player wins both hands.
            odds.highWins += weight * kDealerOrders;
            odds.lowWins += weight * kDealerOrders;
            continue;
        }
        // The dealer plays the first winning pairing in the order dealt, else
        // the first splitting one; over the six orders each pairing of that
        // kind comes first equally often (6 / 1, 2 or 3 times: whole).
        const bool wins = winning > 0;
        const int64_t share = weight * (kDealerOrders / (wins ? winning : splitting));
        for (const Meeting &m : meetings) {
            const bool played = wins ? (m.takesHigh && m.takesLow) : (m.takesHigh != m.takesLow);
            if (!played)
                continue;
            if (!m.takesHigh)
                odds.highWins += share;
            else if (m.tiedHigh)
                odds.highTiesLost += share;
            if (!m.takesLow)
                odds.lowWins += share;
            else if (m.tiedLow)
                odds.lowTiesLost += share;
        }
    }
    return odds;
}

std::array<HandOdds, kArrangements> HandOddsFor(const Hint &hint)
{
    std::array<HandOdds, kArrangements> odds{};
    if (!hint.valid)
        return odds;
    KindCounts unseen = ChineseSetCounts();
    for (const Tile &tile : hint.pairings[0].tiles)
        --unseen[KindOf(tile)];
    const DealerHoldings &holdings = ChineseSetHoldings();
    const std::vector<int32_t> weights = holdings.weightsFor(unseen);
    for (int k = 0; k < kArrangements; ++k)
        odds[k] = HandOddsAgainst(holdings, hint.pairings[k].hands, weights);
    return odds;
}

} // namespace paigow
