// The four suit signs as vector outlines, and their colours.
#ifndef ZANT_CARDGEN_SUITS_H
#define ZANT_CARDGEN_SUITS_H

#include "raster.h"

#include <QPainterPath>
#include <QRectF>

namespace cardgen {

enum class Suit { Spades = 1, Clubs = 2, Hearts = 3, Diamonds = 4 };
constexpr Suit kSuits[] = {Suit::Spades, Suit::Clubs, Suit::Hearts, Suit::Diamonds};

constexpr Rgb kInkBlack = rgb(0, 0, 0);
constexpr Rgb kInkRed = rgb(206, 14, 36);
inline Rgb suitInk(Suit s)
{
    return (s == Suit::Hearts || s == Suit::Diamonds) ? kInkRed : kInkBlack;
}

// The sign filling `box` (upright: spade and heart lobes as usual).
QPainterPath suitPath(Suit s, const QRectF &box);
// Its coverage in a w x h box of whole pixels.
Mask suitMask(Suit s, int w, int h);

} // namespace cardgen

#endif
