/*
 * dominoes.cpp - drawing standard dominoes, Chinese dominoes and domino
 * backs from the domino sheets (ids 401 to 404, one per orientation; 402 to
 * 404 are 401 turned a quarter turn clockwise, a half turn and a quarter turn
 * counter-clockwise, so every cell moves with the turn).
 */
#include <cstdint>
#include <optional>

#include "render/blend.h"
#include "render/drawing_layer.h"
#include "zantcard.h"

namespace zant {
namespace {

constexpr int kDominoSheetBase = 401;
constexpr int32_t kLong = ZANT_DOMINO_HEIGHT; // 100
constexpr int32_t kShort = ZANT_DOMINO_WIDTH; // 50
constexpr int32_t kPipCell = 40;
constexpr int kHighestStandardHalf = 12;
constexpr int kLowestChineseHalf = 1;
constexpr int kHighestChineseHalf = 6;
constexpr int kPipColumns = 6; // standard pip cells per band

bool IsUpright(unsigned orientation)
{
    return orientation % 2 == 0;
}

PieceRect DominoRect(int64_t x, int64_t y, unsigned orientation, int32_t scale)
{
    const bool upright = IsUpright(orientation);
    return PieceRect{x, y, (upright ? kShort : kLong) * scale, (upright ? kLong : kShort) * scale, scale};
}

SheetCell Scaled(SheetCell cell, int32_t scale)
{
    return {cell.x * scale, cell.y * scale};
}

// Face cell (with the divider) and back cell (without), by orientation.
constexpr SheetCell kFaceCell[kOrientationCount] = {{0, 0}, {160, 0}, {190, 160}, {0, 190}};
constexpr SheetCell kBackCell[kOrientationCount] = {{50, 0}, {160, 50}, {140, 160}, {0, 140}};

// Where each half's 40 x 40 pips go, as offsets from the piece's corner:
// 4 from the near end along the long side, 55 for the far half, 5 across.
constexpr SheetCell kFirstHalfPlace[kOrientationCount] = {{5, 4}, {55, 5}, {5, 55}, {4, 5}};
constexpr SheetCell kSecondHalfPlace[kOrientationCount] = {{5, 55}, {4, 5}, {5, 4}, {55, 5}};

// Standard half v (1-12): six columns c, two bands b in the upright sheet.
SheetCell StandardPipCell(unsigned orientation, int v)
{
    const int32_t c = (v - 1) % kPipColumns;
    const int32_t b = v > kPipColumns ? 1 : 0;
    switch (orientation) {
    case 0: return {40 * c, 100 + 40 * b};
    case 1: return {120 - 40 * b, 40 * c};
    case 2: return {200 - 40 * c, 120 - 40 * b};
    default: return {100 + 40 * b, 200 - 40 * c};
    }
}

// Chinese half v (1-6) as drawn in the half nearer the piece's top end.
SheetCell ChineseFirstHalfCell(unsigned orientation, int v)
{
    switch (orientation) {
    case 0: return {40 * (v - 1), 180};
    case 1: return {40, 40 * (v - 1)};
    case 2: return {240 - 40 * v, 40};
    default: return {180, 240 - 40 * v};
    }
}

// Chinese half v (1-6) as drawn in the half nearer the piece's bottom end.
SheetCell ChineseSecondHalfCell(unsigned orientation, int v)
{
    switch (orientation) {
    case 0: return {40 * (v - 1), 220};
    case 1: return {0, 40 * (v - 1)};
    case 2: return {240 - 40 * v, 0};
    default: return {220, 240 - 40 * v};
    }
}

void CopyPips(const DrawTarget &target, const PieceRect &piece, const SheetView &sheet, SheetCell from,
              SheetCell place)
{
    const int32_t s = piece.scale;
    // A cell that cannot be unpacked (no memory) is left out.
    if (!PrepareSheetArea(sheet, from.x * s, from.y * s, kPipCell * s, kPipCell * s))
        return;
    target.BlockCopy(piece.x + place.x * s, piece.y + place.y * s, sheet, from.x * s, from.y * s,
                     kPipCell * s, kPipCell * s);
}

// Draws a domino: the body cell for the orientation, blended in, then the
// pips of each half that has any. The halves' places lie inside the frame,
// so blending the body before the pips go on gives the same pixels as
// blending after. Without a sheet for the orientation nothing is drawn, and
// that is no error.
// Cells and places are given as at 1x; `scale` multiplies them.
int16_t DrawDominoPiece(const ZANT_Surface &surface, int64_t x, int64_t y, unsigned orientation,
                        int32_t scale, const SheetCell (&body)[kOrientationCount],
                        std::optional<SheetCell> firstHalf, std::optional<SheetCell> secondHalf)
{
    const DrawTarget target(surface);
    const PieceRect piece = DominoRect(x, y, orientation, scale);
    const SheetCell cell = Scaled(body[orientation], scale);
    SheetView sheet;
    if (!DrawSheetCell(&OpenSheet, SheetAtScale(kDominoSheetBase + static_cast<int>(orientation), scale),
                       target, piece, cell, cell, &sheet))
        return ZANT_StatusOk;
    if (firstHalf)
        CopyPips(target, piece, sheet, *firstHalf, kFirstHalfPlace[orientation]);
    if (secondHalf)
        CopyPips(target, piece, sheet, *secondHalf, kSecondHalfPlace[orientation]);
    return ZANT_StatusOk;
}

int16_t DrawBacking(const ZANT_Surface *surface, int64_t x, int64_t y, int16_t orientation, int32_t scale)
{
    return DrawCheckedAtScale(
        surface, orientation, scale, [&](const ZANT_Surface &onto, unsigned o, int32_t s) {
            return DrawDominoPiece(onto, x, y, o, s, kBackCell, std::nullopt, std::nullopt);
        });
}

int16_t DrawStandard(int16_t first, int16_t second, const ZANT_Surface *surface, int64_t x, int64_t y,
                     int16_t orientation, int32_t scale)
{
    return DrawCheckedAtScale(surface, orientation, scale,
                              [&](const ZANT_Surface &onto, unsigned o, int32_t s) -> int16_t {
                                  const int high = static_cast<uint16_t>(first);
                                  const int low = static_cast<uint16_t>(second);
                                  if (high > kHighestStandardHalf || low > kHighestStandardHalf)
                                      return ZANT_StatusBadArgument;
                                  // A blank half has no pips: it stays as the face cell shows it.
                                  const auto pips = [o](int v) -> std::optional<SheetCell> {
                                      if (v == 0)
                                          return std::nullopt;
                                      return StandardPipCell(o, v);
                                  };
                                  return DrawDominoPiece(onto, x, y, o, s, kFaceCell, pips(high), pips(low));
                              });
}

int16_t DrawChinese(int16_t first, int16_t second, const ZANT_Surface *surface, int64_t x, int64_t y,
                    int16_t orientation, int32_t scale)
{
    return DrawCheckedAtScale(
        surface, orientation, scale, [&](const ZANT_Surface &onto, unsigned o, int32_t s) -> int16_t {
            const int a = static_cast<uint16_t>(first);
            const int b = static_cast<uint16_t>(second);
            if (a < kLowestChineseHalf || b < kLowestChineseHalf || a > kHighestChineseHalf
                || b > kHighestChineseHalf)
                return ZANT_StatusBadArgument;
            // The body is a domino back, the pips then go over it.
            return DrawDominoPiece(onto, x, y, o, s, kBackCell, ChineseFirstHalfCell(o, a),
                                   ChineseSecondHalfCell(o, b));
        });
}

} // namespace
} // namespace zant

