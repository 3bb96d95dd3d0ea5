// Seeded shoes: the generator against its published sequence, the same seed
// giving the same pieces, and one seed's shuffle and deals pinned so that any
// change to what a seed gives is seen.
#include "scripted_platform.h"
#include "shoe/random.h"
#include "shoe/shoe.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

using Pairs = std::vector<std::pair<int, int>>;

// pcg32-demo of the PCG reference code seeds pcg32_srandom_r(42, 54) and
// prints these as its first six 32-bit numbers.
TEST(ShoeGenerator, MatchesThePublishedPcg32Sequence)
{
    zant::detail::Pcg32 generator;
    generator.Seed(42u, 54u);
    const std::array<std::uint32_t, 6> published
        = {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u, 0x83d2f293u, 0xbfa4784bu, 0xcbed606eu};
    for (std::uint32_t expected : published)
        EXPECT_EQ(generator(), expected);
}

using SeededShoe = ShoeTest;

// A Chinese set and a two-joker pack, shuffled and dealt out.
Pairs ShuffleAndDealOut(std::uint64_t seed)
{
    ZANT_EmptyShoe();
    EXPECT_EQ(ZANT_AddChineseDominoesToShoe(), ZANT_StatusOk);
    EXPECT_EQ(ZANT_AddStandardDeckToShoe(2), ZANT_StatusOk);
    ZANT_SeedShoe(seed);
    EXPECT_EQ(ZANT_Shuffle(), ZANT_StatusOk);
    return DealAllValues();
}

TEST_F(SeededShoe, SameSeedSamePiecesOtherSeedOtherPieces)
{
    UseScript();
    const Pairs first = ShuffleAndDealOut(1);
    ASSERT_EQ(first.size(), 86u);
    EXPECT_EQ(ShuffleAndDealOut(1), first);
    EXPECT_NE(ShuffleAndDealOut(2), first);
    EXPECT_NE(ShuffleAndDealOut(0xFFFFFFFFFFFFFFFFull), first);
    EXPECT_EQ(ShuffleAndDealOut(1), first) << "a seed given again starts again";

    // The seed is the shoe's alone: the C library's generator is seeded
    // only by shuffles and deals, as before.
    script.calls.clear();
    ZANT_SeedShoe(7);
    EXPECT_TRUE(script.calls.empty());
}

// A game that numbers its deals seeds before each round's shuffle, with the
// shoe in whatever state the rounds before it left: the seed alone must
// decide the pieces.
TEST_F(SeededShoe, OneSeedDealsTheSameWhateverCameBefore)
{
    UseScript();
    ZANT_EmptyShoe();
    ASSERT_EQ(ZANT_AddChineseDominoesToShoe(), ZANT_StatusOk);
    const auto seedShuffleAndDealEight = [](std::uint64_t seed) {
        ZANT_SeedShoe(seed);
        EXPECT_EQ(ZANT_Shuffle(), ZANT_StatusOk);
        Pairs dealt;
        for (int i = 0; i < 8; ++i) {
            std::int16_t first = 0, second = 0;
            EXPECT_EQ(ZANT_DealADomino(&first, &second), ZANT_StatusOk);
            dealt.emplace_back(first, second);
        }
        return dealt;
    };
    const Pairs fresh = seedShuffleAndDealEight(12345);
    seedShuffleAndDealEight(777); // another round in between
    for (int i = 0; i < 5; ++i)   // and a few unseeded deals
        ZANT_DealADomino(nullptr, nullptr);
    EXPECT_EQ(seedShuffleAndDealEight(12345), fresh);
}

// The seed alone, before any shuffle, gives back every piece dealt and
// the order the decks were built in.
TEST_F(SeededShoe, ASeedPutsEveryPieceBackInItsBuiltOrder)
{
    UseScript();
    ZANT_EmptyShoe();
    ASSERT_EQ(ZANT_AddChineseDominoesToShoe(), ZANT_StatusOk);
    const Pairs built = DealAllValues(); // an unshuffled deck deals as built
    ASSERT_EQ(ZANT_Shuffle(), ZANT_StatusOk);
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(ZANT_DealADomino(nullptr, nullptr), ZANT_StatusOk);
    ZANT_SeedShoe(99);
    EXPECT_EQ(ZANT_CardsDealt(), 0);
    EXPECT_EQ(DealAllValues(), built);
}

TEST_F(SeededShoe, SeedZeroReturnsToTheSystemsRandomness)
{
    const Pairs seeded = ShuffleAndDealOut(5);
    // Three unseeded runs all giving the seeded 86-piece deal cannot happen
    // by chance.
    int same = 0;
    for (int run = 0; run < 3; ++run)
        same += ShuffleAndDealOut(0) == seeded ? 1 : 0;
    EXPECT_EQ(same, 0);
}

