/*
 * zantcard.h - the ZANTCard piece library, version 2.3.0 (libzantcard.so.2)
 *
 * Shoes made of decks of playing cards, standard dominoes or the 32 Chinese
 * dominoes; a riffle-and-cut shuffle; dealing one piece at a time; and
 * drawing cards, dominoes and their backs onto a pixel surface that the
 * caller owns, in four orientations, with the pieces' rounded corners
 * blended into whatever lies beneath. C++ programs may use zantcard.hpp,
 * a header-only layer over this one.
 *
 * Usage (complete programs in examples/deal_hand.c and deal_hand.cpp):
 *
 *     int16_t rank, suit, status;
 *     uint32_t pixels[ZANT_CARD_WIDTH * ZANT_CARD_HEIGHT];
 *     ZANT_Surface surface = {pixels, ZANT_CARD_WIDTH, ZANT_CARD_HEIGHT,
 *                             ZANT_CARD_WIDTH * 4};
 *     ZANT_Shoe *shoe = ZANT_CreateShoe();
 *     ZANT_ShoeAddStandardDeck(shoe, 0);  // 52 cards, no jokers
 *     ZANT_ShoeShuffle(shoe);
 *     status = ZANT_ShoeDealACard(shoe, &rank, NULL, 0, &suit, NULL, 0);
 *     if (status == ZANT_StatusOk)
 *         status = ZANT_DrawCard(rank, suit, &surface, 0, 0, ZANT_Upright);
 *     if (status != ZANT_StatusOk)
 *         fprintf(stderr, "%s\n", ZANT_StatusText(status));
 *     ZANT_DestroyShoe(shoe);
 *
 * Build with `pkg-config --cflags --libs zantcard` or CMake's
 * find_package(ZANTCard) and ZANTCard::zantcard.
 *
 * Conventions
 *  - Every function but ZANT_CreateShoe, ZANT_DestroyShoe, ZANT_EmptyShoe,
 *    ZANT_SeedShoe, ZANT_GetDeckHandle, ZANT_Version and ZANT_StatusText
 *    returns a signed 16-bit status (ZANT_Status* below) or a count. Nothing
 *    is thrown across this boundary.
 *  - Output pointers that are null are skipped.
 *  - The library owns every shoe, its decks and their pieces; callers keep
 *    only copies of the values dealt. Drawing keeps only its unpacked
 *    pictures.
 *  - Shoes: the process has one shoe of its own, which the functions without
 *    a shoe argument (ZANT_AddStandardDeckToShoe ... ZANT_DealACardN) act on,
 *    as they always have. ZANT_CreateShoe makes more, each with its own
 *    decks, limits, generator and seed, used through the ZANT_Shoe...
 *    functions.
 *  - Threads: the library takes no locks. Different shoes may be used from
 *    different threads at the same time; one shoe (the process's shoe
 *    included) must be used by one thread at a time. The drawing functions
 *    may be called from any thread at any time, each call on its own
 *    surface.
 *  - Randomness: each shoe shuffles and deals from its own generator, seeded
 *    from the operating system on first use unless the caller seeds it
 *    (ZANT_ShoeSeed, ZANT_SeedShoe). A process made by fork() never
 *    continues its parent's sequence: in the child, a shoe the caller has
 *    not seeded draws a fresh seed from the operating system before its next
 *    shuffle or deal. A shoe the caller has seeded keeps following its seed
 *    in parent and child alike, as a seed promises.
 *  - For hosts written against older versions the process's shoe still
 *    reseeds the C library's generator as it always has: srand() from the
 *    millisecond clock before each deck's riffles, and from time(NULL) on
 *    each deal. Shoes made by ZANT_CreateShoe leave it alone. The library
 *    never calls rand() itself.
 */
#ifndef ZANTCARD_H
#define ZANTCARD_H

#include <stddef.h>
#include <stdint.h>

/* Marks the library's exports: the only names the shared library offers a
 * program's link, all others being hidden. */
#if defined(__GNUC__) || defined(__clang__)
#define ZANT_API __attribute__((visibility("default")))
#else
#define ZANT_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Version --------------------------------------------------------------
 * The version this header describes. ZANT_Version() gives the version of the
 * library actually loaded, which may be newer: any 2.x library runs programs
 * built against an older 2.y header. ZANT_VERSION_NUMBER packs the three
 * parts as 0xMMmmpp (2.1.0 is 0x020100), so versions compare as numbers. */
#define ZANT_VERSION_MAJOR 2
#define ZANT_VERSION_MINOR 3
#define ZANT_VERSION_PATCH 0
#define ZANT_VERSION_NUMBER ((ZANT_VERSION_MAJOR << 16) | (ZANT_VERSION_MINOR << 8) | ZANT_VERSION_PATCH)

