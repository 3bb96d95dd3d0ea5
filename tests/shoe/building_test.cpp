// Building the shoe: the three sets, single pieces, names, limits, handles
// and counts.
#include "scripted_platform.h"
#include "shoe/shoe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Pairs = std::vector<std::pair<int, int>>;

// Indexed by the half's own value, 0 to 12, so no offset is needed. A half of 11 reads entry 11,
// "Eleven".
const std::array<std::string, 13> kNumberNames = {"Zero",  "One",   "Two",  "Three", "Four",   "Five",  "Six",
                                                  "Seven", "Eight", "Nine", "Ten",   "Eleven", "Twelve"};
// Ranks start at 1, so a lookup subtracts one: rank 1 reads entry 0, "Ace", and rank 14 reads
// entry 13, "Joker".
const std::array<std::string, 14> kRankNames = {"Ace",   "Two",  "Three", "Four", "Five",  "Six",  "Seven",
                                                "Eight", "Nine", "Ten",   "Jack", "Queen", "King", "Joker"};
// Suits also start at 1. Suit 0, which jokers carry, has no entry here and must not be looked up
// as suit - 1.
const std::array<std::string, 4> kSuitNames = {"Spades", "Clubs", "Hearts", "Diamonds"};

// One snapshot of the four counts, so a test can compare the whole state in a single expectation.
// The defaulted equality compares member by member in this order, and the initialisers in the
// tests follow the same order.
struct Counts {
    int decks, pieces, dealt, remaining;
    bool operator==(const Counts &) const = default;
};

// Reads the shoe through its exported functions. The 16-bit results widen to int, so sums such as
// 52 + jokers compare without narrowing. Tests that expect a refusal call this before and after
// the attempt and compare the two.
Counts CountsNow()
{
    return {ZANT_TotalDecks(), ZANT_TotalCards(), ZANT_CardsDealt(), ZANT_CardsRemaining()};
}

// GoogleTest finds this by argument-dependent lookup when an expectation fails, so it has to stay
// in the same namespace as Counts. Without it a failure would show raw bytes instead of named
// counts.
void PrintTo(const Counts &c, std::ostream *os)
{
    *os << "{decks " << c.decks << ", pieces " << c.pieces << ", dealt " << c.dealt << ", remaining "
        << c.remaining << "}";
}

using ShoeBuilding = ShoeTest;

TEST_F(ShoeBuilding, FreshShoeCountsNothingAndHasNoHandles)
{
    // Nothing has been added yet, so position 0 names no deck. The handle 0 stands for "no deck"
    // throughout these tests.
    EXPECT_EQ(CountsNow(), (Counts{0, 0, 0, 0}));
    EXPECT_EQ(ZANT_GetDeckHandle(0), 0u);
}

TEST_F(ShoeBuilding, ChineseSetHoldsTheThirtyTwoTilesInBuildingOrder)
{
    // 21 different tiles plus a second copy of 11 of them make the 32 pieces.
    ASSERT_EQ(ZANT_AddChineseDominoesToShoe(), ZANT_StatusOk);
    EXPECT_EQ(CountsNow(), (Counts{1, 32, 0, 32}));

    // Blank-less double-six, higher half first, then the second copies of
    // the eleven doubled tiles, lower half first.
    const Pairs expected
        = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2},
           {3, 3}, {4, 3}, {5, 3}, {6, 3}, {4, 4}, {5, 4}, {6, 4}, {5, 5}, {6, 5}, {6, 6}, {1, 1},
           {2, 2}, {1, 3}, {3, 3}, {4, 4}, {1, 5}, {5, 5}, {1, 6}, {4, 6}, {5, 6}, {6, 6}};
    // No shuffle has run, so the pieces come out in the order they were built and can be compared
    // with the list position by position.
    const auto dealt = DealAll();
    Pairs values;
    for (const auto &d : dealt) {
        values.emplace_back(d.first, d.second);
        // The lookup uses at(), so a value outside 0 to 12 throws instead of reading past the
        // table. A negative half becomes a huge index after the cast and throws as well.
        EXPECT_EQ(d.firstName, kNumberNames.at(static_cast<std::size_t>(d.first)));
        EXPECT_EQ(d.secondName, kNumberNames.at(static_cast<std::size_t>(d.second)));
    }
    EXPECT_EQ(values, expected);

    // Eleven tiles twice, ten once, whichever way round they were built.
    std::map<std::pair<int, int>, int> tiles;
    // Each pair is turned lower half first before counting, so {3, 1} from the first run and {1,
    // 3} from the second land on the same key and give a count of 2.
    for (auto [a, b] : values)
        ++tiles[{std::min(a, b), std::max(a, b)}];
    const std::set<std::pair<int, int>> doubled
        = {{1, 1}, {2, 2}, {1, 3}, {3, 3}, {4, 4}, {1, 5}, {5, 5}, {1, 6}, {4, 6}, {5, 6}, {6, 6}};
    // Halves from 1 to 6 give 6 * 7 / 2 = 21 different tiles. The loop below visits just the tiles
    // that were dealt, so this size check is what notices a missing one.
    EXPECT_EQ(tiles.size(), 21u);
    for (const auto &[tile, copies] : tiles)
        EXPECT_EQ(copies, doubled.count(tile) ? 2 : 1) << tile.first << "-" << tile.second;
}

