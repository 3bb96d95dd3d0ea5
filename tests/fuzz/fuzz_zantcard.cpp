// Drives the library with arbitrary sequences of its exports, drawing included,
// and checks after every call that the shoe's counts agree with each other,
// stay within 0..32767, and that nothing is dealt once the shoe is exhausted.
// Surfaces are allocated to their exact size so that AddressSanitizer catches
// any stray read or write. Each input seeds the shoe from its first bytes, so
// a failing input fails the same way every time it is run.
#include <zantcard.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

class Input
{
public:
    Input(const uint8_t *data, size_t size)
        : data_(data)
        , size_(size)
    {
    }
    bool empty() const { return pos_ >= size_; }
    uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    uint16_t u16() { return uint16_t(byte() | (byte() << 8)); }
    int16_t i16() { return int16_t(u16()); }
    // Small values most of the time, so calls often pass the argument checks.
    int16_t value()
    {
        uint8_t b = byte();
        return (b & 0x80) ? i16() : int16_t(b & 0x0F);
    }

private:
    const uint8_t *data_;
    size_t size_;
    size_t pos_ = 0;
};

void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

// Pieces the driver has asked for; past a bound it empties the shoe, so that
// shuffles stay quick and memory stays bounded.
long g_pieces = 0;
constexpr long kPieceBudget = 40000;
// A shuffle is a thousand passes: only small shoes, and a few per input.
constexpr int16_t kShuffleLimit = 60;
constexpr int kShufflesPerInput = 2;

void checkShoe()
{
    int16_t decks = ZANT_TotalDecks();
    int16_t total = ZANT_TotalCards();
    int16_t dealt = ZANT_CardsDealt();
    int16_t left = ZANT_CardsRemaining();
    check(decks >= 0, "deck count is negative");
    check(total >= 0 && dealt >= 0 && left >= 0, "a count is negative");
    check(dealt + left == total, "dealt + remaining != total");
    check((decks == 0) == (ZANT_GetDeckHandle(0) == 0), "first handle vs deck count");
    check(ZANT_GetDeckHandle(decks) == 0, "a handle past the last deck");
    if (decks > 0)
        check(ZANT_GetDeckHandle(int16_t(decks - 1)) != 0, "last deck has no handle");
    if (decks == 0)
        check(total == 0 && dealt == 0 && left == 0, "counts of an empty shoe");
}

void deal(Input &in)
{
    bool exhausted = ZANT_CardsRemaining() == 0;
    int16_t before = ZANT_CardsDealt();
    int16_t status;
    if (in.byte() & 1) {
        int16_t a = 0x5555, b = 0x5555;
        status = ZANT_DealADomino((in.byte() & 1) ? &a : nullptr, (in.byte() & 1) ? &b : nullptr);
        if (status != ZANT_StatusOk)
            check(a == 0x5555 && b == 0x5555, "a failed deal stored a value");
    } else {
        int16_t rank = 0, suit = 0;
        // Names given to ZANT_AddCard are at most 32 bytes here.
        std::vector<char> rankName(40), suitName(40);
        size_t n = in.byte() % 41;
        if (in.byte() & 1)
            status = ZANT_DealACard(&rank, rankName.data(), &suit, suitName.data());
        else
            status = ZANT_DealACardN(&rank, n ? rankName.data() : nullptr, n, &suit, suitName.data(),
                                     suitName.size());
        check(std::memchr(suitName.data(), 0, suitName.size()) != nullptr, "name not terminated");
    }
    if (exhausted)
        check(status == ZANT_StatusNoPieces, "dealt from an exhausted shoe");
    if (status == ZANT_StatusOk)
        check(int16_t(before + 1) == ZANT_CardsDealt(), "a deal did not count");
}

void addPieces(Input &in)
{
    switch (in.byte() % 6) {
    case 0: {
        // Huge sets are rare: they are slow to build and test little more.
        int16_t jokers = in.byte() == 0xFF ? in.i16() : int16_t(in.byte() % 3);
        if (ZANT_AddStandardDeckToShoe(jokers) == ZANT_StatusOk)
            g_pieces += 52 + uint16_t(jokers);
        break;
    }
    case 1: {
        int16_t h = in.byte() == 0xFF ? in.i16() : int16_t(in.byte() % 13);
        if (ZANT_AddStandardDominoesToShoe(h) == ZANT_StatusOk)
            g_pieces += (long(uint16_t(h)) + 1) * (uint16_t(h) + 2) / 2;
        break;
    }
    case 2:
        if (ZANT_AddChineseDominoesToShoe() == ZANT_StatusOk)
            g_pieces += 32;
        break;
    case 3: ZANT_AddDeck(int32_t(in.u16())); break;
    case 4: {
        ZANT_DeckHandle deck = (in.byte() & 1) ? ZANT_GetDeckHandle(in.value()) : in.u16();
        char rankName[33] = {}, suitName[33] = {};
        size_t rn = in.byte() % 33, sn = in.byte() % 33;
        for (size_t i = 0; i < rn; ++i)
            rankName[i] = char('A' + in.byte() % 26);
        for (size_t i = 0; i < sn; ++i)
            suitName[i] = char('a' + in.byte() % 26);
        int16_t rank = in.value(), suit = in.value();
        if (ZANT_AddCard(deck, rank, (in.byte() & 1) ? rankName : nullptr, suit, suitName) == ZANT_StatusOk)
            ++g_pieces;
        break;
    }
    default: {
        ZANT_DeckHandle deck = (in.byte() & 1) ? ZANT_GetDeckHandle(in.value()) : in.u16();
        int16_t a = in.value(), b = in.value();
        if (ZANT_AddDomino(deck, a, b) == ZANT_StatusOk)
            ++g_pieces;
        break;
    }
    }
}

