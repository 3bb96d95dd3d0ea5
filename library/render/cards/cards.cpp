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

constexpr int kOrientationCount = 4;
constexpr int kLowestRank = ZANT_RankAce;
constexpr int kHighestRank = ZANT_RankKing;
constexpr int kJoker = ZANT_RankJoker;
constexpr int kLowestSuit = ZANT_SuitSpades;
constexpr int kHighestSuit = ZANT_SuitDiamonds;
constexpr int kHighestBack = 7;

constexpr int32_t kWide = ZANT_CARD_WIDTH;   // 71
constexpr int32_t kTall = ZANT_CARD_HEIGHT;  // 96
// The upright face sheet is 13 cards across and 4 down; the upright back
// sheet 8 across.
constexpr int32_t kFaceSheetWidth = (kHighestRank - kLowestRank + 1) * kWide;  // 923
constexpr int32_t kFaceSheetHeight = (kHighestSuit - kLowestSuit + 1) * kTall; // 384
constexpr int32_t kLastBackAt = kHighestBack * kWide;                          // 497

CardSheetLoader g_loader = &LoadSheet;

struct Cell {
    int32_t x;
    int32_t y;
};

PieceRect CardRect(uint16_t x, uint16_t y, unsigned orientation)
{
    const bool upright = orientation % 2 == 0;
    return PieceRect{x, y, upright ? kWide : kTall, upright ? kTall : kWide};
}

Cell FaceCell(unsigned orientation, int32_t rank, int32_t suit)
{
    switch (orientation) {
    case 0: return {kWide * (rank - 1), kTall * (suit - 1)};
    case 1: return {kFaceSheetHeight - kTall * suit, kWide * (rank - 1)};
    case 2: return {kFaceSheetWidth - kWide * rank, kFaceSheetHeight - kTall * suit};
    default: return {kTall * (suit - 1), kFaceSheetWidth - kWide * rank};
    }
}

Cell BackCell(unsigned orientation, int32_t back)
{
    switch (orientation) {
    case 0: return {kWide * back, 0};
    case 1: return {0, kWide * back};
    case 2: return {kLastBackAt - kWide * back, 0};
    default: return {0, kLastBackAt - kWide * back};
    }
}

// Copies the cell to (x, y) and blends the card's outline, read from the
// sheet's top-left cell, into the surface; nothing is drawn over a card's
// frame afterwards, so copy and shading go in one pass.
void DrawCell(const ZANT_Surface &surface, const SheetView &sheet, Cell cell,
              uint16_t x, uint16_t y, unsigned orientation)
{
    const DrawTarget target(surface);
    CornerBlend blend(target, CardRect(x, y, orientation));
    blend.DrawCell(sheet, cell.x, cell.y, 0, 0);
}

} // namespace

CardSheetLoader SetCardSheetLoader(CardSheetLoader loader)
{
    const CardSheetLoader previous = g_loader;
    g_loader = loader != nullptr ? loader : &LoadSheet;
    return previous;
}

} // namespace zant

using namespace zant;

extern "C" ZANT_API int16_t ZANT_DrawCard(int16_t rank, int16_t suit,
                                          const ZANT_Surface *surface,
                                          uint16_t x, uint16_t y,
                                          int16_t orientation)
{
    if (surface == nullptr)
        return ZANT_StatusNullArgument;
    const unsigned o = static_cast<uint16_t>(orientation);
    const int32_t r = static_cast<uint16_t>(rank);
    const int32_t s = static_cast<uint16_t>(suit);
    if (o >= kOrientationCount || r < kLowestRank || r > kJoker)
        return ZANT_StatusBadArgument;
    // The joker is drawn whatever its suit; any other card needs a real one.
    const bool joker = r == kJoker;
    if (!joker && (s < kLowestSuit || s > kHighestSuit))
        return ZANT_StatusBadArgument;

    const int base = joker ? kJokerSheetBase : kCardFaceSheetBase;
    SheetView sheet;
    if (!g_loader(base + static_cast<int>(o), &sheet))
        return ZANT_StatusBadArgument;
    DrawCell(*surface, sheet, joker ? Cell{0, 0} : FaceCell(o, r, s), x, y, o);
    return ZANT_StatusOk;
}

extern "C" ZANT_API int16_t ZANT_DrawCardBacking(int16_t back,
                                                 const ZANT_Surface *surface,
                                                 uint16_t x, uint16_t y,
                                                 int16_t orientation)
{
    if (surface == nullptr)
        return ZANT_StatusNullArgument;
    const unsigned o = static_cast<uint16_t>(orientation);
    if (o >= kOrientationCount)
        return ZANT_StatusBadArgument;
    int32_t index = static_cast<uint16_t>(back);
    if (index > kHighestBack)
        index = kHighestBack;

    SheetView sheet;
    if (!g_loader(kCardBackSheetBase + static_cast<int>(o), &sheet))
        return ZANT_StatusOk; // a missing back sheet is passed over
    DrawCell(*surface, sheet, BackCell(o, index), x, y, o);
    return ZANT_StatusOk;
}