TEST_F(ShoeBuilding, StandardPackRunsFromTheAceOfSpadesToTheJokers)
{
    // Covers no jokers, the usual one or two, and a larger number, which gives packs of 52, 53, 54
    // and 59 pieces.
    for (int jokers : {0, 1, 2, 7}) {
        SCOPED_TRACE(jokers);
        // Each pass needs an empty shoe. Otherwise the deck count would climb past 1 and pieces
        // from the previous pass would be counted again.
        ZANT_EmptyShoe();
        ASSERT_EQ(ZANT_AddStandardDeckToShoe(static_cast<std::int16_t>(jokers)), ZANT_StatusOk);
        EXPECT_EQ(CountsNow(), (Counts{1, 52 + jokers, 0, 52 + jokers}));

        const auto dealt = DealAll();
        // Stops the test here on a short deal, because the fixed indexes below would read past the
        // end of the vector.
        ASSERT_EQ(dealt.size(), static_cast<std::size_t>(52 + jokers));
        EXPECT_EQ(dealt.front(), (Dealt{1, "Ace", 1, "Spades"}));
        // The second suit starts after thirteen cards: 13 / 13 + 1 = 2 and 13 % 13 + 1 = 1, the
        // ace of clubs.
        EXPECT_EQ(dealt[13], (Dealt{1, "Ace", 2, "Clubs"}));
        EXPECT_EQ(dealt[51], (Dealt{13, "King", 4, "Diamonds"}));
        for (std::size_t i = 0; i < 52; ++i) {
            // Position gives suit and rank directly. Card 51 has 51 / 13 + 1 = 4 and 51 % 13 + 1 =
            // 13, the king of diamonds.
            const int suit = static_cast<int>(i / 13) + 1;
            const int rank = static_cast<int>(i % 13) + 1;
            EXPECT_EQ(dealt[i],
                      (Dealt{static_cast<std::int16_t>(rank), kRankNames[rank - 1],
                             static_cast<std::int16_t>(suit), kSuitNames[suit - 1]}))
                << "card " << i;
        }
        // Jokers follow the 52 suited cards. They have rank 14, suit 0 and an empty suit name;
        // with no jokers the loop does not run.
        for (std::size_t i = 52; i < dealt.size(); ++i)
            EXPECT_EQ(dealt[i], (Dealt{14, "Joker", 0, ""})) << "card " << i;
    }
}

TEST_F(ShoeBuilding, StandardDominoesRunFromDoubleBlankUpByLowHalf)
{
    // The argument is the highest half. Low half 0 has seven partners, low half 1 has six, and so
    // on down to one: 7 + 6 + 5 + 4 + 3 + 2 + 1 = 28 tiles.
    ASSERT_EQ(ZANT_AddStandardDominoesToShoe(6), ZANT_StatusOk);
    const Pairs doubleSix = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {1, 1}, {2, 1}, {3, 1},
                             {4, 1}, {5, 1}, {6, 1}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {3, 3}, {4, 3},
                             {5, 3}, {6, 3}, {4, 4}, {5, 4}, {6, 4}, {5, 5}, {6, 5}, {6, 6}};
    const auto dealt = DealAll();
    Pairs values;
    for (const auto &d : dealt) {
        values.emplace_back(d.first, d.second);
        EXPECT_EQ(d.firstName, kNumberNames.at(static_cast<std::size_t>(d.first)));
        EXPECT_EQ(d.secondName, kNumberNames.at(static_cast<std::size_t>(d.second)));
    }
    EXPECT_EQ(values, doubleSix);
}

