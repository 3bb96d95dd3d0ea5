#include "pairing_reason.h"

#include "hand_ranking.h"
#include "showdown.h"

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

// A hand of `better` whose wild tile counts otherwise in `other`, with what
// it counts there.
std::optional<std::pair<HandRanking, int>> WildCountedOtherwise(const std::array<HandRanking, 2> &better,
                                                                const std::array<HandRanking, 2> &other)
{
    for (const HandRanking &mine : better) {
        if (mine.kind != HandKind::WildPoints)
            continue;
        for (const HandRanking &theirs : other)
            if (theirs.kind == HandKind::WildPoints && theirs.first == mine.first
                && theirs.wildAs != mine.wildAs)
                return std::pair{mine, theirs.wildAs};
    }
    return std::nullopt;
}

} // namespace

std::array<PairingFigures, kArrangements> FiguresFor(const Hint &hint)
{
    std::array<PairingFigures, kArrangements> figures{};
    const std::array<HandOdds, kArrangements> hands = HandOddsFor(hint);
    for (int k = 0; k < kArrangements; ++k)
        figures[k] = {hint.pairings[k], hands[k]};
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

    const std::array<HandRanking, 2> betterHands = HandsOf(better.odds);
    const std::array<HandRanking, 2> otherHands = HandsOf(other.odds);
    const std::optional<HandRanking> betterPair = PairIn(betterHands);
    const std::optional<HandRanking> otherPair = PairIn(otherHands);
    if (betterPair && !otherPair) {
        reason.kind = ReasonKind::KeepsPair;
        reason.hand = *betterPair;
        return reason;
    }
    if (otherPair && !betterPair) {
        reason.kind = ReasonKind::SplitsPair;
        reason.hand = *otherPair;
        return reason;
    }
    if (const auto wild = WildCountedOtherwise(betterHands, otherHands)) {
        reason.kind = ReasonKind::GeeJoonCount;
        reason.hand = wild->first;
        reason.otherWildAs = wild->second;
        return reason;
    }

    // Two hands of the same rank differ only in the ties they lose: equal
    // hands go to the better single tile, and copies of one tile to the
    // dealer.
    const int64_t highTies = o.highTiesLost - b.highTiesLost;
    const int64_t lowTies = o.lowTiesLost - b.lowTiesLost;
    const bool highByTies = betterHands[0].rank == otherHands[0].rank && highGain > 0 && highTies > 0;
    const bool lowByTies = betterHands[1].rank == otherHands[1].rank && lowGain > 0 && lowTies > 0;
    if (highByTies || lowByTies) {
        reason.kind = ReasonKind::FewerTiesLost;
        const bool high = highByTies && (!lowByTies || highGain >= lowGain);
        reason.tiedHand = high ? WhichHand::High : WhichHand::Low;
        reason.tieDifference = Share(high ? highTies : lowTies, b.total);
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
