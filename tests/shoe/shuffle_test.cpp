// The shuffle: one riffle-and-cut pass worked by hand, whole shuffles driven
// by a scripted generator, and what any shuffle must keep.
#include "scripted_platform.h"
#include "shoe/shoe.h"
#include "shoe/shuffle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

using Pairs = std::vector<std::pair<int, int>>;

// Runs one pass over the letters of `deck`; returns the new order and counts
// the draws taken.
std::string OnePass(std::string deck, const std::vector<int> &draws, std::size_t *used)
{
    std::string scratch(deck.size() + zant::detail::kScratchSpare, '?');
    std::size_t next = 0;
    zant::detail::RiffleAndCut(std::span<char>(deck), std::span<char>(scratch), [&] {
        EXPECT_LT(next, draws.size()) << "more draws than scripted";
        return next < draws.size() ? draws[next++] : 0;
    });
    *used = next;
    return deck;
}

// Each row worked by hand. Packet size is draw mod 3 + 1; the cut is draw
// mod n. Front part = first n/2 letters, back part = the rest.
TEST(RiffleAndCutPass, FollowsTheDrawsPacketByPacket)
{
    struct Case {
        const char *deck;
        std::vector<int> draws;
        const char *expected;
    };
    const Case cases[] = {
        // AB | CDE. 0: front packet of 1 -> A. 1: back packet of 2 -> CD.
        // 2: front packet of 3 takes B, front runs out, rest of back -> E.
        // Riffled ACDBE; cut 7 mod 5 = 2 -> DBE + AC.
        {"ABCDE", {0, 1, 2, 7}, "DBEAC"},
        // ABC | DEFG. 0: A. 2: DEF. 0: B. 2: back packet of 3 takes G and the
        // back runs out, rest of front -> C. Riffled ADEFBGC; cut 0 keeps it.
        {"ABCDEFG", {0, 2, 0, 2, 0}, "ADEFBGC"},
        // ABCD | EFGH. 2: ABC. 1: EF. 2: D, front out, rest of back -> GH.
        // Riffled ABCEFDGH; cut 13 mod 8 = 5 -> DGH + ABCEF.
        {"ABCDEFGH", {2, 1, 2, 13}, "DGHABCEF"},
        // ABC | DEF. 4 mod 3 = 1: AB. 5 mod 3 = 2: DEF, back out, rest of
        // front -> C. Riffled ABDEFC; cut 30 mod 6 = 0 keeps it.
        {"ABCDEF", {4, 5, 30}, "ABDEFC"},
        // A | B. Any front packet empties the front at once: AB; cut 1 -> BA.
        {"AB", {1, 1}, "BA"},
        // A | BC. One draw for the riffle: ABC; cut 5 mod 3 = 2 -> C + AB.
        {"ABC", {0, 5}, "CAB"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.deck);
        std::size_t used = 0;
        EXPECT_EQ(OnePass(c.deck, c.draws, &used), c.expected);
        EXPECT_EQ(used, c.draws.size());
    }
}

// The cut's remainder without a division must equal the remainder.
TEST(RiffleAndCutPass, CutRemainderEqualsTheRemainder)
{
    std::vector<std::uint32_t> values
        = {0, 1, 2, 3, 31, 32, 33, 65535, 0x7fffffffu, 0x80000000u, 0xfffffffeu, 0xffffffffu};
    std::uint32_t x = 12345;
    for (int i = 0; i < 2000; ++i) {
        x = x * 1664525u + 1013904223u; // any spread of values will do
        values.push_back(x);
    }
    for (std::uint32_t d : {2u, 3u, 5u, 7u, 32u, 52u, 91u, 32640u, 32767u}) {
        const zant::detail::Remainder remainder(d);
        for (std::uint32_t a : values)
            ASSERT_EQ(remainder.Of(a), a % d) << a << " mod " << d;
    }
}

using DeckShuffle = ShoeTest;

Pairs DeckValues(int index)
{
    const zant::detail::Deck &deck = *zant::detail::TheShoe().DeckAt(index);
    Pairs out;
    for (int i = 0; i < deck.PieceCount(); ++i)
        out.emplace_back(deck.PieceAt(i).first, deck.PieceAt(i).second);
    return out;
}

// A deck whose pieces are numbered 0, 1, 2 ... by their first value.
void AddNumberedDeck(int pieces)
{
    ASSERT_EQ(ZANT_AddDeck(0), ZANT_StatusOk);
    const ZANT_DeckHandle handle = ZANT_GetDeckHandle(static_cast<std::int16_t>(ZANT_TotalDecks() - 1));
    for (int i = 0; i < pieces; ++i)
        ASSERT_EQ(ZANT_AddDomino(handle, static_cast<std::int16_t>(i), 0), ZANT_StatusOk);
}

