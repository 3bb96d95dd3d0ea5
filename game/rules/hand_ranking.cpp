#include "hand_ranking.h"

#include "tile_catalogue.h"

namespace paigow {
namespace {

// Point hands rank below the twenty named hands: 30 minus the points.
constexpr int16_t kPointHandBase = 30;
constexpr int kPointsModulus = 10;
constexpr int kWildAsThree = 3;
constexpr int kWildAsSix = 6;

const NamedHand *FindNamedHand(Hand hand)
{
    for (const NamedHand &named : NamedHands()) {
        if ((hand.first == named.first && hand.second == named.second)
            || (hand.first == named.second && hand.second == named.first))
            return &named;
    }
    return nullptr;
}

std::string Num(int value)
{
    return std::to_string(value);
}

std::string Prefix(const NamedHand &named, Hand hand)
{
    switch (named.family) {
    case HandFamily::Pair: return "Double " + hand.first.text() + " makes ";
    case HandFamily::Unmatched:
        return "Unmatched " + hand.first.text() + " and " + hand.second.text() + " makes ";
    case HandFamily::WongGong: return named.first.text() + " and " + named.second.text() + " makes ";
    case HandFamily::GeeJoon: break;
    }
    return hand.first.text() + " and " + hand.second.text() + " makes ";
}

// "->5" when a sum of ten or more wraps to its points.
std::string WrapSuffix(int sum, int points)
{
    return sum == points ? std::string() : "->" + Num(points);
}

// A point hand with a wild tile: the wild counts 3 or 6, whichever makes
// more points (the two never tie, being three apart).
struct WildCount {
    int value;
    int points;
};

WildCount CountWild(Tile other)
{
    const int asThree = (other.pips() + kWildAsThree) % kPointsModulus;
    const int asSix = (other.pips() + kWildAsSix) % kPointsModulus;
    return asSix > asThree ? WildCount{kWildAsSix, asSix} : WildCount{kWildAsThree, asThree};
}

int16_t PointRank(int points)
{
    return static_cast<int16_t>(kPointHandBase - points);
}

} // namespace

HandRanking RankHand(Hand hand)
{
    if (const NamedHand *named = FindNamedHand(hand)) {
        const std::string name = named->name();
        return {name, named->rank, Prefix(*named, hand) + name};
    }

    const bool firstWild = IsGeeJoonTile(hand.first);
    if (firstWild || IsGeeJoonTile(hand.second)) {
        const Tile wild = firstWild ? hand.first : hand.second;
        const Tile other = firstWild ? hand.second : hand.first;
        const WildCount count = CountWild(other);
        const int sum = other.pips() + count.value;
        return {"*" + Num(count.points) + "*", PointRank(count.points),
                "Wild " + wild.text() + " used as a " + Num(count.value) + " + " + Num(other.low) + "+"
                    + Num(other.high) + " makes " + Num(sum) + WrapSuffix(sum, count.points)};
    }

    const int sum = hand.first.pips() + hand.second.pips();
    const int points = sum % kPointsModulus;
    return {Num(points), PointRank(points),
            Num(hand.first.low) + "+" + Num(hand.first.high) + " + " + Num(hand.second.low) + "+"
                + Num(hand.second.high) + " makes " + Num(sum) + WrapSuffix(sum, points)};
}

int16_t HandRank(Hand hand)
{
    if (const NamedHand *named = FindNamedHand(hand))
        return named->rank;
    if (IsGeeJoonTile(hand.first))
        return PointRank(CountWild(hand.second).points);
    if (IsGeeJoonTile(hand.second))
        return PointRank(CountWild(hand.first).points);
    return PointRank((hand.first.pips() + hand.second.pips()) % kPointsModulus);
}

int16_t RankTile(Tile tile)
{
    const int kind = KindOf(tile);
    return kind == kUnknownKind ? kUnlistedTileRank : ChineseSet()[kind].rank;
}

int16_t BestTileRank(Hand hand)
{
    const int16_t first = RankTile(hand.first);
    const int16_t second = RankTile(hand.second);
    return first <= second ? first : second;
}

} // namespace paigow
