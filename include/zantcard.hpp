/*
 * zantcard.hpp - a header-only C++ layer over zantcard.h (C++17 or later)
 *
 *     zant::Shoe shoe;                       // a shoe of its own, freed with it
 *     shoe.addStandardDeck();                // 52 cards
 *     shoe.shuffle();
 *     std::vector<std::uint32_t> pixels(ZANT_CARD_WIDTH * ZANT_CARD_HEIGHT);
 *     zant::Surface surface(pixels, ZANT_CARD_WIDTH, ZANT_CARD_HEIGHT);
 *     if (auto card = shoe.deal()) {
 *         std::printf("%s of %s\n", card->firstName.c_str(), card->secondName.c_str());
 *         surface.drawCard(card->rank(), card->suit(), 0, 0);
 *     } else {
 *         std::printf("%s\n", card.error().message().c_str());
 *     }
 *
 * The library's statuses are std::error_code values of zant::category()
 * (comparable with zant::Status, their message the library's status text);
 * calls that give a value give a zant::Result<T>, which holds the value or
 * the error code. Nothing here throws but the Shoe constructor
 * (std::bad_alloc when the library has no memory for a shoe) and
 * Result::value() on an error (std::system_error). Threads: as the C
 * interface says, one Shoe per thread at a time, drawing from any thread.
 * The library's compiled code keeps to zant::detail, which this header never
 * uses, and libzantcard.a offers a program's link only the ZANT_ functions,
 * so the names here cannot meet the archive's own.
 */
#ifndef ZANTCARD_HPP
#define ZANTCARD_HPP

#include "zantcard.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <optional>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>

#if __cplusplus >= 202002L && defined(__has_include)
#if __has_include(<span>)
#include <span>
#define ZANTCARD_HPP_HAS_SPAN 1
#endif
#endif

namespace zant {

// The library's statuses (ZANT_StatusOk and the rest), as error codes of
// category() compare with them.
enum class Status : std::int16_t {
    Ok = ZANT_StatusOk,
    NoRoom = ZANT_StatusNoRoom,
    BadArgument = ZANT_StatusBadArgument,
    NullArgument = ZANT_StatusNullArgument,
    NoPieces = ZANT_StatusNoPieces,
};

// How a piece lies (ZANT_Upright and the rest): turned clockwise by a
// quarter, a half or three quarters.
enum class Orientation : std::int16_t {
    Upright = ZANT_Upright,
    QuarterClockwise = ZANT_QuarterClockwise,
    HalfTurn = ZANT_HalfTurn,
    QuarterCounterClockwise = ZANT_QuarterCounterClockwise,
};

// The category of the library's statuses: "zantcard", with the library's
// own text for each.
inline const std::error_category &category() noexcept
{
    class Category final : public std::error_category
    {
    public:
        const char *name() const noexcept override { return "zantcard"; }
        std::string message(int status) const override
        {
            return ZANT_StatusText(static_cast<std::int16_t>(status));
        }
    };
    static const Category instance;
    return instance;
}

// A status as an error code of category(); found by std::error_code's
// constructor, so that a Status converts to an error code by itself.
inline std::error_code make_error_code(Status status) noexcept
{
    return {static_cast<int>(status), category()};
}

// A status of the C interface as an error code: empty for ZANT_StatusOk.
inline std::error_code toErrorCode(std::int16_t status) noexcept
{
    return status == ZANT_StatusOk ? std::error_code() : make_error_code(static_cast<Status>(status));
}

} // namespace zant

namespace std {
template <> struct is_error_code_enum<zant::Status> : true_type {
};
} // namespace std

