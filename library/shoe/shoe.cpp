/*
 * Builds decks of cards or dominoes, shuffles them and deals from them. Whole sets go through
 * AddBuiltDeck and single pieces through AddPiece; both check the limits first and raise `pieces_`
 * last. A deck keeps its pieces in the order they were added and a separate list of pointers in
 * dealing order, so shuffling rearranges pointers while dealing just moves an index. Shuffle and
 * Deal draw from the same generator, so under a fixed seed the result depends on the sequence of
 * calls.
 */
#include "shoe/shoe.h"

#include "shoe/platform.h"
#include "shoe/shuffle.h"

#include <array>
#include <atomic>
#include <span>
#include <utility>

namespace zant::detail {
namespace {

// Indexed by the rank itself: slot 0 is filler that puts Ace at 1 and Joker at 14.
constexpr std::array<std::string_view, 15> kRankNames = {
    "",      "Ace",  "Two", "Three", "Four",  "Five", "Six",   "Seven",
    "Eight", "Nine", "Ten", "Jack",  "Queen", "King", "Joker",
};

constexpr std::array<std::string_view, 5> kSuitNames = {"", "Spades", "Clubs", "Hearts", "Diamonds"};

constexpr std::array<std::string_view, 13> kNumberNames = {
    "Zero", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten", "Eleven", "Twelve",
};
constexpr std::string_view kUnknownNumber = "Unknown";

constexpr int kCardsInPack = 52;
constexpr std::int16_t kSuitsInPack = 4;
constexpr std::int16_t kRanksInSuit = 13;
constexpr std::int16_t kJokerSuit = 0;

constexpr int kLowestChineseHalf = 1;
constexpr int kHighestChineseHalf = 6;
// Must equal what AddChineseDominoes appends, 21 tiles from its loops and 11 from kChineseDoubles,
// because the shoe adds this figure to its count.
constexpr int kChineseSetSize = 32;

// The eleven tiles the Chinese set holds twice: their second copies, lower
// half first, after the 21 tiles of a blank-less double-six set.
constexpr std::array<std::pair<std::int16_t, std::int16_t>, 11> kChineseDoubles = {{
    {1, 1},
    {2, 2},
    {1, 3},
    {3, 3},
    {4, 4},
    {1, 5},
    {5, 5},
    {1, 6},
    {4, 6},
    {5, 6},
    {6, 6},
}};

// Handles are never reused within a process, across every shoe, so a handle
// of one shoe names no deck of another. Shoes on other threads take handles
// at the same time.
std::atomic<ZANT_DeckHandle> g_lastHandle{0};

// A namespace-scope object: built when the library is loaded, before any
// export can run, and destroyed with every deck and piece when it is unloaded.
Shoe g_shoe(Shoe::CLibrarySeeding::Keep);

ZANT_DeckHandle NewHandle()
{
    ZANT_DeckHandle handle = 0;
    // Relaxed order is enough: the atomic add alone makes the values distinct, and no other data
    // is published through the counter.
    while (handle == 0) // after 2^32 decks; 0 never names a deck
        handle = g_lastHandle.fetch_add(1, std::memory_order_relaxed) + 1;
    return handle;
}

template <std::size_t N>
std::string_view Lookup(const std::array<std::string_view, N> &table, std::int16_t value)
{
    // The first value past the table already gives an empty view: rank 15 fails 15 < 15.
    return value >= 0 && static_cast<std::size_t>(value) < N ? table[static_cast<std::size_t>(value)]
                                                             : std::string_view();
}

} // namespace

std::string_view RankName(std::int16_t rank)
{
    return rank == 0 ? std::string_view() : Lookup(kRankNames, rank);
}

std::string_view SuitName(std::int16_t suit)
{
    return suit == 0 ? std::string_view() : Lookup(kSuitNames, suit);
}

std::string_view NumberName(std::int16_t value)
{
    // Read unsigned, a negative value becomes large (-1 is 65535), so the one comparison below
    // rejects both ends of the range.
    const auto bits = static_cast<std::uint16_t>(value);
    return bits < kNumberNames.size() ? kNumberNames[bits] : kUnknownNumber;
}

Piece MakeCard(std::int16_t rank, std::string_view rankName, std::int16_t suit, std::string_view suitName)
{
    Piece piece;
    piece.first = rank;
    // The piece stores its own copy of the name, so the caller's buffer need not outlive this
    // call.
    piece.firstName = rankName.empty() ? RankName(rank) : rankName;
    piece.second = suit;
    piece.secondName = suitName.empty() ? SuitName(suit) : suitName;
    return piece;
}

Piece MakeDomino(std::int16_t first, std::int16_t second, std::int16_t kind)
{
    Piece piece;
    piece.kind = kind;
    piece.first = first;
    piece.firstName = NumberName(first);
    piece.second = second;
    piece.secondName = NumberName(second);
    return piece;
}

// ---- Deck ----------------------------------------------------------------

void Deck::Append(Piece piece)
{
    // A deque's push_back leaves existing elements where they are, so the pointers already in
    // `order_` stay good.
    storage_.push_back(std::move(piece));
    try {
        order_.push_back(&storage_.back());
    } catch (...) {
        // Keeps both lists the same length, which RestoreBuiltOrder relies on when it writes
        // `order_` by index.
        storage_.pop_back();
        throw;
    }
}

void Deck::Shuffle(Pcg32 &random)
{
    // The riffle needs a piece in each half; a single piece would leave the front half empty. The
    // scratch list is allocated before anything changes, so a failed allocation leaves order,
    // index and generator alone. For 52 pieces it has 54 slots, since a packet starting at slot 51
    // still writes slots 52 and 53.
    if (order_.size() >= 2) {
        std::vector<const Piece *> scratch(order_.size() + kScratchSpare);
        // A copy the compiler can keep in registers through the passes.
        Pcg32 generator = random;
        ShuffleOrder(std::span<const Piece *>(order_), std::span<const Piece *>(scratch), generator);
        // Hands the advanced state back; without this the shoe's next deck would be shuffled with
        // the same draws.
        random = generator;
    }
    nextIndex_ = 0;
}

void Deck::RestoreBuiltOrder()
{
    // Writes over the existing slots, so nothing is allocated.
    for (std::size_t i = 0; i < storage_.size(); ++i)
        order_[i] = &storage_[i];
    nextIndex_ = 0;
}

const Piece *Deck::DealNext()
{
    if (Exhausted())
        return nullptr;
    return order_[static_cast<std::size_t>(nextIndex_++)];
}

// ---- Shoe ----------------------------------------------------------------

bool Shoe::HasRoomForDeck(long pieces) const
{
    return decks_.size() < static_cast<std::size_t>(kMaxDecks) && HasRoomFor(pieces);
}

// `pieces` must match what `fill` appends, since the shoe's count is raised by it and not by the
// deck's size. The deck joins the list only once it is complete: if filling or listing it throws,
// the deck is discarded and `pieces_` is unchanged.
template <typename Fill> std::int16_t Shoe::AddBuiltDeck(long pieces, Fill fill)
{
    if (!HasRoomForDeck(pieces))
        return ZANT_StatusNoRoom;
    auto deck = std::make_unique<Deck>();
    fill(*deck);
    deck->handle_ = NewHandle();
    decks_.push_back(std::move(deck));
    pieces_ += static_cast<int>(pieces);
    return ZANT_StatusOk;
}

std::int16_t Shoe::AddEmptyDeck()
{
    return AddBuiltDeck(0, [](Deck &) {});
}

std::int16_t Shoe::AddStandardDeck(std::uint16_t jokers)
{
    // In an empty shoe up to 32715 jokers fit (52 + 32715 = 32767); one more refuses the whole
    // deck.
    return AddBuiltDeck(kCardsInPack + long{jokers}, [jokers](Deck &deck) {
        for (std::int16_t suit = 1; suit <= kSuitsInPack; ++suit)
            for (std::int16_t rank = 1; rank <= kRanksInSuit; ++rank)
                deck.Append(MakeCard(rank, {}, suit, {}));
        for (unsigned j = 0; j < jokers; ++j)
            deck.Append(MakeCard(ZANT_RankJoker, {}, kJokerSuit, {}));
    });
}

std::int16_t Shoe::AddStandardDominoes(std::uint16_t highestHalf)
{
    // Tiles with 0 <= low <= high: a highest half of 6 gives 7 * 8 / 2 = 28. In an empty shoe 254
    // is the largest accepted (32640 tiles), as 255 would need 32896.
    const long setSize = (long{highestHalf} + 1) * (long{highestHalf} + 2) / 2;
    return AddBuiltDeck(setSize, [highestHalf](Deck &deck) {
        for (int low = 0; low <= highestHalf; ++low)
            for (int high = low; high <= highestHalf; ++high)
                deck.Append(MakeDomino(static_cast<std::int16_t>(high), static_cast<std::int16_t>(low)));
    });
}

std::int16_t Shoe::AddChineseDominoes()
{
    return AddBuiltDeck(kChineseSetSize, [](Deck &deck) {
        for (int low = kLowestChineseHalf; low <= kHighestChineseHalf; ++low)
            for (int high = low; high <= kHighestChineseHalf; ++high)
                deck.Append(MakeDomino(static_cast<std::int16_t>(high), static_cast<std::int16_t>(low),
                                       ZANT_PieceChineseDomino));
        // These copies carry the lower half in `first`, the loops above the higher one: 1/3 is
        // held once as 3, 1 and once as 1, 3. Code that compares tiles must allow for both.
        for (const auto &[first, second] : kChineseDoubles)
            deck.Append(MakeDomino(first, second, ZANT_PieceChineseDomino));
    });
}

ZANT_DeckHandle Shoe::HandleAt(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= decks_.size())
        return 0;
    return decks_[static_cast<std::size_t>(index)]->handle_;
}

