// What the header lets threads do, done at once: different shoes on
// different threads, the process's shoe on one more, drawing on others, and
// one shoe handed from thread to thread. Each thread's pieces and pixels
// must be what the same calls give on one thread. ThreadSanitizer (the
// ZANT_TSAN build that ./test.sh runs) reports any race among them.
#include "zantcard.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Pairs = std::vector<std::pair<int, int>>;

constexpr int kRounds = 6;

// Rounds of a seeded shoe of a Chinese set and a pack: shuffle, deal twenty.
Pairs PlayRounds(ZANT_Shoe *shoe, std::uint64_t seed)
{
    Pairs dealt;
    if (shoe) {
        ZANT_ShoeSeed(shoe, seed);
    } else {
        ZANT_SeedShoe(seed);
    }
    for (int round = 0; round < kRounds; ++round) {
        if ((shoe ? ZANT_ShoeShuffle(shoe) : ZANT_Shuffle()) != ZANT_StatusOk)
            return {};
        for (int i = 0; i < 20; ++i) {
            std::int16_t a = 0, b = 0;
            char name[ZANT_NAME_BUFFER_SIZE];
            const auto status = shoe ? ZANT_ShoeDealACard(shoe, &a, name, sizeof name, &b, nullptr, 0)
                                     : ZANT_DealACardN(&a, name, sizeof name, &b, nullptr, 0);
            if (status != ZANT_StatusOk)
                return {};
            dealt.emplace_back(a, b);
        }
    }
    return dealt;
}

ZANT_Shoe *FilledShoe()
{
    ZANT_Shoe *shoe = ZANT_CreateShoe();
    EXPECT_EQ(ZANT_ShoeAddChineseDominoes(shoe), ZANT_StatusOk);
    EXPECT_EQ(ZANT_ShoeAddStandardDeck(shoe, 2), ZANT_StatusOk);
    return shoe;
}

// Every card face at both scales with a domino back, a Chinese domino and
// one between scales, each drawn onto a fresh surface.
std::vector<std::uint32_t> DrawEveryCard()
{
    std::vector<std::uint32_t> all;
    std::vector<std::uint32_t> pixels(2 * ZANT_CARD_WIDTH * 2 * ZANT_CARD_HEIGHT);
    const ZANT_Surface surface{pixels.data(), 2 * ZANT_CARD_WIDTH, 2 * ZANT_CARD_HEIGHT,
                               2 * ZANT_CARD_WIDTH * 4};
    for (std::int32_t scale = 1; scale <= 2; ++scale)
        for (std::int16_t rank = 1; rank <= 13; rank = static_cast<std::int16_t>(rank + 4)) {
            std::fill(pixels.begin(), pixels.end(), 0xFF0B5A2Au);
            EXPECT_EQ(ZANT_DrawCardAt(rank, ZANT_SuitHearts, &surface, 0, 0, ZANT_Upright, scale),
                      ZANT_StatusOk);
            EXPECT_EQ(ZANT_DrawDominoBackingAt(&surface, 20, 20, ZANT_HalfTurn, scale), ZANT_StatusOk);
            // Pieces the library puts together once and keeps for every
            // thread: a domino with pips, and one between scales.
            const auto half = static_cast<std::int16_t>(rank % 6 + 1);
            EXPECT_EQ(ZANT_DrawChineseDominoAt(half, 3, &surface, 5, 30, ZANT_QuarterClockwise, scale),
                      ZANT_StatusOk);
            EXPECT_EQ(ZANT_DrawChineseDominoSized(half, 6, &surface, 30, 10, ZANT_Upright, 50 * scale + 12,
                                                  nullptr),
                      ZANT_StatusOk);
            all.insert(all.end(), pixels.begin(), pixels.end());
        }
    return all;
}

TEST(ShoeThreads, ShoesDealAndPiecesDrawOnManyThreadsAtOnce)
{
    ZANT_EmptyShoe();
    ASSERT_EQ(ZANT_AddChineseDominoesToShoe(), ZANT_StatusOk);
    ASSERT_EQ(ZANT_AddStandardDeckToShoe(2), ZANT_StatusOk);
    // Each thread makes, fills and releases its own shoe, so that shoes are
    // also made, and their decks numbered, at the same time.
    const auto ownShoe = [](std::uint64_t seed, Pairs *dealt) {
        ZANT_Shoe *shoe = FilledShoe();
        *dealt = PlayRounds(shoe, seed);
        ZANT_DestroyShoe(shoe);
    };
    Pairs fromFirst, fromSecond, fromProcess;
    std::vector<std::uint32_t> drawnA, drawnB;
    {
        std::vector<std::thread> threads;
        threads.emplace_back(ownShoe, 11, &fromFirst);
        threads.emplace_back(ownShoe, 22, &fromSecond);
        threads.emplace_back([&] { fromProcess = PlayRounds(nullptr, 33); });
        threads.emplace_back([&] { drawnA = DrawEveryCard(); });
        threads.emplace_back([&] { drawnB = DrawEveryCard(); });
        for (auto &thread : threads)
            thread.join();
    }
    ASSERT_EQ(fromFirst.size(), 20u * kRounds);

    // The same calls on this thread alone.
    ZANT_Shoe *alone = FilledShoe();
    EXPECT_EQ(fromFirst, PlayRounds(alone, 11));
    EXPECT_EQ(fromSecond, PlayRounds(alone, 22));
    EXPECT_EQ(fromProcess, PlayRounds(alone, 33)) << "the process's shoe deals as any shoe does";
    EXPECT_NE(fromFirst, fromSecond);
    EXPECT_EQ(drawnA, drawnB);
    EXPECT_EQ(drawnA, DrawEveryCard());

    // One shoe, one thread at a time: handed over by join().
    ZANT_Shoe *first = FilledShoe();
    Pairs handedOver;
    for (int round = 0; round < 2; ++round)
        std::thread([&] {
            const Pairs part = PlayRounds(first, round == 0 ? 11 : 12);
            handedOver.insert(handedOver.end(), part.begin(), part.end());
        }).join();
    Pairs expected = PlayRounds(alone, 11);
    const Pairs more = PlayRounds(alone, 12);
    expected.insert(expected.end(), more.begin(), more.end());
    EXPECT_EQ(handedOver, expected);

    for (ZANT_Shoe *shoe : {first, alone})
        ZANT_DestroyShoe(shoe);
    ZANT_SeedShoe(0);
    ZANT_EmptyShoe();
}

} // namespace