TEST_F(ShoeBuilding, StandardDominoSetsHoldEveryPairOnceHigherHalfFirst)
{
    // The expected count is (highest + 1) * (highest + 2) / 2. For 12 that is 13 * 14 / 2 = 91,
    // and for 254 it is 255 * 256 / 2 = 32640, the largest set that stays within 32767 pieces.
    struct Case {
        int highest;
        int pieces;
    };
    for (const Case c : {Case{0, 1}, Case{1, 3}, Case{6, 28}, Case{9, 55}, Case{12, 91}, Case{254, 32640}}) {
        SCOPED_TRACE(c.highest);
        ZANT_EmptyShoe();
        ASSERT_EQ(ZANT_AddStandardDominoesToShoe(static_cast<std::int16_t>(c.highest)), ZANT_StatusOk);
        EXPECT_EQ(CountsNow(), (Counts{1, c.pieces, 0, c.pieces}));
        const auto values = DealAllValues();
        // front() and back() need at least one piece, so a wrong size ends the test before they
        // are called.
        ASSERT_EQ(values.size(), static_cast<std::size_t>(c.pieces));
        EXPECT_EQ(values.front(), std::make_pair(0, 0));
        EXPECT_EQ(values.back(), std::make_pair(c.highest, c.highest));
        EXPECT_TRUE(std::all_of(values.begin(), values.end(), [&](auto p) {
            return p.first >= p.second && p.second >= 0 && p.first <= c.highest;
        }));
        // The range check, the piece count and this check together prove completeness. There are
        // exactly as many ordered pairs in range as pieces, so if no pair repeats, none can be
        // missing.
        const std::set<std::pair<int, int>> distinct(values.begin(), values.end());
        EXPECT_EQ(distinct.size(), values.size());
        // The halves are swapped in the comparison key, so the low half decides first and the high
        // half second: {6, 0} comes before {1, 1}.
        EXPECT_TRUE(std::is_sorted(values.begin(), values.end(), [](auto x, auto y) {
            return std::make_pair(x.second, x.first) < std::make_pair(y.second, y.first);
        }));
    }
}

// Each call fails with StatusNoRoom and leaves the shoe exactly as it was.
TEST_F(ShoeBuilding, OversizedSetsFailWithoutChangingTheShoe)
{
    struct Case {
        const char *what;
        std::function<std::int16_t()> add;
    };
    // Each of these is too large even for an empty shoe. Double-255 needs 256 * 257 / 2 = 32896
    // pieces and the pack needs 52 + 32716 = 32768, one too many. An argument read as 65535 would
    // need 2147516416 dominoes, more than a signed 32-bit count can hold.
    const Case cases[] = {
        {"double-255 dominoes", [] { return ZANT_AddStandardDominoesToShoe(255); }},
        {"dominoes up to -1, read as 65535", [] { return ZANT_AddStandardDominoesToShoe(-1); }},
        {"dominoes up to 32767", [] { return ZANT_AddStandardDominoesToShoe(32767); }},
        {"pack with 32716 jokers", [] { return ZANT_AddStandardDeckToShoe(32716); }},
        {"pack with -1 jokers, read as 65535", [] { return ZANT_AddStandardDeckToShoe(-1); }},
    };
    ASSERT_EQ(ZANT_AddChineseDominoesToShoe(), ZANT_StatusOk);
    std::int16_t first = 0;
    // One piece is dealt first, so the counts are 1, 32, 1 and 31. With a nonzero dealt count, a
    // failed call that reset or redealt the deck would show up.
    ASSERT_EQ(ZANT_DealADomino(&first, nullptr), ZANT_StatusOk);
    const Counts before = CountsNow();
    const ZANT_DeckHandle handle = ZANT_GetDeckHandle(0);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.add(), ZANT_StatusNoRoom);
        EXPECT_EQ(CountsNow(), before);
        // The existing deck must keep its handle, and position 1 must stay vacant, so a refused
        // set leaves no empty deck behind.
        EXPECT_EQ(ZANT_GetDeckHandle(0), handle);
        EXPECT_EQ(ZANT_GetDeckHandle(1), 0u);
    }
}

TEST_F(ShoeBuilding, LargestSetsFillTheShoeToTheLastPiece)
{
    // 52 + 32715 = 32767, exactly the limit.
    ASSERT_EQ(ZANT_AddStandardDeckToShoe(32715), ZANT_StatusOk);
    EXPECT_EQ(CountsNow(), (Counts{1, 32767, 0, 32767}));
    // A full shoe still takes an empty deck, but no piece anywhere.
    ASSERT_EQ(ZANT_AddDeck(0), ZANT_StatusOk);
    EXPECT_EQ(ZANT_AddCard(ZANT_GetDeckHandle(0), 1, nullptr, 1, nullptr), ZANT_StatusNoRoom);
    // The second deck is empty, so this refusal comes from the total of the whole shoe and not
    // from the deck's own size.
    EXPECT_EQ(ZANT_AddDomino(ZANT_GetDeckHandle(1), 1, 1), ZANT_StatusNoRoom);
    EXPECT_EQ(CountsNow(), (Counts{2, 32767, 0, 32767}));

    ZANT_EmptyShoe();
    ASSERT_EQ(ZANT_AddStandardDominoesToShoe(254), ZANT_StatusOk);
    const ZANT_DeckHandle deck = ZANT_GetDeckHandle(0);
    // The domino set leaves 32767 - 32640 = 127 places. The loop fills them one at a time, and the
    // next domino is the first that does not fit.
    for (int i = 32640; i < 32767; ++i)
        ASSERT_EQ(ZANT_AddDomino(deck, 1, 1), ZANT_StatusOk) << i;
    EXPECT_EQ(ZANT_AddDomino(deck, 1, 1), ZANT_StatusNoRoom);
    // Looks past the exports at the deck itself, to confirm that its own count also stopped at the
    // limit.
    EXPECT_EQ(zant::detail::TheShoe().DeckAt(0)->PieceCount(), 32767);
}