namespace zant {

// A value or the error code that kept it from being made, as
// std::expected<T, std::error_code> holds them.
template <typename T> class Result
{
public:
    // Holds a value.
    Result(T value)
        : value_(std::move(value))
    {
    }
    // Holds an error in place of the value.
    Result(std::error_code error)
        : error_(error)
    {
    }

    // Whether there is a value (and so no error).
    bool has_value() const noexcept { return value_.has_value(); }
    // As has_value().
    explicit operator bool() const noexcept { return has_value(); }
    // The error code; empty when there is a value.
    std::error_code error() const noexcept { return error_; }

    // The value; throws std::system_error holding error() when there is none.
    const T &value() const &
    {
        if (!value_)
            throw std::system_error(error_);
        return *value_;
    }
    T value() &&
    {
        if (!value_)
            throw std::system_error(error_);
        return std::move(*value_);
    }
    // Only when there is a value.
    const T &operator*() const &noexcept { return *value_; }
    const T *operator->() const noexcept { return &*value_; }

private:
    std::optional<T> value_;
    std::error_code error_;
};

// What a dealt piece is (ZANT_Piece...), and so which drawing draws it.
enum class PieceKind : std::int16_t {
    Card = ZANT_PieceCard,
    Domino = ZANT_PieceDomino,
    ChineseDomino = ZANT_PieceChineseDomino,
};

// A dealt piece: a card's rank and suit, or a domino's two halves, with the
// names the library gives them, and what it is.
struct Piece {
    // The card's rank and suit, or the domino's two halves, as dealt; then
    // their names.
    std::int16_t first = 0;
    std::int16_t second = 0;
    std::string firstName;
    std::string secondName;
    // Since 2.3: a piece made by the caller is a card unless it says not.
    PieceKind kind = PieceKind::Card;

    // A card's rank and suit: first and second by a card's names for them.
    std::int16_t rank() const noexcept { return first; }
    std::int16_t suit() const noexcept { return second; }
};

// A shoe of the caller's own (ZANT_Shoe): move-only, released by its
// destructor. A moved-from Shoe holds no shoe, and every call on it gives
// Status::NullArgument.
class Shoe
{
public:
    Shoe()
        : shoe_(ZANT_CreateShoe())
    {
        if (!shoe_)
            throw std::bad_alloc();
    }
    ~Shoe() { ZANT_DestroyShoe(shoe_); }
    Shoe(const Shoe &) = delete;
    Shoe &operator=(const Shoe &) = delete;
    // Takes over the other's shoe, leaving it none.
    Shoe(Shoe &&other) noexcept
        : shoe_(std::exchange(other.shoe_, nullptr))
    {
    }
    // Releases this object's shoe and takes over the other's.
    Shoe &operator=(Shoe &&other) noexcept
    {
        if (this != &other) {
            ZANT_DestroyShoe(shoe_);
            shoe_ = std::exchange(other.shoe_, nullptr);
        }
        return *this;
    }

    // The C interface's shoe, still owned by this object.
    ZANT_Shoe *get() const noexcept { return shoe_; }

    // A deck of the 52 cards and `jokers` jokers, a double-`highestHalf`
    // domino set, or the 32 Chinese dominoes, as ZANT_AddStandardDeckToShoe,
    // ZANT_AddStandardDominoesToShoe and ZANT_AddChineseDominoesToShoe build
    // them.
    std::error_code addStandardDeck(std::int16_t jokers = 0) noexcept
    {
        return toErrorCode(ZANT_ShoeAddStandardDeck(shoe_, jokers));
    }
    std::error_code addStandardDominoes(std::int16_t highestHalf) noexcept
    {
        return toErrorCode(ZANT_ShoeAddStandardDominoes(shoe_, highestHalf));
    }
    std::error_code addChineseDominoes() noexcept { return toErrorCode(ZANT_ShoeAddChineseDominoes(shoe_)); }
    // A new empty deck's handle, for addCard and addDomino.
    Result<ZANT_DeckHandle> addDeck() noexcept
    {
        ZANT_DeckHandle deck = 0;
        if (const auto error = toErrorCode(ZANT_ShoeAddDeck(shoe_, &deck)))
            return error;
        return deck;
    }
    // Empty or null names take the rank's and suit's default names.
    std::error_code addCard(ZANT_DeckHandle deck, std::int16_t rank, std::int16_t suit,
                            const char *rankName = nullptr, const char *suitName = nullptr) noexcept
    {
        return toErrorCode(ZANT_ShoeAddCard(shoe_, deck, rank, rankName, suit, suitName));
    }
    // A domino of halves `first` and `second` (ZANT_AddDomino).
    std::error_code addDomino(ZANT_DeckHandle deck, std::int16_t first, std::int16_t second) noexcept
    {
        return toErrorCode(ZANT_ShoeAddDomino(shoe_, deck, first, second));
    }

