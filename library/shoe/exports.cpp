// The exported shoe and deal functions: C entry points over the process's
// shoe, TheShoe(), and over the shoes callers make. No
// exception leaves them; running out of memory is reported as
// ZANT_StatusNoRoom with the shoe unchanged.
#include "zantcard.h"

#include "shoe/shoe.h"

#include <cstdint>
#include <new>
#include <string_view>

// A caller's shoe: the C interface's opaque type is the library's shoe.
struct ZANT_Shoe {
    // Held by value, so the caller's one pointer stands for the whole shoe, and deleting it
    // destroys the shoe too.
    zant::detail::Shoe shoe;
};

namespace {

// Runs the action and passes its status through; an exception becomes ZANT_StatusNoRoom, because
// it must not unwind into a C caller.
template <typename Action> std::int16_t Guarded(Action action) noexcept
{
    try {
        return action();
    } catch (const std::bad_alloc &) {
        return ZANT_StatusNoRoom;
    } catch (...) {
        return ZANT_StatusNoRoom;
    }
}

std::string_view Text(const char *text)
{
    // Building a string_view from a null pointer is undefined, so null becomes an empty name here.
    // The view only borrows the caller's characters.
    return text ? std::string_view(text) : std::string_view();
}

// At most `size` bytes, always zero-terminated; a null buffer or a size of 0
// is skipped. Given SIZE_MAX, exactly the name's length plus one bytes.
void CopyName(std::string_view name, char *buffer, size_t size)
{
    if (!buffer || size == 0)
        return;
    // copy() returns how many characters it wrote, which is where the terminator belongs. "King"
    // with a size of 3 becomes "Ki" and a zero; with SIZE_MAX it takes 5 bytes.
    buffer[name.copy(buffer, size - 1)] = '\0';
}

// The one body of every card deal: the numbers are stored only on success,
// each buffer gets the name or, on failure, an empty text.
std::int16_t DealCard(zant::detail::Shoe &shoe, int16_t *rank, char *rankName, size_t rankNameSize,
                      int16_t *suit, char *suitName, size_t suitNameSize, int16_t *kind = nullptr)
{
    // Set by Deal and read only after a status of ZANT_StatusOk. The names are copied out, so the
    // caller never holds a pointer into the shoe.
    const zant::detail::Piece *piece = nullptr;
    const auto status = shoe.Deal(&piece);
    if (status != ZANT_StatusOk) {
        CopyName({}, rankName, rankNameSize);
        CopyName({}, suitName, suitNameSize);
        return status;
    }
    if (rank)
        *rank = piece->first;
    CopyName(piece->firstName, rankName, rankNameSize);
    if (suit)
        *suit = piece->second;
    CopyName(piece->secondName, suitName, suitNameSize);
    if (kind)
        *kind = piece->kind;
    return status;
}

// The piece's kind is not looked at: a card dealt through here comes back as its rank and suit
// numbers, without its names. On failure both outputs keep their old values.
std::int16_t DealDomino(zant::detail::Shoe &shoe, int16_t *first, int16_t *second)
{
    const zant::detail::Piece *piece = nullptr;
    const auto status = shoe.Deal(&piece);
    if (status != ZANT_StatusOk)
        return status;
    if (first)
        *first = piece->first;
    if (second)
        *second = piece->second;
    return status;
}

} // namespace