std::vector<int> Firsts(const Pairs &pairs)
{
    std::vector<int> out;
    for (auto [first, second] : pairs)
        out.push_back(first);
    return out;
}

// Runs a whole shuffle over `deck` with `draws` repeated from their start.
template <typename T> T WholeShuffle(T deck, const std::vector<int> &draws, std::size_t *used)
{
    T scratch(deck.size() + zant::detail::kScratchSpare, {});
    std::size_t next = 0;
    zant::detail::ShuffleOrder(std::span(deck), std::span(scratch),
                               [&] { return draws[next++ % draws.size()]; });
    *used = next;
    return deck;
}

// Five pieces A..E and draws 3, 6, 9, 7 repeated every pass.
// One pass: 3 -> front packet A; 6 -> back packet C; 9 -> front packet B,
// the front runs out, D E follow: ACBDE; cut 7 mod 5 = 2 -> BDEAC.
// So each pass sends A to 3, D to 1, B to 0 (a cycle of three) and swaps C
// and E (a cycle of two). After 1000 passes the three-cycle has turned
// 1000 mod 3 = 1 time and the swap 1000 mod 2 = 0 times: B D C A E.
TEST(WholeShuffle, ThousandPassesOfScriptedDrawsGiveTheWorkedOrder)
{
    std::size_t used = 0;
    EXPECT_EQ(WholeShuffle(std::string("ABCDE"), {3, 6, 9, 7}, &used), "BDCAE");
    EXPECT_EQ(used, 4000u);
}

// Decks of two or three pieces have a one-piece front part, so their riffles
// keep the order and only the cuts turn them: every pass draws one packet
// then one cut.
TEST(WholeShuffle, SmallDecksTurnByTheSumOfTheirCuts)
{
    struct Case {
        std::string deck;
        std::vector<int> draws;
        std::string expected;
    };
    const Case cases[] = {
        {"ABC", {0, 1}, "BCA"}, // 1000 cuts of 1: turned 1000 mod 3 = 1
        {"ABC", {5, 2}, "CAB"}, // 1000 cuts of 2: turned 2000 mod 3 = 2
        {"ABC", {2, 3}, "ABC"}, // cuts of 3 mod 3 = 0
        {"AB", {0, 1}, "AB"},   // 1000 swaps
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.deck + " cut by " + std::to_string(c.draws[1]));
        std::size_t used = 0;
        EXPECT_EQ(WholeShuffle(c.deck, c.draws, &used), c.expected);
        EXPECT_EQ(used, 2000u);
    }
}

bool IsRotationOf(const std::vector<int> &turned, const std::vector<int> &original)
{
    if (turned.size() != original.size())
        return false;
    std::vector<int> twice = original;
    twice.insert(twice.end(), original.begin(), original.end());
    return std::search(twice.begin(), twice.end(), turned.begin(), turned.end()) != twice.end();
}

TEST_F(DeckShuffle, SmallDecksOnlyEverEndInARotation)
{
    for (int pieces : {2, 3}) {
        SCOPED_TRACE(pieces);
        ZANT_EmptyShoe();
        AddNumberedDeck(pieces);
        std::set<std::vector<int>> seen;
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            ZANT_SeedShoe(seed);
            const auto before = Firsts(DeckValues(0));
            ASSERT_EQ(ZANT_Shuffle(), ZANT_StatusOk);
            const auto after = Firsts(DeckValues(0));
            EXPECT_TRUE(IsRotationOf(after, before)) << "seed " << seed;
            seen.insert(after);
        }
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(pieces)) << "every turn should turn up";
    }
}