// The shuffle written afresh from its rules, on a list of numbers: split at
// n/2, packets of draw mod 3 + 1 from front and back in turn, the rest of the
// other part when one runs out, then a cut at draw mod n.
std::vector<int> ReferenceShuffle(std::vector<int> deck, zant::detail::Pcg32 &draw)
{
    const std::size_t n = deck.size();
    for (int pass = 0; pass < 1000; ++pass) {
        const std::vector<int> front(deck.begin(), deck.begin() + static_cast<long>(n / 2));
        const std::vector<int> back(deck.begin() + static_cast<long>(n / 2), deck.end());
        std::vector<int> riffled;
        std::size_t f = 0, b = 0;
        for (;;) {
            for (std::uint32_t k = draw() % 3 + 1; k > 0 && f < front.size(); --k)
                riffled.push_back(front[f++]);
            if (f == front.size()) {
                riffled.insert(riffled.end(), back.begin() + static_cast<long>(b), back.end());
                break;
            }
            for (std::uint32_t k = draw() % 3 + 1; k > 0 && b < back.size(); --k)
                riffled.push_back(back[b++]);
            if (b == back.size()) {
                riffled.insert(riffled.end(), front.begin() + static_cast<long>(f), front.end());
                break;
            }
        }
        const std::size_t cut = draw() % n;
        deck.assign(riffled.begin() + static_cast<long>(cut), riffled.end());
        deck.insert(deck.end(), riffled.begin(), riffled.begin() + static_cast<long>(cut));
    }
    return deck;
}

// Seed 2024 over a Chinese set (building order, numbered 0-31) and a
// numbered deck of five: the shuffle draws deck by deck, then each deal
// draws its starting deck. The pinned lists were worked by the reference
// above and must never change within 2.x.
TEST_F(SeededShoe, OneSeedsShuffleAndDealsArePinned)
{
    constexpr std::uint64_t kSeed = 2024;
    const std::vector<int> pinnedChinese = {28, 10, 7, 22, 14, 18, 0,  24, 19, 29, 5, 13, 20, 23, 16, 11,
                                            17, 27, 9, 15, 8,  3,  21, 4,  26, 30, 6, 25, 31, 12, 1,  2};
    const std::vector<int> pinnedFive = {3, 0, 1, 2, 4};
    const std::vector<int> pinnedDecks = {0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1, 0, 1, 1, 0, 0, 0, 0, 0,
                                          0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

    zant::detail::Pcg32 reference;
    reference.Seed(kSeed, zant::detail::Pcg32::kShoeStream);
    std::vector<int> chinese(32), five(5);
    for (int i = 0; i < 32; ++i)
        chinese[static_cast<std::size_t>(i)] = i;
    for (int i = 0; i < 5; ++i)
        five[static_cast<std::size_t>(i)] = i;
    EXPECT_EQ(ReferenceShuffle(chinese, reference), pinnedChinese);
    EXPECT_EQ(ReferenceShuffle(five, reference), pinnedFive);
    std::vector<int> referenceDecks;
    std::array<std::size_t, 2> left{32, 5};
    while (left[0] + left[1] > 0) {
        std::size_t d = reference() % 2;
        if (left[d] == 0)
            d = 1 - d;
        --left[d];
        referenceDecks.push_back(static_cast<int>(d));
    }
    EXPECT_EQ(referenceDecks, pinnedDecks);

    // The library, through its exports. The Chinese pieces are told apart
    // by their place in the building order.
    ASSERT_EQ(ZANT_AddChineseDominoesToShoe(), ZANT_StatusOk);
    const Pairs built = [] {
        Pairs out;
        const zant::detail::Deck &deck = *zant::detail::TheShoe().DeckAt(0);
        for (int i = 0; i < deck.PieceCount(); ++i)
            out.emplace_back(deck.PieceAt(i).first, deck.PieceAt(i).second);
        return out;
    }();
    ASSERT_EQ(ZANT_AddDeck(0), ZANT_StatusOk);
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(ZANT_AddDomino(ZANT_GetDeckHandle(1), static_cast<std::int16_t>(100 + i), 100),
                  ZANT_StatusOk);
    ZANT_SeedShoe(kSeed);
    ASSERT_EQ(ZANT_Shuffle(), ZANT_StatusOk);

    // Equal tiles of the Chinese set are one tile to a player: compare
    // values, the five by number.
    Pairs expectedDeals;
    std::size_t c = 0, f = 0;
    for (int d : pinnedDecks) {
        if (d == 0)
            expectedDeals.push_back(built[static_cast<std::size_t>(pinnedChinese[c++])]);
        else
            expectedDeals.emplace_back(100 + pinnedFive[f++], 100);
    }
    EXPECT_EQ(DealAllValues(), expectedDeals);
}

} // namespace
