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
#include "render/piece.h"
#include "zantcard.h"

namespace zant::detail {
namespace {

constexpr int kDominoSheetBase = 401;
constexpr int32_t kLong = ZANT_DOMINO_HEIGHT; // 100
constexpr int32_t kShort = ZANT_DOMINO_WIDTH; // 50
constexpr int32_t kPipCell = 40;
constexpr int kHighestStandardHalf = 12;
constexpr int kLowestChineseHalf = 1;
constexpr int kHighestChineseHalf = 6;
constexpr int kPipColumns = 6; // standard pip cells per band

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

// The domino in orientation `orientation` on its body cell `body`, with the
// pips of each half that has any. Cells and places are given as at 1x.
PieceArt DominoArt(unsigned orientation, const SheetCell (&body)[kOrientationCount], uint32_t key,
                   std::optional<SheetCell> firstHalf, std::optional<SheetCell> secondHalf)
{
    PieceArt art{kDominoSheetBase, kShort, kLong, body[orientation], body[orientation]};
    art.pipSide = kPipCell;
    art.key = key;
    if (firstHalf) {
        art.pipFrom[art.pipCells] = *firstHalf;
        art.pipPlace[art.pipCells++] = kFirstHalfPlace[orientation];
    }
    if (secondHalf) {
        art.pipFrom[art.pipCells] = *secondHalf;
        art.pipPlace[art.pipCells++] = kSecondHalfPlace[orientation];
    }
    return art;
}

// Draws a domino: the body cell for the orientation, blended in, then the
// pips. The halves' places lie inside the frame, so blending the body before
// the pips go on gives the same pixels as blending after. Without a sheet
// for the orientation nothing is drawn, and that is no error.
int16_t DrawDominoPiece(const DrawTarget &target, const Placing &at, const PieceArt &art,
                        unsigned orientation)
{
    if (at.scale != 0)
        DrawArt(target, art, orientation, at.x, at.y, at.scale, &OpenSheet, at.blending);
    else
        DrawArtSized(target, art, orientation, at.x, at.y, at.width, &OpenSheet, at.blending);
    return ZANT_StatusOk;
}

// Keys of the pieces for the reduced pictures: the back, a standard domino
// and a Chinese domino by their halves.
constexpr uint32_t kBackKey = 0x40100000u;
uint32_t StandardKey(int a, int b)
{
    return 0x40110000u | static_cast<uint32_t>(a << 8 | b);
}
uint32_t ChineseKey(int a, int b)
{
    return 0x40120000u | static_cast<uint32_t>(a << 8 | b);
}

int16_t DrawBacking(const ZANT_Surface *surface, int64_t x, int64_t y, int16_t orientation, int32_t scale,
                    int32_t width = 0, const ZANT_DrawOptions *options = nullptr)
{
    return DrawCheckedPlaced(surface, orientation, scale, width, kShort, options, x, y,
                             [&](const DrawTarget &onto, unsigned o, const Placing &at) {
                                 return DrawDominoPiece(onto, at, DominoArt(o, kBackCell, kBackKey, {}, {}),
                                                        o);
                             });
}

int16_t DrawStandard(int16_t first, int16_t second, const ZANT_Surface *surface, int64_t x, int64_t y,
                     int16_t orientation, int32_t scale, int32_t width = 0,
                     const ZANT_DrawOptions *options = nullptr)
{
    return DrawCheckedPlaced(
        surface, orientation, scale, width, kShort, options, x, y,
        [&](const DrawTarget &onto, unsigned o, const Placing &at) -> int16_t {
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
            return DrawDominoPiece(onto, at,
                                   DominoArt(o, kFaceCell, StandardKey(high, low), pips(high), pips(low)), o);
        });
}

int16_t DrawChinese(int16_t first, int16_t second, const ZANT_Surface *surface, int64_t x, int64_t y,
                    int16_t orientation, int32_t scale, int32_t width = 0,
                    const ZANT_DrawOptions *options = nullptr)
{
    return DrawCheckedPlaced(surface, orientation, scale, width, kShort, options, x, y,
                             [&](const DrawTarget &onto, unsigned o, const Placing &at) -> int16_t {
                                 const int a = static_cast<uint16_t>(first);
                                 const int b = static_cast<uint16_t>(second);
                                 if (a < kLowestChineseHalf || b < kLowestChineseHalf
                                     || a > kHighestChineseHalf || b > kHighestChineseHalf)
                                     return ZANT_StatusBadArgument;
                                 // The body is a domino back, the pips then go over it.
                                 return DrawDominoPiece(onto, at,
                                                        DominoArt(o, kBackCell, ChineseKey(a, b),
                                                                  ChineseFirstHalfCell(o, a),
                                                                  ChineseSecondHalfCell(o, b)),
                                                        o);
                             });
}

} // namespace
} // namespace zant::detail

using namespace zant::detail;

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

extern "C" ZANT_API int16_t ZANT_DrawDominoBackingSized(const ZANT_Surface *surface, int32_t x, int32_t y,
                                                        int16_t orientation, int32_t width,
                                                        const ZANT_DrawOptions *options)
{
    return DrawBacking(surface, x, y, orientation, 0, width, options);
}

extern "C" ZANT_API int16_t ZANT_DrawDominoSized(int16_t first, int16_t second, const ZANT_Surface *surface,
                                                 int32_t x, int32_t y, int16_t orientation, int32_t width,
                                                 const ZANT_DrawOptions *options)
{
    return DrawStandard(first, second, surface, x, y, orientation, 0, width, options);
}

extern "C" ZANT_API int16_t ZANT_DrawChineseDominoSized(int16_t first, int16_t second,
                                                        const ZANT_Surface *surface, int32_t x, int32_t y,
                                                        int16_t orientation, int32_t width,
                                                        const ZANT_DrawOptions *options)
{
    return DrawChinese(first, second, surface, x, y, orientation, 0, width, options);
}
