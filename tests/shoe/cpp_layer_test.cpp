// zantcard.hpp over the shared library, built once as C++17 and once as
// C++20: a move-only shoe, statuses as error codes, results that hold a
// value or an error, and surfaces that never draw past the caller's words.
#include <zantcard.hpp>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

static_assert(!std::is_copy_constructible_v<zant::Shoe> && !std::is_copy_assignable_v<zant::Shoe>);
static_assert(
    std::is_nothrow_move_constructible_v<zant::Shoe> && std::is_nothrow_move_assignable_v<zant::Shoe>);

TEST(CppLayer, StatusesAreErrorCodesWithTheLibrarysTexts)
{
    const std::error_code none = zant::toErrorCode(ZANT_StatusOk);
    EXPECT_FALSE(none);
    for (std::int16_t status :
         {ZANT_StatusNoRoom, ZANT_StatusBadArgument, ZANT_StatusNullArgument, ZANT_StatusNoPieces}) {
        const std::error_code error = zant::toErrorCode(status);
        EXPECT_TRUE(error);
        EXPECT_EQ(error.value(), status);
        EXPECT_STREQ(error.category().name(), "zantcard");
        EXPECT_EQ(error.message(), ZANT_StatusText(status));
        EXPECT_EQ(error, static_cast<zant::Status>(status));
    }
    EXPECT_EQ(zant::version(), static_cast<std::uint32_t>(ZANT_VERSION_NUMBER));
}

TEST(CppLayer, ShoeDealsItsPiecesThenSaysNoPieces)
{
    zant::Shoe shoe;
    ASSERT_FALSE(shoe.addChineseDominoes());
    ASSERT_FALSE(shoe.seed(7));
    ASSERT_FALSE(shoe.shuffle());
    // The same seed through the C functions of another shoe: same pieces.
    ZANT_Shoe *other = ZANT_CreateShoe();
    ASSERT_EQ(ZANT_ShoeAddChineseDominoes(other), ZANT_StatusOk);
    ASSERT_EQ(ZANT_ShoeSeed(other, 7), ZANT_StatusOk);
    ASSERT_EQ(ZANT_ShoeShuffle(other), ZANT_StatusOk);
    static const char *const kNames[] = {"Zero", "One", "Two", "Three", "Four", "Five", "Six"};
    for (int i = 0; i < 32; ++i) {
        const auto piece = shoe.deal();
        ASSERT_TRUE(piece) << piece.error().message();
        std::int16_t first = 0, second = 0;
        ASSERT_EQ(ZANT_ShoeDealADomino(other, &first, &second), ZANT_StatusOk);
        EXPECT_EQ(std::make_pair(piece->first, piece->second), std::make_pair(first, second));
        EXPECT_EQ(piece->firstName, kNames[piece->first]);
        EXPECT_EQ(piece->secondName, kNames[piece->second]);
    }
    ZANT_DestroyShoe(other);
    EXPECT_EQ(shoe.dealt(), 32);
    EXPECT_EQ(shoe.remaining(), 0);

    const auto none = shoe.deal();
    EXPECT_FALSE(none);
    EXPECT_EQ(none.error(), zant::Status::NoPieces);
    EXPECT_THROW(static_cast<void>(none.value()), std::system_error);
}

TEST(CppLayer, AMovedShoeKeepsItsDecksAndTheMovedFromOneHoldsNone)
{
    zant::Shoe first;
    ASSERT_FALSE(first.addStandardDeck(2));
    ZANT_Shoe *const underlying = first.get();
    zant::Shoe second(std::move(first));
    EXPECT_EQ(second.get(), underlying);
    EXPECT_EQ(second.pieces(), 54);
    EXPECT_EQ(first.get(), nullptr);
    EXPECT_EQ(first.shuffle(), zant::Status::NullArgument);
    EXPECT_EQ(first.pieces(), ZANT_StatusNullArgument);
    EXPECT_EQ(first.deal().error(), zant::Status::NullArgument);

    zant::Shoe third;
    third = std::move(second); // third's own empty shoe is released
    EXPECT_EQ(third.pieces(), 54);
    const auto deck = third.addDeck();
    ASSERT_TRUE(deck);
    EXPECT_FALSE(third.addCard(*deck, 12, 3, "Dame"));
    EXPECT_EQ(third.addCard(0, 1, 1), zant::Status::NullArgument);
    EXPECT_EQ(third.addDomino(*deck + 1000, 1, 1), zant::Status::BadArgument);
    EXPECT_EQ(third.addStandardDominoes(255), zant::Status::NoRoom);
    EXPECT_EQ(third.decks(), 2);
    EXPECT_EQ(third.pieces(), 55);
}

