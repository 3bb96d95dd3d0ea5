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
#include "render/piece.h"
#include "zantcard.h"

namespace zant::detail {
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

// Draws the cell of sheet `sheetBase` + orientation, blended in; `cell` is
// where it lies at 1x and `key` names the card for the reduced pictures.
// False, with nothing drawn, when the sheet cannot be had.
bool DrawCardCell(const DrawTarget &target, int sheetBase, SheetCell cell, uint32_t key, unsigned orientation,
                  const Placing &at)
{
    const PieceArt art{sheetBase, kWide, kTall, cell, kOutlineCell, 0, {}, {}, 0, key};
    if (at.scale != 0)
        return DrawArt(target, art, orientation, at.x, at.y, at.scale, g_loader, at.blending);
    return DrawArtSized(target, art, orientation, at.x, at.y, at.width, g_loader, at.blending);
}

int16_t DrawFace(int16_t rank, int16_t suit, const ZANT_Surface *surface, int64_t x, int64_t y,
                 int16_t orientation, int32_t scale, int32_t width = 0,
                 const ZANT_DrawOptions *options = nullptr)
{
    return DrawCheckedPlaced(
        surface, orientation, scale, width, kWide, options, x, y,
        [&](const DrawTarget &onto, unsigned o, const Placing &at) -> int16_t {
            const int32_t r = static_cast<uint16_t>(rank);
            const int32_t s = static_cast<uint16_t>(suit);
            if (r < kLowestRank || r > kJoker)
                return ZANT_StatusBadArgument;
            // The joker is drawn whatever its suit; any other card needs a real one.
            const bool joker = r == kJoker;
            if (!joker && (s < kLowestSuit || s > kHighestSuit))
                return ZANT_StatusBadArgument;
            const int base = joker ? kJokerSheetBase : kCardFaceSheetBase;
            const uint32_t key = joker ? 0x30100000u : 0x20100000u | static_cast<uint32_t>(r << 8 | s);
            if (!DrawCardCell(onto, base, joker ? SheetCell{0, 0} : FaceCell(o, r, s), key, o, at))
                return ZANT_StatusBadArgument;
            return ZANT_StatusOk;
        });
}

int16_t DrawBack(int16_t back, const ZANT_Surface *surface, int64_t x, int64_t y, int16_t orientation,
                 int32_t scale, int32_t width = 0, const ZANT_DrawOptions *options = nullptr)
{
    return DrawCheckedPlaced(surface, orientation, scale, width, kWide, options, x, y,
                             [&](const DrawTarget &onto, unsigned o, const Placing &at) -> int16_t {
                                 int32_t index = static_cast<uint16_t>(back);
                                 if (index > kHighestBack)
                                     index = kHighestBack;
                                 // A missing back sheet is passed over.
                                 DrawCardCell(onto, kCardBackSheetBase, BackCell(o, index),
                                              0x10100000u | static_cast<uint32_t>(index), o, at);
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

} // namespace zant::detail

using namespace zant::detail;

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

extern "C" ZANT_API int16_t ZANT_DrawCardSized(int16_t rank, int16_t suit, const ZANT_Surface *surface,
                                               int32_t x, int32_t y, int16_t orientation, int32_t width,
                                               const ZANT_DrawOptions *options)
{
    return DrawFace(rank, suit, surface, x, y, orientation, 0, width, options);
}

extern "C" ZANT_API int16_t ZANT_DrawCardBackingSized(int16_t back, const ZANT_Surface *surface, int32_t x,
                                                      int32_t y, int16_t orientation, int32_t width,
                                                      const ZANT_DrawOptions *options)
{
    return DrawBack(back, surface, x, y, orientation, 0, width, options);
}