TEST_F(ShoeBuilding, ShoeTakesNoDeckBeyondTheLimit)
{
    // The decks are added empty, so the deck limit is reached while the shoe still has room for
    // pieces.
    for (int i = 0; i < zant::detail::kMaxDecks; ++i)
        ASSERT_EQ(ZANT_AddDeck(0), ZANT_StatusOk) << "deck " << i;
    // A full list of decks still accepts a piece into a deck it already holds.
    ASSERT_EQ(ZANT_AddDomino(ZANT_GetDeckHandle(0), 2, 3), ZANT_StatusOk);
    const Counts full = CountsNow();
    EXPECT_EQ(full, (Counts{32767, 1, 0, 1}));

    // The last three would add 32, 52 and 1 pieces, and the shoe has room for each. The number of
    // decks alone makes them fail.
    const std::function<std::int16_t()> adders[] = {
        [] { return ZANT_AddDeck(0); },
        [] { return ZANT_AddChineseDominoesToShoe(); },
        [] { return ZANT_AddStandardDeckToShoe(0); },
        [] { return ZANT_AddStandardDominoesToShoe(0); },
    };
    for (const auto &add : adders) {
        EXPECT_EQ(add(), ZANT_StatusNoRoom);
        EXPECT_EQ(CountsNow(), full);
    }
    // Positions start at 0, so the last of 32767 decks is at 32766. A negative position gives the
    // zero handle.
    EXPECT_NE(ZANT_GetDeckHandle(32766), 0u);
    EXPECT_EQ(ZANT_GetDeckHandle(-1), 0u);
}

TEST_F(ShoeBuilding, EmptyDeckAddsADeckButNoPieceWhateverItsArgument)
{
    ASSERT_EQ(ZANT_AddChineseDominoesToShoe(), ZANT_StatusOk);
    int decks = 1;
    // The argument has no effect on the result. Zero, a positive value, a negative value and the
    // largest 32-bit value each add one empty deck.
    for (std::int32_t unused : {0, 1, -1, 0x7fffffff}) {
        EXPECT_EQ(ZANT_AddDeck(unused), ZANT_StatusOk);
        ++decks;
        EXPECT_EQ(CountsNow(), (Counts{decks, 32, 0, 32}));
    }
}