// Sets `*found` only on ZANT_StatusOk. The pointer survives later additions to the list, because
// decks are held by unique_ptr, but not Empty().
std::int16_t Shoe::Find(ZANT_DeckHandle handle, Deck **found) const
{
    if (handle == 0)
        return ZANT_StatusNullArgument;
    if (decks_.empty())
        return ZANT_StatusNoPieces;
    for (const auto &deck : decks_) {
        if (deck->handle_ == handle) {
            *found = deck.get();
            return ZANT_StatusOk;
        }
    }
    return ZANT_StatusBadArgument;
}

template <typename Make> std::int16_t Shoe::AddPiece(ZANT_DeckHandle handle, Make make)
{
    Deck *deck = nullptr;
    if (const auto status = Find(handle, &deck); status != ZANT_StatusOk)
        return status;
    if (!HasRoomFor(1))
        return ZANT_StatusNoRoom;
    // Counted after the append, so a throw from `make` or Append leaves the total right.
    deck->Append(make());
    ++pieces_;
    return ZANT_StatusOk;
}

std::int16_t Shoe::AddCard(ZANT_DeckHandle handle, std::int16_t rank, std::string_view rankName,
                           std::int16_t suit, std::string_view suitName)
{
    return AddPiece(handle, [&] { return MakeCard(rank, rankName, suit, suitName); });
}