extern "C" {

ZANT_API uint32_t ZANT_Version(void)
{
    return ZANT_VERSION_NUMBER;
}

// The texts are string literals: they last as long as the library is loaded and must not be freed.
// A status outside the list still gets a text, never null.
ZANT_API const char *ZANT_StatusText(int16_t status)
{
    switch (status) {
    case ZANT_StatusOk: return "success";
    case ZANT_StatusNoRoom: return "no room: out of memory, or the shoe would pass 32767 pieces or decks";
    case ZANT_StatusBadArgument:
        return "bad argument: a value out of range, an unknown deck or a surface that cannot be drawn on";
    case ZANT_StatusNullArgument: return "null argument: a zero deck handle or a null surface";
    case ZANT_StatusNoPieces: return "no pieces: the shoe has no decks or nothing left to deal";
    }
    return "unknown status";
}

// The cast turns a negative count into a large one, -1 into 65535, before the shoe sees it.
ZANT_API int16_t ZANT_AddStandardDeckToShoe(int16_t jokers)
{
    return Guarded(
        [&] { return zant::detail::TheShoe().AddStandardDeck(static_cast<std::uint16_t>(jokers)); });
}

ZANT_API int16_t ZANT_AddStandardDominoesToShoe(int16_t highestHalf)
{
    return Guarded(
        [&] { return zant::detail::TheShoe().AddStandardDominoes(static_cast<std::uint16_t>(highestHalf)); });
}

ZANT_API int16_t ZANT_AddChineseDominoesToShoe(void)
{
    return Guarded([] { return zant::detail::TheShoe().AddChineseDominoes(); });
}

// The argument is ignored and no handle is returned. The new deck is the last one, so
// ZANT_GetDeckHandle finds it at ZANT_TotalDecks() - 1.
ZANT_API int16_t ZANT_AddDeck(int32_t /*unused*/)
{
    return Guarded([] { return zant::detail::TheShoe().AddEmptyDeck(); });
}

// There is no status to return here; a handle of 0 means that no deck has this index.
ZANT_API ZANT_DeckHandle ZANT_GetDeckHandle(int16_t index)
{
    return zant::detail::TheShoe().HandleAt(index);
}

// Either name may be null and then counts as empty.
ZANT_API int16_t ZANT_AddCard(ZANT_DeckHandle deck, int16_t rank, const char *rankName, int16_t suit,
                              const char *suitName)
{
    return Guarded(
        [&] { return zant::detail::TheShoe().AddCard(deck, rank, Text(rankName), suit, Text(suitName)); });
}

ZANT_API int16_t ZANT_AddDomino(ZANT_DeckHandle deck, int16_t first, int16_t second)
{
    return Guarded([&] { return zant::detail::TheShoe().AddDomino(deck, first, second); });
}

ZANT_API int16_t ZANT_TotalDecks(void)
{
    return zant::detail::TheShoe().TotalDecks();
}

ZANT_API int16_t ZANT_TotalCards(void)
{
    return zant::detail::TheShoe().TotalPieces();
}

ZANT_API int16_t ZANT_CardsDealt(void)
{
    return zant::detail::TheShoe().PiecesDealt();
}

ZANT_API int16_t ZANT_CardsRemaining(void)
{
    return zant::detail::TheShoe().PiecesRemaining();
}

ZANT_API void ZANT_EmptyShoe(void)
{
    zant::detail::TheShoe().Empty();
}

ZANT_API int16_t ZANT_Shuffle(void)
{
    return Guarded([] { return zant::detail::TheShoe().Shuffle(); });
}

ZANT_API void ZANT_SeedShoe(uint64_t seed)
{
    zant::detail::TheShoe().Seed(seed);
}

ZANT_API int16_t ZANT_DealADomino(int16_t *first, int16_t *second)
{
    return DealDomino(zant::detail::TheShoe(), first, second);
}

// Takes no sizes, so SIZE_MAX switches off the cutting of names: each buffer that is not null must
// have room for the longest name in the shoe and its terminator.
ZANT_API int16_t ZANT_DealACard(int16_t *rank, char *rankName, int16_t *suit, char *suitName)
{
    return DealCard(zant::detail::TheShoe(), rank, rankName, SIZE_MAX, suit, suitName, SIZE_MAX);
}

// Names too long for their buffers are cut to fit, and the status does not tell. A size of 0
// leaves that buffer untouched.
ZANT_API int16_t ZANT_DealACardN(int16_t *rank, char *rankName, size_t rankNameSize, int16_t *suit,
                                 char *suitName, size_t suitNameSize)
{
    return DealCard(zant::detail::TheShoe(), rank, rankName, rankNameSize, suit, suitName, suitNameSize);
}

ZANT_API int16_t ZANT_DealAPiece(int16_t *kind, int16_t *first, char *firstName, size_t firstNameSize,
                                 int16_t *second, char *secondName, size_t secondNameSize)
{
    // The kind comes first in this interface but last in DealCard. The pointers share one type, so
    // the compiler would not notice a mix-up.
    return DealCard(zant::detail::TheShoe(), first, firstName, firstNameSize, second, secondName,
                    secondNameSize, kind);
}

// ---- Shoes made by the caller ----------------------------------------------

ZANT_API ZANT_Shoe *ZANT_CreateShoe(void)
{
    // With nothrow, failing to allocate the object gives null instead of an exception. The caller
    // owns the result and must hand it back to ZANT_DestroyShoe, so that the library's own delete
    // matches this new.
    return new (std::nothrow) ZANT_Shoe;
}

ZANT_API void ZANT_DestroyShoe(ZANT_Shoe *shoe)
{
    // Deleting null does nothing, so a failed ZANT_CreateShoe needs no special case in the caller.
    delete shoe;
}

ZANT_API int16_t ZANT_ShoeAddStandardDeck(ZANT_Shoe *shoe, int16_t jokers)
{
    // Tested ahead of Guarded, which catches exceptions only; following a null pointer is not one.
    // The other functions on a caller's shoe test for null first as well.
    if (!shoe)
        return ZANT_StatusNullArgument;
    return Guarded([&] { return shoe->shoe.AddStandardDeck(static_cast<std::uint16_t>(jokers)); });
}

ZANT_API int16_t ZANT_ShoeAddStandardDominoes(ZANT_Shoe *shoe, int16_t highestHalf)
{
    if (!shoe)
        return ZANT_StatusNullArgument;
    return Guarded([&] { return shoe->shoe.AddStandardDominoes(static_cast<std::uint16_t>(highestHalf)); });
}

ZANT_API int16_t ZANT_ShoeAddChineseDominoes(ZANT_Shoe *shoe)
{
    if (!shoe)
        return ZANT_StatusNullArgument;
    return Guarded([&] { return shoe->shoe.AddChineseDominoes(); });
}

ZANT_API int16_t ZANT_ShoeAddDeck(ZANT_Shoe *shoe, ZANT_DeckHandle *deck)
{
    // Cleared before anything can fail, so the caller finds 0 here whenever the status is not
    // ZANT_StatusOk.
    if (deck)
        *deck = 0;
    if (!shoe)
        return ZANT_StatusNullArgument;
    const auto status = Guarded([&] { return shoe->shoe.AddEmptyDeck(); });
    // A new deck goes to the end: if the shoe had two decks it now has three, and the new one is
    // at index 2.
    if (status == ZANT_StatusOk && deck)
        *deck = shoe->shoe.HandleAt(shoe->shoe.TotalDecks() - 1);
    return status;
}

// With a null `deck` this still tells whether the index exists.
ZANT_API int16_t ZANT_ShoeGetDeckHandle(const ZANT_Shoe *shoe, int16_t index, ZANT_DeckHandle *deck)
{
    if (deck)
        *deck = 0;
    if (!shoe)
        return ZANT_StatusNullArgument;
    const ZANT_DeckHandle handle = shoe->shoe.HandleAt(index);
    if (handle == 0)
        return ZANT_StatusBadArgument;
    if (deck)
        *deck = handle;
    return ZANT_StatusOk;
}

ZANT_API int16_t ZANT_ShoeAddCard(ZANT_Shoe *shoe, ZANT_DeckHandle deck, int16_t rank, const char *rankName,
                                  int16_t suit, const char *suitName)
{
    if (!shoe)
        return ZANT_StatusNullArgument;
    return Guarded([&] { return shoe->shoe.AddCard(deck, rank, Text(rankName), suit, Text(suitName)); });
}

ZANT_API int16_t ZANT_ShoeAddDomino(ZANT_Shoe *shoe, ZANT_DeckHandle deck, int16_t first, int16_t second)
{
    if (!shoe)
        return ZANT_StatusNullArgument;
    return Guarded([&] { return shoe->shoe.AddDomino(deck, first, second); });
}

// A null shoe gives the status in place of a count, so callers must tell the two apart. The three
// counters below do the same.
ZANT_API int16_t ZANT_ShoeTotalDecks(const ZANT_Shoe *shoe)
{
    return shoe ? shoe->shoe.TotalDecks() : int16_t{ZANT_StatusNullArgument};
}

ZANT_API int16_t ZANT_ShoeTotalCards(const ZANT_Shoe *shoe)
{
    return shoe ? shoe->shoe.TotalPieces() : int16_t{ZANT_StatusNullArgument};
}

ZANT_API int16_t ZANT_ShoeCardsDealt(const ZANT_Shoe *shoe)
{
    return shoe ? shoe->shoe.PiecesDealt() : int16_t{ZANT_StatusNullArgument};
}

ZANT_API int16_t ZANT_ShoeCardsRemaining(const ZANT_Shoe *shoe)
{
    return shoe ? shoe->shoe.PiecesRemaining() : int16_t{ZANT_StatusNullArgument};
}

// Returns a status, unlike ZANT_EmptyShoe, because the shoe pointer may be null.
ZANT_API int16_t ZANT_ShoeEmpty(ZANT_Shoe *shoe)
{
    if (!shoe)
        return ZANT_StatusNullArgument;
    shoe->shoe.Empty();
    return ZANT_StatusOk;
}

ZANT_API int16_t ZANT_ShoeShuffle(ZANT_Shoe *shoe)
{
    if (!shoe)
        return ZANT_StatusNullArgument;
    return Guarded([&] { return shoe->shoe.Shuffle(); });
}

ZANT_API int16_t ZANT_ShoeSeed(ZANT_Shoe *shoe, uint64_t seed)
{
    if (!shoe)
        return ZANT_StatusNullArgument;
    shoe->shoe.Seed(seed);
    return ZANT_StatusOk;
}

ZANT_API int16_t ZANT_ShoeDealADomino(ZANT_Shoe *shoe, int16_t *first, int16_t *second)
{
    if (!shoe)
        return ZANT_StatusNullArgument;
    return DealDomino(shoe->shoe, first, second);
}

ZANT_API int16_t ZANT_ShoeDealACard(ZANT_Shoe *shoe, int16_t *rank, char *rankName, size_t rankNameSize,
                                    int16_t *suit, char *suitName, size_t suitNameSize)
{
    // Empties the name buffers just as DealCard does on failure, so a caller may print them
    // whatever the status; the numbers stay untouched.
    if (!shoe) {
        CopyName({}, rankName, rankNameSize);
        CopyName({}, suitName, suitNameSize);
        return ZANT_StatusNullArgument;
    }
    return DealCard(shoe->shoe, rank, rankName, rankNameSize, suit, suitName, suitNameSize);
}

ZANT_API int16_t ZANT_ShoeDealAPiece(ZANT_Shoe *shoe, int16_t *kind, int16_t *first, char *firstName,
                                     size_t firstNameSize, int16_t *second, char *secondName,
                                     size_t secondNameSize)
{
    if (!shoe) {
        CopyName({}, firstName, firstNameSize);
        CopyName({}, secondName, secondNameSize);
        return ZANT_StatusNullArgument;
    }
    // Passes the kind last, as ZANT_DealAPiece does.
    return DealCard(shoe->shoe, first, firstName, firstNameSize, second, secondName, secondNameSize, kind);
}

} // extern "C"
