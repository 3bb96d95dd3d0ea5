// zantcard.hpp over the shared library, built once as C++17 and once as
// C++20: a move-only shoe, statuses as error codes, results that hold a
// value or an error, and surfaces that never draw past the caller's words.
#include <zantcard.hpp>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// Checked at compile time, so a shoe that became copyable would stop the build. Two copies would
// both claim the one underlying C shoe.
static_assert(!std::is_copy_constructible_v<zant::Shoe> && !std::is_copy_assignable_v<zant::Shoe>);
// Moves that cannot throw let a container such as std::vector move shoes to new storage without
// the risk of failing halfway.
static_assert(
    std::is_nothrow_move_constructible_v<zant::Shoe> && std::is_nothrow_move_assignable_v<zant::Shoe>);

TEST(CppLayer, StatusesAreErrorCodesWithTheLibrarysTexts)
{
    // A status of Ok converts to an error code that tests false. The other tests rely on this:
    // EXPECT_FALSE on a call means that it succeeded.
    const std::error_code none = zant::toErrorCode(ZANT_StatusOk);
    EXPECT_FALSE(none);
    for (std::int16_t status :
         {ZANT_StatusNoRoom, ZANT_StatusBadArgument, ZANT_StatusNullArgument, ZANT_StatusNoPieces}) {
        const std::error_code error = zant::toErrorCode(status);
        EXPECT_TRUE(error);
        EXPECT_EQ(error.value(), status);
        EXPECT_STREQ(error.category().name(), "zantcard");
        EXPECT_EQ(error.message(), ZANT_StatusText(status));
        // The error code compares directly with the enum, so callers can test for
        // zant::Status::NoRoom without going through the raw number.
        EXPECT_EQ(error, static_cast<zant::Status>(status));
    }
    // Compares the number reported by the library at run time with the one in the header this test
    // was built against.
    EXPECT_EQ(zant::version(), static_cast<std::uint32_t>(ZANT_VERSION_NUMBER));
}

TEST(CppLayer, ShoeDealsItsPiecesThenSaysNoPieces)
{
    zant::Shoe shoe;
    ASSERT_FALSE(shoe.addChineseDominoes());
    // The seed has to come before the shuffle, which uses it. The C shoe below gets the same calls
    // in the same order, as otherwise the two would deal differently.
    ASSERT_FALSE(shoe.seed(7));
    ASSERT_FALSE(shoe.shuffle());
    // The same seed through the C functions of another shoe: same pieces.
    ZANT_Shoe *other = ZANT_CreateShoe();
    ASSERT_EQ(ZANT_ShoeAddChineseDominoes(other), ZANT_StatusOk);
    ASSERT_EQ(ZANT_ShoeSeed(other, 7), ZANT_StatusOk);
    ASSERT_EQ(ZANT_ShoeShuffle(other), ZANT_StatusOk);
    // Indexed by the half's value. A Chinese set has no blanks, so "Zero" is there just to keep
    // the index equal to the value.
    static const char *const kNames[] = {"Zero", "One", "Two", "Three", "Four", "Five", "Six"};
    for (int i = 0; i < 32; ++i) {
        const auto piece = shoe.deal();
        // A result without a piece must not be dereferenced, so the test stops here and prints the
        // error's own text.
        ASSERT_TRUE(piece) << piece.error().message();
        std::int16_t first = 0, second = 0;
        ASSERT_EQ(ZANT_ShoeDealADomino(other, &first, &second), ZANT_StatusOk);
        EXPECT_EQ(std::make_pair(piece->first, piece->second), std::make_pair(first, second));
        EXPECT_EQ(piece->firstName, kNames[piece->first]);
        EXPECT_EQ(piece->secondName, kNames[piece->second]);
    }
    // The C shoe has no owner to release it, unlike the C++ one, so it is destroyed by hand.
    ZANT_DestroyShoe(other);
    EXPECT_EQ(shoe.cardsDealt(), 32);
    EXPECT_EQ(shoe.cardsRemaining(), 0);

    const auto none = shoe.deal();
    EXPECT_FALSE(none);
    EXPECT_EQ(none.error(), zant::Status::NoPieces);
    // Asking a failed result for its value throws std::system_error. The cast to void marks the
    // result as deliberately discarded.
    EXPECT_THROW(static_cast<void>(none.value()), std::system_error);
}