/* Returns the loaded library's ZANT_VERSION_NUMBER. Since 2.1. */
ZANT_API uint32_t ZANT_Version(void);

/* ---- Status codes (signed 16-bit; numbers are fixed and never reused) ---- */
enum {
    ZANT_StatusOk = 0,             /* success */
    ZANT_StatusNoRoom = -14,       /* out of memory, or the shoe would pass
                                      32767 pieces (all decks together) or
                                      32767 decks */
    ZANT_StatusBadArgument = -20,  /* a value out of range, a deck handle that
                                      names no deck, or a surface that cannot
                                      be drawn on */
    ZANT_StatusNullArgument = -21, /* a zero deck handle or a null surface */
    ZANT_StatusNoPieces = -33      /* no decks, or nothing left to deal */
};

/* Returns a fixed English text for `status` ("success", "no room: ..."),
 * or "unknown status" for a number that is not a status. Never null; the
 * library owns the text, which lives as long as the library is loaded.
 * Since 2.1. */
ZANT_API const char *ZANT_StatusText(int16_t status);

/* ---- Value encodings ----------------------------------------------------
 * A card's first value is its rank, its second its suit. A domino's two
 * values are the pip counts of its halves (0-12 for standard sets, 1-6 for
 * the Chinese set). */
enum {
    ZANT_RankAce = 1,
    ZANT_RankTwo,
    ZANT_RankThree,
    ZANT_RankFour,
    ZANT_RankFive,
    ZANT_RankSix,
    ZANT_RankSeven,
    ZANT_RankEight,
    ZANT_RankNine,
    ZANT_RankTen,
    ZANT_RankJack,
    ZANT_RankQueen,
    ZANT_RankKing,
    ZANT_RankJoker /* = 14 */
};
enum { ZANT_SuitSpades = 1, ZANT_SuitClubs = 2, ZANT_SuitHearts = 3, ZANT_SuitDiamonds = 4 };

/* Longest name in the library's own tables ("Diamonds") plus its zero. */
#define ZANT_NAME_BUFFER_SIZE 9

/* A handle naming one deck of the shoe; 0 never names a deck. */
typedef uint32_t ZANT_DeckHandle;

/* ---- Building and counting the process's shoe ----------------------------- */

/* The shoe holds at most 32767 pieces over all its decks and at most 32767
 * decks, so no count below can wrap. Each built deck is dealt, until its
 * first shuffle, in the order it was built. */

/* Appends a deck of the 52 cards followed by `jokers` jokers (rank 14, suit
 * 0), built suit by suit (spades, clubs, hearts, diamonds), ace to king in
 * each: the ace of spades first, the jokers last. `jokers` is read as an
 * unsigned 16-bit count. Returns ZANT_StatusOk, or ZANT_StatusNoRoom when
 * the shoe would pass 32767 pieces, already holds 32767 decks, or memory
 * runs out; on failure the shoe is unchanged. */
ZANT_API int16_t ZANT_AddStandardDeckToShoe(int16_t jokers);

/* Appends a double-`highestHalf` domino set of (h+1)(h+2)/2 pieces, built
 * by the lower half and then the higher, higher half first: (0,0), (1,0)
 * ... (h,0), (1,1), (2,1) ... (h,h). `highestHalf` is read as unsigned; 254
 * (32640 pieces) is the largest that fits in an empty shoe. Returns as
 * ZANT_AddStandardDeckToShoe. */
ZANT_API int16_t ZANT_AddStandardDominoesToShoe(int16_t highestHalf);

/* Appends a deck of the 32 Chinese dominoes: first the 21 tiles of a
 * double-six set without blanks, built as ZANT_AddStandardDominoesToShoe
 * builds (higher half first, (1,1) to (6,6)), then the second copies of the
 * eleven doubled tiles with their LOWER half first: (1,1), (2,2), (1,3),
 * (3,3), (4,4), (1,5), (5,5), (1,6), (4,6), (5,6), (6,6). A dealt tile
 * therefore comes with its halves in either order; a caller that wants one
 * order swaps them itself. Returns as ZANT_AddStandardDeckToShoe. */
ZANT_API int16_t ZANT_AddChineseDominoesToShoe(void);

/* Appends an empty deck, to be filled by ZANT_AddCard or ZANT_AddDomino
 * through the handle ZANT_GetDeckHandle(ZANT_TotalDecks() - 1). `unused` is
 * not read. Returns ZANT_StatusOk or ZANT_StatusNoRoom (32767 decks, or out
 * of memory). */
ZANT_API int16_t ZANT_AddDeck(int32_t unused);

