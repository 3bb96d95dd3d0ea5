// Dealing: the outputs of the three deal functions, exhaustion, and how a
// deal picks among several decks.
#include "scripted_platform.h"
#include "shoe/random.h"
#include "shoe/shoe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

using Call = ScriptedPlatform::Call;

constexpr char kGuard = 0x5A;
constexpr std::int16_t kUntouched = 777;

// A buffer with guard bytes on both sides of the part handed to the library.
class GuardedBuffer
{
public:
    static constexpr std::size_t kMargin = 16;
    static constexpr std::size_t kRoom = 64;

    GuardedBuffer() { bytes_.fill(kGuard); }
    char *data() { return bytes_.data() + kMargin; }

    // Bytes the library changed, counted from the start of the handed part;
    // a guard byte left alone counts as unchanged.
    std::size_t WrittenLength() const
    {
        std::size_t last = 0;
        for (std::size_t i = 0; i < bytes_.size(); ++i) {
            if (bytes_[i] != kGuard) {
                EXPECT_GE(i, kMargin) << "wrote before the buffer";
                last = i + 1 - kMargin;
            }
        }
        return last;
    }
    std::string Text() const { return std::string(bytes_.data() + kMargin); }
    bool Untouched() const { return WrittenLength() == 0; }

private:
    std::array<char, kMargin + kRoom + kMargin> bytes_{};
};

using Dealing = ShoeTest;

TEST_F(Dealing, CardDealWritesEachNameAndOneZeroByteExactly)
{
    const std::string longRank(40, 'r');
    const std::string longSuit(33, 's');
    struct Case {
        const char *what;
        bool domino;
        std::int16_t first, second;
        const char *firstName, *secondName;
        std::string expectedFirst, expectedSecond;
    };
    const Case cases[] = {
        {"queen of diamonds", false, 12, 4, nullptr, nullptr, "Queen", "Diamonds"},
        {"domino six-three", true, 6, 3, nullptr, nullptr, "Six", "Three"},
        {"card outside the tables", false, 0, 9, nullptr, nullptr, "", ""},
        {"long given names", false, 3, 2, longRank.c_str(), longSuit.c_str(), longRank, longSuit},
        {"joker", false, 14, 0, nullptr, nullptr, "Joker", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ZANT_EmptyShoe();
        ASSERT_EQ(ZANT_AddDeck(0), ZANT_StatusOk);
        const ZANT_DeckHandle deck = ZANT_GetDeckHandle(0);
        ASSERT_EQ(c.domino ? ZANT_AddDomino(deck, c.first, c.second)
                           : ZANT_AddCard(deck, c.first, c.firstName, c.second, c.secondName),
                  ZANT_StatusOk);
        GuardedBuffer rankName, suitName;
        std::int16_t rank = kUntouched, suit = kUntouched;
        ASSERT_EQ(ZANT_DealACard(&rank, rankName.data(), &suit, suitName.data()), ZANT_StatusOk);
        EXPECT_EQ(rank, c.first);
        EXPECT_EQ(suit, c.second);
        EXPECT_EQ(rankName.Text(), c.expectedFirst);
        EXPECT_EQ(suitName.Text(), c.expectedSecond);
        // Only a guard byte that changed is seen: the zero shows, and the
        // name's bytes differ from the guard.
        EXPECT_EQ(rankName.WrittenLength(), c.expectedFirst.size() + 1);
        EXPECT_EQ(suitName.WrittenLength(), c.expectedSecond.size() + 1);
    }
}

// Every mix of null outputs: the others are filled and the deal still counts.
TEST_F(Dealing, CardDealSkipsEachNullOutput)
{
    ASSERT_EQ(ZANT_AddDeck(0), ZANT_StatusOk);
    const ZANT_DeckHandle deck = ZANT_GetDeckHandle(0);
    for (int i = 0; i < 16; ++i)
        ASSERT_EQ(ZANT_AddCard(deck, 12, nullptr, 4, nullptr), ZANT_StatusOk);

    for (int mask = 0; mask < 16; ++mask) {
        SCOPED_TRACE(mask);
        const bool giveRank = mask & 1, giveRankName = mask & 2, giveSuit = mask & 4, giveSuitName = mask & 8;
        std::int16_t rank = kUntouched, suit = kUntouched;
        GuardedBuffer rankName, suitName;
        ASSERT_EQ(ZANT_DealACard(giveRank ? &rank : nullptr, giveRankName ? rankName.data() : nullptr,
                                 giveSuit ? &suit : nullptr, giveSuitName ? suitName.data() : nullptr),
                  ZANT_StatusOk);
        EXPECT_EQ(rank, giveRank ? 12 : kUntouched);
        EXPECT_EQ(suit, giveSuit ? 4 : kUntouched);
        EXPECT_EQ(rankName.WrittenLength(), giveRankName ? 6u : 0u);
        EXPECT_EQ(suitName.WrittenLength(), giveSuitName ? 9u : 0u);
        EXPECT_EQ(ZANT_CardsDealt(), mask + 1);
    }
}

TEST_F(Dealing, DominoDealWithNullOutputsStillDeals)
{
    ASSERT_EQ(ZANT_AddChineseDominoesToShoe(), ZANT_StatusOk);
    std::int16_t first = kUntouched, second = kUntouched;
    ASSERT_EQ(ZANT_DealADomino(nullptr, nullptr), ZANT_StatusOk);
    ASSERT_EQ(ZANT_DealADomino(&first, nullptr), ZANT_StatusOk);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, kUntouched);
    ASSERT_EQ(ZANT_DealADomino(nullptr, &second), ZANT_StatusOk);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);
    ASSERT_EQ(ZANT_DealADomino(&first, &second), ZANT_StatusOk);
    EXPECT_EQ(first, 4);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(ZANT_CardsDealt(), 4);
    EXPECT_EQ(ZANT_CardsRemaining(), 28);
}

