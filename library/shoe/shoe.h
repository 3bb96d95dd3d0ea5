// The shoe: an ordered list of decks, each an ordered list of pieces (cards
// or dominoes, held alike). There is one shoe per process (TheShoe()); the
// exported functions are thin wrappers over it. Members that allocate may
// throw std::bad_alloc and leave the shoe as it was; the exports turn that
// into ZANT_StatusNoRoom.
#ifndef ZANTCARD_SHOE_SHOE_H
#define ZANTCARD_SHOE_SHOE_H

#include "zantcard.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zant {

class Platform;

// Neither a deck's pieces nor the shoe's decks may outgrow a signed 16-bit count.
inline constexpr int kMaxPieces = 32767;
inline constexpr int kMaxDecks = 32767;

// Largest highest half of a standard domino set that fits in one deck.
inline constexpr int kLargestDominoHalf = 254;

// Default names: empty outside 1-14 and 1-4; a domino half outside 0-12
// (its bits read unsigned) is "Unknown".
std::string_view RankName(std::int16_t rank);
std::string_view SuitName(std::int16_t suit);
std::string_view NumberName(std::int16_t value);

struct Piece {
    std::int16_t first = 0;
    std::string firstName;
    std::int16_t second = 0;
    std::string secondName;
};

// A card: an empty name takes the rank's or suit's default name.
Piece MakeCard(std::int16_t rank, std::string_view rankName, std::int16_t suit,
               std::string_view suitName);
// A domino: both halves named by NumberName.
Piece MakeDomino(std::int16_t first, std::int16_t second);

class Deck {
public:
    Deck() = default;
    Deck(const Deck &) = delete;
    Deck &operator=(const Deck &) = delete;

    ZANT_DeckHandle Handle() const { return handle_; }
    std::int16_t PieceCount() const { return static_cast<std::int16_t>(order_.size()); }
    std::int16_t NextIndex() const { return nextIndex_; }
    bool Exhausted() const { return nextIndex_ == PieceCount(); }

    // The piece at `position` of the dealing order.
    const Piece &PieceAt(int position) const { return *order_[static_cast<std::size_t>(position)]; }

    // Puts the piece after the last one, to be dealt after those waiting.
    // ZANT_StatusNoRoom when the deck is full.
    std::int16_t Append(Piece piece);

    // kShufflePasses riffles and cuts, seeded afresh from the tick count;
    // every piece is back in play afterwards. ZANT_StatusNoPieces (deck
    // untouched) for fewer than two pieces.
    std::int16_t Shuffle(Platform &platform);

    // The next piece in dealing order, or null when every piece is dealt.
    const Piece *DealNext();

private:
    friend class Shoe;

    ZANT_DeckHandle handle_ = 0;
    std::int16_t nextIndex_ = 0;
    std::deque<Piece> storage_;        // owns the pieces; addresses never move
    std::vector<const Piece *> order_; // dealing order
};

class Shoe {
public:
    Shoe() = default;
    Shoe(const Shoe &) = delete;
    Shoe &operator=(const Shoe &) = delete;

    // Each returns ZANT_StatusOk or ZANT_StatusNoRoom; a failed set is
    // discarded whole.
    std::int16_t AddStandardDeck(std::uint16_t jokers);
    std::int16_t AddStandardDominoes(std::uint16_t highestHalf);
    std::int16_t AddChineseDominoes();
    std::int16_t AddEmptyDeck();

    // 0 when there is no deck at `index`.
    ZANT_DeckHandle HandleAt(int index) const;

    // Checks in order: handle 0, no decks, no such deck, deck full.
    std::int16_t AddCard(ZANT_DeckHandle deck, std::int16_t rank, std::string_view rankName,
                         std::int16_t suit, std::string_view suitName);
    std::int16_t AddDomino(ZANT_DeckHandle deck, std::int16_t first, std::int16_t second);

    // Sums kept in signed 16-bit arithmetic, so they wrap past 32767.
    std::int16_t TotalDecks() const { return static_cast<std::int16_t>(decks_.size()); }
    std::int16_t TotalPieces() const;
    std::int16_t PiecesDealt() const;
    std::int16_t PiecesRemaining() const;

    void Empty() { decks_.clear(); }

    // Shuffles the decks in order and stops at the first that fails.
    // ZANT_StatusNoPieces for a shoe without decks.
    std::int16_t Shuffle(Platform &platform);

    // Seeds the generator with the calendar time, then deals from the first
    // deck with a piece left, starting at the deck the tick count picks.
    // `*dealt` is set only on ZANT_StatusOk.
    std::int16_t Deal(Platform &platform, const Piece **dealt);

    const Deck *DeckAt(int index) const { return decks_[static_cast<std::size_t>(index)].get(); }

private:
    std::int16_t Adopt(std::unique_ptr<Deck> deck);
    std::int16_t Find(ZANT_DeckHandle handle, Deck **found) const;

    std::vector<std::unique_ptr<Deck>> decks_;
};

// The process's shoe, empty when the library is loaded and released with it.
Shoe &TheShoe();

} // namespace zant

#endif
