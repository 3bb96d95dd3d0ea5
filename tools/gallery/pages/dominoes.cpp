// Gallery pages of the dominoes: every Chinese domino in the four
// orientations, a sample of the double-twelve set, and the backs.
#include "../gallery.h"

namespace zant::detail::gallery {
namespace {

constexpr int32_t kPanelWidth = 740;
constexpr int32_t kGap = 10;
constexpr int32_t kShort = ZANT_DOMINO_WIDTH, kLong = ZANT_DOMINO_HEIGHT;

void DrawChinesePage(const ZANT_Surface &panel, const Zoom &zoom)
{
    Flow flow(kGap, kGap, panel.width * 100 / zoom.percent - kGap, kGap);
    for (int16_t orientation = 0; orientation < 4; ++orientation) {
        const bool upright = orientation % 2 == 0;
        // The 21 tiles, low half first as the game deals them.
        for (int16_t low = 1; low <= 6; ++low) {
            for (int16_t high = low; high <= 6; ++high) {
                int32_t x = 0, y = 0;
                flow.Next(upright ? kShort : kLong, upright ? kLong : kShort, &x, &y);
                DrawChinese(panel, zoom, low, high, x, y, orientation);
            }
        }
        flow.Break(kGap);
    }
}

void DrawStandardPage(const ZANT_Surface &panel, const Zoom &zoom)
{
    Flow flow(kGap, kGap, panel.width * 100 / zoom.percent - kGap, kGap);
    const int16_t sample[][2] = {{0, 0}, {1, 0}, {2, 1}, {3, 3},  {4, 2},   {5, 5},  {6, 4},
                                 {7, 0}, {8, 8}, {9, 3}, {10, 6}, {11, 11}, {12, 9}, {12, 12}};
    for (int16_t orientation : {0, 1}) {
        const bool upright = orientation % 2 == 0;
        for (const auto &piece : sample) {
            int32_t x = 0, y = 0;
            flow.Next(upright ? kShort : kLong, upright ? kLong : kShort, &x, &y);
            DrawDomino(panel, zoom, piece[0], piece[1], x, y, orientation);
        }
        flow.Break(kGap);
    }
    for (int16_t orientation = 0; orientation < 4; ++orientation) {
        const bool upright = orientation % 2 == 0;
        for (int i = 0; i < 2; ++i) {
            int32_t x = 0, y = 0;
            flow.Next(upright ? kShort : kLong, upright ? kLong : kShort, &x, &y);
            DrawDominoBack(panel, zoom, x, y, orientation);
        }
    }
    // Pieces touching and overlapping, as a game lays them.
    flow.Break(kGap);
    int32_t x = 0, y = 0;
    flow.Next(6 * kShort, kLong, &x, &y);
    for (int16_t i = 0; i < 6; ++i)
        DrawChinese(panel, zoom, static_cast<int16_t>(i + 1), static_cast<int16_t>(6 - i),
                    x + i * (kShort - 8), y, 0);
    flow.Next(3 * kLong, kShort, &x, &y);
    for (int16_t i = 0; i < 3; ++i)
        DrawDominoBack(panel, zoom, x + i * kLong, y, 1);
}

const PageRegistration kChinese{{"chinese dominoes", 100, kPanelWidth, 980, &DrawChinesePage}};
// Tall enough for the last row, the overlapping tiles, with a margin below.
const PageRegistration kStandard{{"dominoes and backs", 110, kPanelWidth, 660, &DrawStandardPage}};

} // namespace
} // namespace zant::detail::gallery
