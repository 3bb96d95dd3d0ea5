// Why one pairing plays better than another: the one difference between
// them that decides it, chosen from their hands and their hand figures.
//
// Two pairings of the same four tiles can differ in several ways at once: a
// pair kept together or pulled apart; the Gee Joon tile counted as 3 in one
// and as 6 in the other; the 6/6 or 1/1 put with a tile that makes a Wong or
// a Gong; a hand of the same rank that loses more ties to the dealer (equal
// hands go to the better single tile, and copies of one tile to the dealer).
// The one named is the one that decides the expected value. The gap between
// the two pairings' averages is shared between their high hands and their
// low hands: a hand's share is what changing that hand alone is worth, taken
// with the other hand as in either pairing and averaged over the two, so the
// two shares add up to the gap. A difference that lives in one hand is
// worth that hand's share; a pair kept or split moves tiles into both hands
// and is worth the whole gap. The difference worth most is named, the one a
// player learns first between equals; when none is worth anything the
// reason is what each hand wins, where the better pairing often gives up a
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
    MakesWongGong, // the better one puts its 6/6 or 1/1 with a nine or an eight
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
    // What changing each hand alone is worth at the stake, in dollars per
    // round (see above); the two add up to the gap between the averages.
    double highHandValue = 0.0;
    double lowHandValue = 0.0;
    // KeepsPair and SplitsPair: the pair; GeeJoonCount: the better
    // pairing's wild hand; MakesWongGong: its Wong or Gong.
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
    // This pairing's high hand played beside pairing k's low hand, over the
    // same cases as the odds (for k itself, the odds' own tally).
    std::array<Tally, kArrangements> highBesideLowOf{};
};

// The figures of each pairing of a hint; pairing k is the hint's pairing k.
std::array<PairingFigures, kArrangements> FiguresFor(const Hint &hint);

// Why `better` plays better than `other` at a stake. Equal when both net
// the same at that stake.
PairingReason WhyBetter(const PairingFigures &better, const PairingFigures &other, int16_t bet);

} // namespace paigow