    // Counts over every deck, cards and dominoes alike; negative
    // (Status::NullArgument) for a moved-from Shoe.
    int totalDecks() const noexcept { return ZANT_ShoeTotalDecks(shoe_); }
    int totalCards() const noexcept { return ZANT_ShoeTotalCards(shoe_); }
    int cardsDealt() const noexcept { return ZANT_ShoeCardsDealt(shoe_); }
    int cardsRemaining() const noexcept { return ZANT_ShoeCardsRemaining(shoe_); }

    // Takes every deck out of the shoe.
    std::error_code empty() noexcept { return toErrorCode(ZANT_ShoeEmpty(shoe_)); }

    // The names of 2.2, kept for 2.3 only.
    [[deprecated("use totalDecks()")]] int decks() const noexcept { return totalDecks(); }
    [[deprecated("use totalCards()")]] int pieces() const noexcept { return totalCards(); }
    [[deprecated("use cardsDealt()")]] int dealt() const noexcept { return cardsDealt(); }
    [[deprecated("use cardsRemaining()")]] int remaining() const noexcept { return cardsRemaining(); }
    [[deprecated("use empty()")]] std::error_code clear() noexcept { return empty(); }
    // Shuffles every deck and puts every piece back in play (ZANT_Shuffle).
    std::error_code shuffle() noexcept { return toErrorCode(ZANT_ShoeShuffle(shoe_)); }
    // 0 returns to the operating system's randomness.
    std::error_code seed(std::uint64_t seed) noexcept { return toErrorCode(ZANT_ShoeSeed(shoe_, seed)); }

    // The next piece with its names and its kind, or Status::NoPieces.
    Result<Piece> deal()
    {
        char firstName[kNameRoom], secondName[kNameRoom];
        std::int16_t kind = ZANT_PieceCard;
        Piece piece;
        if (const auto error
            = toErrorCode(ZANT_ShoeDealAPiece(shoe_, &kind, &piece.first, firstName, sizeof firstName,
                                              &piece.second, secondName, sizeof secondName)))
            return error;
        piece.kind = static_cast<PieceKind>(kind);
        piece.firstName = firstName;
        piece.secondName = secondName;
        return piece;
    }

private:
    // Names longer than this, given to addCard, come back cut short.
    static constexpr std::size_t kNameRoom = 256;

