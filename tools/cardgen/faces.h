// The 52 card faces and their sheet: 13 columns Ace to King, rows Spades,
// Clubs, Hearts, Diamonds.
#ifndef ZANT_CARDGEN_FACES_H
#define ZANT_CARDGEN_FACES_H

#include "raster.h"
#include "suits.h"

#include <QRawFont>

namespace cardgen {

constexpr int kAce = 1, kJack = 11, kQueen = 12, kKing = 13;

// The fonts the faces are lettered in, loaded once.
struct FaceFonts {
    QRawFont rank;   // corner indices
    QRawFont narrow; // the "10" index, which must fit the same column
    FaceFonts();
};

// Places a mask at pixel (x, y) on the upright card as drawn and the same mask turned a half
// turn at the mirrored place, as a card's two ends carry the same marks.
void stampBothEnds(Image &card, const Mask &mask, int x, int y, Rgb colour);
// Where a box of w x h at (x, y) lands when the card is turned a half turn.
int turnedX(int x, int w);
int turnedY(int y, int h);

// The corner index (rank above a small suit sign) at both ends.
void drawIndex(Image &card, const Mask &rank, Suit suit, Rgb ink);

Image faceCard(int rank, Suit suit, const FaceFonts &fonts); // framed cell
Image facesSheet(const FaceFonts &fonts);                    // 923 x 384

} // namespace cardgen

#endif
