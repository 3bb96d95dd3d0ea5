// Why one pairing plays better than another: the one difference between
// them that decides it, chosen from their hands and their hand figures.
//
// The differences are weighed in the order a player learns them: a pair
// kept together or pulled apart; the Gee Joon tile counted as 3 in one and
// as 6 in the other; a hand that loses its ties to the dealer (equal hands
// go to the better single tile, and copies of one tile to the dealer); and
// otherwise what each hand wins, where the better pairing often gives up a
// little on one hand to win the other more often.
#pragma once

#include "hand_odds.h"
#include "hand_ranking.h"
#include "hint.h"

namespace paigow {

enum class ReasonKind {
    Equal,         // the two pairings are worth the same
    KeepsPair,     // the better one keeps a pair the other pulls apart
    SplitsPair,    // the better one pulls apart a pair the other keeps
    GeeJoonCount,  // the wild Gee Joon tile counts differently
    FewerTiesLost, // a hand of the same rank in both loses more ties in the other
    HighForLow,    // the better one gives up some high hand for more low hand
    LowForHigh,    // the better one gives up some low hand for more high hand
    BothHands,     // the better one wins both hands at least as often
    MoreRounds,    // neither hand wins more often, yet the rounds come out better
};

enum class WhichHand { High, Low };

struct PairingReason {
    ReasonKind kind = ReasonKind::Equal;
    // The better pairing's chance less the other's (-1 to 1) for each hand,
    // and for the whole round's win and loss.
    double highDifference = 0.0;
    double lowDifference = 0.0;
    double winDifference = 0.0;
    double lossDifference = 0.0;
    // KeepsPair and SplitsPair: the pair; GeeJoonCount: the better
    // pairing's wild hand.
    HandRanking hand;
    // GeeJoonCount: what the wild tile counts as in the other pairing.
    int otherWildAs = 0;
    // FewerTiesLost: the hand, and how much more often the other pairing
    // loses it on a tie (0 to 1).
    WhichHand tiedHand = WhichHand::High;
    double tieDifference = 0.0;
};

// One pairing of the player's tiles with everything the coach reads.
struct PairingFigures {
    PairingOdds odds;
    HandOdds hands;
};

// The figures of each pairing of a hint; pairing k is the hint's pairing k.
std::array<PairingFigures, kArrangements> FiguresFor(const Hint &hint);

// Why `better` plays better than `other` at a stake. Equal when both net
// the same at that stake.
PairingReason WhyBetter(const PairingFigures &better, const PairingFigures &other, int16_t bet);

} // namespace paigow
