#include "pairing_reason.h"

#include "hand_ranking.h"
#include "showdown.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace paigow {
namespace {

double Share(int64_t part, int64_t total)
{
    return total == 0 ? 0.0 : static_cast<double>(part) / static_cast<double>(total);
}

bool IsPair(const HandRanking &hand)
{
    return hand.kind == HandKind::Pair || hand.kind == HandKind::Unmatched || hand.kind == HandKind::GeeJoon;
}

std::array<HandRanking, 2> HandsOf(const PairingOdds &odds)
{
    return {RankHand(HandAt(odds.tiles, kHighHandFirst)), RankHand(HandAt(odds.tiles, kLowHandFirst))};
}

std::optional<HandRanking> PairIn(const std::array<HandRanking, 2> &hands)
{
    for (const HandRanking &hand : hands)
        if (IsPair(hand))
            return hand;
    return std::nullopt;
}

// Where a hand stands in HandsOf.
constexpr int kHigh = 0;
constexpr int kLow = 1;

// The hand of `better` whose wild tile counts otherwise in `other`, with
// what it counts there.
struct WildDifference {
    int at = kHigh;
    int otherWildAs = 0;
};

std::optional<WildDifference> WildCountedOtherwise(const std::array<HandRanking, 2> &better,
                                                   const std::array<HandRanking, 2> &other)
{
    for (int at : {kHigh, kLow}) {
        const HandRanking &mine = better[at];
        if (mine.kind != HandKind::WildPoints)
            continue;
        for (const HandRanking &theirs : other)
            if (theirs.kind == HandKind::WildPoints && theirs.first == mine.first
                && theirs.wildAs != mine.wildAs)
                return WildDifference{at, theirs.wildAs};
    }
    return std::nullopt;
}

bool IsWongOrGong(const HandRanking &hand)
{
    return hand.kind == HandKind::Wong || hand.kind == HandKind::Gong;
}

// A difference between the two pairings and what it is worth: twice the
// dollars it accounts for, summed over every case.
struct Candidate {
    ReasonKind kind = ReasonKind::Equal;
    int64_t worth = 0;
    HandRanking hand;
    int otherWildAs = 0;
    WhichHand tiedHand = WhichHand::High;
    int64_t ties = 0;
};

} // namespace

std::array<PairingFigures, kArrangements> FiguresFor(const Hint &hint)
{
    std::array<PairingFigures, kArrangements> figures{};
    const std::array<HandOdds, kArrangements> hands = HandOddsFor(hint);
    for (int k = 0; k < kArrangements; ++k)
        figures[k] = {hint.pairings[k], hands[k], {}};
    if (!hint.valid)
        return figures;

    KindCounts unseen = ChineseSetCounts();
    for (const Tile &tile : hint.pairings[0].tiles)
        --unseen[KindOf(tile)];
    const DealerHoldings &holdings = ChineseSetHoldings();
    const std::vector<int32_t> weights = holdings.weightsFor(unseen);
    for (int k = 0; k < kArrangements; ++k) {
        for (int j = 0; j < kArrangements; ++j) {
            if (j == k) {
                figures[k].highBesideLowOf[j] = hint.pairings[k].tally;
                continue;
            }
            FinalHands mixed = hint.pairings[k].hands;
            mixed.lowRank = hint.pairings[j].hands.lowRank;
            mixed.lowBest = hint.pairings[j].hands.lowBest;
            figures[k].highBesideLowOf[j] = TallyAgainst(holdings, mixed, weights);
        }
    }
    return figures;
}