// The checks run in a fixed order: a zero handle, then an empty shoe, then an
// unknown handle, then a full deck. Each row sets up a shoe and offers one
// piece through both single-piece exports.
TEST_F(ShoeBuilding, SinglePieceChecksRunInOrder)
{
    enum class Setup { EmptyShoe, OneDeck, FullDeck };
    // Stale is a handle that once named a deck, before the shoe was emptied. Unknown is worked out
    // from the first deck's handle, and First is that handle itself.
    enum class Handle { Zero, Unknown, Stale, First };
    struct Case {
        const char *what;
        Setup setup;
        Handle handle;
        std::int16_t status;
    };
    // Rows that break two rules at once show which check comes first. A zero handle beside a full
    // deck gives NullArgument, not NoRoom, and a stale handle on an empty shoe gives NoPieces, not
    // BadArgument.
    const Case cases[] = {
        {"zero handle on an empty shoe", Setup::EmptyShoe, Handle::Zero, ZANT_StatusNullArgument},
        {"any handle on an empty shoe", Setup::EmptyShoe, Handle::Unknown, ZANT_StatusNoPieces},
        {"stale handle on an empty shoe", Setup::EmptyShoe, Handle::Stale, ZANT_StatusNoPieces},
        {"zero handle", Setup::OneDeck, Handle::Zero, ZANT_StatusNullArgument},
        {"unknown handle", Setup::OneDeck, Handle::Unknown, ZANT_StatusBadArgument},
        {"handle from before the shoe was emptied", Setup::OneDeck, Handle::Stale, ZANT_StatusBadArgument},
        {"zero handle beside a full deck", Setup::FullDeck, Handle::Zero, ZANT_StatusNullArgument},
        {"unknown handle beside a full deck", Setup::FullDeck, Handle::Unknown, ZANT_StatusBadArgument},
        {"full deck", Setup::FullDeck, Handle::First, ZANT_StatusNoRoom},
        {"deck with room", Setup::OneDeck, Handle::First, ZANT_StatusOk},
    };
    using Offer = std::function<std::int16_t(ZANT_DeckHandle)>;
    // Both exports go through the same rows, so the order of checks has to be the same for cards
    // and dominoes.
    const std::pair<const char *, Offer> offers[] = {
        {"card", [](ZANT_DeckHandle h) { return ZANT_AddCard(h, 5, "Five", 2, "Clubs"); }},
        {"domino", [](ZANT_DeckHandle h) { return ZANT_AddDomino(h, 5, 2); }},
    };
    for (const auto &[kind, offer] : offers) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(kind) + ": " + c.what);
            ZANT_EmptyShoe();
            ASSERT_EQ(ZANT_AddDeck(0), ZANT_StatusOk);
            // A deck is created and then discarded to obtain a handle that was really issued. The
            // handle must be read before the shoe is emptied.
            const ZANT_DeckHandle stale = ZANT_GetDeckHandle(0);
            ZANT_EmptyShoe();
            if (c.setup == Setup::OneDeck) {
                ASSERT_EQ(ZANT_AddChineseDominoesToShoe(), ZANT_StatusOk);
            }
            if (c.setup == Setup::FullDeck) {
                // This fills the deck and the shoe together, since the pack holds all 32767
                // pieces.
                ASSERT_EQ(ZANT_AddStandardDeckToShoe(32715), ZANT_StatusOk);
            }
            // On an empty shoe this is 0, so the unknown handle there becomes 1000. That is
            // nonzero, so it gets past the first check and reaches the one for an empty shoe.
            const ZANT_DeckHandle first = ZANT_GetDeckHandle(0);
            ZANT_DeckHandle handle = 0;
            switch (c.handle) {
            case Handle::Zero: handle = 0; break;
            case Handle::Unknown: handle = first + 1000; break;
            case Handle::Stale: handle = stale; break;
            case Handle::First: handle = first; break;
            }
            const Counts before = CountsNow();
            EXPECT_EQ(offer(handle), c.status);
            // The row with room adds one piece, and the refused rows must leave the counts alone.
            // Nothing is dealt in this test, so the dealt count is a plain 0.
            const int added = c.status == ZANT_StatusOk ? 1 : 0;
            EXPECT_EQ(CountsNow(),
                      (Counts{before.decks, before.pieces + added, 0, before.remaining + added}));
        }
    }
}

// A name pointer may be null or point to an empty string. Both ask for the default from the
// tables, while any other text is used as given.
struct CardNameCase {
    const char *what;
    std::int16_t rank;
    const char *rankName;
    std::int16_t suit;
    const char *suitName;
    const char *expectedRankName;
    const char *expectedSuitName;
};

TEST_F(ShoeBuilding, CardsTakeGivenNamesOrTheTablesDefaults)
{
    // Forty characters, far longer than any default name, so a fixed short buffer would cut it.
    // The string must outlive the cases, which hold pointers into it.
    const std::string longName(40, 'x');
    // Numbers outside the tables are still accepted and dealt back unchanged; they just get empty
    // names. Rank 15 and suit 5 are the first values past the ends, since the tables stop at rank
    // 14 and suit 4.
    const CardNameCase cases[] = {
        {"queen of hearts, names left empty", 12, "", 3, "", "Queen", "Hearts"},
        {"queen of hearts, names null", 12, nullptr, 3, nullptr, "Queen", "Hearts"},
        {"one-letter names kept", 12, "Q", 3, "H", "Q", "H"},
        {"outside both tables", 0, "", 9, "", "", ""},
        {"negative rank and suit", -1, nullptr, -4, nullptr, "", ""},
        {"just past the tables", 15, nullptr, 5, nullptr, "", ""},
        {"joker with no suit", 14, nullptr, 0, nullptr, "Joker", ""},
        {"ace of spades", 1, nullptr, 1, nullptr, "Ace", "Spades"},
        {"king of diamonds", 13, nullptr, 4, nullptr, "King", "Diamonds"},
        {"ten of clubs", 10, nullptr, 2, nullptr, "Ten", "Clubs"},
        {"given name, default suit", 7, "Seven of a kind", 4, nullptr, "Seven of a kind", "Diamonds"},
        {"long names copied whole", 2, longName.c_str(), 1, longName.c_str(), longName.c_str(),
         longName.c_str()},
    };
    ASSERT_EQ(ZANT_AddDeck(0), ZANT_StatusOk);
    const ZANT_DeckHandle deck = ZANT_GetDeckHandle(0);
    for (const auto &c : cases)
        ASSERT_EQ(ZANT_AddCard(deck, c.rank, c.rankName, c.suit, c.suitName), ZANT_StatusOk) << c.what;
    const auto dealt = DealAll();
    // The loop pairs each dealt card with the case at the same index, so the two lengths must
    // agree before it starts.
    ASSERT_EQ(dealt.size(), std::size(cases));
    for (std::size_t i = 0; i < dealt.size(); ++i) {
        const auto &c = cases[i];
        EXPECT_EQ(dealt[i], (Dealt{c.rank, c.expectedRankName, c.suit, c.expectedSuitName})) << c.what;
    }
}

