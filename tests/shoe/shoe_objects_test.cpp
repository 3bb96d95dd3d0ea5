// Shoes made by the caller: each keeps its own decks, generator and seed,
// deals what the process's shoe deals after the same seed and calls, and
// refuses a null shoe everywhere.
#include "scripted_platform.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Pairs = std::vector<std::pair<int, int>>;

// Gives unique_ptr the library's own release call. A failed ASSERT_* returns from the test at
// once, and the shoe is still destroyed on that path.
struct ShoeDeleter {
    void operator()(ZANT_Shoe *shoe) const { ZANT_DestroyShoe(shoe); }
};
using ShoePtr = std::unique_ptr<ZANT_Shoe, ShoeDeleter>;

// Checks with EXPECT_NE because ASSERT_* can only be used in a function returning void. A failed
// creation is therefore reported, but the null pointer is still handed to the caller.
ShoePtr MakeShoe()
{
    ShoePtr shoe(ZANT_CreateShoe());
    EXPECT_NE(shoe, nullptr);
    return shoe;
}

// One snapshot of a shoe's four counters, so that "nothing changed" is a single comparison. The
// members are filled by position, so their order must match both functions below.
struct Counts {
    int decks, pieces, dealt, remaining;
    bool operator==(const Counts &) const = default;
};

Counts CountsOf(const ZANT_Shoe *shoe)
{
    return {ZANT_ShoeTotalDecks(shoe), ZANT_ShoeTotalCards(shoe), ZANT_ShoeCardsDealt(shoe),
            ZANT_ShoeCardsRemaining(shoe)};
}