std::int16_t Shoe::AddDomino(ZANT_DeckHandle handle, std::int16_t first, std::int16_t second)
{
    return AddPiece(handle, [&] { return MakeDomino(first, second); });
}

std::int16_t Shoe::PiecesDealt() const
{
    std::int16_t total = 0;
    // The sum cannot pass `pieces_`, so it fits 16 bits.
    for (const auto &deck : decks_)
        total = static_cast<std::int16_t>(total + deck->NextIndex());
    return total;
}

std::int16_t Shoe::PiecesRemaining() const
{
    std::int16_t total = 0;
    for (const auto &deck : decks_)
        total = static_cast<std::int16_t>(total + (deck->PieceCount() - deck->NextIndex()));
    return total;
}

void Shoe::Seed(std::uint64_t seed)
{
    // A shuffle starts from the current order, so the same seed repeats a result only from the
    // same starting order. Seed 0 leaves orders and dealt pieces as they are.
    if (seed != 0)
        for (const auto &deck : decks_)
            deck->RestoreBuiltOrder();
    random_.SeedWith(seed);
}

std::int16_t Shoe::Shuffle()
{
    if (decks_.empty())
        return ZANT_StatusNoPieces;
    Pcg32 &generator = random_.Generator();
    for (const auto &deck : decks_) {
        if (seeding_ == CLibrarySeeding::Keep && deck->PieceCount() >= 2) {
            Platform &platform = CurrentPlatform();
            platform.SeedGenerator(platform.TickCount());
        }
        deck->Shuffle(generator);
    }
    return ZANT_StatusOk;
}

std::int16_t Shoe::Deal(const Piece **dealt)
{
    // Reseeding on every deal is the library's long-standing behaviour, which
    // hosts sharing the C generator may rely on.
    if (seeding_ == CLibrarySeeding::Keep) {
        Platform &platform = CurrentPlatform();
        platform.SeedGenerator(static_cast<unsigned>(platform.CalendarTime()));
    }

    // Checked before the draw below, so a deal from a spent shoe does not advance the shoe's
    // generator.
    bool anyLeft = false;
    for (const auto &deck : decks_)
        anyLeft = anyLeft || !deck->Exhausted();
    if (!anyLeft)
        return ZANT_StatusNoPieces;

    const std::size_t count = decks_.size();
    // With three decks a draw of 8 starts at deck 2, and the loop then tries 2, 0, 1. The choice
    // ignores deck sizes, and a spent deck's turn passes to the next deck with a piece left.
    const std::size_t start = count >= 2 ? random_.Generator()() % count : 0;
    for (std::size_t step = 0; step < count; ++step) {
        Deck &deck = *decks_[(start + step) % count];
        // A spent deck returns null and keeps its index, so trying it changes nothing. The piece
        // stays owned by its deck: the pointer outlasts a shuffle but not Empty().
        if (const Piece *piece = deck.DealNext()) {
            *dealt = piece;
            return ZANT_StatusOk;
        }
    }
    return ZANT_StatusNoPieces; // not reached: some deck had a piece left
}

Shoe &TheShoe()
{
    return g_shoe;
}

} // namespace zant::detail