    ZANT_Shoe *shoe_;
};

// Options of the "...Sized" drawings (ZANT_DrawOptions), with their size
// given so that a later library reads them as this header wrote them:
//
//     surface.drawCardSized(1, 4, x, y, zant::Orientation::Upright, 107,
//                           zant::DrawOptions().premultiplied().clip(0, 0, 64, 64));
class DrawOptions
{
public:
    DrawOptions() noexcept
        : m_options{{ZANT_DrawOptionsHaveSize, 0, 0, 0, 0},
                    static_cast<std::uint32_t>(sizeof(ZANT_DrawOptionsEx))}
    {
    }
    // The surface holds premultiplied ARGB (ZANT_DrawPremultiplied).
    DrawOptions &premultiplied(bool on = true) noexcept
    {
        std::uint32_t &flags = m_options.options.flags;
        flags = on ? flags | ZANT_DrawPremultiplied : flags & ~std::uint32_t{ZANT_DrawPremultiplied};
        return *this;
    }
    // Writes only inside this rectangle of the surface (ZANT_DrawClipped).
    DrawOptions &clip(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) noexcept
    {
        m_options.options.flags |= ZANT_DrawClipped;
        m_options.options.clipX = x;
        m_options.options.clipY = y;
        m_options.options.clipWidth = width;
        m_options.options.clipHeight = height;
        return *this;
    }
    // The options as the C functions take them, valid while this lives.
    const ZANT_DrawOptions *get() const noexcept { return &m_options.options; }

private:
    ZANT_DrawOptionsEx m_options;
};

// The caller's pixels (0xAARRGGBB words, top row first) as the library draws
// on them. The Surface does not own them. Its height is cut to the rows the
// given words hold, so that no drawing reaches past them; a buffer without
// a whole row makes a surface that every drawing refuses with
// Status::BadArgument. `strideBytes` 0 means rows of exactly `width` words.
class Surface
{
public:
    // The `words` words from `pixels`, rows of `width` pixels `strideBytes`
    // apart.
    Surface(std::uint32_t *pixels, std::size_t words, std::int32_t width, std::int32_t height,
            std::int32_t strideBytes = 0) noexcept
        : surface_{pixels, width, FittingHeight(words, width, height, strideBytes),
                   strideBytes ? strideBytes : width * 4}
    {
    }
#ifdef ZANTCARD_HPP_HAS_SPAN
    Surface(std::span<std::uint32_t> pixels, std::int32_t width, std::int32_t height,
            std::int32_t strideBytes = 0) noexcept
        : Surface(pixels.data(), pixels.size(), width, height, strideBytes)
    {
    }
#endif
    // Any contiguous container of 32-bit words with data() and size()
    // (std::vector, std::array; under C++17, where std::span is missing).
    template <typename Words,
              typename
              = std::enable_if_t<std::is_same_v<decltype(std::declval<Words &>().data()), std::uint32_t *>>>
    Surface(Words &pixels, std::int32_t width, std::int32_t height, std::int32_t strideBytes = 0) noexcept
        : Surface(pixels.data(), static_cast<std::size_t>(pixels.size()), width, height, strideBytes)
    {
    }

    // The surface as the C functions take it, valid while this lives; its
    // width and height.
    const ZANT_Surface *get() const noexcept
    {
        return &surface_;
    }
    std::int32_t width() const noexcept
    {
        return surface_.width;
    }
    std::int32_t height() const noexcept
    {
        return surface_.height;
    }

    // Draw with the top-left corner at (x, y), which may lie off the surface;
    // `scale` 1 to ZANT_LARGEST_SCALE. Errors as the C functions'.
    std::error_code drawCard(std::int16_t rank, std::int16_t suit, std::int32_t x, std::int32_t y,
                             Orientation orientation = Orientation::Upright,
                             std::int32_t scale = 1) const noexcept
    {
        return toErrorCode(ZANT_DrawCardAt(rank, suit, &surface_, x, y, Code(orientation), scale));
    }
    std::error_code drawCardBacking(std::int16_t back, std::int32_t x, std::int32_t y,
                                    Orientation orientation = Orientation::Upright,
                                    std::int32_t scale = 1) const noexcept
    {
        return toErrorCode(ZANT_DrawCardBackingAt(back, &surface_, x, y, Code(orientation), scale));
    }
    std::error_code drawDomino(std::int16_t first, std::int16_t second, std::int32_t x, std::int32_t y,
                               Orientation orientation = Orientation::Upright,
                               std::int32_t scale = 1) const noexcept
    {
        return toErrorCode(ZANT_DrawDominoAt(first, second, &surface_, x, y, Code(orientation), scale));
    }
    std::error_code drawChineseDomino(std::int16_t first, std::int16_t second, std::int32_t x, std::int32_t y,
                                      Orientation orientation = Orientation::Upright,
                                      std::int32_t scale = 1) const noexcept
    {
        return toErrorCode(
            ZANT_DrawChineseDominoAt(first, second, &surface_, x, y, Code(orientation), scale));
    }
    std::error_code drawDominoBacking(std::int32_t x, std::int32_t y,
                                      Orientation orientation = Orientation::Upright,
                                      std::int32_t scale = 1) const noexcept
    {
        return toErrorCode(ZANT_DrawDominoBackingAt(&surface_, x, y, Code(orientation), scale));
    }

