// The card's outline, shared by every cell of every card sheet: a rounded
// rectangle anti-aliased as if drawn on white, its two outer rings a soft
// grey that the library re-shades against the table beneath, then a dark line,
// then the card's own art. The three outermost pixels at each corner are pure
// green, the marker of "table shows through here".
#ifndef ZANT_CARDGEN_FRAME_H
#define ZANT_CARDGEN_FRAME_H

#include "raster.h"

namespace cardgen {

constexpr int kCardWidth = 71;
constexpr int kCardHeight = 96;
// The art starts inside the outline's three rings.
constexpr int kFrameWidth = 3;

// A pixel the library shades from the sheet's green level: the two outer rows
// and columns and the four pixels diagonally inside the corners.
bool isShadedPixel(int x, int y, int w, int h);
// One of the twelve corner pixels the library restores from the table.
bool isCornerPixel(int x, int y, int w, int h);

// The finished 71 x 96 cell: `art` (a full-size image, only its inside used)
// within the outline.
Image framedCard(const Image &art);

// Signed distance from (x, y) to the card's outer edge, positive inside.
double insideDistance(double x, double y);

} // namespace cardgen

#endif
