/*
 * zantcard.h - the ZANTCard piece library, version 2.0.0 (libzantcard.so.2)
 *
 * One shoe per process, made of decks of playing cards, standard dominoes or
 * the 32 Chinese dominoes; a riffle-and-cut shuffle; dealing one piece at a
 * time; and drawing cards, dominoes and their backs onto a pixel surface that
 * the caller owns, in four orientations, with the pieces' rounded corners
 * blended into whatever lies beneath.
 *
 * Conventions
 *  - Every function but ZANT_EmptyShoe and ZANT_GetDeckHandle returns a
 *    signed 16-bit status (ZANT_Status* below) or a count. Nothing is thrown
 *    across this boundary.
 *  - Output pointers that are null are skipped.
 *  - The library owns the shoe, its decks and their pieces; callers keep only
 *    copies of the values dealt. Drawing keeps only its unpacked pictures.
 *  - There are no locks: call the library from one thread at a time; only
 *    the drawing functions may be called from several at once.
 */
#ifndef ZANTCARD_H
#define ZANTCARD_H

#include <stddef.h>
#include <stdint.h>

#if defined(__GNUC__) || defined(__clang__)
#define ZANT_API __attribute__((visibility("default")))
#else
#define ZANT_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Status codes (signed 16-bit; numbers are fixed and never reused) ---- */
enum {
    ZANT_StatusOk          = 0,   /* success */
    ZANT_StatusNoRoom      = -14, /* out of memory, or a deck/shoe at 32767 */
    ZANT_StatusBadArgument = -20, /* a value out of range, or a deck handle
                                     that names no deck */
    ZANT_StatusNullArgument = -21,/* a zero deck handle or a null surface */
    ZANT_StatusNoPieces    = -33  /* no decks, nothing left to deal, or a
                                     deck of fewer than two pieces to shuffle */
};

/* ---- Value encodings ----------------------------------------------------
 * A card's first value is its rank, its second its suit. A domino's two
 * values are the pip counts of its halves (0-12 for standard sets, 1-6 for
 * the Chinese set). */
enum {
    ZANT_RankAce = 1, ZANT_RankTwo, ZANT_RankThree, ZANT_RankFour,
    ZANT_RankFive, ZANT_RankSix, ZANT_RankSeven, ZANT_RankEight,
    ZANT_RankNine, ZANT_RankTen, ZANT_RankJack, ZANT_RankQueen,
    ZANT_RankKing, ZANT_RankJoker /* = 14 */
};
enum {
    ZANT_SuitSpades = 1, ZANT_SuitClubs = 2, ZANT_SuitHearts = 3,
    ZANT_SuitDiamonds = 4
};

/* Longest name in the library's own tables ("Diamonds") plus its zero. */
#define ZANT_NAME_BUFFER_SIZE 9

/* A handle naming one deck of the shoe; 0 never names a deck. */
typedef uint32_t ZANT_DeckHandle;

/* ---- Building and counting the shoe ------------------------------------- */

/* Appends a deck of the 52 cards (spades, clubs, hearts, diamonds; ace to
 * king) followed by `jokers` jokers (rank 14, suit 0). `jokers` is read as
 * an unsigned 16-bit count. Returns ZANT_StatusOk, or ZANT_StatusNoRoom when
 * the deck would exceed 32767 pieces, the shoe holds 32767 decks or memory
 * runs out; on failure the shoe is unchanged. */
ZANT_API int16_t ZANT_AddStandardDeckToShoe(int16_t jokers);

/* Appends a double-`highestHalf` domino set ((h+1)(h+2)/2 pieces, higher half
 * first). `highestHalf` is read as unsigned; 254 is the largest that fits.
 * Returns as ZANT_AddStandardDeckToShoe. */
ZANT_API int16_t ZANT_AddStandardDominoesToShoe(int16_t highestHalf);

/* Appends a deck of the 32 Chinese dominoes. Returns as
 * ZANT_AddStandardDeckToShoe. */
ZANT_API int16_t ZANT_AddChineseDominoesToShoe(void);

/* Appends an empty deck. `unused` is not read. Returns ZANT_StatusOk or
 * ZANT_StatusNoRoom. */
ZANT_API int16_t ZANT_AddDeck(int32_t unused);

/* Returns the handle of the deck at position `index` of the shoe (0 is the
 * first deck added), or 0 when there is no such deck. Handles are distinct,
 * fixed for a deck's life and never reused within a process, so a handle
 * kept past ZANT_EmptyShoe gives ZANT_StatusBadArgument. */
ZANT_API ZANT_DeckHandle ZANT_GetDeckHandle(int16_t index);

/* Appends one card to the end of deck `deck`. A null or empty name takes the
 * default name of the rank ("Ace" ... "Joker") or suit ("Spades" ...), empty
 * outside the tables; the library copies the names. Checks, in order:
 * deck 0 -> ZANT_StatusNullArgument; no decks -> ZANT_StatusNoPieces; no
 * such deck -> ZANT_StatusBadArgument; deck full or out of memory ->
 * ZANT_StatusNoRoom. Returns ZANT_StatusOk on success. */
