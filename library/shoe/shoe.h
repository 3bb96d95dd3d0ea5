// The shoe: an ordered list of decks, each an ordered list of pieces (cards
// or dominoes, held alike), and the generator that shuffles and deals them.
// The process has one shoe of its own (TheShoe()), which the 2.0 exports act
// on; callers make more through ZANT_CreateShoe. The exported functions are
// thin wrappers over a Shoe. Members that allocate may throw std::bad_alloc
// and leave the shoe as it was; the exports turn that into
// ZANT_StatusNoRoom. A shoe takes no locks: one thread at a time per shoe.
#ifndef ZANTCARD_SHOE_SHOE_H
#define ZANTCARD_SHOE_SHOE_H

#include "shoe/random.h"
#include "zantcard.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zant::detail {

// The shoe's pieces (all decks together) and its decks are each counted in
// signed 16 bits, so neither may pass 32767: no count can wrap.
inline constexpr int kMaxPieces = 32767;
inline constexpr int kMaxDecks = 32767;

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
    std::int16_t kind = ZANT_PieceCard; // ZANT_PieceCard, ZANT_PieceDomino or ZANT_PieceChineseDomino
};

// A card: an empty name takes the rank's or suit's default name.
Piece MakeCard(std::int16_t rank, std::string_view rankName, std::int16_t suit, std::string_view suitName);
// A domino (or, with `kind` ZANT_PieceChineseDomino, a Chinese one): both
// halves named by NumberName.
Piece MakeDomino(std::int16_t first, std::int16_t second, std::int16_t kind = ZANT_PieceDomino);

class Deck
{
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
    // The shoe checks its limit before.
    void Append(Piece piece);

    // kShufflePasses riffles and cuts drawn from `random`; a deck of fewer
    // than two pieces keeps its order. Either way every piece is back in
    // play afterwards.
    void Shuffle(Pcg32 &random);

    // The next piece in dealing order, or null when every piece is dealt.
    const Piece *DealNext();

    // Back to the order the pieces were added in, every piece in play.
    void RestoreBuiltOrder();

private:
    friend class Shoe;

    ZANT_DeckHandle handle_ = 0;
    std::int16_t nextIndex_ = 0;
    std::deque<Piece> storage_;        // owns the pieces; addresses never move
    std::vector<const Piece *> order_; // dealing order
};

class Shoe
{
public:
    // The process's shoe keeps reseeding the C library's generator as the
    // library always has (srand from the tick count before each deck's
    // riffles, from the calendar time on each deal), for hosts that rely on
    // it; shoes made by callers leave the C library's generator alone.
    enum class CLibrarySeeding { Keep, Leave };

    explicit Shoe(CLibrarySeeding seeding = CLibrarySeeding::Leave)
        : seeding_(seeding)
    {
    }
    Shoe(const Shoe &) = delete;
    Shoe &operator=(const Shoe &) = delete;

    // Each returns ZANT_StatusOk or ZANT_StatusNoRoom (the shoe would pass
    // kMaxPieces pieces or kMaxDecks decks); a refused set is not built.
    std::int16_t AddStandardDeck(std::uint16_t jokers);
    std::int16_t AddStandardDominoes(std::uint16_t highestHalf);
    std::int16_t AddChineseDominoes();
    std::int16_t AddEmptyDeck();

    // 0 when there is no deck at `index`.
    ZANT_DeckHandle HandleAt(int index) const;

    // Appends one piece to deck `deck`. Checks in order: handle 0, no decks,
    // no such deck, shoe full.
    std::int16_t AddCard(ZANT_DeckHandle deck, std::int16_t rank, std::string_view rankName,
                         std::int16_t suit, std::string_view suitName);
    std::int16_t AddDomino(ZANT_DeckHandle deck, std::int16_t first, std::int16_t second);

    // The limits keep every count within 0..32767.
    std::int16_t TotalDecks() const { return static_cast<std::int16_t>(decks_.size()); }
    std::int16_t TotalPieces() const { return static_cast<std::int16_t>(pieces_); }
    std::int16_t PiecesDealt() const;
    std::int16_t PiecesRemaining() const;

    void Empty()
    {
        decks_.clear();
        pieces_ = 0;
    }

    // Shuffles every deck in order, passing over (but bringing back into
    // play) decks too small to riffle. ZANT_StatusNoPieces for a shoe
    // without decks.
    std::int16_t Shuffle();

    // A seed other than 0 puts every deck back in the order it was built,
    // every piece in play, so that what it gives depends on nothing that
    // happened before it; 0 returns to the operating system's randomness.
    void Seed(std::uint64_t seed);

    // Deals from the first deck with a piece left, starting at a deck drawn
    // from the generator (one draw, made only when the shoe has two decks or
    // more). `*dealt` is set only on ZANT_StatusOk.
    std::int16_t Deal(const Piece **dealt);

    const Deck *DeckAt(int index) const { return decks_[static_cast<std::size_t>(index)].get(); }

private:
    // Whether a deck of `pieces` more pieces may join the shoe: the one
    // place the limits on decks and pieces are checked for a whole deck.
    bool HasRoomForDeck(long pieces) const;
    // True when `more` pieces still fit in the shoe.
    bool HasRoomFor(long more) const { return pieces_ + more <= kMaxPieces; }

    // Builds a deck of `pieces` pieces by `fill(deck)` and appends it, or
    // refuses it whole.
    template <typename Fill> std::int16_t AddBuiltDeck(long pieces, Fill fill);
    // The checks of AddCard and AddDomino, then `make()` appended to the deck.
    template <typename Make> std::int16_t AddPiece(ZANT_DeckHandle handle, Make make);
    std::int16_t Find(ZANT_DeckHandle handle, Deck **found) const;

    CLibrarySeeding seeding_;
    ShoeRandom random_;
    std::vector<std::unique_ptr<Deck>> decks_;
    int pieces_ = 0; // over every deck
};

// The process's shoe, empty when the library is loaded and released with it.
Shoe &TheShoe();

} // namespace zant::detail

#endif