/* Returns the handle of the deck at position `index` of the shoe (0 is the
 * first deck added), or 0 when there is no such deck. Handles are distinct,
 * fixed for a deck's life and never reused within a process. A handle kept
 * past ZANT_EmptyShoe names no deck: ZANT_AddCard answers it with
 * ZANT_StatusNoPieces while the shoe is empty, and with
 * ZANT_StatusBadArgument once new decks have been added. */
ZANT_API ZANT_DeckHandle ZANT_GetDeckHandle(int16_t index);

/* Appends one card to the end of deck `deck`, to be dealt after the pieces
 * still waiting there. A null or empty name takes the default name of the
 * rank ("Ace" ... "Joker") or suit ("Spades" ...), empty outside the
 * tables; the library copies the names, the caller keeps its own. Checks,
 * in order: deck 0 -> ZANT_StatusNullArgument; no decks ->
 * ZANT_StatusNoPieces; no such deck -> ZANT_StatusBadArgument; shoe at
 * 32767 pieces or out of memory -> ZANT_StatusNoRoom (nothing added).
 * Returns ZANT_StatusOk on success. */
ZANT_API int16_t ZANT_AddCard(ZANT_DeckHandle deck, int16_t rank, const char *rankName, int16_t suit,
                              const char *suitName);

/* Appends one domino (first, second) to the end of deck `deck`. Both halves
 * are named as the library's domino sets name them ("Zero" ... "Twelve",
 * "Unknown" outside 0-12). Checks and results as ZANT_AddCard. */
ZANT_API int16_t ZANT_AddDomino(ZANT_DeckHandle deck, int16_t first, int16_t second);

/* Counts over every deck, pieces of every kind (the names say "cards" for
 * history). Each is 0..32767; all are 0 for a shoe without decks. */
ZANT_API int16_t ZANT_TotalDecks(void);     /* decks in the shoe */
ZANT_API int16_t ZANT_TotalCards(void);     /* pieces in all decks */
ZANT_API int16_t ZANT_CardsDealt(void);     /* dealt since each deck's last shuffle */
ZANT_API int16_t ZANT_CardsRemaining(void); /* still to deal before the next shuffle */

/* Removes and releases every deck and piece; the shoe is empty again. */
ZANT_API void ZANT_EmptyShoe(void);

/* ---- Shuffling and dealing the process's shoe --------------------------- */

/* Shuffles every deck, each by a thousand passes of a riffle (the deck split
 * at its middle, packets of 1 to 3 pieces taken in turn) and a cut, and puts
 * every piece of every deck back in play. A deck of fewer than two pieces
 * keeps its order but its piece comes back in play too. Returns
 * ZANT_StatusOk; ZANT_StatusNoPieces for a shoe without decks;
 * ZANT_StatusNoRoom when memory runs out (the decks before the one that
 * could not be shuffled are shuffled, the rest left as they were). */
ZANT_API int16_t ZANT_Shuffle(void);

/* Makes every later shuffle and deal follow from `seed`: the same calls
 * after the same seed give the same pieces on every machine and in every
 * later 2.x version (for replays, numbered deals, network games in which
 * every player must see one shuffle, and tests). A seed of 0 returns to the
 * operating system's randomness, which is also where a process starts.
 * A seed other than 0 also puts every deck back in the order it was built,
 * with every piece in play, so that what follows depends only on the seed
 * and the calls after it, not on the shuffles and deals before it.
 * The seed does not touch the C library's generator. Since 2.1. */
ZANT_API void ZANT_SeedShoe(uint64_t seed);

/* Deals the next piece (card or domino) and stores its two values through
 * `first` and `second`; null pointers are skipped. With several decks each
 * deal starts at a deck drawn at random and takes the next piece of the
 * first deck from there (wrapping round) that has one left, so the decks
 * come out interleaved while each deals its own pieces in its own order.
 * Returns ZANT_StatusOk, or ZANT_StatusNoPieces (nothing stored) when no
 * piece is left; a deal never reshuffles. */
ZANT_API int16_t ZANT_DealADomino(int16_t *first, int16_t *second);

/* Deals the next piece, storing its values through `rank` and `suit` and
 * copying its names into `rankName` and `suitName` (the name's characters
 * and one zero byte, nothing more). The buffers have no size: each must hold
 * the longest name plus its zero, ZANT_NAME_BUFFER_SIZE for the library's
 * own names, more for names given to ZANT_AddCard. A null pointer is
 * skipped; this platform cannot ask whether memory is writable, so any
 * other pointer is written. On ZANT_StatusNoPieces the numbers are not
 * stored and each non-null buffer receives an empty text.
 * Prefer ZANT_DealACardN, which is told the buffers' sizes. */