TEST_F(ShoeBuilding, CardNamesAreCopiedNotReferenced)
{
    ASSERT_EQ(ZANT_AddDeck(0), ZANT_StatusOk);
    // These are writable arrays rather than pointers to literals, because the test changes them
    // after the card is added.
    char rankName[] = "Captain";
    char suitName[] = "Stars";
    ASSERT_EQ(ZANT_AddCard(ZANT_GetDeckHandle(0), 20, rankName, 7, suitName), ZANT_StatusOk);
    // Had the card kept the caller's pointers, it would now be dealt as "?aptain" of "?tars".
    rankName[0] = suitName[0] = '?';
    EXPECT_EQ(DealAll(), (std::vector<Dealt>{{20, "Captain", 7, "Stars"}}));
}

TEST_F(ShoeBuilding, DominoHalvesAreNamedByNumberWhateverTheirValue)
{
    ASSERT_EQ(ZANT_AddDeck(0), ZANT_StatusOk);
    const ZANT_DeckHandle deck = ZANT_GetDeckHandle(0);
    std::vector<Dealt> expected;
    // The halves run in opposite directions, 0 with 12, 1 with 11, up to 12 with 0, so each of the
    // thirteen names is checked in both places.
    for (int v = 0; v <= 12; ++v) {
        const auto value = static_cast<std::int16_t>(v);
        const auto other = static_cast<std::int16_t>(12 - v);
        ASSERT_EQ(ZANT_AddDomino(deck, value, other), ZANT_StatusOk);
        expected.push_back({value, kNumberNames[static_cast<std::size_t>(v)], other,
                            kNumberNames[static_cast<std::size_t>(12 - v)]});
    }
    // 13 is the first value past the names, and 32767 and -32768 are the ends of the 16-bit range.
    // Each value is tried in both halves, because each half is named separately; the number itself
    // must come back unchanged.
    for (std::int16_t outside : {13, 14, 255, 32767, -1, -12, -32768}) {
        ASSERT_EQ(ZANT_AddDomino(deck, outside, 6), ZANT_StatusOk);
        expected.push_back({outside, "Unknown", 6, "Six"});
        ASSERT_EQ(ZANT_AddDomino(deck, 0, outside), ZANT_StatusOk);
        expected.push_back({0, "Zero", outside, "Unknown"});
    }
    EXPECT_EQ(DealAll(), expected);
}

TEST_F(ShoeBuilding, PiecesAddedLaterAreDealtAfterThoseWaiting)
{
    ASSERT_EQ(ZANT_AddChineseDominoesToShoe(), ZANT_StatusOk);
    const ZANT_DeckHandle deck = ZANT_GetDeckHandle(0);
    // Deals {1, 1}, {2, 1} and {3, 1}, which leaves {4, 1} as the next tile.
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(ZANT_DealADomino(nullptr, nullptr), ZANT_StatusOk);
    ASSERT_EQ(ZANT_AddCard(deck, 12, nullptr, 4, nullptr), ZANT_StatusOk);
    ASSERT_EQ(ZANT_AddDomino(deck, 9, 0), ZANT_StatusOk);
    // 32 tiles and two additions make 34. Three are dealt, so 31 remain.
    EXPECT_EQ(CountsNow(), (Counts{1, 34, 3, 31}));

    const auto rest = DealAll();
    ASSERT_EQ(rest.size(), 31u);
    EXPECT_EQ(rest[0], (Dealt{4, "Four", 1, "One"}));
    // The 29 remaining tiles take indexes 0 to 28, so the two late pieces come out at 29 and 30 in
    // the order they were added. A deck may hold cards and dominoes together.
    EXPECT_EQ(rest[29], (Dealt{12, "Queen", 4, "Diamonds"}));
    EXPECT_EQ(rest[30], (Dealt{9, "Nine", 0, "Zero"}));
}

