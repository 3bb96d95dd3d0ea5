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
    std::string scratch(deck.size(), '?');
    std::size_t next = 0;
    zant::RiffleAndCut(std::span<char>(deck), std::span<char>(scratch), [&] {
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

using DeckShuffle = ShoeTest;

Pairs DeckValues(int index)
{
    const zant::Deck &deck = *zant::TheShoe().DeckAt(index);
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

// Five pieces A..E (numbered 0..4) and draws 3, 6, 9, 7 repeated every pass.
// One pass: 3 -> front packet A; 6 -> back packet C; 9 -> front packet B,
// the front runs out, D E follow: ACBDE; cut 7 mod 5 = 2 -> BDEAC.
// So each pass sends A to 3, D to 1, B to 0 (a cycle of three) and swaps C
// and E (a cycle of two). After 1000 passes the three-cycle has turned
// 1000 mod 3 = 1 time and the swap 1000 mod 2 = 0 times: B D C A E.
TEST_F(DeckShuffle, ThousandPassesOfAScriptedGeneratorGiveTheWorkedOrder)
{
    AddNumberedDeck(5);
    script.ticks = {4242};
    script.draws = {3, 6, 9, 7};
    UseScript();
    ASSERT_EQ(ZANT_Shuffle(), ZANT_StatusOk);
    EXPECT_EQ(Firsts(DeckValues(0)), (std::vector<int>{1, 3, 2, 0, 4}));
    EXPECT_EQ(script.seeds, std::vector<unsigned>{4242});
    EXPECT_EQ(script.drawCount, 4000u);
}

// Decks of two or three pieces have a one-piece front part, so their riffles
// keep the order and only the cuts turn them. Scripted: every pass draws one
// packet then one cut.
TEST_F(DeckShuffle, SmallDecksTurnByTheSumOfTheirCuts)
{
    struct Case {
        int pieces;
        std::vector<int> draws;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {3, {0, 1}, {1, 2, 0}}, // 1000 cuts of 1: turned 1000 mod 3 = 1
        {3, {5, 2}, {2, 0, 1}}, // 1000 cuts of 2: turned 2000 mod 3 = 2
        {3, {2, 3}, {0, 1, 2}}, // cuts of 3 mod 3 = 0
        {2, {0, 1}, {0, 1}},    // 1000 swaps
    };
    UseScript();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pieces);
        ZANT_EmptyShoe();
        AddNumberedDeck(c.pieces);
        script.draws = c.draws;
        script.drawCount = 0;
        ASSERT_EQ(ZANT_Shuffle(), ZANT_StatusOk);
        EXPECT_EQ(Firsts(DeckValues(0)), c.expected);
        EXPECT_EQ(script.drawCount, 2000u);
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
    UseScript(); // the C library's generator, seeded by scripted ticks
    for (int pieces : {2, 3}) {
        SCOPED_TRACE(pieces);
        ZANT_EmptyShoe();
        AddNumberedDeck(pieces);
        std::set<std::vector<int>> seen;
        for (std::uint32_t tick = 1; tick <= 40; ++tick) {
            script.ticks = {tick};
            const auto before = Firsts(DeckValues(0));
            ASSERT_EQ(ZANT_Shuffle(), ZANT_StatusOk);
            const auto after = Firsts(DeckValues(0));
            EXPECT_TRUE(IsRotationOf(after, before)) << "tick " << tick;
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
        EXPECT_EQ(zant::TheShoe().DeckAt(0)->NextIndex(), 0);
        EXPECT_EQ(ZANT_CardsDealt(), 0);
        EXPECT_EQ(ZANT_CardsRemaining(), pieces);
        EXPECT_EQ(DealAllValues(), after);
    }
}

TEST_F(DeckShuffle, EachDeckIsSeededAfreshFromTheTickCount)
{
    ASSERT_EQ(ZANT_AddChineseDominoesToShoe(), ZANT_StatusOk);
    ASSERT_EQ(ZANT_AddChineseDominoesToShoe(), ZANT_StatusOk);
    ASSERT_EQ(ZANT_AddChineseDominoesToShoe(), ZANT_StatusOk);
    UseScript();

    // Within one tick every deck gets the same draws, so the same order.
    script.ticks = {777};
    ASSERT_EQ(ZANT_Shuffle(), ZANT_StatusOk);
    EXPECT_EQ(script.seeds, (std::vector<unsigned>{777, 777, 777}));
    EXPECT_EQ(DeckValues(1), DeckValues(0));
    EXPECT_EQ(DeckValues(2), DeckValues(0));

    // Another tick for the middle deck: only it ends differently.
    ZANT_EmptyShoe();
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(ZANT_AddChineseDominoesToShoe(), ZANT_StatusOk);
    script.seeds.clear();
    script.ticks = {777, 778, 777};
    ASSERT_EQ(ZANT_Shuffle(), ZANT_StatusOk);
    EXPECT_EQ(script.seeds, (std::vector<unsigned>{777, 778, 777}));
    EXPECT_NE(DeckValues(1), DeckValues(0));
    EXPECT_EQ(DeckValues(2), DeckValues(0));
}

// Decks are shuffled in order up to the first with fewer than two pieces;
// that one and those after it keep their order and their deal position.
TEST_F(DeckShuffle, StopsAtTheFirstDeckTooSmallToShuffle)
{
    enum Kind { Pack, Chinese, Empty, Single };
    struct Case {
        const char *what;
        std::vector<Kind> decks;
        std::size_t shuffled; // decks before the failing one
    };
    const Case cases[] = {
        {"pack, empty deck, Chinese set", {Pack, Empty, Chinese}, 1},
        {"one piece ahead of a Chinese set", {Single, Chinese}, 0},
        {"two sets, then one piece", {Chinese, Pack, Single}, 2},
        {"empty deck alone", {Empty}, 0},
    };
    UseScript();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ZANT_EmptyShoe();
        for (Kind kind : c.decks) {
            switch (kind) {
            case Pack: ASSERT_EQ(ZANT_AddStandardDeckToShoe(0), ZANT_StatusOk); break;
            case Chinese: ASSERT_EQ(ZANT_AddChineseDominoesToShoe(), ZANT_StatusOk); break;
            case Empty: ASSERT_EQ(ZANT_AddDeck(0), ZANT_StatusOk); break;
            case Single: AddNumberedDeck(1); break;
            }
        }
        // One deal from every deck that has a piece, steered by the clock.
        std::vector<int> dealtBefore;
        for (std::size_t i = 0; i < c.decks.size(); ++i) {
            script.ticks = {static_cast<std::uint32_t>(i)};
            if (c.decks[i] != Empty) {
                ASSERT_EQ(ZANT_DealADomino(nullptr, nullptr), ZANT_StatusOk);
            }
            dealtBefore.push_back(zant::TheShoe().DeckAt(static_cast<int>(i))->NextIndex());
        }
        std::vector<Pairs> before;
        for (std::size_t i = 0; i < c.decks.size(); ++i)
            before.push_back(DeckValues(static_cast<int>(i)));

        script.seeds.clear();
        script.ticks = {99};
        EXPECT_EQ(ZANT_Shuffle(), ZANT_StatusNoPieces);
        EXPECT_EQ(script.seeds.size(), c.shuffled);
        for (std::size_t i = 0; i < c.decks.size(); ++i) {
            SCOPED_TRACE(i);
            const int next = zant::TheShoe().DeckAt(static_cast<int>(i))->NextIndex();
            if (i < c.shuffled) {
                EXPECT_NE(DeckValues(static_cast<int>(i)), before[i]);
                EXPECT_EQ(next, 0);
            } else {
                EXPECT_EQ(DeckValues(static_cast<int>(i)), before[i]);
                EXPECT_EQ(next, dealtBefore[i]);
            }
        }
    }
}

TEST_F(DeckShuffle, ShoeWithoutDecksHasNothingToShuffle)
{
    UseScript();
    EXPECT_EQ(ZANT_Shuffle(), ZANT_StatusNoPieces);
    EXPECT_TRUE(script.seeds.empty());
}

} // namespace