ZANT_API int16_t ZANT_DealACard(int16_t *rank, char *rankName, int16_t *suit, char *suitName);

/* As ZANT_DealACard, but writes at most `rankNameSize` / `suitNameSize`
 * bytes into each buffer, always zero-terminated (a name that does not fit
 * is cut short). A null buffer or a size of 0 skips that buffer. */
ZANT_API int16_t ZANT_DealACardN(int16_t *rank, char *rankName, size_t rankNameSize, int16_t *suit,
                                 char *suitName, size_t suitNameSize);

/* What a dealt piece is, and so which drawing draws it (since 2.3): a card
 * of a standard deck or of ZANT_AddCard (ZANT_DrawCard...), a domino of
 * ZANT_AddStandardDominoesToShoe or ZANT_AddDomino (ZANT_DrawDomino...), or a
 * Chinese domino (ZANT_DrawChineseDomino...). The values are never reused. */
enum { ZANT_PieceCard = 1, ZANT_PieceDomino = 2, ZANT_PieceChineseDomino = 3 };

/* As ZANT_DealACardN, and stores the dealt piece's kind (ZANT_Piece...)
 * through `kind`: its values and names are a card's rank and suit or a
 * domino's two halves. A null `kind` is skipped; on ZANT_StatusNoPieces
 * nothing is stored through it. Since 2.3. */
ZANT_API int16_t ZANT_DealAPiece(int16_t *kind, int16_t *first, char *firstName, size_t firstNameSize,
                                 int16_t *second, char *secondName, size_t secondNameSize);

/* ---- Shoes made by the caller (since 2.2) ---------------------------------
 * A ZANT_Shoe is a shoe of the caller's own: it starts empty and unseeded,
 * holds at most 32767 pieces over all its decks and at most 32767 decks, and
 * has its own generator. Each function below does for the shoe it is given
 * what the function of the process's shoe named in its comment does for
 * that one: same checks, same results, same pieces after the same seed.
 * A null shoe yields ZANT_StatusNullArgument (also from the counts, which
 * are never negative otherwise) and changes nothing. A shoe already
 * destroyed must not be passed, as memory already freed must not be.
 * Deck handles are distinct over every shoe of the process: a handle of one
 * shoe names no deck of another. */
typedef struct ZANT_Shoe ZANT_Shoe;

/* Makes an empty shoe. Returns it, or null when memory runs out. The caller
 * owns it and releases it with ZANT_DestroyShoe. */
ZANT_API ZANT_Shoe *ZANT_CreateShoe(void);

/* Releases `shoe` with its decks and pieces. A null shoe is ignored. */
ZANT_API void ZANT_DestroyShoe(ZANT_Shoe *shoe);

/* As ZANT_AddStandardDeckToShoe. */
ZANT_API int16_t ZANT_ShoeAddStandardDeck(ZANT_Shoe *shoe, int16_t jokers);

/* As ZANT_AddStandardDominoesToShoe. */
ZANT_API int16_t ZANT_ShoeAddStandardDominoes(ZANT_Shoe *shoe, int16_t highestHalf);

/* As ZANT_AddChineseDominoesToShoe. */
ZANT_API int16_t ZANT_ShoeAddChineseDominoes(ZANT_Shoe *shoe);

/* As ZANT_AddDeck, and stores the new deck's handle through `deck` (0 when
 * no deck was added). */
ZANT_API int16_t ZANT_ShoeAddDeck(ZANT_Shoe *shoe, ZANT_DeckHandle *deck);

/* As ZANT_GetDeckHandle: stores through `deck` the handle of the deck at
 * position `index`, and returns ZANT_StatusOk, or ZANT_StatusBadArgument
 * (storing 0) when there is no such deck. */
ZANT_API int16_t ZANT_ShoeGetDeckHandle(const ZANT_Shoe *shoe, int16_t index, ZANT_DeckHandle *deck);

/* As ZANT_AddCard and ZANT_AddDomino, on a deck of `shoe`. */
ZANT_API int16_t ZANT_ShoeAddCard(ZANT_Shoe *shoe, ZANT_DeckHandle deck, int16_t rank, const char *rankName,
                                  int16_t suit, const char *suitName);
ZANT_API int16_t ZANT_ShoeAddDomino(ZANT_Shoe *shoe, ZANT_DeckHandle deck, int16_t first, int16_t second);

/* As ZANT_TotalDecks, ZANT_TotalCards, ZANT_CardsDealt and
 * ZANT_CardsRemaining: 0..32767, or ZANT_StatusNullArgument for a null
 * shoe. */