TEST_F(ShoeBuilding, HandlesAreDistinctFixedAndNeverReused)
{
    // Both containers live across the rounds. The set catches a handle issued twice, even after
    // the shoe was emptied, and the vector keeps the old handles to try again.
    std::set<ZANT_DeckHandle> seen;
    std::vector<ZANT_DeckHandle> earlier;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(ZANT_AddChineseDominoesToShoe(), ZANT_StatusOk);
        ASSERT_EQ(ZANT_AddDeck(0), ZANT_StatusOk);
        const ZANT_DeckHandle a = ZANT_GetDeckHandle(0);
        const ZANT_DeckHandle b = ZANT_GetDeckHandle(1);
        ASSERT_EQ(ZANT_AddStandardDominoesToShoe(3), ZANT_StatusOk);
        const ZANT_DeckHandle c = ZANT_GetDeckHandle(2);
        EXPECT_EQ(ZANT_GetDeckHandle(3), 0u);

        // Fixed across later additions, shuffles and deals.
        ASSERT_EQ(ZANT_Shuffle(), ZANT_StatusOk);
        ASSERT_EQ(ZANT_DealADomino(nullptr, nullptr), ZANT_StatusOk);
        EXPECT_EQ(ZANT_GetDeckHandle(0), a);
        EXPECT_EQ(ZANT_GetDeckHandle(1), b);
        EXPECT_EQ(ZANT_GetDeckHandle(2), c);

        for (ZANT_DeckHandle h : {a, b, c}) {
            EXPECT_NE(h, 0u);
            // insert() reports false when the handle is already in the set, which would mean a
            // repeat within this round or from an earlier one.
            EXPECT_TRUE(seen.insert(h).second) << "handle " << h << " given twice";
        }
        // The new decks accept pieces; handles from before the last
        // emptying name nothing.
        EXPECT_EQ(ZANT_AddDomino(b, 1, 2), ZANT_StatusOk);
        // Empty in the first round, then three old handles in the second and six in the third. The
        // shoe has decks at this point, so the answer is BadArgument and not NoPieces.
        for (ZANT_DeckHandle old : earlier)
            EXPECT_EQ(ZANT_AddDomino(old, 1, 2), ZANT_StatusBadArgument) << old;
        EXPECT_EQ(ZANT_GetDeckHandle(1), b);

        // The current handles join the list after the check above, because until the shoe is
        // emptied they are still valid.
        earlier.insert(earlier.end(), {a, b, c});
        ZANT_EmptyShoe();
        EXPECT_EQ(ZANT_GetDeckHandle(0), 0u);
    }
}

TEST_F(ShoeBuilding, CountsFollowDealsAndShuffles)
{
    ASSERT_EQ(ZANT_AddChineseDominoesToShoe(), ZANT_StatusOk);
    // 52 cards and two jokers on top of the 32 tiles make 86 pieces.
    ASSERT_EQ(ZANT_AddStandardDeckToShoe(2), ZANT_StatusOk);
    EXPECT_EQ(CountsNow(), (Counts{2, 86, 0, 86}));
    for (int i = 0; i < 8; ++i)
        ASSERT_EQ(ZANT_DealADomino(nullptr, nullptr), ZANT_StatusOk);
    EXPECT_EQ(CountsNow(), (Counts{2, 86, 8, 78}));
    const auto &shoe = zant::detail::TheShoe();
    // Just the sum is checked, so the test does not depend on how the eight deals were spread over
    // the two decks.
    EXPECT_EQ(shoe.DeckAt(0)->NextIndex() + shoe.DeckAt(1)->NextIndex(), 8);
    // Shuffling puts dealt pieces back in play: the dealt count returns to 0 and all 86 wait
    // again.
    ASSERT_EQ(ZANT_Shuffle(), ZANT_StatusOk);
    EXPECT_EQ(CountsNow(), (Counts{2, 86, 0, 86}));
}