// A card 71 x 96 drawn onto words that hold only 10 rows: the surface is cut
// to those rows, the words after them stay as they were.
TEST(CppLayer, SurfaceNeverDrawsPastTheCallersWords)
{
    constexpr int kWidth = ZANT_CARD_WIDTH, kRows = 10;
    std::vector<std::uint32_t> words(kWidth * kRows + 50, 0xFF00FF00u);
    const std::size_t usable = kWidth * kRows + 3; // three words into row 11
    const zant::Surface surface(words.data(), usable, kWidth, ZANT_CARD_HEIGHT);
    EXPECT_EQ(surface.height(), kRows);
    EXPECT_FALSE(surface.drawCard(ZANT_RankAce, ZANT_SuitSpades, 0, 0));
    std::set<std::uint32_t> drawn(words.begin(), words.begin() + kWidth * kRows);
    EXPECT_GT(drawn.size(), 1u);
    for (std::size_t i = kWidth * kRows; i < words.size(); ++i)
        ASSERT_EQ(words[i], 0xFF00FF00u) << "word " << i;

    // A padded stride: the last row needs only its width.
    std::array<std::uint32_t, 3 * 8 + 5> padded{};
    EXPECT_EQ(zant::Surface(padded, 5, 9, 8 * 4).height(), 4);
    std::array<std::uint32_t, 4> tiny{};
    const zant::Surface none(tiny, 5, 1);
    EXPECT_EQ(none.height(), 0);
    EXPECT_EQ(none.drawDominoBack(0, 0), zant::Status::BadArgument);
    EXPECT_EQ(surface.drawCard(15, 1, 0, 0), zant::Status::BadArgument);
    EXPECT_EQ(surface.drawChineseDomino(1, 1, 0, 0, zant::Orientation::Upright, ZANT_LARGEST_SCALE + 1),
              zant::Status::BadArgument);
    EXPECT_EQ(surface.drawDominoBackSized(0, 0, ZANT_DOMINO_WIDTH - 1), zant::Status::BadArgument);
    const ZANT_DrawOptions unknownFlag{8, 0, 0, 0, 0};
    EXPECT_EQ(surface.drawCardSized(1, 1, 0, 0, ZANT_CARD_WIDTH, zant::Orientation::Upright, &unknownFlag),
              zant::Status::BadArgument);
#ifdef ZANTCARD_HPP_HAS_SPAN
    EXPECT_EQ(zant::Surface(std::span<std::uint32_t>(words), kWidth, ZANT_CARD_HEIGHT).height(),
              static_cast<std::int32_t>(words.size() / kWidth));
#endif
}

// The sized drawings pass the width, the orientation and the options on in
// their places: a domino a quarter turned at 62 pixels, through a clip, as
// the C function draws it.
TEST(CppLayer, SizedDrawingsReachTheCFunctionsAsGiven)
{
    constexpr int kSide = 140;
    const ZANT_DrawOptions clip{ZANT_DrawClipped, 0, 10, kSide, 40};
    std::vector<std::uint32_t> viaCpp(kSide * kSide, 0xFF204060u), viaC = viaCpp;
    const zant::Surface surface(viaCpp, kSide, kSide);
    EXPECT_FALSE(surface.drawDominoSized(6, 5, 3, 4, 62, zant::Orientation::QuarterClockwise, &clip));
    const ZANT_Surface plain{viaC.data(), kSide, kSide, kSide * 4};
    ASSERT_EQ(ZANT_DrawDominoSized(6, 5, &plain, 3, 4, ZANT_QuarterClockwise, 62, &clip), ZANT_StatusOk);
    EXPECT_EQ(viaCpp, viaC);
    EXPECT_NE(viaCpp, std::vector<std::uint32_t>(kSide * kSide, 0xFF204060u));
}

} // namespace
