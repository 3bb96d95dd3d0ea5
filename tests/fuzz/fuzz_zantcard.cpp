// Drives the library with arbitrary sequences of its exports, drawing included,
// on three shoes at once: the process's shoe (the functions without a shoe
// argument) and two made by ZANT_CreateShoe. After every call it checks that
// each shoe's counts agree with each other, stay within 0..32767, that
// nothing is dealt once a shoe is exhausted, and that a call on one shoe
// changed no other. Now and then a call goes to a null shoe and must be
// refused. Surfaces are allocated to their exact size so that
// AddressSanitizer catches any stray read or write. Each input seeds every
// shoe from its bytes, so a failing input fails the same way every time.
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

// The shoes of an input: 0 the process's shoe, 1 and 2 shoes of their own.
// A null ZANT_Shoe stands for the process's shoe in the calls below.
constexpr int kShoes = 3;
ZANT_Shoe *g_shoes[kShoes] = {};

// Pieces the driver has asked for, over every shoe; past a bound it empties
// them all, so that shuffles stay quick and memory stays bounded.
long g_pieces = 0;
constexpr long kPieceBudget = 40000;

int16_t TotalDecks(ZANT_Shoe *shoe)
{
    return shoe ? ZANT_ShoeTotalDecks(shoe) : ZANT_TotalDecks();
}
int16_t TotalCards(ZANT_Shoe *shoe)
{
    return shoe ? ZANT_ShoeTotalCards(shoe) : ZANT_TotalCards();
}
int16_t CardsDealt(ZANT_Shoe *shoe)
{
    return shoe ? ZANT_ShoeCardsDealt(shoe) : ZANT_CardsDealt();
}
int16_t CardsRemaining(ZANT_Shoe *shoe)
{
    return shoe ? ZANT_ShoeCardsRemaining(shoe) : ZANT_CardsRemaining();
}
ZANT_DeckHandle DeckHandle(ZANT_Shoe *shoe, int16_t index)
{
    if (!shoe)
        return ZANT_GetDeckHandle(index);
    ZANT_DeckHandle handle = 1;
    const int16_t status = ZANT_ShoeGetDeckHandle(shoe, index, &handle);
    check((status == ZANT_StatusOk) == (handle != 0), "a deck handle and its status disagree");
    return handle;
}
void EmptyAll()
{
    for (ZANT_Shoe *shoe : g_shoes)
        if (shoe)
            ZANT_ShoeEmpty(shoe);
        else
            ZANT_EmptyShoe();
    g_pieces = 0;
}

struct Counts {
    int16_t decks, total, dealt, left;
    bool operator==(const Counts &) const = default;
};
Counts CountsOf(ZANT_Shoe *shoe)
{
    return {TotalDecks(shoe), TotalCards(shoe), CardsDealt(shoe), CardsRemaining(shoe)};
}
// A shuffle is a thousand passes: only small shoes, and a few per input.
constexpr int16_t kShuffleLimit = 60;
constexpr int kShufflesPerInput = 2;

void checkShoe(ZANT_Shoe *shoe)
{
    const auto [decks, total, dealt, left] = CountsOf(shoe);
    check(decks >= 0, "deck count is negative");
    check(total >= 0 && dealt >= 0 && left >= 0, "a count is negative");
    check(dealt + left == total, "dealt + remaining != total");
    check((decks == 0) == (DeckHandle(shoe, 0) == 0), "first handle vs deck count");
    check(DeckHandle(shoe, decks) == 0, "a handle past the last deck");
    if (decks > 0)
        check(DeckHandle(shoe, int16_t(decks - 1)) != 0, "last deck has no handle");
    if (decks == 0)
        check(total == 0 && dealt == 0 && left == 0, "counts of an empty shoe");
}

