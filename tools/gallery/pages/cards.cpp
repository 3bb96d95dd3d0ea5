// Gallery pages of the cards: every face, the joker and the eight backs in
// each of the four orientations, and cards overlapping as a hand and a pile
// lie on a table.
#include "../gallery.h"

namespace zant::detail::gallery {
namespace {

constexpr int32_t kPanelWidth = 992;
constexpr int32_t kGap = 4;
constexpr int32_t kMarginX = 10;
constexpr int16_t kJoker = ZANT_RankJoker;

int32_t CardWidth(int16_t orientation)
{
    return orientation % 2 == 0 ? ZANT_CARD_WIDTH : ZANT_CARD_HEIGHT;
}
int32_t CardHeight(int16_t orientation)
{
    return orientation % 2 == 0 ? ZANT_CARD_HEIGHT : ZANT_CARD_WIDTH;
}

// A card or a back with its corner at (x, y) as at scale 1.
void Card(const ZANT_Surface &panel, const Zoom &zoom, int16_t rank, int16_t suit, int32_t x, int32_t y,
          int16_t orientation)
{
    DrawCard(panel, zoom, rank, suit, x, y, orientation);
}
void Back(const ZANT_Surface &panel, const Zoom &zoom, int16_t back, int32_t x, int32_t y,
          int16_t orientation)
{
    DrawCardBack(panel, zoom, back, x, y, orientation);
}

// The full deck, a suit to a row (wrapping when the cards lie on their
// side), then the joker and the backs.
void DrawDeck(const ZANT_Surface &panel, const Zoom &zoom, int16_t orientation)
{
    Flow flow(kMarginX, kMarginX, panel.width * 100 / zoom.percent - kMarginX, kGap);
    const int32_t w = CardWidth(orientation), h = CardHeight(orientation);
    int32_t x = 0, y = 0;
    for (int16_t suit = ZANT_SuitSpades; suit <= ZANT_SuitDiamonds; ++suit) {
        for (int16_t rank = ZANT_RankAce; rank <= ZANT_RankKing; ++rank) {
            flow.Next(w, h, &x, &y);
            Card(panel, zoom, rank, suit, x, y, orientation);
        }
        flow.Break();
    }
    flow.Next(w, h, &x, &y);
    Card(panel, zoom, kJoker, 0, x, y, orientation);
    for (int16_t back = 0; back < 8; ++back) {
        flow.Next(w, h, &x, &y);
        Back(panel, zoom, back, x, y, orientation);
    }
}

void DrawUpright(const ZANT_Surface &panel, const Zoom &zoom)
{
    DrawDeck(panel, zoom, ZANT_Upright);
    // A hand fanned out over a pile of backs, each card over the last.
    const int32_t top = 5 * (ZANT_CARD_HEIGHT + kGap) + kMarginX + 8;
    const int16_t hand[][2] = {{1, 1}, {13, 3}, {12, 2}, {11, 4}, {10, 1}, {7, 3}, {2, 4}, {kJoker, 0}};
    for (int i = 0; i < 8; ++i)
        Card(panel, zoom, hand[i][0], hand[i][1], kMarginX + 18 * i, top, 0);
    for (int16_t i = 0; i < 6; ++i)
        Back(panel, zoom, static_cast<int16_t>(i % 8), 260 + 3 * i, top + 2 * i, 0);
    for (int16_t i = 0; i < 4; ++i)
        Back(panel, zoom, 5, 380 + 24 * i, top, static_cast<int16_t>(i % 2));
    for (int16_t i = 0; i < 4; ++i)
        Card(panel, zoom, static_cast<int16_t>(9 + i), static_cast<int16_t>(i + 1), 560 + 40 * i,
             top + (i % 2) * 12, i);
}

void DrawQuarterClockwise(const ZANT_Surface &panel, const Zoom &zoom)
{
    DrawDeck(panel, zoom, ZANT_QuarterClockwise);
}
void DrawHalfTurn(const ZANT_Surface &panel, const Zoom &zoom)
{
    DrawDeck(panel, zoom, ZANT_HalfTurn);
}
void DrawQuarterCounterClockwise(const ZANT_Surface &panel, const Zoom &zoom)
{
    DrawDeck(panel, zoom, ZANT_QuarterCounterClockwise);
}

// Upright and half turned: four suit rows and a row of joker and backs.
constexpr int32_t kUprightDeckHeight = 2 * kMarginX + 5 * (ZANT_CARD_HEIGHT + kGap);
// On their side nine cards fit a row: each suit takes two rows.
constexpr int32_t kSidewaysDeckHeight = 2 * kMarginX + 9 * (ZANT_CARD_WIDTH + kGap);

const PageRegistration kUpright{{"cards upright", 200, kPanelWidth, kUprightDeckHeight + 108, &DrawUpright}};
const PageRegistration kQuarter{
    {"cards a quarter turn clockwise", 201, kPanelWidth, kSidewaysDeckHeight, &DrawQuarterClockwise}};
const PageRegistration kHalf{{"cards half turned", 202, kPanelWidth, kUprightDeckHeight, &DrawHalfTurn}};
const PageRegistration kQuarterBack{{"cards a quarter turn counter-clockwise", 203, kPanelWidth,
                                     kSidewaysDeckHeight, &DrawQuarterCounterClockwise}};

} // namespace
} // namespace zant::detail::gallery
