// The court figures of the Jack, Queen and King, and the ornate ace of
// spades: painted half-length figures, the lower half the upper turned.
#ifndef ZANT_CARDGEN_COURTS_H
#define ZANT_CARDGEN_COURTS_H

#include "raster.h"
#include "suits.h"

namespace cardgen {

void drawCourt(Image &card, int rank, Suit suit);
void drawOrnateSpade(Image &card);

} // namespace cardgen

#endif