    // A dealt piece, by the drawing of its kind: a piece of another kind
    // (a domino given to drawCard, a card to drawDomino) is refused with
    // Status::BadArgument, nothing drawn, as a value out of range is.
    std::error_code drawCard(const Piece &card, std::int32_t x, std::int32_t y,
                             Orientation orientation = Orientation::Upright,
                             std::int32_t scale = 1) const noexcept
    {
        if (card.kind != PieceKind::Card)
            return Status::BadArgument;
        return drawCard(card.first, card.second, x, y, orientation, scale);
    }
    std::error_code drawDomino(const Piece &domino, std::int32_t x, std::int32_t y,
                               Orientation orientation = Orientation::Upright,
                               std::int32_t scale = 1) const noexcept
    {
        if (domino.kind != PieceKind::Domino)
            return Status::BadArgument;
        return drawDomino(domino.first, domino.second, x, y, orientation, scale);
    }
    std::error_code drawChineseDomino(const Piece &domino, std::int32_t x, std::int32_t y,
                                      Orientation orientation = Orientation::Upright,
                                      std::int32_t scale = 1) const noexcept
    {
        if (domino.kind != PieceKind::ChineseDomino)
            return Status::BadArgument;
        return drawChineseDomino(domino.first, domino.second, x, y, orientation, scale);
    }
    // ...and at any width, as the "...Sized" drawings below.
    std::error_code drawCardSized(const Piece &card, std::int32_t x, std::int32_t y, Orientation orientation,
                                  std::int32_t width,
                                  const ZANT_DrawOptions *options = nullptr) const noexcept
    {
        if (card.kind != PieceKind::Card)
            return Status::BadArgument;
        return drawCardSized(card.first, card.second, x, y, orientation, width, options);
    }
    std::error_code drawDominoSized(const Piece &domino, std::int32_t x, std::int32_t y,
                                    Orientation orientation, std::int32_t width,
                                    const ZANT_DrawOptions *options = nullptr) const noexcept
    {
        if (domino.kind != PieceKind::Domino)
            return Status::BadArgument;
        return drawDominoSized(domino.first, domino.second, x, y, orientation, width, options);
    }
    std::error_code drawChineseDominoSized(const Piece &domino, std::int32_t x, std::int32_t y,
                                           Orientation orientation, std::int32_t width,
                                           const ZANT_DrawOptions *options = nullptr) const noexcept
    {
        if (domino.kind != PieceKind::ChineseDomino)
            return Status::BadArgument;
        return drawChineseDominoSized(domino.first, domino.second, x, y, orientation, width, options);
    }
    std::error_code drawCardSized(const Piece &card, std::int32_t x, std::int32_t y, Orientation orientation,
                                  std::int32_t width, const DrawOptions &options) const noexcept
    {
        return drawCardSized(card, x, y, orientation, width, options.get());
    }
    std::error_code drawDominoSized(const Piece &domino, std::int32_t x, std::int32_t y,
                                    Orientation orientation, std::int32_t width,
                                    const DrawOptions &options) const noexcept
    {
        return drawDominoSized(domino, x, y, orientation, width, options.get());
    }
    std::error_code drawChineseDominoSized(const Piece &domino, std::int32_t x, std::int32_t y,
                                           Orientation orientation, std::int32_t width,
                                           const DrawOptions &options) const noexcept
    {
        return drawChineseDominoSized(domino, x, y, orientation, width, options.get());
    }