// Each row: one name through a buffer of a given size. The library writes at
// most that many bytes, the last of them the zero.
TEST_F(Dealing, BoundedCardDealNeverWritesPastTheGivenSize)
{
    struct Case {
        std::size_t size;
        std::string expected;
        std::size_t written;
    };
    const Case cases[] = {
        {0, "", 0},        {1, "", 1},         {2, "D", 2},         {4, "Dia", 4},
        {8, "Diamond", 8}, {9, "Diamonds", 9}, {10, "Diamonds", 9}, {GuardedBuffer::kRoom, "Diamonds", 9},
    };
    ASSERT_EQ(ZANT_AddDeck(0), ZANT_StatusOk);
    const ZANT_DeckHandle deck = ZANT_GetDeckHandle(0);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.size);
        ASSERT_EQ(ZANT_AddCard(deck, 12, nullptr, 4, nullptr), ZANT_StatusOk);
        GuardedBuffer rankName, suitName;
        std::int16_t rank = kUntouched, suit = kUntouched;
        ASSERT_EQ(ZANT_DealACardN(&rank, rankName.data(), c.size, &suit, suitName.data(), c.size),
                  ZANT_StatusOk);
        EXPECT_EQ(rank, 12);
        EXPECT_EQ(suit, 4);
        EXPECT_EQ(suitName.WrittenLength(), c.written);
        if (c.written > 0) {
            EXPECT_EQ(suitName.Text(), c.expected);
        }
        const std::string queen = "Queen";
        EXPECT_EQ(rankName.WrittenLength(), std::min(c.size, queen.size() + 1));
        if (c.size > 0) {
            EXPECT_EQ(rankName.Text(), queen.substr(0, c.size - 1));
        }
    }
}

TEST_F(Dealing, BoundedCardDealSkipsNullBuffers)
{
    ASSERT_EQ(ZANT_AddStandardDeckToShoe(0), ZANT_StatusOk);
    GuardedBuffer suitName;
    std::int16_t rank = kUntouched, suit = kUntouched;
    ASSERT_EQ(ZANT_DealACardN(&rank, nullptr, 9, &suit, suitName.data(), 9), ZANT_StatusOk);
    EXPECT_EQ(rank, 1);
    EXPECT_EQ(suit, 1);
    EXPECT_EQ(suitName.Text(), "Spades");
    GuardedBuffer rankName;
    ASSERT_EQ(ZANT_DealACardN(nullptr, rankName.data(), 9, nullptr, nullptr, 9), ZANT_StatusOk);
    EXPECT_EQ(rankName.Text(), "Two");
    EXPECT_EQ(ZANT_CardsDealt(), 2);
}