TEST(CppLayer, AMovedShoeKeepsItsDecksAndTheMovedFromOneHoldsNone)
{
    zant::Shoe first;
    ASSERT_FALSE(first.addStandardDeck(2));
    // Taken before the move, so the next check can show that the new owner holds the very same C
    // shoe and not a rebuilt one.
    ZANT_Shoe *const underlying = first.get();
    zant::Shoe second(std::move(first));
    EXPECT_EQ(second.get(), underlying);
    EXPECT_EQ(second.totalCards(), 54);
    EXPECT_EQ(first.get(), nullptr);
    // The moved-from shoe holds a null pointer but can still be called: its functions answer
    // NullArgument instead of crashing.
    EXPECT_EQ(first.shuffle(), zant::Status::NullArgument);
    // A count has no separate error channel, so the status itself comes back in place of the
    // number.
    EXPECT_EQ(first.totalCards(), ZANT_StatusNullArgument);
    EXPECT_EQ(first.deal().error(), zant::Status::NullArgument);

    zant::Shoe third;
    // Move assignment differs from construction because the target already owns a shoe, which has
    // to be let go before it takes over the other.
    third = std::move(second); // third's own empty shoe is released
    EXPECT_EQ(third.totalCards(), 54);
    const auto deck = third.addDeck();
    ASSERT_TRUE(deck);
    // The suit name is left out and the rank name given, so a caller may name just one of the two.
    EXPECT_FALSE(third.addCard(*deck, 12, 3, "Dame"));
    EXPECT_EQ(third.addCard(0, 1, 1), zant::Status::NullArgument);
    // The handle is nonzero but names no deck, which gives BadArgument where the zero handle above
    // gave NullArgument.
    EXPECT_EQ(third.addDomino(*deck + 1000, 1, 1), zant::Status::BadArgument);
    EXPECT_EQ(third.addStandardDominoes(255), zant::Status::NoRoom);
    EXPECT_EQ(third.totalDecks(), 2);
    // 54 cards from the pack and the one added here. The three refused calls left nothing behind.
    EXPECT_EQ(third.totalCards(), 55);
}