    // The same pieces at any upright `width` from scale 1 to
    // ZANT_LARGEST_SCALE (the heights are ZANT_DOMINO_HEIGHT_FOR and
    // ZANT_CARD_HEIGHT_FOR), optionally onto a premultiplied surface or
    // through a clip rectangle (`options`, null for neither; read during the
    // call only). Arguments in the C functions' order, orientation before
    // width; errors as the C "...Sized" functions'.
    std::error_code drawCardSized(std::int16_t rank, std::int16_t suit, std::int32_t x, std::int32_t y,
                                  Orientation orientation, std::int32_t width,
                                  const ZANT_DrawOptions *options = nullptr) const noexcept
    {
        return toErrorCode(
            ZANT_DrawCardSized(rank, suit, &surface_, x, y, Code(orientation), width, options));
    }
    std::error_code drawCardBackingSized(std::int16_t back, std::int32_t x, std::int32_t y,
                                         Orientation orientation, std::int32_t width,
                                         const ZANT_DrawOptions *options = nullptr) const noexcept
    {
        return toErrorCode(
            ZANT_DrawCardBackingSized(back, &surface_, x, y, Code(orientation), width, options));
    }
    std::error_code drawDominoSized(std::int16_t first, std::int16_t second, std::int32_t x, std::int32_t y,
                                    Orientation orientation, std::int32_t width,
                                    const ZANT_DrawOptions *options = nullptr) const noexcept
    {
        return toErrorCode(
            ZANT_DrawDominoSized(first, second, &surface_, x, y, Code(orientation), width, options));
    }
    std::error_code drawChineseDominoSized(std::int16_t first, std::int16_t second, std::int32_t x,
                                           std::int32_t y, Orientation orientation, std::int32_t width,
                                           const ZANT_DrawOptions *options = nullptr) const noexcept
    {
        return toErrorCode(
            ZANT_DrawChineseDominoSized(first, second, &surface_, x, y, Code(orientation), width, options));
    }
    std::error_code drawDominoBackingSized(std::int32_t x, std::int32_t y, Orientation orientation,
                                           std::int32_t width,
                                           const ZANT_DrawOptions *options = nullptr) const noexcept
    {
        return toErrorCode(ZANT_DrawDominoBackingSized(&surface_, x, y, Code(orientation), width, options));
    }
    // The same with DrawOptions.
    std::error_code drawCardSized(std::int16_t rank, std::int16_t suit, std::int32_t x, std::int32_t y,
                                  Orientation orientation, std::int32_t width,
                                  const DrawOptions &options) const noexcept
    {
        return drawCardSized(rank, suit, x, y, orientation, width, options.get());
    }
    std::error_code drawCardBackingSized(std::int16_t back, std::int32_t x, std::int32_t y,
                                         Orientation orientation, std::int32_t width,
                                         const DrawOptions &options) const noexcept
    {
        return drawCardBackingSized(back, x, y, orientation, width, options.get());
    }
    std::error_code drawDominoSized(std::int16_t first, std::int16_t second, std::int32_t x, std::int32_t y,
                                    Orientation orientation, std::int32_t width,
                                    const DrawOptions &options) const noexcept
    {
        return drawDominoSized(first, second, x, y, orientation, width, options.get());
    }
    std::error_code drawChineseDominoSized(std::int16_t first, std::int16_t second, std::int32_t x,
                                           std::int32_t y, Orientation orientation, std::int32_t width,
                                           const DrawOptions &options) const noexcept
    {
        return drawChineseDominoSized(first, second, x, y, orientation, width, options.get());
    }
    std::error_code drawDominoBackingSized(std::int32_t x, std::int32_t y, Orientation orientation,
                                           std::int32_t width, const DrawOptions &options) const noexcept
    {
        return drawDominoBackingSized(x, y, orientation, width, options.get());
    }