ZANT_API int16_t ZANT_ShoeTotalDecks(const ZANT_Shoe *shoe);
ZANT_API int16_t ZANT_ShoeTotalCards(const ZANT_Shoe *shoe);
ZANT_API int16_t ZANT_ShoeCardsDealt(const ZANT_Shoe *shoe);
ZANT_API int16_t ZANT_ShoeCardsRemaining(const ZANT_Shoe *shoe);

/* As ZANT_EmptyShoe; returns ZANT_StatusOk. The shoe's seed, if any, stays. */
ZANT_API int16_t ZANT_ShoeEmpty(ZANT_Shoe *shoe);

/* As ZANT_Shuffle. */
ZANT_API int16_t ZANT_ShoeShuffle(ZANT_Shoe *shoe);

/* As ZANT_SeedShoe, for this shoe alone; returns ZANT_StatusOk. A shoe
 * given a seed other than 0 deals the same pieces as the process's shoe
 * given that seed after the same calls, and keeps following it after
 * fork(). */
ZANT_API int16_t ZANT_ShoeSeed(ZANT_Shoe *shoe, uint64_t seed);

/* As ZANT_DealADomino. */
ZANT_API int16_t ZANT_ShoeDealADomino(ZANT_Shoe *shoe, int16_t *first, int16_t *second);

/* As ZANT_DealACardN: at most `rankNameSize` / `suitNameSize` bytes into
 * each buffer, always zero-terminated; a null buffer or a size of 0 skips
 * it. On any failure, a null shoe included, each buffer it may write gets
 * an empty text and the numbers are not stored. */
ZANT_API int16_t ZANT_ShoeDealACard(ZANT_Shoe *shoe, int16_t *rank, char *rankName, size_t rankNameSize,
                                    int16_t *suit, char *suitName, size_t suitNameSize);

/* As ZANT_DealAPiece, from `shoe`: the piece's kind through `kind` (null
 * skipped), its values and names as ZANT_ShoeDealACard stores them. On any
 * failure, a null shoe included, nothing is stored through `kind`, the
 * numbers are not stored and each buffer it may write gets an empty text.
 * The shoe stays the caller's. Since 2.3. */
ZANT_API int16_t ZANT_ShoeDealAPiece(ZANT_Shoe *shoe, int16_t *kind, int16_t *first, char *firstName,
                                     size_t firstNameSize, int16_t *second, char *secondName,
                                     size_t secondNameSize);

/* ---- Drawing ------------------------------------------------------------ */

/* The caller's pixels: 32-bit 0xAARRGGBB values in native byte order (the
 * bytes B, G, R, A in memory on a little-endian machine), top row first
 * (QImage::Format_RGB32/ARGB32, Cairo RGB24/ARGB32, SDL XRGB8888). The
 * caller owns the pixels; the library writes them only during a call.
 * A null surface pointer yields ZANT_StatusNullArgument. Everything outside
 * the surface is clipped: no call reads or writes outside `pixels`. Pixels
 * the library writes are opaque, except the twelve corner pixels of a piece,
 * which get back exactly the value they had.
 * A piece's soft border is shaded toward the mean colour of its twelve
 * corner pixels (the three outermost at each corner); of a piece partly off
 * the surface, only the corner pixels on it count, and when none of them
 * lies on the surface (a piece drawn through a sub-surface that cuts its
 * corners off, say) the border is shaded toward black (0, 0, 0). To repaint
 * part of a piece as the full paint has it, draw onto the whole surface with
 * a clip rectangle (ZANT_DrawOptions, since 2.2) instead.
 * Alpha is not blended: drawn on a transparent pixel, the border comes out
 * opaque; for premultiplied ARGB surfaces see ZANT_DrawPremultiplied.
 * A surface with null pixels, a width or height below 1, or a stride shorter
 * than a row or not a multiple of 4 cannot be drawn on: such a call draws
 * nothing and returns ZANT_StatusBadArgument (ZANT_StatusOk before 2.1).
 * The position (x, y) of the 2.0 drawing functions is unsigned: a piece can
 * start right of or below the surface (and is clipped), never left of or
 * above it; the "...At" functions below take signed positions. */
typedef struct ZANT_Surface {
    uint32_t *pixels; /* the top row's first pixel */
    int32_t width;    /* pixels in a row */
    int32_t height;   /* rows */
    int32_t stride;   /* bytes from the start of one row to the next */
} ZANT_Surface;