PairingReason WhyBetter(const PairingFigures &better, const PairingFigures &other, int16_t bet)
{
    PairingReason reason;
    const HandOdds &b = better.hands;
    const HandOdds &o = other.hands;
    // Both pairings are counted over the same cases, so the counts compare
    // exactly.
    const int64_t highGain = b.highWins - o.highWins;
    const int64_t lowGain = b.lowWins - o.lowWins;
    reason.highDifference = Share(highGain, b.total);
    reason.lowDifference = Share(lowGain, b.total);
    reason.winDifference = better.odds.winChance() - other.odds.winChance();
    reason.lossDifference = better.odds.lossChance() - other.odds.lossChance();
    if (NetDollars(better.odds.tally, bet) == NetDollars(other.odds.tally, bet))
        return reason;

    // Each hand's share of the gap: its change taken beside the other hand
    // of either pairing, and the two averaged (kept doubled, in whole
    // dollars over every case).
    const int64_t bothBetter = NetDollars(better.odds.tally, bet);
    const int64_t bothOther = NetDollars(other.odds.tally, bet);
    const int64_t betterHigh = NetDollars(better.highBesideLowOf[other.odds.arrangement], bet);
    const int64_t betterLow = NetDollars(other.highBesideLowOf[better.odds.arrangement], bet);
    const int64_t highWorth = (betterHigh - bothOther) + (bothBetter - betterLow);
    const int64_t lowWorth = (betterLow - bothOther) + (bothBetter - betterHigh);
    const double cases = static_cast<double>(std::max<int64_t>(better.odds.tally.total(), 1));
    reason.highHandValue = static_cast<double>(highWorth) / (2.0 * cases);
    reason.lowHandValue = static_cast<double>(lowWorth) / (2.0 * cases);
    const std::array<int64_t, 2> worthAt{highWorth, lowWorth};

    // The differences present, in the order a player learns them.
    const std::array<HandRanking, 2> betterHands = HandsOf(better.odds);
    const std::array<HandRanking, 2> otherHands = HandsOf(other.odds);
    const std::optional<HandRanking> betterPair = PairIn(betterHands);
    const std::optional<HandRanking> otherPair = PairIn(otherHands);
    std::vector<Candidate> candidates;
    // A pair kept or split puts tiles into both hands: the whole gap.
    if (betterPair && !otherPair)
        candidates.push_back(
            {.kind = ReasonKind::KeepsPair, .worth = highWorth + lowWorth, .hand = *betterPair});
    if (otherPair && !betterPair)
        candidates.push_back(
            {.kind = ReasonKind::SplitsPair, .worth = highWorth + lowWorth, .hand = *otherPair});
    if (const auto wild = WildCountedOtherwise(betterHands, otherHands)) {
        candidates.push_back({.kind = ReasonKind::GeeJoonCount,
                              .worth = worthAt[wild->at],
                              .hand = betterHands[wild->at],
                              .otherWildAs = wild->otherWildAs});
    }
    // A Wong or Gong the other pairing has no hand of that rank beside.
    for (int at : {kHigh, kLow}) {
        const HandRanking &mine = betterHands[at];
        const bool otherHasIt = otherHands[kHigh].rank == mine.rank || otherHands[kLow].rank == mine.rank;
        if (IsWongOrGong(mine) && !otherHasIt)
            candidates.push_back({.kind = ReasonKind::MakesWongGong, .worth = worthAt[at], .hand = mine});
    }
    // Two hands of the same rank differ only in the ties they lose: equal
    // hands go to the better single tile, and copies of one tile to the
    // dealer.
    const int64_t highTies = o.highTiesLost - b.highTiesLost;
    const int64_t lowTies = o.lowTiesLost - b.lowTiesLost;
    if (betterHands[kHigh].rank == otherHands[kHigh].rank && highGain > 0 && highTies > 0)
        candidates.push_back({.kind = ReasonKind::FewerTiesLost,
                              .worth = highWorth,
                              .hand = {},
                              .otherWildAs = 0,
                              .tiedHand = WhichHand::High,
                              .ties = highTies});
    if (betterHands[kLow].rank == otherHands[kLow].rank && lowGain > 0 && lowTies > 0)
        candidates.push_back({.kind = ReasonKind::FewerTiesLost,
                              .worth = lowWorth,
                              .hand = {},
                              .otherWildAs = 0,
                              .tiedHand = WhichHand::Low,
                              .ties = lowTies});

    const Candidate *deciding = nullptr;
    for (const Candidate &candidate : candidates) {
        if (candidate.worth > 0 && (!deciding || candidate.worth > deciding->worth))
            deciding = &candidate;
    }
    if (deciding) {
        reason.kind = deciding->kind;
        reason.hand = deciding->hand;
        reason.otherWildAs = deciding->otherWildAs;
        reason.tiedHand = deciding->tiedHand;
        reason.tieDifference = Share(deciding->ties, b.total);
        return reason;
    }

    if (highGain < 0 && lowGain > 0)
        reason.kind = ReasonKind::HighForLow;
    else if (lowGain < 0 && highGain > 0)
        reason.kind = ReasonKind::LowForHigh;
    else if (highGain >= 0 && lowGain >= 0 && highGain + lowGain > 0)
        reason.kind = ReasonKind::BothHands;
    else
        reason.kind = ReasonKind::MoreRounds;
    return reason;
}

} // namespace paigow