    // The names and (width, orientation) order of 2.2, kept for 2.3 only.
    [[deprecated("use drawCardBacking")]] std::error_code
    drawCardBack(std::int16_t back, std::int32_t x, std::int32_t y,
                 Orientation orientation = Orientation::Upright, std::int32_t scale = 1) const noexcept
    {
        return drawCardBacking(back, x, y, orientation, scale);
    }
    [[deprecated("use drawDominoBacking")]] std::error_code
    drawDominoBack(std::int32_t x, std::int32_t y, Orientation orientation = Orientation::Upright,
                   std::int32_t scale = 1) const noexcept
    {
        return drawDominoBacking(x, y, orientation, scale);
    }
    [[deprecated("orientation comes before width")]] std::error_code
    drawCardSized(std::int16_t rank, std::int16_t suit, std::int32_t x, std::int32_t y, std::int32_t width,
                  Orientation orientation = Orientation::Upright,
                  const ZANT_DrawOptions *options = nullptr) const noexcept
    {
        return drawCardSized(rank, suit, x, y, orientation, width, options);
    }
    [[deprecated("use drawCardBackingSized, orientation before width")]] std::error_code
    drawCardBackSized(std::int16_t back, std::int32_t x, std::int32_t y, std::int32_t width,
                      Orientation orientation = Orientation::Upright,
                      const ZANT_DrawOptions *options = nullptr) const noexcept
    {
        return drawCardBackingSized(back, x, y, orientation, width, options);
    }
    [[deprecated("orientation comes before width")]] std::error_code
    drawDominoSized(std::int16_t first, std::int16_t second, std::int32_t x, std::int32_t y,
                    std::int32_t width, Orientation orientation = Orientation::Upright,
                    const ZANT_DrawOptions *options = nullptr) const noexcept
    {
        return drawDominoSized(first, second, x, y, orientation, width, options);
    }
    [[deprecated("orientation comes before width")]] std::error_code
    drawChineseDominoSized(std::int16_t first, std::int16_t second, std::int32_t x, std::int32_t y,
                           std::int32_t width, Orientation orientation = Orientation::Upright,
                           const ZANT_DrawOptions *options = nullptr) const noexcept
    {
        return drawChineseDominoSized(first, second, x, y, orientation, width, options);
    }
    [[deprecated("use drawDominoBackingSized, orientation before width")]] std::error_code
    drawDominoBackSized(std::int32_t x, std::int32_t y, std::int32_t width,
                        Orientation orientation = Orientation::Upright,
                        const ZANT_DrawOptions *options = nullptr) const noexcept
    {
        return drawDominoBackingSized(x, y, orientation, width, options);
    }

private:
    static std::int16_t Code(Orientation orientation) noexcept
    {
        return static_cast<std::int16_t>(orientation);
    }

    // The rows of `height` that `words` hold whole.
    static std::int32_t FittingHeight(std::size_t words, std::int32_t width, std::int32_t height,
                                      std::int32_t strideBytes) noexcept
    {
        const std::int64_t stride = strideBytes ? strideBytes : std::int64_t{width} * 4;
        if (width <= 0 || height <= 0 || stride < std::int64_t{width} * 4 || stride % 4 != 0)
            return height; // the library refuses such a surface itself
        const std::uint64_t rowWords = static_cast<std::uint64_t>(stride / 4);
        if (words < static_cast<std::uint64_t>(width))
            return 0;
        const std::uint64_t rows = (words - static_cast<std::uint64_t>(width)) / rowWords + 1;
        return rows < static_cast<std::uint64_t>(height) ? static_cast<std::int32_t>(rows) : height;
    }

    ZANT_Surface surface_;
};

// The loaded library's version, ZANT_VERSION_NUMBER's packing.
inline std::uint32_t version() noexcept
{
    return ZANT_Version();
}

} // namespace zant

#endif // ZANTCARD_HPP