// The counts are signed 16-bit, so the shoe as a whole holds at most 32767
// pieces: whatever would take it past that is refused whole and the counts
// stay true (once they wrapped to negative numbers that read like a status).
TEST_F(ShoeBuilding, NothingTakesTheShoePastItsCountLimit)
{
    struct Case {
        const char *what;
        std::function<void()> fill; // leaves the shoe with `filled` pieces
        int filled;
        std::function<std::int16_t()> more; // then refused
    };
    // Builds a filler that adds n packs. The inner lambda copies n because it runs after this call
    // has returned, and it returns void because ASSERT_EQ needs that.
    const auto packs = [](int n) {
        return [n] {
            for (int i = 0; i < n; ++i)
                ASSERT_EQ(ZANT_AddStandardDeckToShoe(0), ZANT_StatusOk) << "pack " << i;
        };
    };
    // The handle is looked up when the returned lambda runs, not when the table is built, since
    // the deck does not exist until fill has run.
    const auto addToLast = [](std::function<std::int16_t(ZANT_DeckHandle)> add) {
        return [add] { return add(ZANT_GetDeckHandle(static_cast<std::int16_t>(ZANT_TotalDecks() - 1))); };
    };
    // 630 packs hold 630 * 52 = 32760 pieces, which leaves 7 places. Another pack needs 52, a
    // Chinese set 32 and the double-three set 10, so none may be added even in part. One full
    // domino set leaves 127 places and a second needs 32640.
    const Case cases[] = {
        {"a 32767-piece deck, then a pack with a joker",
         [] { ASSERT_EQ(ZANT_AddStandardDeckToShoe(32715), ZANT_StatusOk); }, 32767,
         [] { return ZANT_AddStandardDeckToShoe(1); }},
        {"630 packs, then the 631st", packs(630), 32760, [] { return ZANT_AddStandardDeckToShoe(0); }},
        {"630 packs, then a Chinese set", packs(630), 32760, [] { return ZANT_AddChineseDominoesToShoe(); }},
        {"630 packs (7 places left), then the 10 double-three dominoes", packs(630), 32760,
         [] { return ZANT_AddStandardDominoesToShoe(3); }},
        {"two full domino sets", [] { ASSERT_EQ(ZANT_AddStandardDominoesToShoe(254), ZANT_StatusOk); }, 32640,
         [] { return ZANT_AddStandardDominoesToShoe(254); }},
        {"a full shoe, then a card", [] { ASSERT_EQ(ZANT_AddStandardDeckToShoe(32715), ZANT_StatusOk); },
         32767, addToLast([](ZANT_DeckHandle d) { return ZANT_AddCard(d, 1, "A", 1, "S"); })},
        {"a full shoe and an empty deck, then a domino",
         [] {
             ASSERT_EQ(ZANT_AddStandardDeckToShoe(32715), ZANT_StatusOk);
             ASSERT_EQ(ZANT_AddDeck(0), ZANT_StatusOk);
         },
         32767, addToLast([](ZANT_DeckHandle d) { return ZANT_AddDomino(d, 6, 6); })},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ZANT_EmptyShoe();
        // A failed ASSERT inside the filler leaves just that lambda. This wrapper stops the test
        // as well, so the refusal is never tried on a half-filled shoe.
        ASSERT_NO_FATAL_FAILURE(c.fill());
        const Counts before = CountsNow();
        ASSERT_EQ(before.pieces, c.filled);
        EXPECT_EQ(c.more(), ZANT_StatusNoRoom);
        EXPECT_EQ(CountsNow(), before);
    }

    // Up to the limit everything fits: 630 packs and seven single cards.
    ZANT_EmptyShoe();
    packs(630)();
    // Position 629 is the last of the 630 decks.
    const ZANT_DeckHandle last = ZANT_GetDeckHandle(629);
    for (int i = 0; i < 7; ++i)
        ASSERT_EQ(ZANT_AddCard(last, 2, nullptr, 2, nullptr), ZANT_StatusOk);
    EXPECT_EQ(CountsNow(), (Counts{630, 32767, 0, 32767}));
    EXPECT_EQ(ZANT_AddCard(last, 2, nullptr, 2, nullptr), ZANT_StatusNoRoom);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(ZANT_DealADomino(nullptr, nullptr), ZANT_StatusOk);
    // Dealing moves pieces from remaining to dealt, 32767 - 100 = 32667, and leaves the total
    // where it was.
    EXPECT_EQ(CountsNow(), (Counts{630, 32767, 100, 32667}));
}

TEST_F(ShoeBuilding, EmptyingRestoresTheFreshShoe)
{
    ASSERT_EQ(ZANT_AddChineseDominoesToShoe(), ZANT_StatusOk);
    ASSERT_EQ(ZANT_AddStandardDeckToShoe(2), ZANT_StatusOk);
    // One piece is dealt so that emptying has a nonzero dealt count to clear as well.
    ASSERT_EQ(ZANT_DealADomino(nullptr, nullptr), ZANT_StatusOk);
    ZANT_EmptyShoe();
    EXPECT_EQ(CountsNow(), (Counts{0, 0, 0, 0}));
    // With no decks left, dealing and shuffling report NoPieces instead of succeeding with nothing
    // to do.
    EXPECT_EQ(ZANT_DealADomino(nullptr, nullptr), ZANT_StatusNoPieces);
    EXPECT_EQ(ZANT_Shuffle(), ZANT_StatusNoPieces);

    // The emptied shoe can be used again at once, and its deck count starts from 1.
    ASSERT_EQ(ZANT_AddDeck(0), ZANT_StatusOk);
    EXPECT_EQ(CountsNow(), (Counts{1, 0, 0, 0}));
}

} // namespace