// A card 71 x 96 drawn onto words that hold only 10 rows: the surface is cut
// to those rows, the words after them stay as they were.
TEST(CppLayer, SurfaceNeverDrawsPastTheCallersWords)
{
    constexpr int kWidth = ZANT_CARD_WIDTH, kRows = 10;
    // 71 * 10 + 50 = 760 words in one known colour. The 50 at the end are there to show any write
    // past the surface.
    std::vector<std::uint32_t> words(kWidth * kRows + 50, 0xFF00FF00u);
    // 710 + 3 = 713 words. The three left over cannot make a row of 71, so the surface must round
    // down to 10 rows although 96 are asked for.
    const std::size_t usable = kWidth * kRows + 3; // three words into row 11
    const zant::Surface surface(words.data(), usable, kWidth, ZANT_CARD_HEIGHT);
    EXPECT_EQ(surface.height(), kRows);
    EXPECT_FALSE(surface.drawCard(ZANT_RankAce, ZANT_SuitSpades, 0, 0));
    // The buffer started in a single colour, so more than one colour in these rows proves that
    // part of the card was drawn.
    std::set<std::uint32_t> drawn(words.begin(), words.begin() + kWidth * kRows);
    EXPECT_GT(drawn.size(), 1u);
    // Starts right after row 10, so the three usable words that make no full row must stay
    // untouched too.
    for (std::size_t i = kWidth * kRows; i < words.size(); ++i)
        ASSERT_EQ(words[i], 0xFF00FF00u) << "word " << i;

    // A padded stride: the last row needs only its width.
    std::array<std::uint32_t, 3 * 8 + 5> padded{};
    // The stride is 8 * 4 = 32 bytes, or 8 words, for a width of 5. Three full strides take 24
    // words and the fourth row needs 5 more, exactly the 29 available. Counting whole strides
    // alone would give 3 rows.
    EXPECT_EQ(zant::Surface(padded, 5, 9, 8 * 4).height(), 4);
    // Four words cannot hold even one row of five, so the height becomes 0 and drawing is refused.
    std::array<std::uint32_t, 4> tiny{};
    const zant::Surface none(tiny, 5, 1);
    EXPECT_EQ(none.height(), 0);
    EXPECT_EQ(none.drawDominoBacking(0, 0), zant::Status::BadArgument);
    EXPECT_EQ(surface.drawCard(15, 1, 0, 0), zant::Status::BadArgument);
    // One above the largest scale, and below it one pixel less than the smallest domino width:
    // both limits are tested just outside the range.
    EXPECT_EQ(surface.drawChineseDomino(1, 1, 0, 0, zant::Orientation::Upright, ZANT_LARGEST_SCALE + 1),
              zant::Status::BadArgument);
    EXPECT_EQ(surface.drawDominoBackingSized(0, 0, zant::Orientation::Upright, ZANT_DOMINO_WIDTH - 1),
              zant::Status::BadArgument);
    // A flag bit the library does not know is refused rather than ignored.
    const ZANT_DrawOptions unknownFlag{8, 0, 0, 0, 0};
    EXPECT_EQ(surface.drawCardSized(1, 1, 0, 0, zant::Orientation::Upright, ZANT_CARD_WIDTH, &unknownFlag),
              zant::Status::BadArgument);
#ifdef ZANTCARD_HPP_HAS_SPAN
    // The whole vector is passed this time: 760 / 71 gives 10 full rows, with the remainder
    // dropped.
    EXPECT_EQ(zant::Surface(std::span<std::uint32_t>(words), kWidth, ZANT_CARD_HEIGHT).height(),
              static_cast<std::int32_t>(words.size() / kWidth));
#endif
}