using namespace zant;

extern "C" ZANT_API int16_t ZANT_DrawDominoBacking(const ZANT_Surface *surface, uint16_t x, uint16_t y,
                                                   int16_t orientation)
{
    return DrawBacking(surface, x, y, orientation, 1);
}

extern "C" ZANT_API int16_t ZANT_DrawDomino(int16_t first, int16_t second, const ZANT_Surface *surface,
                                            uint16_t x, uint16_t y, int16_t orientation)
{
    return DrawStandard(first, second, surface, x, y, orientation, 1);
}

extern "C" ZANT_API int16_t ZANT_DrawChineseDomino(int16_t first, int16_t second, const ZANT_Surface *surface,
                                                   uint16_t x, uint16_t y, int16_t orientation)
{
    return DrawChinese(first, second, surface, x, y, orientation, 1);
}

extern "C" ZANT_API int16_t ZANT_DrawDominoBackingAt(const ZANT_Surface *surface, int32_t x, int32_t y,
                                                     int16_t orientation, int32_t scale)
{
    return DrawBacking(surface, x, y, orientation, scale);
}

extern "C" ZANT_API int16_t ZANT_DrawDominoAt(int16_t first, int16_t second, const ZANT_Surface *surface,
                                              int32_t x, int32_t y, int16_t orientation, int32_t scale)
{
    return DrawStandard(first, second, surface, x, y, orientation, scale);
}

extern "C" ZANT_API int16_t ZANT_DrawChineseDominoAt(int16_t first, int16_t second,
                                                     const ZANT_Surface *surface, int32_t x, int32_t y,
                                                     int16_t orientation, int32_t scale)
{
    return DrawChinese(first, second, surface, x, y, orientation, scale);
}
