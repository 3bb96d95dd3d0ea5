// The eight card backs and their sheet (back 0 at the left):
//   0 the maker's name over a green-to-white gradient, 1 and 2 small white
//   crosses on red and on blue, 3 lightning in a dusky red sky, 4 tangled
//   straw, 5 a lightning bolt in a dark sky, 6 a forest by a river, 7 a blue
//   and violet swirl.
#ifndef ZANT_CARDGEN_BACKS_H
#define ZANT_CARDGEN_BACKS_H

#include "raster.h"

namespace cardgen {

constexpr int kBackCount = 8;

Image backCard(int index); // framed 71 x 96 cell
Image backsSheet();        // 568 x 96

} // namespace cardgen

#endif