// A dealt piece given to a drawing: the drawing of its own kind draws what
// the numbers draw; any other refuses with Status::BadArgument and draws
// nothing.
TEST(CppLayer, ADealtPieceIsDrawnOnlyAsWhatItIs)
{
    constexpr int kSide = 2 * ZANT_CARD_HEIGHT;
    // Returns a fresh buffer on each call, so no drawing can leave pixels behind for the next
    // comparison.
    const auto felt = [] { return std::vector<std::uint32_t>(kSide * kSide, 0xFF0B6623u); };
    // The domino 3/2 and the 3 of clubs: the same two numbers.
    zant::Piece card{3, ZANT_SuitClubs, "Three", "Clubs"};
    zant::Piece domino{3, 2, "Three", "Two"};
    // The kind is set after the numbers and names. For this piece and the card it is what decides,
    // since both carry 3 and 2.
    domino.kind = zant::PieceKind::Domino;
    zant::Piece chinese{6, 6, "Six", "Six"};
    chinese.kind = zant::PieceKind::ChineseDomino;
    using Draw = std::error_code (*)(const zant::Surface &, const zant::Piece &);
    // The lambdas capture nothing, so they convert to the plain function pointer type and the six
    // drawings fit in one table. Each row also says which kind of piece its drawing accepts.
    const struct {
        const char *name;
        Draw draw;
        zant::PieceKind kind;
    } calls[] = {
        {"drawCard", [](const zant::Surface &s, const zant::Piece &p) { return s.drawCard(p, 4, 4); },
         zant::PieceKind::Card},
        {"drawDomino", [](const zant::Surface &s, const zant::Piece &p) { return s.drawDomino(p, 4, 4); },
         zant::PieceKind::Domino},
        {"drawChineseDomino",
         [](const zant::Surface &s, const zant::Piece &p) { return s.drawChineseDomino(p, 4, 4); },
         zant::PieceKind::ChineseDomino},
        {"drawCardSized",
         [](const zant::Surface &s, const zant::Piece &p) {
             return s.drawCardSized(p, 4, 4, zant::Orientation::HalfTurn, 107, zant::DrawOptions());
         },
         zant::PieceKind::Card},
        {"drawDominoSized",
         [](const zant::Surface &s, const zant::Piece &p) {
             return s.drawDominoSized(p, 4, 4, zant::Orientation::QuarterClockwise, 62, zant::DrawOptions());
         },
         zant::PieceKind::Domino},
        {"drawChineseDominoSized",
         [](const zant::Surface &s, const zant::Piece &p) {
             return s.drawChineseDominoSized(p, 4, 4, zant::Orientation::Upright, 75);
         },
         zant::PieceKind::ChineseDomino},
    };
    // Six drawings with three pieces make 18 pairs. Six of them match and must draw; the other
    // twelve must be refused.
    for (const auto &call : calls)
        for (const zant::Piece *piece : {&card, &domino, &chinese}) {
            std::vector<std::uint32_t> drawn = felt(), byNumbers = felt();
            // Two separate buffers of the same size, one for the overload that takes a piece and
            // one for the C function that takes numbers.
            const zant::Surface onto(drawn, kSide, kSide), reference(byNumbers, kSide, kSide);
            const std::error_code status = call.draw(onto, *piece);
            if (piece->kind != call.kind) {
                EXPECT_EQ(status, zant::Status::BadArgument) << call.name << " of " << piece->firstName;
                // Compares the whole buffer, so a refusal that came after a few pixels were
                // already drawn would also fail.
                EXPECT_TRUE(drawn == felt()) << call.name << " drew " << piece->firstName;
                continue;
            }
            EXPECT_FALSE(status) << call.name;
            // What the C function draws for the same numbers.
            const ZANT_Surface *c = reference.get();
            const std::int16_t a = piece->first, b = piece->second;
            const std::string name = call.name;
            // The literal arguments must stay in step with the table above. For the sized calls, 2
            // and 107 stand for HalfTurn at width 107, 1 and 62 for QuarterClockwise at 62, and 0
            // and 75 for Upright at 75.
            const std::int16_t expected = name == "drawCard" ? ZANT_DrawCardAt(a, b, c, 4, 4, 0, 1)
                : name == "drawDomino"                       ? ZANT_DrawDominoAt(a, b, c, 4, 4, 0, 1)
                : name == "drawChineseDomino"                ? ZANT_DrawChineseDominoAt(a, b, c, 4, 4, 0, 1)
                : name == "drawCardSized"   ? ZANT_DrawCardSized(a, b, c, 4, 4, 2, 107, nullptr)
                : name == "drawDominoSized" ? ZANT_DrawDominoSized(a, b, c, 4, 4, 1, 62, nullptr)
                                            : ZANT_DrawChineseDominoSized(a, b, c, 4, 4, 0, 75, nullptr);
            EXPECT_EQ(expected, ZANT_StatusOk) << call.name;
            EXPECT_TRUE(drawn == byNumbers) << call.name << " of " << piece->firstName;
            // Two untouched buffers would also be equal, so this rules out both calls having drawn
            // nothing.
            EXPECT_FALSE(drawn == felt()) << call.name << " drew nothing";
        }
}

