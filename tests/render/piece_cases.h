// The pieces the drawing tests go through, as a case each, and the "...At"
// export that draws a case.
#pragma once

#include <cstdint>

#include "zantcard.h"

namespace zant::detail::test {

enum class Piece { DominoBack, Domino, Chinese, Card, Joker, CardBack };

struct Case {
    Piece piece;
    int first;  // half, rank or back
    int second; // half or suit
};

inline int16_t DrawAt(const Case &c, const ZANT_Surface *surface, int32_t x, int32_t y, int o, int32_t scale)
{
    const auto a = static_cast<int16_t>(c.first), b = static_cast<int16_t>(c.second);
    const auto turn = static_cast<int16_t>(o);
    switch (c.piece) {
    case Piece::DominoBack: return ZANT_DrawDominoBackingAt(surface, x, y, turn, scale);
    case Piece::Domino: return ZANT_DrawDominoAt(a, b, surface, x, y, turn, scale);
    case Piece::Chinese: return ZANT_DrawChineseDominoAt(a, b, surface, x, y, turn, scale);
    case Piece::Card: return ZANT_DrawCardAt(a, b, surface, x, y, turn, scale);
    case Piece::Joker: return ZANT_DrawCardAt(ZANT_RankJoker, 0, surface, x, y, turn, scale);
    default: return ZANT_DrawCardBackingAt(a, surface, x, y, turn, scale);
    }
}

} // namespace zant::detail::test