// Every call a shoe takes, given none: refused, nothing stored.
void callNullShoe(Input &in)
{
    int16_t a = 0x5555, b = 0x5555;
    char name[4] = "abc";
    ZANT_DeckHandle deck = 7;
    int16_t status = ZANT_StatusOk;
    switch (in.byte() % 8) {
    case 0: status = ZANT_ShoeAddStandardDeck(nullptr, in.value()); break;
    case 1: status = ZANT_ShoeAddDeck(nullptr, &deck); break;
    case 2: status = ZANT_ShoeAddCard(nullptr, in.u16(), in.value(), nullptr, in.value(), nullptr); break;
    case 3: status = ZANT_ShoeShuffle(nullptr); break;
    case 4: status = ZANT_ShoeDealADomino(nullptr, &a, &b); break;
    case 5: status = ZANT_ShoeDealACard(nullptr, &a, name, sizeof name, &b, nullptr, 0); break;
    case 6: status = ZANT_ShoeTotalCards(nullptr); break;
    default: status = ZANT_ShoeSeed(nullptr, in.u16()); break;
    }
    check(status == ZANT_StatusNullArgument, "a null shoe was not refused");
    check(a == 0x5555 && b == 0x5555 && (deck == 7 || deck == 0) && (name[0] == 'a' || name[0] == 0),
          "a call on a null shoe stored a value");
}

void deal(Input &in, ZANT_Shoe *shoe)
{
    bool exhausted = CardsRemaining(shoe) == 0;
    int16_t before = CardsDealt(shoe);
    int16_t status;
    if (in.byte() & 1) {
        int16_t a = 0x5555, b = 0x5555;
        int16_t *first = (in.byte() & 1) ? &a : nullptr, *second = (in.byte() & 1) ? &b : nullptr;
        status = shoe ? ZANT_ShoeDealADomino(shoe, first, second) : ZANT_DealADomino(first, second);
        if (status != ZANT_StatusOk)
            check(a == 0x5555 && b == 0x5555, "a failed deal stored a value");
    } else {
        int16_t rank = 0, suit = 0;
        // Names given to ZANT_AddCard are at most 32 bytes here.
        std::vector<char> rankName(40), suitName(40);
        size_t n = in.byte() % 41;
        // From a shoe of its own, an odd name size also asks what the piece is.
        int16_t kind = 0;
        const bool askKind = shoe && n % 2 == 1;
        if (askKind)
            status = ZANT_ShoeDealAPiece(shoe, &kind, &rank, rankName.data(), n, &suit, suitName.data(),
                                         suitName.size());
        else if (shoe)
            status = ZANT_ShoeDealACard(shoe, &rank, n ? rankName.data() : nullptr, n, &suit, suitName.data(),
                                        suitName.size());
        else if (in.byte() & 1)
            status = ZANT_DealACard(&rank, rankName.data(), &suit, suitName.data());
        else
            status = ZANT_DealACardN(&rank, n ? rankName.data() : nullptr, n, &suit, suitName.data(),
                                     suitName.size());
        check(std::memchr(suitName.data(), 0, suitName.size()) != nullptr, "name not terminated");
        if (askKind)
            check(status == ZANT_StatusOk
                      ? kind == ZANT_PieceCard || kind == ZANT_PieceDomino || kind == ZANT_PieceChineseDomino
                      : kind == 0,
                  "a deal gave a kind that is none, or stored one when it failed");
    }
    if (exhausted)
        check(status == ZANT_StatusNoPieces, "dealt from an exhausted shoe");
    if (status == ZANT_StatusOk)
        check(int16_t(before + 1) == CardsDealt(shoe), "a deal did not count");
}