// The sized drawings pass the width, the orientation and the options on in
// their places: a domino a quarter turned at 62 pixels, through a clip, as
// the C function draws it.
TEST(CppLayer, SizedDrawingsReachTheCFunctionsAsGiven)
{
    constexpr int kSide = 140;
    const ZANT_DrawOptions clip{ZANT_DrawClipped, 0, 10, kSide, 40};
    // The second buffer is copied from the first, so both start from the same background.
    std::vector<std::uint32_t> viaCpp(kSide * kSide, 0xFF204060u), viaC = viaCpp;
    const zant::Surface surface(viaCpp, kSide, kSide);
    // The two halves differ, and so do the two coordinates, so arguments passed on in the wrong
    // order would change the picture.
    EXPECT_FALSE(surface.drawDominoSized(6, 5, 3, 4, zant::Orientation::QuarterClockwise, 62, &clip));
    // The last field is the stride in bytes: 140 words of 4 bytes each, with no padding.
    const ZANT_Surface plain{viaC.data(), kSide, kSide, kSide * 4};
    ASSERT_EQ(ZANT_DrawDominoSized(6, 5, &plain, 3, 4, ZANT_QuarterClockwise, 62, &clip), ZANT_StatusOk);
    EXPECT_EQ(viaCpp, viaC);
    // Guards against a clip that hid the whole domino, which would make the comparison above pass
    // with nothing drawn.
    EXPECT_NE(viaCpp, std::vector<std::uint32_t>(kSide * kSide, 0xFF204060u));
}

// Options that say their size: the C++ type's, exactly what the C struct
// with the same flags and clip draws; a size past the fields the library
// knows is taken while those bytes are zero (a later header's fields left
// as they were) and refused otherwise, as is a size too small or too large.
TEST(CppLayer, OptionsThatSayTheirSizeDrawAsTheFiveFieldsDo)
{
    constexpr int kSide = 160;
    const std::vector<std::uint32_t> background(kSide * kSide, 0xFF204060u);
    std::vector<std::uint32_t> viaCpp = background, viaOld = background;
    const zant::Surface cpp(viaCpp, kSide, kSide), old(viaOld, kSide, kSide);
    // The plain C form, with no size in it. Its picture is the reference for the rest of this
    // test.
    const ZANT_DrawOptions fiveFields{ZANT_DrawClipped | ZANT_DrawPremultiplied, 4, 20, 90, 50};
    ASSERT_FALSE(old.drawCardSized(12, 2, 2, 3, zant::Orientation::HalfTurn, 107, &fiveFields));
    ASSERT_FALSE(cpp.drawCardSized(12, 2, 2, 3, zant::Orientation::HalfTurn, 107,
                                   zant::DrawOptions().premultiplied().clip(4, 20, 90, 50)));
    EXPECT_EQ(viaCpp, viaOld);
    EXPECT_NE(viaCpp, background);

    // A later header's options: eight more bytes after `size`.
    struct Later {
        ZANT_DrawOptionsEx known;
        std::uint32_t more[2];
    };
    // Draws with a chosen size and a chosen last word. The extra value goes into the second of the
    // two added words, so the library has to check the tail to its very end to notice it.
    const auto drawLater = [&](std::uint32_t size, std::uint32_t extra, std::vector<std::uint32_t> *pixels) {
        Later later{
            {{ZANT_DrawOptionsHaveSize | ZANT_DrawClipped | ZANT_DrawPremultiplied, 4, 20, 90, 50}, size},
            {0, extra}};
        const zant::Surface onto(*pixels, kSide, kSide);
        // The library is given a pointer to the inner five-field struct. The flag
        // ZANT_DrawOptionsHaveSize tells it that a size follows those fields.
        return onto.drawCardSized(12, 2, 2, 3, zant::Orientation::HalfTurn, 107, &later.known.options);
    };
    std::vector<std::uint32_t> later = background;
    EXPECT_FALSE(drawLater(sizeof(Later), 0, &later));
    EXPECT_EQ(later, viaOld);
    struct Case {
        std::uint32_t size, extra;
    };
    // In turn: a nonzero byte in the unknown tail, a size that stops short of the full known
    // struct, no size at all, and one that is too large. The last must be refused on the number
    // alone, because that many bytes are not there to read.
    for (const Case c :
         {Case{sizeof(Later), 1}, Case{sizeof(ZANT_DrawOptionsEx) - 4, 0}, Case{0, 0}, Case{4097, 0}}) {
        std::vector<std::uint32_t> refused = background;
        EXPECT_EQ(drawLater(c.size, c.extra, &refused), zant::Status::BadArgument)
            << c.size << " " << c.extra;
        // A refusal must come before the first pixel, so the background has to be intact.
        EXPECT_EQ(refused, background);
    }
}