/* Orientation codes of every drawing function (read as unsigned 16-bit). */
enum {
    ZANT_Upright = 0,          /* domino 50 x 100, card and back 71 x 96 */
    ZANT_QuarterClockwise = 1, /* domino 100 x 50, card 96 x 71 */
    ZANT_HalfTurn = 2,
    ZANT_QuarterCounterClockwise = 3
};
#define ZANT_DOMINO_WIDTH 50
#define ZANT_DOMINO_HEIGHT 100
#define ZANT_CARD_WIDTH 71
#define ZANT_CARD_HEIGHT 96

/* Draws a Chinese domino (halves 1-6, red and white pips, no divider) with
 * its top-left corner at (x, y). The first half lies in the upper half
 * upright, the right half in orientation 1, the lower in 2, the left in 3.
 * Returns ZANT_StatusOk, ZANT_StatusNullArgument for a null surface, or
 * ZANT_StatusBadArgument for an orientation above 3 or a half outside 1-6
 * (nothing is drawn then). */
ZANT_API int16_t ZANT_DrawChineseDomino(int16_t first, int16_t second, const ZANT_Surface *surface,
                                        uint16_t x, uint16_t y, int16_t orientation);

/* Draws a standard domino (halves 0-12, 0 blank, with a divider). Returns as
 * ZANT_DrawChineseDomino, with halves above 12 refused. */
ZANT_API int16_t ZANT_DrawDomino(int16_t first, int16_t second, const ZANT_Surface *surface, uint16_t x,
                                 uint16_t y, int16_t orientation);

/* Draws the back of a domino (a plain black tile, the body of a Chinese
 * domino). Returns ZANT_StatusOk, ZANT_StatusNullArgument or
 * ZANT_StatusBadArgument (orientation). */
ZANT_API int16_t ZANT_DrawDominoBacking(const ZANT_Surface *surface, uint16_t x, uint16_t y,
                                        int16_t orientation);

/* Draws a card face (rank 1-13, suit 1-4) or the joker (rank 14, any suit)
 * with its top-left corner at (x, y): 71 x 96 upright or half turned, 96 x 71
 * on its side. Note the surface is the third argument here and the second of
 * ZANT_DrawCardBacking. Returns ZANT_StatusOk, ZANT_StatusNullArgument (a
 * null surface, checked first), or ZANT_StatusBadArgument for an orientation
 * above 3, a rank outside 1-14, a suit outside 1-4 on a rank other than 14,
 * or a card sheet missing from the library; nothing is drawn then. */
ZANT_API int16_t ZANT_DrawCard(int16_t rank, int16_t suit, const ZANT_Surface *surface, uint16_t x,
                               uint16_t y, int16_t orientation);

/* Draws card back `back` (0-7; higher values, read as unsigned, draw back 7):
 * 0 the maker's name, 1 and 2 crosses on red and on blue, 3 lightning in a
 * red sky, 4 straw, 5 a bolt in a night sky, 6 a forest by a river, 7 a
 * swirl. Returns ZANT_StatusOk (also, with nothing drawn, should the back
 * sheet be missing), ZANT_StatusNullArgument or ZANT_StatusBadArgument
 * (orientation). */
ZANT_API int16_t ZANT_DrawCardBacking(int16_t back, const ZANT_Surface *surface, uint16_t x, uint16_t y,
                                      int16_t orientation);

/* ---- Drawing at a scale (since 2.1; scales 3 and 4 since 2.2) -------------
 * The same pieces, drawn at `scale` 1 (the sizes above) to
 * ZANT_LARGEST_SCALE (a domino 50s x 100s upright, a card 71s x 96s at
 * scale s), each scale from art drawn at that size rather than magnified,
 * for screens at 200 % and more. The top-left corner (x, y) is in surface
 * pixels and may lie left of or above the surface (or anywhere): what falls
 * off the surface is clipped, as everything is. The corner blending scales
 * with the piece: at scale s each of the twelve corner pixels is an s x s
 * block (12 s^2 pixels, all put back as they were, and their mean is what
 * the border is shaded toward), and the shaded border is 2s pixels deep.
 * At scale 1 a piece on the surface is drawn pixel for pixel as by the 2.0
 * function of the same name without "At".
 * Checks, in order: a null surface -> ZANT_StatusNullArgument; an
 * orientation above 3 (read as unsigned 16-bit), then a scale outside 1 to
 * ZANT_LARGEST_SCALE (2 before 2.2) -> ZANT_StatusBadArgument; then the
 * piece's own values as for the 2.0 function. Nothing is drawn when a check
 * fails.
 * The library keeps its pictures compressed: the first drawing of a kind of
 * piece in an orientation at a scale unpacks that picture (a few
 * milliseconds) and keeps it for the life of the process. A domino with
 * pips is also put together, body and pips in one picture, the first time
 * it is drawn in an orientation at a scale (up to about a millisecond at
 * scale 4); such pictures are kept up to about 24 megabytes in all, past
 * which they are let go and made again as they are next drawn. The drawing
 * functions, 2.0 and these, may be called from any thread at any time, also
 * while shoes are used on other threads, each call on its own surface. */