ZANT_API int16_t ZANT_AddCard(ZANT_DeckHandle deck, int16_t rank,
                              const char *rankName, int16_t suit,
                              const char *suitName);

/* Appends one domino (first, second) to the end of deck `deck`. Both halves
 * are named as the library's domino sets name them ("Zero" ... "Twelve",
 * "Unknown" outside 0-12). Checks and results as ZANT_AddCard. */
ZANT_API int16_t ZANT_AddDomino(ZANT_DeckHandle deck, int16_t first,
                                int16_t second);

/* Counts over every deck, pieces of every kind (the names say "cards" for
 * history). Sums are kept in signed 16-bit arithmetic. */
ZANT_API int16_t ZANT_TotalDecks(void);     /* decks in the shoe */
ZANT_API int16_t ZANT_TotalCards(void);     /* pieces in all decks */
ZANT_API int16_t ZANT_CardsDealt(void);     /* dealt since each deck's last shuffle */
ZANT_API int16_t ZANT_CardsRemaining(void); /* still to deal before the next shuffle */

/* Removes and releases every deck and piece; the shoe is empty again. */
ZANT_API void ZANT_EmptyShoe(void);

/* ---- Shuffling and dealing ---------------------------------------------- */

/* Shuffles every deck in order, each by a thousand riffles and cuts, and puts
 * every piece back in play. Stops at the first deck of fewer than two pieces
 * and returns ZANT_StatusNoPieces (earlier decks stay shuffled). Returns
 * ZANT_StatusNoPieces for a shoe without decks, else ZANT_StatusOk. */
ZANT_API int16_t ZANT_Shuffle(void);

/* Deals the next piece (card or domino) and stores its two values through
 * `first` and `second`; null pointers are skipped. Returns ZANT_StatusOk, or
 * ZANT_StatusNoPieces (nothing stored) when no piece is left. */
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
ZANT_API int16_t ZANT_DealACard(int16_t *rank, char *rankName,
                                int16_t *suit, char *suitName);

/* As ZANT_DealACard, but writes at most `rankNameSize` / `suitNameSize`
 * bytes into each buffer, always zero-terminated (a name that does not fit
 * is cut short). A null buffer or a size of 0 skips that buffer. */
ZANT_API int16_t ZANT_DealACardN(int16_t *rank, char *rankName,
                                 size_t rankNameSize, int16_t *suit,
                                 char *suitName, size_t suitNameSize);

/* ---- Drawing ------------------------------------------------------------ */

/* The caller's pixels: 32-bit 0xAARRGGBB values in native byte order, top
 * row first (QImage::Format_RGB32/ARGB32, Cairo RGB24/ARGB32, SDL XRGB8888).
 * A null surface pointer yields ZANT_StatusNullArgument. Everything outside
 * the surface is clipped: no call reads or writes outside `pixels`. Pixels
 * the library writes are opaque, except the twelve corner pixels of a piece,
 * which get back exactly the value they had.
 * A piece's soft border is shaded toward the mean colour of its twelve
 * corner pixels (the three outermost at each corner); of a piece partly off
 * the surface, only the corner pixels on it count.
 * A surface with null pixels, a width or height below 1, or a stride shorter
 * than a row or not a multiple of 4 cannot be drawn on: after the argument
 * checks, such a call draws nothing and returns ZANT_StatusOk. */
typedef struct ZANT_Surface {
    uint32_t *pixels;
    int32_t   width;
    int32_t   height;
    int32_t   stride; /* bytes from the start of one row to the next */
} ZANT_Surface;

/* Orientation codes of every drawing function (read as unsigned 16-bit). */
enum {
    ZANT_Upright          = 0, /* domino 50 x 100, card 71 x 96 */
    ZANT_QuarterClockwise = 1, /* domino 100 x 50, card 96 x 71 */
    ZANT_HalfTurn         = 2,
    ZANT_QuarterCounterClockwise = 3
};
#define ZANT_DOMINO_WIDTH  50
#define ZANT_DOMINO_HEIGHT 100
#define ZANT_CARD_WIDTH    71
#define ZANT_CARD_HEIGHT   96

/* Draws a Chinese domino (halves 1-6, red and white pips, no divider) with
 * its top-left corner at (x, y). The first half lies in the upper half
 * upright, the right half in orientation 1, the lower in 2, the left in 3.
 * Returns ZANT_StatusOk, ZANT_StatusNullArgument for a null surface, or
 * ZANT_StatusBadArgument for an orientation above 3 or a half outside 1-6
 * (nothing is drawn then). */
ZANT_API int16_t ZANT_DrawChineseDomino(int16_t first, int16_t second,
                                        const ZANT_Surface *surface,
                                        uint16_t x, uint16_t y,
                                        int16_t orientation);

