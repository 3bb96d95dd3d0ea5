/*
 * piece_reference.h - what a drawn domino must look like, worked out in the
 * tests from the upright domino sheet alone: where its cells lie upright,
 * how a cell reads once turned, where the halves go, which pixels are the
 * frame that the corner blending reshades and which are the corners.
 */
#ifndef ZANT_TESTS_RENDER_PIECE_REFERENCE_H
#define ZANT_TESTS_RENDER_PIECE_REFERENCE_H

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>

#include "guarded_canvas.h"
#include "piece_pixels.h"
#include "render/drawing_layer.h"
#include "zantcard.h"

namespace zant::detail::test {

// A sheet built into the library; a sheet that is not there fails the test.
inline SheetView Sheet(int id)
{
    SheetView sheet;
    EXPECT_TRUE(LoadSheet(id, &sheet)) << "sheet " << id;
    return sheet;
}

// Turned cells, corners, frame and shading as every piece test reads them.
using namespace zant::detail::piecetest;

inline constexpr int kUprightSheet = 401;
inline constexpr int32_t kShortSide = 50;
inline constexpr int32_t kLongSide = 100;
inline constexpr int32_t kPipCell = 40;

// Cells of the upright sheet.
inline constexpr Point kUprightFaceCell{0, 0};
inline constexpr Point kUprightBackCell{50, 0};
inline Point UprightStandardCell(int v)
{
    return {40 * ((v - 1) % 6), v <= 6 ? 100 : 140};
}
inline Point UprightChineseCell(int v, bool firstHalf)
{
    return {40 * (v - 1), firstHalf ? 180 : 220};
}

// Where each half goes, from the piece's top-left corner, by orientation.
inline constexpr Point kFirstPlace[4] = {{5, 4}, {55, 5}, {5, 55}, {4, 5}};
inline constexpr Point kSecondPlace[4] = {{5, 55}, {4, 5}, {5, 4}, {55, 5}};

inline int32_t PieceWidth(int orientation)
{
    return orientation % 2 == 0 ? kShortSide : kLongSide;
}
inline int32_t PieceHeight(int orientation)
{
    return orientation % 2 == 0 ? kLongSide : kShortSide;
}

enum class Kind { Back, Standard, Chinese };

struct PieceCase {
    Kind kind;
    int first;
    int second;
    int orientation;
};

inline std::string Describe(const PieceCase &piece)
{
    std::ostringstream out;
    out << (piece.kind == Kind::Back ? "back" : piece.kind == Kind::Standard ? "domino" : "chinese");
    if (piece.kind != Kind::Back)
        out << " " << piece.first << "/" << piece.second;
    out << " orientation " << piece.orientation;
    return out.str();
}

inline int16_t DrawPiece(const PieceCase &piece, const ZANT_Surface *surface, uint16_t x, uint16_t y)
{
    const auto o = static_cast<int16_t>(piece.orientation);
    switch (piece.kind) {
    case Kind::Back: return ZANT_DrawDominoBacking(surface, x, y, o);
    case Kind::Standard:
        return ZANT_DrawDomino(static_cast<int16_t>(piece.first), static_cast<int16_t>(piece.second), surface,
                               x, y, o);
    default:
        return ZANT_DrawChineseDomino(static_cast<int16_t>(piece.first), static_cast<int16_t>(piece.second),
                                      surface, x, y, o);
    }
}

// The expected pixel at (dx, dy) of a drawn piece, given the mean colour A
// of its corners and what lay under each pixel before.
inline uint32_t ExpectedPixel(const SheetView &upright, const PieceCase &piece, uint32_t average,
                              uint32_t before, int32_t dx, int32_t dy)
{
    const int o = piece.orientation;
    const int32_t w = PieceWidth(o), h = PieceHeight(o);
    if (IsCorner(w, h, dx, dy))
        return before;
    const Point shape = piece.kind == Kind::Standard ? kUprightFaceCell : kUprightBackCell;
    if (IsFrame(w, h, dx, dy)) {
        const uint32_t level = Green(TurnedCellPixel(upright, shape, kShortSide, kLongSide, o, dx, dy));
        return level == 255 ? (0xFF000000u | average) : Scaled(average, level);
    }
    if (piece.kind != Kind::Back) {
        for (int half = 0; half < 2; ++half) {
            const int v = half == 0 ? piece.first : piece.second;
            const Point place = half == 0 ? kFirstPlace[o] : kSecondPlace[o];
            if (v == 0 || dx < place.x || dy < place.y || dx >= place.x + kPipCell
                || dy >= place.y + kPipCell)
                continue;
            const Point cell
                = piece.kind == Kind::Standard ? UprightStandardCell(v) : UprightChineseCell(v, half == 0);
            return TurnedCellPixel(upright, cell, kPipCell, kPipCell, o, dx - place.x, dy - place.y);
        }
    }
    return TurnedCellPixel(upright, shape, kShortSide, kLongSide, o, dx, dy);
}

// Compares the piece drawn at (x, y) with what it should be, given the
// canvas as it was before drawing (`before`, same size). Returns an empty
// text when every pixel on the surface matches, else the first mismatch.
inline std::string PieceMismatch(const SheetView &upright, const PieceCase &piece,
                                 const GuardedCanvas &before, const GuardedCanvas &after, int64_t x,
                                 int64_t y, uint32_t average)
{
    const int32_t w = PieceWidth(piece.orientation), h = PieceHeight(piece.orientation);
    for (int32_t dy = 0; dy < h; ++dy) {
        for (int32_t dx = 0; dx < w; ++dx) {
            const int64_t px = x + dx, py = y + dy;
            if (px >= after.Width() || py >= after.Height())
                continue;
            const uint32_t want = ExpectedPixel(upright, piece, average, before.At(px, py), dx, dy);
            const uint32_t got = after.At(px, py);
            if (want != got) {
                std::ostringstream out;
                out << Describe(piece) << ": pixel (" << dx << ", " << dy << ") is " << std::hex << got
                    << ", expected " << want;
                return out.str();
            }
        }
    }
    return {};
}

} // namespace zant::detail::test

#endif // ZANT_TESTS_RENDER_PIECE_REFERENCE_H