#define ZANT_LARGEST_SCALE 4

ZANT_API int16_t ZANT_DrawChineseDominoAt(int16_t first, int16_t second, const ZANT_Surface *surface,
                                          int32_t x, int32_t y, int16_t orientation, int32_t scale);

ZANT_API int16_t ZANT_DrawDominoAt(int16_t first, int16_t second, const ZANT_Surface *surface, int32_t x,
                                   int32_t y, int16_t orientation, int32_t scale);

ZANT_API int16_t ZANT_DrawDominoBackingAt(const ZANT_Surface *surface, int32_t x, int32_t y,
                                          int16_t orientation, int32_t scale);

ZANT_API int16_t ZANT_DrawCardAt(int16_t rank, int16_t suit, const ZANT_Surface *surface, int32_t x,
                                 int32_t y, int16_t orientation, int32_t scale);

ZANT_API int16_t ZANT_DrawCardBackingAt(int16_t back, const ZANT_Surface *surface, int32_t x, int32_t y,
                                        int16_t orientation, int32_t scale);

/* ---- Drawing at any size, onto transparent surfaces, through a clip ------
 * Since 2.2. The "...Sized" functions draw the same pieces at any size from
 * scale 1 to ZANT_LARGEST_SCALE, given as the piece's upright `width` in
 * pixels: a domino 50 to 200 wide (62 at 125 %, 75 at 150 %), a card 71 to
 * 284. The height goes with the width, rounded to the nearest pixel:
 * ZANT_DOMINO_HEIGHT_FOR(width) is exactly twice the width, and
 * ZANT_CARD_HEIGHT_FOR(width) is width x 96 / 71 rounded (89 for 66, 96 for
 * 71, 192 for 142); a piece on its side (orientation 1 or 3) is height
 * wide and width high. A width that is a whole multiple of the 1x width is
 * drawn exactly as the "...At" function draws that scale. Any other width
 * is drawn from the art of the next larger scale, reduced by area averaging
 * (each pixel the mean of the larger pixels it covers, weighted by how much
 * of each it covers), never magnified; its corner pixels are those whose
 * reduced pixels are all corner, left as they were, and the border, with
 * the pixels that are partly corner, is shaded toward their mean as at a
 * whole scale (since 2.3; before, partly-corner pixels blended the pixel
 * beneath them, which a second drawing then read back). So, as at a whole
 * scale, a drawing reads beneath only pixels it leaves as they were:
 * drawing a piece again where it lies changes nothing, and a clipped
 * repaint over the last frame gives the full paint. The first drawing of a
 * piece at a width in an orientation reduces it (a few milliseconds); it is
 * then kept, up to about 48 megabytes of such pieces in all, past which the
 * kept ones are let go and made again as they are next drawn.
 *
 * The pixels are copied and blended with the widest moves the processor
 * has (AVX2, SSE2 or plain C), chosen once, on the first drawing. Every
 * path gives the same pixels. Since 2.3 the environment variable
 * ZANTCARD_KERNELS=plain, sse2 or avx2 forces one (to compare them, or to
 * rule one out); one the processor lacks, or any other value, gives the
 * widest it has.
 *
 * `options` may be null: the surface is drawn on as by the "...At"
 * functions, everywhere. Otherwise it points to a ZANT_DrawOptions, or,
 * with the flag ZANT_DrawOptionsHaveSize, to the ZANT_DrawOptionsEx that
 * starts with one (below): */
typedef struct ZANT_DrawOptions {
    uint32_t flags; /* ZANT_DrawPremultiplied, ZANT_DrawClipped and
                       ZANT_DrawOptionsHaveSize, or 0 */
    /* With ZANT_DrawClipped, only pixels inside this rectangle (surface
     * pixels, cut to the surface) are written. */
    int32_t clipX;
    int32_t clipY;
    int32_t clipWidth;
    int32_t clipHeight;
} ZANT_DrawOptions;