/* Draws a standard domino (halves 0-12, 0 blank, with a divider). Returns as
 * ZANT_DrawChineseDomino, with halves above 12 refused. */
ZANT_API int16_t ZANT_DrawDomino(int16_t first, int16_t second,
                                 const ZANT_Surface *surface,
                                 uint16_t x, uint16_t y, int16_t orientation);

/* Draws the back of a domino (a plain black tile, the body of a Chinese
 * domino). Returns ZANT_StatusOk, ZANT_StatusNullArgument or
 * ZANT_StatusBadArgument (orientation). */
ZANT_API int16_t ZANT_DrawDominoBacking(const ZANT_Surface *surface,
                                        uint16_t x, uint16_t y,
                                        int16_t orientation);

/* Draws a card face (rank 1-13, suit 1-4) or the joker (rank 14, any suit)
 * with its top-left corner at (x, y): 71 x 96 upright or half turned, 96 x 71
 * on its side. Note the surface is the third argument here and the second of
 * ZANT_DrawCardBacking. Returns ZANT_StatusOk, ZANT_StatusNullArgument (a
 * null surface, checked first), or ZANT_StatusBadArgument for an orientation
 * above 3, a rank outside 1-14, a suit outside 1-4 on a rank other than 14,
 * or a card sheet missing from the library; nothing is drawn then. */
ZANT_API int16_t ZANT_DrawCard(int16_t rank, int16_t suit,
                               const ZANT_Surface *surface,
                               uint16_t x, uint16_t y, int16_t orientation);

/* Draws card back `back` (0-7; higher values, read as unsigned, draw back 7):
 * 0 the maker's name, 1 and 2 crosses on red and on blue, 3 lightning in a
 * red sky, 4 straw, 5 a bolt in a night sky, 6 a forest by a river, 7 a
 * swirl. Returns ZANT_StatusOk (also, with nothing drawn, should the back
 * sheet be missing), ZANT_StatusNullArgument or ZANT_StatusBadArgument
 * (orientation). */
ZANT_API int16_t ZANT_DrawCardBacking(int16_t back,
                                      const ZANT_Surface *surface,
                                      uint16_t x, uint16_t y,
                                      int16_t orientation);

/* ---- Drawing at a scale (since 2.1) --------------------------------------
 * The same pieces, drawn at `scale` 1 (the sizes above) or 2 (twice the
 * size: a domino 100 x 200 upright, a card 142 x 192, from art drawn at that
 * size rather than magnified), for screens at 200 %. The top-left corner
 * (x, y) is in surface pixels and may lie left of or above the surface (or
 * anywhere): what falls off the surface is clipped, as everything is. The
 * corner blending scales with the piece: at scale 2 each of the twelve
 * corner pixels is a 2 x 2 block (48 pixels, all put back as they were, and
 * their mean is what the border is shaded toward), and the shaded border is
 * four pixels deep. At scale 1 a piece on the surface is drawn pixel for
 * pixel as by the 2.0 function of the same name without "At".
 * Checks, in order: a null surface -> ZANT_StatusNullArgument; an
 * orientation above 3 (read as unsigned 16-bit), then a scale other than 1
 * or 2 -> ZANT_StatusBadArgument; then the piece's own values as for the
 * 2.0 function. Nothing is drawn when a check fails.
 * The library keeps its pictures compressed: the first drawing of a kind of
 * piece in an orientation at a scale unpacks that picture (a few
 * milliseconds) and keeps it for the life of the process. Unlike the rest
 * of the library, the drawing functions, 2.0 and these, may be called from
 * several threads at once, each on its own surface. */
#define ZANT_LARGEST_SCALE 2

ZANT_API int16_t ZANT_DrawChineseDominoAt(int16_t first, int16_t second,
                                          const ZANT_Surface *surface,
                                          int32_t x, int32_t y,
                                          int16_t orientation, int32_t scale);

ZANT_API int16_t ZANT_DrawDominoAt(int16_t first, int16_t second,
                                   const ZANT_Surface *surface,
                                   int32_t x, int32_t y,
                                   int16_t orientation, int32_t scale);

ZANT_API int16_t ZANT_DrawDominoBackingAt(const ZANT_Surface *surface,
                                          int32_t x, int32_t y,
                                          int16_t orientation, int32_t scale);

ZANT_API int16_t ZANT_DrawCardAt(int16_t rank, int16_t suit,
                                 const ZANT_Surface *surface,
                                 int32_t x, int32_t y,
                                 int16_t orientation, int32_t scale);

ZANT_API int16_t ZANT_DrawCardBackingAt(int16_t back,
                                        const ZANT_Surface *surface,
                                        int32_t x, int32_t y,
                                        int16_t orientation, int32_t scale);

#ifdef __cplusplus
}
#endif

#endif /* ZANTCARD_H */