// With nothing to deal, no number is stored and each buffer gets an empty
// text: one zero byte, nothing more.
TEST_F(Dealing, FailedDealsStoreNothingButEmptyNames)
{
    enum class Shoe { Empty, Exhausted, OnlyEmptyDecks };
    for (Shoe shoe : {Shoe::Empty, Shoe::Exhausted, Shoe::OnlyEmptyDecks}) {
        SCOPED_TRACE(static_cast<int>(shoe));
        ZANT_EmptyShoe();
        if (shoe == Shoe::Exhausted) {
            ASSERT_EQ(ZANT_AddStandardDominoesToShoe(1), ZANT_StatusOk);
            ASSERT_EQ(ZANT_AddStandardDominoesToShoe(0), ZANT_StatusOk);
            for (int i = 0; i < 4; ++i)
                ASSERT_EQ(ZANT_DealADomino(nullptr, nullptr), ZANT_StatusOk);
        }
        if (shoe == Shoe::OnlyEmptyDecks) {
            ASSERT_EQ(ZANT_AddDeck(0), ZANT_StatusOk);
            ASSERT_EQ(ZANT_AddDeck(0), ZANT_StatusOk);
        }
        const int dealt = ZANT_CardsDealt();

        std::int16_t first = kUntouched, second = kUntouched;
        EXPECT_EQ(ZANT_DealADomino(&first, &second), ZANT_StatusNoPieces);
        EXPECT_EQ(first, kUntouched);
        EXPECT_EQ(second, kUntouched);

        GuardedBuffer rankName, suitName;
        EXPECT_EQ(ZANT_DealACard(&first, rankName.data(), &second, suitName.data()), ZANT_StatusNoPieces);
        EXPECT_EQ(first, kUntouched);
        EXPECT_EQ(second, kUntouched);
        EXPECT_EQ(rankName.WrittenLength(), 1u);
        EXPECT_EQ(suitName.WrittenLength(), 1u);
        EXPECT_EQ(rankName.Text(), "");

        GuardedBuffer boundedRank, boundedSuit;
        EXPECT_EQ(ZANT_DealACardN(&first, boundedRank.data(), 9, &second, boundedSuit.data(), 0),
                  ZANT_StatusNoPieces);
        EXPECT_EQ(first, kUntouched);
        EXPECT_EQ(boundedRank.WrittenLength(), 1u);
        EXPECT_TRUE(boundedSuit.Untouched());

        EXPECT_EQ(ZANT_DealACard(nullptr, nullptr, nullptr, nullptr), ZANT_StatusNoPieces);
        EXPECT_EQ(ZANT_CardsDealt(), dealt);
        EXPECT_EQ(ZANT_CardsRemaining(), 0);
    }
}

TEST_F(Dealing, ExhaustedShoeStaysEmptyUntilShuffled)
{
    ASSERT_EQ(ZANT_AddChineseDominoesToShoe(), ZANT_StatusOk);
    ASSERT_EQ(ZANT_Shuffle(), ZANT_StatusOk);
    for (int i = 0; i < 8; ++i)
        ASSERT_EQ(ZANT_DealADomino(nullptr, nullptr), ZANT_StatusOk);
    EXPECT_EQ(ZANT_CardsDealt(), 8);
    EXPECT_EQ(ZANT_CardsRemaining(), 24);
    for (int i = 8; i < 32; ++i)
        ASSERT_EQ(ZANT_DealADomino(nullptr, nullptr), ZANT_StatusOk) << i;
    for (int again = 0; again < 3; ++again)
        EXPECT_EQ(ZANT_DealADomino(nullptr, nullptr), ZANT_StatusNoPieces);
    EXPECT_EQ(ZANT_CardsDealt(), 32);
    EXPECT_EQ(ZANT_CardsRemaining(), 0);

    ASSERT_EQ(ZANT_Shuffle(), ZANT_StatusOk);
    EXPECT_EQ(ZANT_CardsDealt(), 0);
    EXPECT_EQ(ZANT_CardsRemaining(), 32);
    EXPECT_EQ(DealAllValues().size(), 32u);
}