/* Since 2.3: options that can grow. `size` holds the bytes of the caller's
 * ZANT_DrawOptionsEx, sizeof(ZANT_DrawOptionsEx) of the header it was
 * built with, and options.flags has ZANT_DrawOptionsHaveSize; pass
 * &ex.options. Fields a later version adds come after `size`, so a program
 * built against that version's header sets a larger size; this library
 * takes such options when every byte past the fields it knows is zero
 * (each later field means "as before" at zero) and refuses them with
 * ZANT_StatusBadArgument otherwise, as it refuses a size below
 * sizeof(ZANT_DrawOptionsEx) or above 4096. Without the flag only the five
 * fields of ZANT_DrawOptions are read, as 2.2 reads them; a 2.2 library
 * refuses the flag as unknown, so it never misreads longer options.
 *
 *     ZANT_DrawOptionsEx ex = ZANT_DRAW_OPTIONS_EX_INIT;
 *     ex.options.flags |= ZANT_DrawClipped;
 *     ex.options.clipX = 10; ...
 *     ZANT_DrawCardSized(1, 4, &surface, 0, 0, ZANT_Upright, 107, &ex.options); */
typedef struct ZANT_DrawOptionsEx {
    ZANT_DrawOptions options; /* with ZANT_DrawOptionsHaveSize among its flags */
    uint32_t size;            /* sizeof(ZANT_DrawOptionsEx) as the caller knows it */
} ZANT_DrawOptionsEx;

/* A ZANT_DrawOptionsEx that says it is one: its flags hold
 * ZANT_DrawOptionsHaveSize, its size is this header's; no clip. */
#define ZANT_DRAW_OPTIONS_EX_INIT                                                                            \
    {                                                                                                        \
        {4u /* ZANT_DrawOptionsHaveSize */, 0, 0, 0, 0}, (uint32_t)sizeof(ZANT_DrawOptionsEx)                \
    }

enum {
    /* The surface holds premultiplied ARGB (QImage::Format_ARGB32_Premultiplied,
     * Cairo ARGB32): the piece is composited OVER it pixel by pixel, its soft
     * border letting through what lies beneath, alpha included; pixels outside
     * the piece's shape (its corners) are not written. A piece drawn onto
     * transparent pixels (0x00000000) and later composited OVER a background
     * gives, within one level per channel, the piece drawn straight onto that
     * background with this flag; over one colour, also what the default
     * drawing gives. */
    ZANT_DrawPremultiplied = 1,
    /* Writes only inside the clip rectangle. The corners are still read from
     * the whole surface, so that a repaint of any part of the surface gives
     * exactly the pixels of a full paint in that part. An empty clip draws
     * nothing. With ZANT_DrawPremultiplied the piece is composited, so the
     * part repainted must first hold what lay beneath the piece again (a
     * piece composited over itself lays its border twice, as any OVER
     * does). */
    ZANT_DrawClipped = 2,
    /* Since 2.3: the options are a ZANT_DrawOptionsEx giving its size. */
    ZANT_DrawOptionsHaveSize = 4
};

/* The height of an upright domino, and of an upright card, drawn at upright
 * `width` by the "...Sized" functions below. */
#define ZANT_DOMINO_HEIGHT_FOR(width) (2 * (width))
#define ZANT_CARD_HEIGHT_FOR(width) (((width)*96 + 35) / 71)

/* Each draws as the "...At" function of the same stem, at upright `width`.
 * Checks, in order: a null surface -> ZANT_StatusNullArgument; an
 * orientation above 3, a surface that cannot be drawn on, a width outside
 * the range above, options with a flag not listed above ->
 * ZANT_StatusBadArgument (so are options whose size is refused, above);
 * then the piece's own values as for the 2.0
 * function. Nothing is drawn when a check fails. Also
 * ZANT_StatusBadArgument, with nothing drawn, when ZANT_DrawCardSized cannot
 * have its sheet. The options are read during the call only. */
ZANT_API int16_t ZANT_DrawChineseDominoSized(int16_t first, int16_t second, const ZANT_Surface *surface,
                                             int32_t x, int32_t y, int16_t orientation, int32_t width,
                                             const ZANT_DrawOptions *options);

ZANT_API int16_t ZANT_DrawDominoSized(int16_t first, int16_t second, const ZANT_Surface *surface, int32_t x,
                                      int32_t y, int16_t orientation, int32_t width,
                                      const ZANT_DrawOptions *options);

ZANT_API int16_t ZANT_DrawDominoBackingSized(const ZANT_Surface *surface, int32_t x, int32_t y,
                                             int16_t orientation, int32_t width,
                                             const ZANT_DrawOptions *options);

ZANT_API int16_t ZANT_DrawCardSized(int16_t rank, int16_t suit, const ZANT_Surface *surface, int32_t x,
                                    int32_t y, int16_t orientation, int32_t width,
                                    const ZANT_DrawOptions *options);

ZANT_API int16_t ZANT_DrawCardBackingSized(int16_t back, const ZANT_Surface *surface, int32_t x, int32_t y,
                                           int16_t orientation, int32_t width,
                                           const ZANT_DrawOptions *options);

#ifdef __cplusplus
}
#endif

#endif /* ZANTCARD_H */
