// The exported shoe and deal functions: C entry points over TheShoe(). No
// exception leaves them; running out of memory is reported as
// ZANT_StatusNoRoom with the shoe unchanged.
#include "zantcard.h"

#include "shoe/platform.h"
#include "shoe/random.h"
#include "shoe/shoe.h"

#include <new>
#include <string_view>

namespace {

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
    return text ? std::string_view(text) : std::string_view();
}

// Exactly the name's length plus one bytes.
void CopyName(std::string_view name, char *buffer)
{
    if (!buffer)
        return;
    buffer[name.copy(buffer, name.size())] = '\0';
}

void CopyNameBounded(std::string_view name, char *buffer, size_t size)
{
    if (!buffer || size == 0)
        return;
    buffer[name.copy(buffer, size - 1)] = '\0';
}

std::int16_t Deal(const zant::Piece **piece)
{
    return zant::TheShoe().Deal(zant::CurrentPlatform(), zant::TheShoeRandom().Generator(), piece);
}

} // namespace

extern "C" {

ZANT_API uint32_t ZANT_Version(void)
{
    return ZANT_VERSION_NUMBER;
}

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

ZANT_API int16_t ZANT_AddStandardDeckToShoe(int16_t jokers)
{
    return Guarded([&] { return zant::TheShoe().AddStandardDeck(static_cast<std::uint16_t>(jokers)); });
}

ZANT_API int16_t ZANT_AddStandardDominoesToShoe(int16_t highestHalf)
{
    return Guarded(
        [&] { return zant::TheShoe().AddStandardDominoes(static_cast<std::uint16_t>(highestHalf)); });
}

ZANT_API int16_t ZANT_AddChineseDominoesToShoe(void)
{
    return Guarded([] { return zant::TheShoe().AddChineseDominoes(); });
}

ZANT_API int16_t ZANT_AddDeck(int32_t /*unused*/)
{
    return Guarded([] { return zant::TheShoe().AddEmptyDeck(); });
}

ZANT_API ZANT_DeckHandle ZANT_GetDeckHandle(int16_t index)
{
    return zant::TheShoe().HandleAt(index);
}

ZANT_API int16_t ZANT_AddCard(ZANT_DeckHandle deck, int16_t rank, const char *rankName, int16_t suit,
                              const char *suitName)
{
    return Guarded([&] { return zant::TheShoe().AddCard(deck, rank, Text(rankName), suit, Text(suitName)); });
}

ZANT_API int16_t ZANT_AddDomino(ZANT_DeckHandle deck, int16_t first, int16_t second)
{
    return Guarded([&] { return zant::TheShoe().AddDomino(deck, first, second); });
}

ZANT_API int16_t ZANT_TotalDecks(void)
{
    return zant::TheShoe().TotalDecks();
}

ZANT_API int16_t ZANT_TotalCards(void)
{
    return zant::TheShoe().TotalPieces();
}

ZANT_API int16_t ZANT_CardsDealt(void)
{
    return zant::TheShoe().PiecesDealt();
}

ZANT_API int16_t ZANT_CardsRemaining(void)
{
    return zant::TheShoe().PiecesRemaining();
}

ZANT_API void ZANT_EmptyShoe(void)
{
    zant::TheShoe().Empty();
}

ZANT_API int16_t ZANT_Shuffle(void)
{
    return Guarded(
        [] { return zant::TheShoe().Shuffle(zant::CurrentPlatform(), zant::TheShoeRandom().Generator()); });
}

ZANT_API void ZANT_SeedShoe(uint64_t seed)
{
    // A shuffle reorders each deck as it stands, so a seed alone would give
    // other pieces after other deals: the decks start again from their
    // built order and the seed decides everything after it.
    if (seed != 0)
        zant::TheShoe().RestoreBuiltOrder();
    zant::TheShoeRandom().SeedWith(seed);
}

ZANT_API int16_t ZANT_DealADomino(int16_t *first, int16_t *second)
{
    const zant::Piece *piece = nullptr;
    const auto status = Deal(&piece);
    if (status != ZANT_StatusOk)
        return status;
    if (first)
        *first = piece->first;
    if (second)
        *second = piece->second;
    return status;
}

ZANT_API int16_t ZANT_DealACard(int16_t *rank, char *rankName, int16_t *suit, char *suitName)
{
    const zant::Piece *piece = nullptr;
    const auto status = Deal(&piece);
    if (status != ZANT_StatusOk) {
        CopyName({}, rankName);
        CopyName({}, suitName);
        return status;
    }
    if (rank)
        *rank = piece->first;
    CopyName(piece->firstName, rankName);
    if (suit)
        *suit = piece->second;
    CopyName(piece->secondName, suitName);
    return status;
}

ZANT_API int16_t ZANT_DealACardN(int16_t *rank, char *rankName, size_t rankNameSize, int16_t *suit,
                                 char *suitName, size_t suitNameSize)
{
    const zant::Piece *piece = nullptr;
    const auto status = Deal(&piece);
    if (status != ZANT_StatusOk) {
        CopyNameBounded({}, rankName, rankNameSize);
        CopyNameBounded({}, suitName, suitNameSize);
        return status;
    }
    if (rank)
        *rank = piece->first;
    CopyNameBounded(piece->firstName, rankName, rankNameSize);
    if (suit)
        *suit = piece->second;
    CopyNameBounded(piece->secondName, suitName, suitNameSize);
    return status;
}

} // extern "C"