// Reads the same four counters in the same order as CountsOf, but from the process's shoe.
Counts ProcessCounts()
{
    return {ZANT_TotalDecks(), ZANT_TotalCards(), ZANT_CardsDealt(), ZANT_CardsRemaining()};
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Counts. Without it a failed comparison would print raw bytes.
void PrintTo(const Counts &c, std::ostream *os)
{
    *os << "{decks " << c.decks << ", pieces " << c.pieces << ", dealt " << c.dealt << ", remaining "
        << c.remaining << "}";
}

using ShoeObjects = ShoeTest;

// A Chinese set and a two-joker pack, seeded, shuffled and dealt ten times.
void FillSeedAndShuffle(ZANT_Shoe *shoe, std::uint64_t seed)
{
    // A failed ASSERT_* here leaves only this helper, and the calling test carries on with a
    // partly filled shoe.
    ASSERT_EQ(ZANT_ShoeAddChineseDominoes(shoe), ZANT_StatusOk);
    ASSERT_EQ(ZANT_ShoeAddStandardDeck(shoe, 2), ZANT_StatusOk);
    // The seed has to come before the shuffle, which already draws from the generator. Seeding
    // afterwards would also put the pieces back in their built order.
    ASSERT_EQ(ZANT_ShoeSeed(shoe, seed), ZANT_StatusOk);
    ASSERT_EQ(ZANT_ShoeShuffle(shoe), ZANT_StatusOk);
}

TEST_F(ShoeObjects, TwoShoesSeededAlikeDealAlikeAndLeaveTheOthersAlone)
{
    // The script must be installed before any shoe is used. Otherwise nothing would be recorded,
    // and the check for an empty call list below would pass whatever the shoes did.
    UseScript();
    // The process's shoe and a third shoe, each part way through a deck.
    ASSERT_EQ(ZANT_AddStandardDeckToShoe(0), ZANT_StatusOk);
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(ZANT_DealADomino(nullptr, nullptr), ZANT_StatusOk);
    const ShoePtr third = MakeShoe();
    ASSERT_EQ(ZANT_ShoeAddStandardDominoes(third.get(), 6), ZANT_StatusOk);
    ASSERT_EQ(ZANT_ShoeDealADomino(third.get(), nullptr, nullptr), ZANT_StatusOk);
    // At this point the process's shoe stands at 1 deck, 52 pieces, 3 dealt, 49 remaining, and the
    // third shoe at 1, 28, 1, 27. Neither is empty or full, so a stray deal or reset would change
    // a counter.
    const Counts processBefore = ProcessCounts();
    const Counts thirdBefore = CountsOf(third.get());
    // Drops what the process's shoe recorded above, so that only the calls of the two new shoes
    // can show up later.
    script.calls.clear();

    const ShoePtr a = MakeShoe(), b = MakeShoe();
    FillSeedAndShuffle(a.get(), 2024);
    FillSeedAndShuffle(b.get(), 2024);
    // Interleaved, so that a generator shared between them would show.
    Pairs fromA, fromB;
    // 32 Chinese pieces and 54 cards make 86, so the loop empties both shoes and the next deal
    // must report that no pieces are left.
    for (int i = 0; i < 86; ++i) {
        std::int16_t first = 0, second = 0;
        ASSERT_EQ(ZANT_ShoeDealADomino(a.get(), &first, &second), ZANT_StatusOk);
        fromA.emplace_back(first, second);
        ASSERT_EQ(ZANT_ShoeDealADomino(b.get(), &first, &second), ZANT_StatusOk);
        fromB.emplace_back(first, second);
    }
    EXPECT_EQ(fromA, fromB);
    EXPECT_EQ(ZANT_ShoeDealADomino(a.get(), nullptr, nullptr), ZANT_StatusNoPieces);

    EXPECT_EQ(ProcessCounts(), processBefore);
    EXPECT_EQ(CountsOf(third.get()), thirdBefore);
    EXPECT_EQ(CountsOf(a.get()), (Counts{2, 86, 86, 0}));
    // Shoes of the caller's own leave the C library's generator and the
    // clock alone; only the process's shoe reseeds srand() for old hosts.
    EXPECT_TRUE(script.calls.empty());

    // The process's shoe, given the same seed after the same calls, deals the
    // same pieces: one promise for every shoe.
    ZANT_EmptyShoe();
    // The decks go in the same order as in FillSeedAndShuffle. The shuffle draws deck by deck from
    // one generator, so swapping them would give other pieces for the same seed.
    ASSERT_EQ(ZANT_AddChineseDominoesToShoe(), ZANT_StatusOk);
    ASSERT_EQ(ZANT_AddStandardDeckToShoe(2), ZANT_StatusOk);
    ZANT_SeedShoe(2024);
    ASSERT_EQ(ZANT_Shuffle(), ZANT_StatusOk);
    EXPECT_EQ(DealAllValues(), fromA);
}

TEST_F(ShoeObjects, EachShoeHasItsOwnLimitsAndHandles)
{
    const ShoePtr a = MakeShoe(), b = MakeShoe();
    // Each shoe fills to 32767 pieces of its own.
    ASSERT_EQ(ZANT_ShoeAddStandardDeck(a.get(), 32715), ZANT_StatusOk);
    // 52 cards and 32715 jokers make 32767, the largest 16-bit signed count. The first shoe is
    // already full here, so a limit shared between shoes would refuse this call.
    ASSERT_EQ(ZANT_ShoeAddStandardDeck(b.get(), 32715), ZANT_StatusOk);
    EXPECT_EQ(ZANT_ShoeAddChineseDominoes(a.get()), ZANT_StatusNoRoom);
    EXPECT_EQ(ZANT_ShoeTotalCards(b.get()), 32767);
    // Also gives the process's shoe a deck at index 0, whose handle is compared and misused below.
    ASSERT_EQ(ZANT_AddStandardDeckToShoe(32715), ZANT_StatusOk);

    // Only this shoe is emptied. After the next call all three shoes have a deck at index 0, so
    // their handles differ by shoe and not by position.
    ASSERT_EQ(ZANT_ShoeEmpty(a.get()), ZANT_StatusOk);
    ZANT_DeckHandle deckOfA = 0, deckOfB = 0, again = 0;
    ASSERT_EQ(ZANT_ShoeAddDeck(a.get(), &deckOfA), ZANT_StatusOk);
    ASSERT_EQ(ZANT_ShoeGetDeckHandle(b.get(), 0, &deckOfB), ZANT_StatusOk);
    ASSERT_EQ(ZANT_ShoeGetDeckHandle(a.get(), 0, &again), ZANT_StatusOk);
    EXPECT_EQ(again, deckOfA);
    EXPECT_NE(deckOfA, 0u);
    EXPECT_NE(deckOfA, deckOfB);
    EXPECT_NE(deckOfA, ZANT_GetDeckHandle(0));

    // A handle of another shoe names no deck here.
    EXPECT_EQ(ZANT_ShoeAddDomino(a.get(), deckOfB, 1, 2), ZANT_StatusBadArgument);
    EXPECT_EQ(ZANT_ShoeAddDomino(a.get(), ZANT_GetDeckHandle(0), 1, 2), ZANT_StatusBadArgument);
    EXPECT_EQ(ZANT_AddDomino(deckOfA, 1, 2), ZANT_StatusBadArgument);
    // Zero is refused as a missing handle, with a different status from a handle that belongs to
    // another shoe.
    EXPECT_EQ(ZANT_ShoeAddDomino(a.get(), 0, 1, 2), ZANT_StatusNullArgument);
    // Starts at a nonzero value so that the clearing is visible. The shoe holds one deck, so index
    // 1 is just past the end.
    ZANT_DeckHandle none = 77;
    EXPECT_EQ(ZANT_ShoeGetDeckHandle(a.get(), 1, &none), ZANT_StatusBadArgument);
    EXPECT_EQ(none, 0u);

    // A null name asks for the built-in one, here Queen for 12, while a given name is kept in
    // place of the built-in one.
    ASSERT_EQ(ZANT_ShoeAddCard(a.get(), deckOfA, 12, nullptr, 3, "Coeurs"), ZANT_StatusOk);
    ASSERT_EQ(ZANT_ShoeAddDomino(a.get(), deckOfA, 6, 3), ZANT_StatusOk);
    std::int16_t rank = 0, suit = 0;
    // Four bytes hold three characters and the terminator, so "Coeurs" must arrive as "Coe" and
    // "Three" as "Thr".
    char rankName[ZANT_NAME_BUFFER_SIZE], suitName[4];
    ASSERT_EQ(ZANT_ShoeDealACard(a.get(), &rank, rankName, sizeof rankName, &suit, suitName, sizeof suitName),
              ZANT_StatusOk);
    EXPECT_EQ(std::string(rankName) + "/" + suitName, "Queen/Coe");
    EXPECT_EQ(rank, 12);
    EXPECT_EQ(suit, 3);
    // The deck was never shuffled, so the domino follows the card. Dealt through the card call,
    // its halves 6 and 3 come back as number names in the rank and suit places.
    ASSERT_EQ(ZANT_ShoeDealACard(a.get(), &rank, rankName, sizeof rankName, &suit, suitName, sizeof suitName),
              ZANT_StatusOk);
    EXPECT_EQ(std::string(rankName) + "/" + suitName, "Six/Thr");
}

// Every function that takes a shoe, given none: ZANT_StatusNullArgument,
// no output stored, name buffers emptied.
TEST_F(ShoeObjects, EveryShoeFunctionRefusesANullShoe)
{
    // A marker value that the checks below can tell from a stored result, including a stored zero.
    std::int16_t first = 0x5555, second = 0x5555;
    ZANT_DeckHandle deck = 99;
    char firstName[8] = "xxxxxxx", secondName[8] = "xxxxxxx";
    // The lambdas capture the outputs by reference, so one loop can check the same variables after
    // each call and name the call in a failure.
    const std::vector<std::pair<const char *, std::function<std::int16_t()>>> calls = {
        {"AddStandardDeck", [] { return ZANT_ShoeAddStandardDeck(nullptr, 0); }},
        {"AddStandardDominoes", [] { return ZANT_ShoeAddStandardDominoes(nullptr, 6); }},
        {"AddChineseDominoes", [] { return ZANT_ShoeAddChineseDominoes(nullptr); }},
        {"AddDeck", [&] { return ZANT_ShoeAddDeck(nullptr, &deck); }},
        {"GetDeckHandle", [&] { return ZANT_ShoeGetDeckHandle(nullptr, 0, &deck); }},
        {"AddCard", [] { return ZANT_ShoeAddCard(nullptr, 1, 1, "A", 1, "S"); }},
        {"AddDomino", [] { return ZANT_ShoeAddDomino(nullptr, 1, 1, 1); }},
        {"TotalDecks", [] { return ZANT_ShoeTotalDecks(nullptr); }},
        {"TotalCards", [] { return ZANT_ShoeTotalCards(nullptr); }},
        {"CardsDealt", [] { return ZANT_ShoeCardsDealt(nullptr); }},
        {"CardsRemaining", [] { return ZANT_ShoeCardsRemaining(nullptr); }},
        {"Empty", [] { return ZANT_ShoeEmpty(nullptr); }},
        {"Shuffle", [] { return ZANT_ShoeShuffle(nullptr); }},
        {"Seed", [] { return ZANT_ShoeSeed(nullptr, 5); }},
        {"DealADomino", [&] { return ZANT_ShoeDealADomino(nullptr, &first, &second); }},
        {"DealACard",
         [&] {
             return ZANT_ShoeDealACard(nullptr, &first, firstName, sizeof firstName, &second, secondName,
                                       sizeof secondName);
         }},
        {"DealAPiece",
         [&] {
             // The marker is local and checked inside the lambda, because the shared loop looks
             // only at the two values.
             std::int16_t kind = 0x5555;
             const std::int16_t status = ZANT_ShoeDealAPiece(
                 nullptr, &kind, &first, firstName, sizeof firstName, &second, secondName, sizeof secondName);
             EXPECT_EQ(kind, 0x5555) << "nothing stored through kind";
             return status;
         }},
    };
    // Fills the process's shoe, so that a null shoe taken to mean that one would succeed or change
    // its counters.
    ASSERT_EQ(ZANT_AddChineseDominoesToShoe(), ZANT_StatusOk);
    for (const auto &[name, call] : calls) {
        EXPECT_EQ(call(), ZANT_StatusNullArgument) << name;
        EXPECT_EQ(first, 0x5555) << name;
        EXPECT_EQ(second, 0x5555) << name;
    }
    // The loop has already written to this variable, so it is set again before each call. Unlike
    // dealt values, which stay untouched on refusal, a handle output is cleared to 0.
    deck = 99;
    EXPECT_EQ(ZANT_ShoeAddDeck(nullptr, &deck), ZANT_StatusNullArgument);
    EXPECT_EQ(deck, 0u) << "no deck was added";
    deck = 99;
    EXPECT_EQ(ZANT_ShoeGetDeckHandle(nullptr, 0, &deck), ZANT_StatusNullArgument);
    EXPECT_EQ(deck, 0u);
    EXPECT_STREQ(firstName, "");
    EXPECT_STREQ(secondName, "");
    EXPECT_EQ(ProcessCounts(), (Counts{1, 32, 0, 32}));
    ZANT_DestroyShoe(nullptr); // ignored, as free(NULL)
}

// Every piece dealt says what it is, whichever deck it came from: the kinds
// counted over a whole shoe, and the values of the pieces added by hand.
TEST_F(ShoeObjects, EachDealtPieceSaysWhatItIs)
{
    struct Kinds {
        int cards, dominoes, chinese;
        bool operator==(const Kinds &) const = default;
    };
    // Expected counts follow from the sets: a pack has 52 cards plus its jokers, and double-n
    // dominoes have (n+1)(n+2)/2 pieces, so 28 for six, 10 for three and 6 for two.
    const struct {
        const char *name;
        std::function<void(ZANT_Shoe *)> fill;
        Kinds expected;
    } cases[] = {
        {"a pack with one joker", [](ZANT_Shoe *s) { ZANT_ShoeAddStandardDeck(s, 1); }, {53, 0, 0}},
        {"double-six dominoes", [](ZANT_Shoe *s) { ZANT_ShoeAddStandardDominoes(s, 6); }, {0, 28, 0}},
        {"double-three dominoes", [](ZANT_Shoe *s) { ZANT_ShoeAddStandardDominoes(s, 3); }, {0, 10, 0}},
        {"the Chinese set", [](ZANT_Shoe *s) { ZANT_ShoeAddChineseDominoes(s); }, {0, 0, 32}},
        {"all three",
         [](ZANT_Shoe *s) {
             ZANT_ShoeAddChineseDominoes(s);
             ZANT_ShoeAddStandardDeck(s, 0);
             ZANT_ShoeAddStandardDominoes(s, 2);
         },
         {52, 6, 32}},
        {"a deck of one card and two dominoes by hand",
         [](ZANT_Shoe *s) {
             ZANT_DeckHandle deck = 0;
             ZANT_ShoeAddDeck(s, &deck);
             ZANT_ShoeAddCard(s, deck, 3, nullptr, 2, nullptr);
             // Same values as the card just added and in the same deck, so neither the numbers nor
             // the deck can tell the two apart. The kind has to belong to the piece.
             ZANT_ShoeAddDomino(s, deck, 3, 2);
             ZANT_ShoeAddDomino(s, deck, 6, 6);
         },
         {1, 2, 0}},
    };
    for (const auto &c : cases) {
        const ShoePtr shoe = MakeShoe();
        c.fill(shoe.get());
        // Shuffling reorders the pieces within a deck, so each kind must travel with its piece.
        ASSERT_EQ(ZANT_ShoeShuffle(shoe.get()), ZANT_StatusOk) << c.name;
        Kinds counted{0, 0, 0};
        std::int16_t kind = 0, first = 0, second = 0;
        // Null name buffers of size 0 are accepted when the caller wants only the values. The loop
        // ends at the first status other than Ok.
        while (ZANT_ShoeDealAPiece(shoe.get(), &kind, &first, nullptr, 0, &second, nullptr, 0)
               == ZANT_StatusOk) {
            (kind == ZANT_PieceCard         ? counted.cards
                 : kind == ZANT_PieceDomino ? counted.dominoes
                                            : counted.chinese)
                += 1;
            // The counting above puts anything that is neither card nor domino under Chinese, so
            // this check keeps an unknown kind from passing as one.
            ASSERT_TRUE(kind == ZANT_PieceCard || kind == ZANT_PieceDomino || kind == ZANT_PieceChineseDomino)
                << c.name << ": kind " << kind;
        }
        EXPECT_TRUE(counted == c.expected)
            << c.name << ": " << counted.cards << " cards, " << counted.dominoes << " dominoes, "
            << counted.chinese << " Chinese";
        // The loop left the last piece's kind here, so the marker is set again before the deal
        // that must store nothing.
        kind = 0x5555;
        EXPECT_EQ(ZANT_ShoeDealAPiece(shoe.get(), &kind, &first, nullptr, 0, &second, nullptr, 0),
                  ZANT_StatusNoPieces);
        EXPECT_EQ(kind, 0x5555) << c.name << ": nothing stored once the shoe is out";
    }

    // The same through the process's shoe: the 3 of clubs and the domino
    // 3/2 deal the same values and say which they are.
    ASSERT_EQ(ZANT_AddDeck(0), ZANT_StatusOk);
    const ZANT_DeckHandle deck = ZANT_GetDeckHandle(0);
    ASSERT_EQ(ZANT_AddCard(deck, 3, nullptr, ZANT_SuitClubs, nullptr), ZANT_StatusOk);
    ASSERT_EQ(ZANT_AddDomino(deck, 3, 2), ZANT_StatusOk);
    ASSERT_EQ(ZANT_Shuffle(), ZANT_StatusOk);
    // The shuffle is unseeded and may deal the two pieces in either order. A set makes the
    // comparison independent of that order.
    std::set<std::pair<int, std::string>> dealt;
    for (int i = 0; i < 2; ++i) {
        std::int16_t kind = 0, first = 0, second = 0;
        char firstName[32] = "", secondName[32] = "";
        ASSERT_EQ(ZANT_DealAPiece(&kind, &first, firstName, sizeof firstName, &second, secondName,
                                  sizeof secondName),
                  ZANT_StatusOk);
        dealt.insert(
            {kind,
             std::to_string(first) + "/" + std::to_string(second) + " " + firstName + " " + secondName});
    }
    // Both pieces read 3/2 and begin with Three. Only the kind and the second name, Clubs or Two,
    // separate them.
    const std::set<std::pair<int, std::string>> expected{{ZANT_PieceCard, "3/2 Three Clubs"},
                                                         {ZANT_PieceDomino, "3/2 Three Two"}};
    EXPECT_EQ(dealt, expected);
}

} // namespace
