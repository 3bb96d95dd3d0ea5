/*
 * cards.cpp - drawing card faces, the joker and card backs.
 *
 * Each drawing copies one card-sized cell of the sheet of its orientation to
 * the caller's surface and then blends the card's rounded corners with what
 * lay there before. Every cell of every card sheet has the same outline, so
 * the outline is always read from the cell at the sheet's top-left corner.
 *
 * In the turned sheets the cells move with the turn: in the half-turned face
 * sheet the king of diamonds comes first, and in the quarter-turned sheets
 * the columns of the upright sheet become rows.
 */
#include <cstdint>

#include "render/blend.h"
#include "render/cards/card_sheets.h"
#include "render/drawing_layer.h"
#include "zantcard.h"

namespace zant {
namespace {

constexpr int kLowestRank = ZANT_RankAce;
constexpr int kHighestRank = ZANT_RankKing;
constexpr int kJoker = ZANT_RankJoker;
constexpr int kLowestSuit = ZANT_SuitSpades;
constexpr int kHighestSuit = ZANT_SuitDiamonds;
constexpr int kHighestBack = 7;

constexpr int32_t kWide = ZANT_CARD_WIDTH;  // 71
constexpr int32_t kTall = ZANT_CARD_HEIGHT; // 96
// The upright face sheet is 13 cards across and 4 down; the upright back
// sheet 8 across.
constexpr int32_t kFaceSheetWidth = (kHighestRank - kLowestRank + 1) * kWide;  // 923
constexpr int32_t kFaceSheetHeight = (kHighestSuit - kLowestSuit + 1) * kTall; // 384
constexpr int32_t kLastBackAt = kHighestBack * kWide;                          // 497

CardSheetLoader g_loader = &OpenSheet;

PieceRect CardRect(int64_t x, int64_t y, unsigned orientation, int32_t scale)
{
    const bool upright = orientation % 2 == 0;
    return PieceRect{x, y, (upright ? kWide : kTall) * scale, (upright ? kTall : kWide) * scale, scale};
}

SheetCell FaceCell(unsigned orientation, int32_t rank, int32_t suit)
{
    switch (orientation) {
    case 0: return {kWide * (rank - 1), kTall * (suit - 1)};
    case 1: return {kFaceSheetHeight - kTall * suit, kWide * (rank - 1)};
    case 2: return {kFaceSheetWidth - kWide * rank, kFaceSheetHeight - kTall * suit};
    default: return {kTall * (suit - 1), kFaceSheetWidth - kWide * rank};
    }
}

SheetCell BackCell(unsigned orientation, int32_t back)
{
    switch (orientation) {
    case 0: return {kWide * back, 0};
    case 1: return {0, kWide * back};
    case 2: return {kLastBackAt - kWide * back, 0};
    default: return {0, kLastBackAt - kWide * back};
    }
}

// The cell every card's outline is read from.
constexpr SheetCell kOutlineCell{0, 0};

// Draws the cell of sheet `sheetBase` + orientation at (x, y), blended in;
// nothing is drawn over a card's frame afterwards, so copy and shading go in
// one pass. `cell` is where it lies at 1x; `scale` multiplies it. False,
// with nothing drawn, when the sheet cannot be had.
bool DrawCardCell(const ZANT_Surface &surface, int sheetBase, SheetCell cell, int64_t x, int64_t y,
                  unsigned orientation, int32_t scale)
{
    return DrawSheetCell(g_loader, SheetAtScale(sheetBase + static_cast<int>(orientation), scale),
                         DrawTarget(surface), CardRect(x, y, orientation, scale),
                         SheetCell{cell.x * scale, cell.y * scale}, kOutlineCell);
}

int16_t DrawFace(int16_t rank, int16_t suit, const ZANT_Surface *surface, int64_t x, int64_t y,
                 int16_t orientation, int32_t scale)
{
    return DrawCheckedAtScale(
        surface, orientation, scale, [&](const ZANT_Surface &onto, unsigned o, int32_t sc) -> int16_t {
            const int32_t r = static_cast<uint16_t>(rank);
            const int32_t s = static_cast<uint16_t>(suit);
            if (r < kLowestRank || r > kJoker)
                return ZANT_StatusBadArgument;
            // The joker is drawn whatever its suit; any other card needs a real one.
            const bool joker = r == kJoker;
            if (!joker && (s < kLowestSuit || s > kHighestSuit))
                return ZANT_StatusBadArgument;
            const int base = joker ? kJokerSheetBase : kCardFaceSheetBase;
            if (!DrawCardCell(onto, base, joker ? SheetCell{0, 0} : FaceCell(o, r, s), x, y, o, sc))
                return ZANT_StatusBadArgument;
            return ZANT_StatusOk;
        });
}

int16_t DrawBack(int16_t back, const ZANT_Surface *surface, int64_t x, int64_t y, int16_t orientation,
                 int32_t scale)
{
    return DrawCheckedAtScale(surface, orientation, scale,
                              [&](const ZANT_Surface &onto, unsigned o, int32_t sc) -> int16_t {
                                  int32_t index = static_cast<uint16_t>(back);
                                  if (index > kHighestBack)
                                      index = kHighestBack;
                                  // A missing back sheet is passed over.
                                  DrawCardCell(onto, kCardBackSheetBase, BackCell(o, index), x, y, o, sc);
                                  return ZANT_StatusOk;
                              });
}

} // namespace

CardSheetLoader SetCardSheetLoader(CardSheetLoader loader)
{
    const CardSheetLoader previous = g_loader;
    g_loader = loader != nullptr ? loader : &OpenSheet;
    return previous;
}

} // namespace zant

using namespace zant;

extern "C" ZANT_API int16_t ZANT_DrawCard(int16_t rank, int16_t suit, const ZANT_Surface *surface, uint16_t x,
                                          uint16_t y, int16_t orientation)
{
    return DrawFace(rank, suit, surface, x, y, orientation, 1);
}

extern "C" ZANT_API int16_t ZANT_DrawCardBacking(int16_t back, const ZANT_Surface *surface, uint16_t x,
                                                 uint16_t y, int16_t orientation)
{
    return DrawBack(back, surface, x, y, orientation, 1);
}

extern "C" ZANT_API int16_t ZANT_DrawCardAt(int16_t rank, int16_t suit, const ZANT_Surface *surface,
                                            int32_t x, int32_t y, int16_t orientation, int32_t scale)
{
    return DrawFace(rank, suit, surface, x, y, orientation, scale);
}

extern "C" ZANT_API int16_t ZANT_DrawCardBackingAt(int16_t back, const ZANT_Surface *surface, int32_t x,
                                                   int32_t y, int16_t orientation, int32_t scale)
{
    return DrawBack(back, surface, x, y, orientation, scale);
}