void addPieces(Input &in, ZANT_Shoe *shoe)
{
    switch (in.byte() % 6) {
    case 0: {
        // Huge sets are rare: they are slow to build and test little more.
        int16_t jokers = in.byte() == 0xFF ? in.i16() : int16_t(in.byte() % 3);
        if ((shoe ? ZANT_ShoeAddStandardDeck(shoe, jokers) : ZANT_AddStandardDeckToShoe(jokers))
            == ZANT_StatusOk)
            g_pieces += 52 + uint16_t(jokers);
        break;
    }
    case 1: {
        int16_t h = in.byte() == 0xFF ? in.i16() : int16_t(in.byte() % 13);
        if ((shoe ? ZANT_ShoeAddStandardDominoes(shoe, h) : ZANT_AddStandardDominoesToShoe(h))
            == ZANT_StatusOk)
            g_pieces += (long(uint16_t(h)) + 1) * (uint16_t(h) + 2) / 2;
        break;
    }
    case 2:
        if ((shoe ? ZANT_ShoeAddChineseDominoes(shoe) : ZANT_AddChineseDominoesToShoe()) == ZANT_StatusOk)
            g_pieces += 32;
        break;
    case 3:
        if (shoe) {
            ZANT_DeckHandle added = 0;
            const int16_t status = ZANT_ShoeAddDeck(shoe, &added);
            check((status == ZANT_StatusOk)
                      == (added != 0 && added == DeckHandle(shoe, TotalDecks(shoe) - 1)),
                  "a new deck's handle is not the last deck's");
        } else {
            ZANT_AddDeck(int32_t(in.u16()));
        }
        break;
    case 4: {
        // A handle of this shoe, of another, or any number.
        ZANT_Shoe *owner = g_shoes[in.byte() % kShoes];
        ZANT_DeckHandle deck
            = (in.byte() & 1) ? DeckHandle((in.byte() & 1) ? shoe : owner, in.value()) : in.u16();
        char rankName[33] = {}, suitName[33] = {};
        size_t rn = in.byte() % 33, sn = in.byte() % 33;
        for (size_t i = 0; i < rn; ++i)
            rankName[i] = char('A' + in.byte() % 26);
        for (size_t i = 0; i < sn; ++i)
            suitName[i] = char('a' + in.byte() % 26);
        int16_t rank = in.value(), suit = in.value();
        const char *givenName = (in.byte() & 1) ? rankName : nullptr;
        if ((shoe ? ZANT_ShoeAddCard(shoe, deck, rank, givenName, suit, suitName)
                  : ZANT_AddCard(deck, rank, givenName, suit, suitName))
            == ZANT_StatusOk)
            ++g_pieces;
        break;
    }
    default: {
        ZANT_DeckHandle deck = (in.byte() & 1) ? DeckHandle(shoe, in.value()) : in.u16();
        int16_t a = in.value(), b = in.value();
        if ((shoe ? ZANT_ShoeAddDomino(shoe, deck, a, b) : ZANT_AddDomino(deck, a, b)) == ZANT_StatusOk)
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

constexpr uint32_t kBackground = 0xFF204010u;

// The 2.0 drawings, at their one size.
int16_t drawAtOneSize(Input &in, const ZANT_Surface *target)
{
    uint16_t x = (in.byte() & 1) ? in.u16() : uint16_t(in.byte() % 140);
    uint16_t y = (in.byte() & 1) ? in.u16() : uint16_t(in.byte() % 140);
    int16_t orientation = (in.byte() & 0x40) ? in.i16() : int16_t(in.byte() % 4);
    int16_t a = in.value(), b = in.value();
    switch (in.byte() % 5) {
    case 0: return ZANT_DrawChineseDomino(a, b, target, x, y, orientation);
    case 1: return ZANT_DrawDomino(a, b, target, x, y, orientation);
    case 2: return ZANT_DrawDominoBacking(target, x, y, orientation);
    case 3: return ZANT_DrawCard(a, b, target, x, y, orientation);
    default: return ZANT_DrawCardBacking(a, target, x, y, orientation);
    }
}

// A place for the drawings at a scale or a width: often near the surface,
// left of or above it included, now and then anywhere.
int32_t place(Input &in)
{
    return (in.byte() & 1) ? int32_t(in.i16()) * 4 : int32_t(in.byte() % 180) - 40;
}

// The drawings at a scale: 1 to 4 most of the time, now and then any.
int16_t drawAtScale(Input &in, const ZANT_Surface *target)
{
    const int32_t x = place(in), y = place(in);
    int16_t orientation = (in.byte() & 0x40) ? in.i16() : int16_t(in.byte() % 4);
    const uint8_t s = in.byte();
    const int32_t scale = (s & 0x80) ? int32_t(in.u16()) - 2 : int32_t(s % 6);
    int16_t a = in.value(), b = in.value();
    switch (in.byte() % 5) {
    case 0: return ZANT_DrawChineseDominoAt(a, b, target, x, y, orientation, scale);
    case 1: return ZANT_DrawDominoAt(a, b, target, x, y, orientation, scale);
    case 2: return ZANT_DrawDominoBackingAt(target, x, y, orientation, scale);
    case 3: return ZANT_DrawCardAt(a, b, target, x, y, orientation, scale);
    default: return ZANT_DrawCardBackingAt(a, target, x, y, orientation, scale);
    }
}

// The drawings at a width, premultiplied or not, through a clip or not.
// Widths stay among a few per kind most of the time, so that the kept
// reduced pieces are met again rather than made afresh on every call.
// Options that say they are grown (ZANT_DrawOptionsHaveSize) promise the
// size they give: they start as many zero bytes as the library may read.
struct GrownOptions {
    ZANT_DrawOptionsEx ex;
    unsigned char beyond[4096];
};

int16_t drawSized(Input &in, const ZANT_Surface *target, GrownOptions *grown, bool *withOptions)
{
    ZANT_DrawOptions *options = &grown->ex.options;
    const int32_t x = place(in), y = place(in);
    int16_t orientation = (in.byte() & 0x40) ? in.i16() : int16_t(in.byte() % 4);
    const uint8_t kind = in.byte() % 5;
    const int32_t base = kind < 3 ? ZANT_DOMINO_WIDTH : ZANT_CARD_WIDTH;
    const uint8_t w = in.byte();
    static constexpr int32_t kPercent[] = {100, 125, 150, 175, 200, 250, 300, 400};
    const int32_t width = (w & 0x80) ? int32_t(in.u16()) - 8 : base * kPercent[w % 8] / 100;
    const uint8_t o = in.byte();
    *withOptions = (o & 3) != 0;
    options->flags = (o & 0x40) ? in.u16() : uint32_t(o & 3) - 1; // 0 to 2, or any
    options->clipX = place(in);
    options->clipY = place(in);
    options->clipWidth = int32_t(in.byte()) - 8;
    options->clipHeight = int32_t(in.byte()) - 8;
    if (options->flags & ZANT_DrawOptionsHaveSize) {
        const uint8_t sized = in.byte();
        grown->ex.size = (sized & 1) ? uint32_t(sizeof(ZANT_DrawOptionsEx)) : uint32_t(in.u16());
        // Now and then a byte the library does not know is set.
        if (sized & 2)
            grown->beyond[in.byte() % 16] = 1;
    }
    const ZANT_DrawOptions *given = *withOptions ? options : nullptr;
    int16_t a = in.value(), b = in.value();
    switch (kind) {
    case 0: return ZANT_DrawChineseDominoSized(a, b, target, x, y, orientation, width, given);
    case 1: return ZANT_DrawDominoSized(a, b, target, x, y, orientation, width, given);
    case 2: return ZANT_DrawDominoBackingSized(target, x, y, orientation, width, given);
    case 3: return ZANT_DrawCardSized(a, b, target, x, y, orientation, width, given);
    default: return ZANT_DrawCardBackingSized(a, target, x, y, orientation, width, given);
    }
}

// Nothing is written in a row's padding, nor outside a clip, nor anywhere
// by a drawing that was refused. Untraced, as Fill.
__attribute__((no_sanitize("coverage"))) void CheckUntouched(const std::vector<uint32_t> &pixels, int width,
                                                             int pad, int16_t status,
                                                             const ZANT_DrawOptions *options)
{
    const bool clipped = options != nullptr && (options->flags & ZANT_DrawClipped);
    for (size_t i = 0; i < pixels.size() && width > 0; ++i) {
        const int64_t px = int64_t(i % size_t(width + pad)), py = int64_t(i / size_t(width + pad));
        const bool inClip = !clipped
            || (px >= options->clipX && py >= options->clipY
                && px < int64_t(options->clipX) + options->clipWidth
                && py < int64_t(options->clipY) + options->clipHeight);
        if (status != ZANT_StatusOk || px >= width || !inClip)
            check(pixels[i] == kBackground, "a pixel outside the surface or the clip was written");
    }
}

void draw(Input &in)
{
    const int width = in.byte() % 130, height = in.byte() % 130, pad = in.byte() % 3;
    const int stride = (width + pad) * 4;
    // Exactly the bytes the surface spans: the last row ends at its width.
    size_t words = height > 0 ? size_t(height - 1) * (width + pad) + width : 0;
    std::vector<uint32_t> pixels(words ? words : 1);
    Fill(pixels, kBackground);
    ZANT_Surface surface{words ? pixels.data() : nullptr, width, height, stride};
    const ZANT_Surface *target = (in.byte() % 16) ? &surface : nullptr;
    const bool drawable = words > 0 && width > 0 && height > 0;
    GrownOptions grown{};
    const ZANT_DrawOptions &options = grown.ex.options;
    bool withOptions = false;
    int16_t status = 0;
    switch (in.byte() % 3) {
    case 0: status = drawAtOneSize(in, target); break;
    case 1: status = drawAtScale(in, target); break;
    default: status = drawSized(in, target, &grown, &withOptions); break;
    }
    if (!target)
        check(status == ZANT_StatusNullArgument, "a null surface was not refused");
    else if (!drawable)
        check(status == ZANT_StatusBadArgument, "a surface that cannot be drawn on was not refused");
    else
        check(status == ZANT_StatusOk || status == ZANT_StatusBadArgument, "unexpected drawing status");
    check(ZANT_StatusText(status) != nullptr, "a status without a text");
    CheckUntouched(pixels, width, pad, status, withOptions ? &options : nullptr);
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
    for (int i = 1; i < kShoes; ++i) {
        g_shoes[i] = ZANT_CreateShoe();
        check(g_shoes[i] != nullptr, "no shoe made");
    }
    EmptyAll(); // first, so the seeds have no previous shoe to put back in order
    // Never 0, which would ask the system; each shoe its own seed.
    ZANT_SeedShoe(seed | 1);
    for (int i = 1; i < kShoes; ++i)
        check(ZANT_ShoeSeed(g_shoes[i], (seed + uint64_t(i)) | 1) == ZANT_StatusOk, "a seed was refused");
    while (!in.empty()) {
        const uint8_t op = in.byte();
        ZANT_Shoe *shoe = g_shoes[(op >> 4) % kShoes];
        Counts before[kShoes];
        for (int i = 0; i < kShoes; ++i)
            before[i] = CountsOf(g_shoes[i]);
        switch (op % 7) {
        case 0: addPieces(in, shoe); break;
        case 1:
            if (shuffles < kShufflesPerInput && TotalCards(shoe) <= kShuffleLimit && TotalCards(shoe) >= 0) {
                ++shuffles;
                int16_t status = shoe ? ZANT_ShoeShuffle(shoe) : ZANT_Shuffle();
                check(status == (TotalDecks(shoe) > 0 ? ZANT_StatusOk : ZANT_StatusNoPieces),
                      "a shuffle failed");
                check(CardsDealt(shoe) == 0, "a shuffle left pieces dealt");
            }
            break;
        case 2: deal(in, shoe); break;
        case 3: draw(in); break;
        case 4:
            if (shoe)
                ZANT_ShoeEmpty(shoe);
            else
                ZANT_EmptyShoe();
            break;
        case 5:
            if (in.byte() % 4 == 0)
                callNullShoe(in);
            else
                deal(in, shoe);
            break;
        default: deal(in, shoe); break;
        }
        for (int i = 0; i < kShoes; ++i) {
            if (g_shoes[i] != shoe)
                check(CountsOf(g_shoes[i]) == before[i], "a call on one shoe changed another");
            checkShoe(g_shoes[i]);
        }
        if (g_pieces > kPieceBudget)
            EmptyAll();
    }
    for (int i = 1; i < kShoes; ++i) {
        ZANT_DestroyShoe(g_shoes[i]);
        g_shoes[i] = nullptr;
    }
    return 0;
}