// Three decks of three pieces: deck d holds (d, 0), (d, 1), (d, 2). Each deal
// starts at deck (next draw of the seeded generator) mod 3 and moves on,
// wrapping, past exhausted decks. The expected decks are worked out from a
// generator seeded as the shoe's, checked against the published PCG32
// sequence in seeded_shoe_test.cpp.
TEST_F(Dealing, SeveralDecksDealFromADeckDrawnAtRandom)
{
    UseScript();
    for (std::uint64_t seed : {1u, 2u, 99u, 123456789u}) {
        SCOPED_TRACE(seed);
        ZANT_EmptyShoe();
        for (int d = 0; d < 3; ++d) {
            ASSERT_EQ(ZANT_AddDeck(0), ZANT_StatusOk);
            for (int p = 0; p < 3; ++p)
                ASSERT_EQ(ZANT_AddDomino(ZANT_GetDeckHandle(static_cast<std::int16_t>(d)),
                                         static_cast<std::int16_t>(d), static_cast<std::int16_t>(p)),
                          ZANT_StatusOk);
        }
        zant::detail::Pcg32 reference;
        reference.Seed(seed, zant::detail::Pcg32::kShoeStream);
        std::array<int, 3> left{3, 3, 3};
        std::vector<int> expected;
        for (int deal = 0; deal < 9; ++deal) {
            int d = static_cast<int>(reference() % 3);
            while (left[static_cast<std::size_t>(d)] == 0)
                d = (d + 1) % 3;
            --left[static_cast<std::size_t>(d)];
            expected.push_back(d);
        }

        ZANT_SeedShoe(seed);
        script = ScriptedPlatform();
        std::vector<int> decks;
        std::array<int, 3> next{};
        std::int16_t deck = 0, piece = 0;
        while (ZANT_DealADomino(&deck, &piece) == ZANT_StatusOk) {
            decks.push_back(deck);
            EXPECT_EQ(piece, next.at(static_cast<std::size_t>(deck))++) << "a deck keeps its order";
        }
        EXPECT_EQ(decks, expected);

        // Every deal seeds the C generator with the calendar time before
        // anything else and reads no clock.
        std::vector<Call> calls;
        for (std::size_t i = 0; i <= expected.size(); ++i)
            calls.insert(calls.end(), {Call::Time, Call::Seed});
        EXPECT_EQ(script.calls, calls);
    }
}

// Deals made within one millisecond used to start at one deck and so came
// from one deck until it ran out. Under a frozen clock, every deck of a
// six-deck shoe must still be dealt from early, and each deck, dealt out,
// comes out in an order of its own.
TEST_F(Dealing, SixDeckShoeUnderAFrozenClockDealsEveryDeckInItsOwnOrder)
{
    UseScript();
    script.ticks = {4242};
    for (int i = 0; i < 6; ++i)
        ASSERT_EQ(ZANT_AddStandardDeckToShoe(0), ZANT_StatusOk);
    ASSERT_EQ(ZANT_Shuffle(), ZANT_StatusOk);

    const zant::detail::Shoe &shoe = zant::detail::TheShoe();
    std::array<std::vector<std::pair<int, int>>, 6> dealtFrom;
    std::set<int> decksInFirstTwelve;
    for (int deal = 0; deal < 6 * 52; ++deal) {
        std::array<int, 6> before{};
        for (int d = 0; d < 6; ++d)
            before[static_cast<std::size_t>(d)] = shoe.DeckAt(d)->NextIndex();
        std::int16_t rank = 0, suit = 0;
        ASSERT_EQ(ZANT_DealADomino(&rank, &suit), ZANT_StatusOk);
        int from = -1;
        for (int d = 0; d < 6; ++d)
            if (shoe.DeckAt(d)->NextIndex() != before[static_cast<std::size_t>(d)])
                from = d;
        ASSERT_GE(from, 0);
        dealtFrom[static_cast<std::size_t>(from)].emplace_back(rank, suit);
        if (deal < 12)
            decksInFirstTwelve.insert(from);
    }
    EXPECT_EQ(ZANT_DealADomino(nullptr, nullptr), ZANT_StatusNoPieces);
    // Twelve deals from one or two of six decks chosen at random: odds about
    // 1 in 10^6.
    EXPECT_GE(decksInFirstTwelve.size(), 3u);

    std::set<std::vector<std::pair<int, int>>> orders;
    for (const auto &pieces : dealtFrom) {
        ASSERT_EQ(pieces.size(), 52u);
        auto sorted = pieces;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a card twice";
        orders.insert(pieces);
    }
    EXPECT_EQ(orders.size(), 6u);
}