TEST_F(DeckShuffle, EveryPieceComesBackInANewOrder)
{
    for (int highest : {-1, 12, 254}) { // -1 stands for the Chinese set
        SCOPED_TRACE(highest);
        ZANT_EmptyShoe();
        const std::int16_t added = highest < 0
            ? ZANT_AddChineseDominoesToShoe()
            : ZANT_AddStandardDominoesToShoe(static_cast<std::int16_t>(highest));
        ASSERT_EQ(added, ZANT_StatusOk);
        const int pieces = ZANT_TotalCards();
        for (int i = 0; i < 8; ++i)
            ASSERT_EQ(ZANT_DealADomino(nullptr, nullptr), ZANT_StatusOk);
        ASSERT_EQ(ZANT_CardsDealt(), 8);
        const Pairs before = DeckValues(0);

        ASSERT_EQ(ZANT_Shuffle(), ZANT_StatusOk);
        const Pairs after = DeckValues(0);
        EXPECT_NE(after, before);
        Pairs sortedBefore = before, sortedAfter = after;
        std::sort(sortedBefore.begin(), sortedBefore.end());
        std::sort(sortedAfter.begin(), sortedAfter.end());
        EXPECT_EQ(sortedAfter, sortedBefore);
        EXPECT_EQ(zant::detail::TheShoe().DeckAt(0)->NextIndex(), 0);
        EXPECT_EQ(ZANT_CardsDealt(), 0);
        EXPECT_EQ(ZANT_CardsRemaining(), pieces);
        EXPECT_EQ(DealAllValues(), after);
    }
}

// Decks shuffled within one millisecond must not share their draws. The C
// library's generator is still seeded from the clock for each riffled deck.
TEST_F(DeckShuffle, DecksShuffledUnderAFrozenClockComeOutIndependent)
{
    UseScript();
    script.ticks = {777};
    int alike = 0;
    constexpr int kTries = 20;
    for (int t = 0; t < kTries; ++t) {
        ZANT_EmptyShoe();
        AddNumberedDeck(12);
        AddNumberedDeck(12);
        script.seeds.clear();
        ASSERT_EQ(ZANT_Shuffle(), ZANT_StatusOk);
        EXPECT_EQ(script.seeds, (std::vector<unsigned>{777, 777}));
        alike += DeckValues(0) == DeckValues(1) ? 1 : 0;
    }
    // Two independent shuffles of 12 pieces agree with odds far below 1 in
    // a million; one agreement in 20 tries already means shared draws.
    EXPECT_EQ(alike, 0);
}

// A deck too small to riffle (empty, or a single piece) is passed over: the
// decks after it are shuffled all the same, and its piece, if dealt, is back
// in play.
TEST_F(DeckShuffle, ShortDecksArePassedOverAndComeBackIntoPlay)
{
    enum Kind { Pack, Chinese, Empty, Single };
    struct Case {
        const char *what;
        std::vector<Kind> decks;
    };
    const Case cases[] = {
        {"pack, empty deck, Chinese set", {Pack, Empty, Chinese}},
        {"one piece ahead of a Chinese set", {Single, Chinese}},
        {"two sets, then one piece", {Chinese, Pack, Single}},
        {"empty deck alone", {Empty}},
        {"one piece alone", {Single}},
    };
    UseScript();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ZANT_EmptyShoe();
        std::size_t riffled = 0;
        for (Kind kind : c.decks) {
            switch (kind) {
            case Pack: ASSERT_EQ(ZANT_AddStandardDeckToShoe(0), ZANT_StatusOk); break;
            case Chinese: ASSERT_EQ(ZANT_AddChineseDominoesToShoe(), ZANT_StatusOk); break;
            case Empty: ASSERT_EQ(ZANT_AddDeck(0), ZANT_StatusOk); break;
            case Single: AddNumberedDeck(1); break;
            }
            riffled += kind == Pack || kind == Chinese ? 1 : 0;
        }
        const int total = ZANT_TotalCards();
        ASSERT_EQ(static_cast<int>(DealAllValues().size()), total);
        std::vector<Pairs> before;
        for (std::size_t i = 0; i < c.decks.size(); ++i)
            before.push_back(DeckValues(static_cast<int>(i)));

        script.seeds.clear();
        EXPECT_EQ(ZANT_Shuffle(), ZANT_StatusOk);
        EXPECT_EQ(script.seeds.size(), riffled) << "the C generator is seeded per riffled deck";
        EXPECT_EQ(ZANT_CardsDealt(), 0);
        EXPECT_EQ(ZANT_CardsRemaining(), total);
        for (std::size_t i = 0; i < c.decks.size(); ++i) {
            SCOPED_TRACE(i);
            const Kind kind = c.decks[i];
            if (kind == Pack || kind == Chinese)
                EXPECT_NE(DeckValues(static_cast<int>(i)), before[i]);
            else
                EXPECT_EQ(DeckValues(static_cast<int>(i)), before[i]);
        }
        EXPECT_EQ(static_cast<int>(DealAllValues().size()), total);
    }
}

TEST_F(DeckShuffle, ShoeWithoutDecksHasNothingToShuffle)
{
    UseScript();
    EXPECT_EQ(ZANT_Shuffle(), ZANT_StatusNoPieces);
    EXPECT_TRUE(script.seeds.empty());
}

} // namespace