// Untraced: painting the background is the harness's own work, and tracing
// its loop cost more than the drawing it prepares.
__attribute__((no_sanitize("coverage"))) void Fill(std::vector<uint32_t> &pixels, uint32_t value)
{
    for (uint32_t &pixel : pixels)
        pixel = value;
}

void draw(Input &in)
{
    const int width = in.byte() % 130, height = in.byte() % 130, pad = in.byte() % 3;
    const int stride = (width + pad) * 4;
    // Exactly the bytes the surface spans: the last row ends at its width.
    size_t words = height > 0 ? size_t(height - 1) * (width + pad) + width : 0;
    std::vector<uint32_t> pixels(words ? words : 1);
    Fill(pixels, 0xFF204010u);
    ZANT_Surface surface{words ? pixels.data() : nullptr, width, height, stride};
    const ZANT_Surface *target = (in.byte() % 16) ? &surface : nullptr;
    const bool drawable = words > 0 && width > 0 && height > 0;
    uint16_t x = (in.byte() & 1) ? in.u16() : uint16_t(in.byte() % 140);
    uint16_t y = (in.byte() & 1) ? in.u16() : uint16_t(in.byte() % 140);
    int16_t orientation = (in.byte() & 0x40) ? in.i16() : int16_t(in.byte() % 4);
    int16_t a = in.value(), b = in.value();
    int16_t status = 0;
    switch (in.byte() % 5) {
    case 0: status = ZANT_DrawChineseDomino(a, b, target, x, y, orientation); break;
    case 1: status = ZANT_DrawDomino(a, b, target, x, y, orientation); break;
    case 2: status = ZANT_DrawDominoBacking(target, x, y, orientation); break;
    case 3: status = ZANT_DrawCard(a, b, target, x, y, orientation); break;
    default: status = ZANT_DrawCardBacking(a, target, x, y, orientation); break;
    }
    if (!target)
        check(status == ZANT_StatusNullArgument, "a null surface was not refused");
    else if (!drawable)
        check(status == ZANT_StatusBadArgument, "a surface that cannot be drawn on was not refused");
    else
        check(status == ZANT_StatusOk || status == ZANT_StatusBadArgument, "unexpected drawing status");
    check(ZANT_StatusText(status) != nullptr, "a status without a text");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Input in(data, size);
    int shuffles = 0;
    // FNV-1a of the whole input: the seed costs the input none of its calls.
    uint64_t seed = 0xcbf29ce484222325ull;
    for (size_t i = 0; i < size; ++i)
        seed = (seed ^ data[i]) * 0x100000001b3ull;
    ZANT_EmptyShoe();        // first, so the seed has no previous shoe to put back in order
    ZANT_SeedShoe(seed | 1); // never 0, which would ask the system
    g_pieces = 0;
    while (!in.empty()) {
        switch (in.byte() % 6) {
        case 0: addPieces(in); break;
        case 1:
            if (shuffles < kShufflesPerInput && ZANT_TotalCards() <= kShuffleLimit
                && ZANT_TotalCards() >= 0) {
                ++shuffles;
                int16_t status = ZANT_Shuffle();
                check(status == (ZANT_TotalDecks() > 0 ? ZANT_StatusOk : ZANT_StatusNoPieces),
                      "a shuffle failed");
                check(ZANT_CardsDealt() == 0, "a shuffle left pieces dealt");
            }
            break;
        case 2: deal(in); break;
        case 3: draw(in); break;
        case 4:
            ZANT_EmptyShoe();
            g_pieces = 0;
            break;
        default: deal(in); break;
        }
        if (g_pieces > kPieceBudget) {
            ZANT_EmptyShoe();
            g_pieces = 0;
        }
        checkShoe();
    }
    return 0;
}
