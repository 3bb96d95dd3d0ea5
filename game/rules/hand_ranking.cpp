/*
 * Ranks two-tile hands, where a lower rank is better: the named hands are looked up first, and
 * what remains is counted as points, with or without a wild tile. RankHand describes the hand in
 * full, while HandRank takes the same branches for the number alone, so a change to one must be
 * made in the other. StrengthOf joins that number to the better tile's rank, the pair that
 * IsStrongerHand compares.
 */
#include "hand_ranking.h"

#include "tile_catalogue.h"

namespace paigow {
namespace {

// Point hands rank below the twenty named hands: 30 minus the points.
constexpr int16_t kPointHandBase = 30;
constexpr int kPointsModulus = 10;
constexpr int kWildAsThree = 3;
constexpr int kWildAsSix = 6;

// Matches the two tiles in either order; null means the hand counts as points.
const NamedHand *FindNamedHand(Hand hand)
{
    for (const NamedHand &named : NamedHands()) {
        if ((hand.first == named.first && hand.second == named.second)
            || (hand.first == named.second && hand.second == named.first))
            return &named;
    }
    return nullptr;
}

// A point hand with a wild tile: the wild counts 3 or 6, whichever makes
// more points (the two never tie, being three apart).
struct WildCount {
    int value;
    int points;
};

// With 8 pips beside it the wild makes 11 as three, so 1 point, or 14 as six, so 4 points, and
// counts as six. With 4 pips it makes 7 or 0 and counts as three.
WildCount CountWild(Tile other)
{
    const int asThree = (other.pips() + kWildAsThree) % kPointsModulus;
    const int asSix = (other.pips() + kWildAsSix) % kPointsModulus;
    return asSix > asThree ? WildCount{kWildAsSix, asSix} : WildCount{kWildAsThree, asThree};
}

// Nine points give rank 21 and none give 30, so every point hand stays behind ranks 1 to 20.
int16_t PointRank(int points)
{
    return static_cast<int16_t>(kPointHandBase - points);
}

} // namespace

HandRanking RankHand(Hand hand)
{
    if (const NamedHand *named = FindNamedHand(hand)) {
        // The lookup ignores order, so a Wong or Gong held the other way round takes its order
        // from the catalogue entry. Other kinds keep the order they are held in.
        const bool catalogueOrder = named->kind == HandKind::Wong || named->kind == HandKind::Gong;
        return {.kind = named->kind,
                .rank = named->rank,
                .first = catalogueOrder ? named->first : hand.first,
                .second = catalogueOrder ? named->second : hand.second};
    }

    const bool firstWild = IsGeeJoonTile(hand.first);
    if (firstWild || IsGeeJoonTile(hand.second)) {
        const Tile wild = firstWild ? hand.first : hand.second;
        const Tile other = firstWild ? hand.second : hand.first;
        const WildCount count = CountWild(other);
        return {.kind = HandKind::WildPoints,
                .rank = PointRank(count.points),
                .first = wild,
                .second = other,
                .points = count.points,
                .sum = other.pips() + count.value,
                .wildAs = count.value};
    }

    // The sum is kept before wrapping: 9 and 8 pips give sum 17, 7 points and rank 23.
    const int sum = hand.first.pips() + hand.second.pips();
    const int points = sum % kPointsModulus;
    return {.kind = HandKind::Points,
            .rank = PointRank(points),
            .first = hand.first,
            .second = hand.second,
            .points = points,
            .sum = sum};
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
    // An unknown tile has no entry in the set, so it must be caught before its kind is used as an
    // index.
    const int kind = KindOf(tile);
    return kind == kUnknownKind ? kUnlistedTileRank : ChineseSet()[kind].rank;
}

int16_t BestTileRank(Hand hand)
{
    const int16_t first = RankTile(hand.first);
    const int16_t second = RankTile(hand.second);
    return first <= second ? first : second;
}

HandStrength StrengthOf(Hand hand)
{
    return {HandRank(hand), BestTileRank(hand)};
}

} // namespace paigow
