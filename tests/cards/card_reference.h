/*
 * card_reference.h - what a drawn card must look like, worked out from the
 * upright card sheets alone: where each picture's cell lies upright, how a
 * cell reads once turned, which pixels are the outline the corner blending
 * reshades and which are the twelve corners it puts back.
 */
#ifndef ZANT_TESTS_CARDS_CARD_REFERENCE_H
#define ZANT_TESTS_CARDS_CARD_REFERENCE_H

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "card_canvas.h"
#include "piece_pixels.h"
#include "render/drawing_layer.h"
#include "zantcard.h"

namespace zant::detail::cardtest {

// Turned cells, corners, frame and shading as every piece test reads them.
using namespace zant::detail::piecetest;

inline constexpr int32_t kCardW = 71;
inline constexpr int32_t kCardH = 96;
inline constexpr int kBackSheet = 101;
inline constexpr int kFaceSheet = 201;
inline constexpr int kJokerSheet = 301;

enum class Kind { Face, Joker, Back };

// One picture the library draws: a face (rank 1-13, suit 1-4), the joker or
// back `index` (0-7).
struct Picture {
    Kind kind;
    int rank = 0;
    int suit = 0;
    int index = 0;
};

inline Picture Face(int rank, int suit)
{
    return {Kind::Face, rank, suit, 0};
}
inline Picture Joker()
{
    return {Kind::Joker, 14, 0, 0};
}
inline Picture Back(int index)
{
    return {Kind::Back, 0, 0, index};
}

// Every picture: the 52 faces, the joker and the eight backs.
inline std::vector<Picture> AllPictures()
{
    std::vector<Picture> all;
    for (int suit = 1; suit <= 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank)
            all.push_back(Face(rank, suit));
    all.push_back(Joker());
    for (int i = 0; i < 8; ++i)
        all.push_back(Back(i));
    return all;
}

inline int SheetBase(const Picture &p)
{
    return p.kind == Kind::Face ? kFaceSheet : p.kind == Kind::Joker ? kJokerSheet : kBackSheet;
}

// The picture's cell in its upright sheet.
inline Point UprightCell(const Picture &p)
{
    switch (p.kind) {
    case Kind::Face: return {kCardW * (p.rank - 1), kCardH * (p.suit - 1)};
    case Kind::Joker: return {0, 0};
    default: return {kCardW * p.index, 0};
    }
}

inline std::string Describe(const Picture &p, int orientation)
{
    std::ostringstream out;
    if (p.kind == Kind::Face)
        out << "card " << p.rank << "/" << p.suit;
    else if (p.kind == Kind::Joker)
        out << "joker";
    else
        out << "back " << p.index;
    out << " orientation " << orientation;
    return out.str();
}

inline int16_t Draw(const Picture &p, const ZANT_Surface *surface, uint16_t x, uint16_t y, int orientation)
{
    const auto o = static_cast<int16_t>(orientation);
    if (p.kind == Kind::Back)
        return ZANT_DrawCardBacking(static_cast<int16_t>(p.index), surface, x, y, o);
    return ZANT_DrawCard(static_cast<int16_t>(p.rank), static_cast<int16_t>(p.suit), surface, x, y, o);
}

inline int32_t CardWidth(int orientation)
{
    return orientation % 2 == 0 ? kCardW : kCardH;
}
inline int32_t CardHeight(int orientation)
{
    return orientation % 2 == 0 ? kCardH : kCardW;
}

inline SheetView Sheet(int id)
{
    SheetView sheet;
    if (!LoadSheet(id, &sheet))
        sheet = SheetView{};
    return sheet;
}

// Checks the canvas after drawing `p` at (x, y) in `orientation` against the
// canvas before: inside the card, the corners as they were, the outline
// shaded toward the corners' mean by the green level of the outline cell (the
// top-left cell of the sheet drawn from), everything else the picture's
// upright cell turned; outside the card, nothing changed. Returns an empty
// text when all agree, else the first difference.
inline std::string CardMismatch(const Picture &p, int orientation, const Canvas &before, const Canvas &after,
                                int64_t x, int64_t y)
{
    const SheetView upright = Sheet(SheetBase(p));
    const SheetView drawnFrom = Sheet(SheetBase(p) + orientation);
    if (upright.pixels == nullptr || drawnFrom.pixels == nullptr)
        return "sheet missing for " + Describe(p, orientation);
    const int32_t w = CardWidth(orientation), h = CardHeight(orientation);
    const uint32_t mean = CornerMean(before, x, y, w, h);
    for (int32_t py = 0; py < after.Height(); ++py) {
        for (int32_t px = 0; px < after.Width(); ++px) {
            const int64_t dx = px - x, dy = py - y;
            const bool inside = dx >= 0 && dy >= 0 && dx < w && dy < h;
            uint32_t want = before.At(px, py);
            if (inside) {
                const auto cx = static_cast<int32_t>(dx), cy = static_cast<int32_t>(dy);
                if (IsCorner(w, h, cx, cy)) {
                    want = before.At(px, py);
                } else if (IsFrame(w, h, cx, cy)) {
                    const uint32_t level = Green(drawnFrom.At(cx, cy));
                    want = level == 255 ? mean : Scaled(mean, level);
                } else {
                    want = TurnedCellPixel(upright, UprightCell(p), kCardW, kCardH, orientation, cx, cy);
                }
            }
            const uint32_t got = after.At(px, py);
            if (got != want) {
                std::ostringstream out;
                out << Describe(p, orientation) << " at (" << x << ", " << y << "): surface pixel (" << px
                    << ", " << py << ") is " << std::hex << got << ", expected " << want;
                return out.str();
            }
        }
    }
    return {};
}

} // namespace zant::detail::cardtest

#endif // ZANT_TESTS_CARDS_CARD_REFERENCE_H
