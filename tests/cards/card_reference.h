/*
 * card_reference.h - what a drawn card must look like, worked out from the
 * upright card sheets alone: where each picture's cell lies upright, how a
 * cell reads once turned, which pixels are the outline the corner blending
 * reshades and which are the twelve corners it puts back.
 */
#ifndef ZANT_TESTS_CARDS_CARD_REFERENCE_H
#define ZANT_TESTS_CARDS_CARD_REFERENCE_H

#include <array>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "card_canvas.h"
#include "render/drawing_layer.h"
#include "zantcard.h"

namespace zant::cardtest {

inline constexpr int32_t kCardW = 71;
inline constexpr int32_t kCardH = 96;
inline constexpr int kBackSheet = 101;
inline constexpr int kFaceSheet = 201;
inline constexpr int kJokerSheet = 301;

struct Point {
    int32_t x;
    int32_t y;
};

enum class Kind { Face, Joker, Back };

// One picture the library draws: a face (rank 1-13, suit 1-4), the joker or
// back `index` (0-7).
struct Picture {
    Kind kind;
    int rank = 0;
    int suit = 0;
    int index = 0;
};

inline Picture Face(int rank, int suit) { return {Kind::Face, rank, suit, 0}; }
inline Picture Joker() { return {Kind::Joker, 14, 0, 0}; }
inline Picture Back(int index) { return {Kind::Back, 0, 0, index}; }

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

inline int32_t CardWidth(int orientation) { return orientation % 2 == 0 ? kCardW : kCardH; }
inline int32_t CardHeight(int orientation) { return orientation % 2 == 0 ? kCardH : kCardW; }

inline SheetView Sheet(int id)
{
    SheetView sheet;
    if (!LoadSheet(id, &sheet))
        sheet = SheetView{};
    return sheet;
}

// Pixel (dx, dy) of the upright w x h cell at `cell` once the cell is turned
// `orientation` quarter turns clockwise.
inline uint32_t TurnedCellPixel(const SheetView &upright, Point cell, int32_t w, int32_t h, int orientation,
                                int32_t dx, int32_t dy)
{
    switch (orientation) {
    case 0: return upright.At(cell.x + dx, cell.y + dy);
    case 1: return upright.At(cell.x + dy, cell.y + h - 1 - dx);
    case 2: return upright.At(cell.x + w - 1 - dx, cell.y + h - 1 - dy);
    default: return upright.At(cell.x + w - 1 - dy, cell.y + dx);
    }
}

// The twelve corner pixels of a w x h card, in the order they are saved.
inline std::array<Point, 12> CornerOffsets(int32_t w, int32_t h)
{
    return {{{0, 1}, {0, 0}, {1, 0}, {w - 2, 0}, {w - 1, 0}, {w - 1, 1},
             {w - 1, h - 2}, {w - 1, h - 1}, {w - 2, h - 1}, {1, h - 1}, {0, h - 1}, {0, h - 2}}};
}

inline bool IsCorner(int32_t w, int32_t h, int32_t dx, int32_t dy)
{
    for (const Point &p : CornerOffsets(w, h))
        if (p.x == dx && p.y == dy)
            return true;
    return false;
}

// The outline the corner blending reshades: the two outermost rows and
// columns and the four pixels diagonally inside the corners.
inline bool IsFrame(int32_t w, int32_t h, int32_t dx, int32_t dy)
{
    if (dx <= 1 || dy <= 1 || dx >= w - 2 || dy >= h - 2)
        return true;
    return (dx == 2 || dx == w - 3) && (dy == 2 || dy == h - 3);
}

inline uint32_t Red(uint32_t c) { return (c >> 16) & 0xFF; }
inline uint32_t Green(uint32_t c) { return (c >> 8) & 0xFF; }
inline uint32_t Blue(uint32_t c) { return c & 0xFF; }
inline uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return 0xFF000000u | (r << 16) | (g << 8) | b; }
inline bool IsGrey(uint32_t c) { return Red(c) == Green(c) && Green(c) == Blue(c); }

// `colour` scaled by level/255, each component truncated.
inline uint32_t Scaled(uint32_t colour, uint32_t level)
{
    return Rgb(Red(colour) * level / 255, Green(colour) * level / 255, Blue(colour) * level / 255);
}

// Truncated mean of the corner pixels of a w x h card at (x, y) that lie on
// the canvas (all twelve for a card wholly on it).
inline uint32_t CornerMean(const Canvas &canvas, int64_t x, int64_t y, int32_t w, int32_t h)
{
    uint32_t r = 0, g = 0, b = 0, n = 0;
    for (const Point &p : CornerOffsets(w, h)) {
        if (!canvas.Contains(x + p.x, y + p.y))
            continue;
        const uint32_t c = canvas.At(x + p.x, y + p.y);
        r += Red(c);
        g += Green(c);
        b += Blue(c);
        ++n;
    }
    return n == 0 ? Rgb(0, 0, 0) : Rgb(r / n, g / n, b / n);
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

} // namespace zant::cardtest

#endif // ZANT_TESTS_CARDS_CARD_REFERENCE_H