// The names and argument order of 2.2 still reach the same C functions
// for one minor version.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
TEST(CppLayer, NamesOfTwoPointTwoStillDrawAndCountAsTheNewOnes)
{
    constexpr int kSide = 300;
    // The old names draw on one buffer and the new ones on the other. Each old call is followed by
    // its counterpart, so the two buffers should match again after each pair.
    std::vector<std::uint32_t> before(kSide * kSide, 0xFF0B6623u), after = before;
    const zant::Surface oldNames(before, kSide, kSide), newNames(after, kSide, kSide);
    const ZANT_DrawOptions clip{ZANT_DrawClipped, 0, 0, 200, 150};
    EXPECT_FALSE(oldNames.drawCardBack(3, 0, 0, zant::Orientation::HalfTurn));
    EXPECT_FALSE(newNames.drawCardBacking(3, 0, 0, zant::Orientation::HalfTurn));
    EXPECT_FALSE(oldNames.drawDominoBack(100, 0, zant::Orientation::QuarterClockwise));
    EXPECT_FALSE(newNames.drawDominoBacking(100, 0, zant::Orientation::QuarterClockwise));
    // The old order has the width before the orientation, and the new order below has the
    // orientation first. The types differ, so the compiler can tell the two overloads apart.
    EXPECT_FALSE(oldNames.drawCardSized(1, 1, 10, 100, 107, zant::Orientation::QuarterCounterClockwise));
    EXPECT_FALSE(newNames.drawCardSized(1, 1, 10, 100, zant::Orientation::QuarterCounterClockwise, 107));
    EXPECT_FALSE(oldNames.drawCardBackSized(5, 150, 100, 80, zant::Orientation::Upright, &clip));
    EXPECT_FALSE(newNames.drawCardBackingSized(5, 150, 100, zant::Orientation::Upright, 80, &clip));
    EXPECT_FALSE(oldNames.drawDominoSized(3, 2, 200, 10, 62, zant::Orientation::HalfTurn));
    EXPECT_FALSE(newNames.drawDominoSized(3, 2, 200, 10, zant::Orientation::HalfTurn, 62));
    // The old form may leave out the orientation and then draws upright, which the new call has to
    // state.
    EXPECT_FALSE(oldNames.drawChineseDominoSized(6, 6, 240, 150, 55));
    EXPECT_FALSE(newNames.drawChineseDominoSized(6, 6, 240, 150, zant::Orientation::Upright, 55));
    EXPECT_FALSE(oldNames.drawDominoBackSized(20, 180, 60, zant::Orientation::QuarterClockwise));
    EXPECT_FALSE(newNames.drawDominoBackingSized(20, 180, zant::Orientation::QuarterClockwise, 60));
    // One comparison covers all the pairs above. To find out which pair differs after a failure,
    // compare after each pair.
    EXPECT_EQ(before, after);

    zant::Shoe shoe;
    ASSERT_FALSE(shoe.addStandardDeck(1));
    // One of the 53 cards is dealt, so the dealt and remaining counts, 1 and 52, differ and cannot
    // be confused.
    ASSERT_TRUE(shoe.deal());
    EXPECT_EQ(shoe.decks(), shoe.totalDecks());
    EXPECT_EQ(shoe.pieces(), 53);
    EXPECT_EQ(shoe.dealt(), shoe.cardsDealt());
    EXPECT_EQ(shoe.remaining(), 52);
    EXPECT_FALSE(shoe.clear());
    EXPECT_EQ(shoe.totalCards(), 0);
}
#pragma GCC diagnostic pop

} // namespace