TEST_F(Dealing, AnExhaustedDeckIsPassedOverWhicheverDeckIsDrawn)
{
    ASSERT_EQ(ZANT_AddChineseDominoesToShoe(), ZANT_StatusOk);
    ASSERT_EQ(ZANT_AddStandardDeckToShoe(0), ZANT_StatusOk);
    const zant::detail::Shoe &shoe = zant::detail::TheShoe();
    while (shoe.DeckAt(0)->NextIndex() < 32)
        ASSERT_EQ(ZANT_DealADomino(nullptr, nullptr), ZANT_StatusOk);
    const int packDealt = shoe.DeckAt(1)->NextIndex();

    // The pack, never shuffled, deals in the order it was built.
    for (int i = packDealt; i < 52; ++i) {
        std::int16_t rank = 0, suit = 0;
        ASSERT_EQ(ZANT_DealADomino(&rank, &suit), ZANT_StatusOk);
        EXPECT_EQ(rank, i % 13 + 1) << "deal " << i;
        EXPECT_EQ(suit, i / 13 + 1) << "deal " << i;
    }
    EXPECT_EQ(ZANT_DealADomino(nullptr, nullptr), ZANT_StatusNoPieces);
}

// With one deck there is nothing to choose: a deal neither reads the clock
// nor draws, so a seeded shuffle after some deals is the one it would have
// been without them.
TEST_F(Dealing, OneDeckDealsWithoutReadingTheClockOrDrawing)
{
    ASSERT_EQ(ZANT_AddChineseDominoesToShoe(), ZANT_StatusOk);
    ZANT_SeedShoe(31);
    ASSERT_EQ(ZANT_Shuffle(), ZANT_StatusOk);
    const auto undealt = DealAllValues();

    ZANT_EmptyShoe();
    ASSERT_EQ(ZANT_AddChineseDominoesToShoe(), ZANT_StatusOk);
    ZANT_SeedShoe(31);
    UseScript();
    script.calendarTime = 1700000000;
    ASSERT_EQ(ZANT_DealADomino(nullptr, nullptr), ZANT_StatusOk);
    GuardedBuffer name;
    ASSERT_EQ(ZANT_DealACard(nullptr, name.data(), nullptr, nullptr), ZANT_StatusOk);
    ASSERT_EQ(ZANT_DealACardN(nullptr, name.data(), 9, nullptr, nullptr, 0), ZANT_StatusOk);
    EXPECT_EQ(script.calls,
              (std::vector<Call>{Call::Time, Call::Seed, Call::Time, Call::Seed, Call::Time, Call::Seed}));
    EXPECT_EQ(script.seeds, (std::vector<unsigned>{1700000000u, 1700000000u, 1700000000u}));
    ASSERT_EQ(ZANT_Shuffle(), ZANT_StatusOk);
    EXPECT_EQ(DealAllValues(), undealt);
}

TEST_F(Dealing, EvenAFailedDealSeedsTheGeneratorWithTheCalendarTime)
{
    UseScript();
    script.calendarTime = 86400;
    EXPECT_EQ(ZANT_DealADomino(nullptr, nullptr), ZANT_StatusNoPieces);
    EXPECT_EQ(script.calls, (std::vector<Call>{Call::Time, Call::Seed}));
    EXPECT_EQ(script.seeds, std::vector<unsigned>{86400u});
}

} // namespace
