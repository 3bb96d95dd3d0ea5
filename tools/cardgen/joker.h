// The joker: a jester in a three-pointed belled cap.
#ifndef ZANT_CARDGEN_JOKER_H
#define ZANT_CARDGEN_JOKER_H

#include "raster.h"

namespace cardgen {

Image jokerCard(); // framed 71 x 96 cell, the whole joker sheet

} // namespace cardgen

#endif
