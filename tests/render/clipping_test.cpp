// Pieces at and beyond every edge of the surface: what lies on the surface is
// drawn as it would be on a large one, nothing outside is read or written
// (guards, stride padding and AddressSanitizer watch), and corners that fall
// off the surface leave the mean to the ones that can be read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guarded_canvas.h"
#include "piece_reference.h"
#include "render/drawing_layer.h"
#include "zantcard.h"

namespace zant::detail::test {
namespace {

constexpr uint32_t kFelt = 0xFF0B6623u;

// The piece drawn whole on a large canvas of one colour, at (20, 20).
GuardedCanvas Whole(const PieceCase &piece)
{
    GuardedCanvas canvas(160, 160, kFelt);
    const ZANT_Surface surface = canvas.Surface();
    EXPECT_EQ(DrawPiece(piece, &surface, 20, 20), ZANT_StatusOk);
    return canvas;
}

struct Size {
    int32_t width;
    int32_t height;
};

TEST(Clipping, PartOnTheSurfaceMatchesTheWholePieceAndNothingElseIsTouched)
{
    // Surfaces larger and smaller than a piece, one narrower than a piece is
    // wide, one a single pixel.
    const Size sizes[] = {{130, 140}, {37, 61}, {120, 30}, {1, 1}, {3, 200}};
    const PieceCase pieces[] = {{Kind::Chinese, 6, 6, 0},
                                {Kind::Chinese, 4, 2, 1},
                                {Kind::Standard, 12, 7, 2},
                                {Kind::Back, 0, 0, 3}};
    for (const Size &size : sizes) {
        std::vector<int64_t> xs = {0,
                                   1,
                                   size.width - 60,
                                   size.width - 50,
                                   size.width - 30,
                                   size.width - 2,
                                   size.width - 1,
                                   size.width,
                                   size.width + 40,
                                   65535};
        std::vector<int64_t> ys
            = {0, size.height - 100, size.height - 51, size.height - 1, size.height, 65535};
        for (const PieceCase &piece : pieces) {
            const GuardedCanvas whole = Whole(piece);
            const int32_t w = PieceWidth(piece.orientation), h = PieceHeight(piece.orientation);
            for (int64_t x : xs) {
                for (int64_t y : ys) {
                    if (x < 0 || y < 0 || x > 65535 || y > 65535)
                        continue;
                    GuardedCanvas canvas(size.width, size.height, kFelt);
                    const ZANT_Surface surface = canvas.Surface();
                    ASSERT_EQ(DrawPiece(piece, &surface, static_cast<uint16_t>(x), static_cast<uint16_t>(y)),
                              ZANT_StatusOk);
                    ASSERT_TRUE(canvas.GuardsIntact()) << Describe(piece) << " at " << x << "," << y << " on "
                                                       << size.width << "x" << size.height;
                    for (int32_t py = 0; py < size.height; ++py) {
                        for (int32_t px = 0; px < size.width; ++px) {
                            const int64_t dx = px - x, dy = py - y;
                            const bool inPiece = dx >= 0 && dy >= 0 && dx < w && dy < h;
                            const uint32_t want = inPiece ? whole.At(20 + dx, 20 + dy) : kFelt;
                            ASSERT_EQ(canvas.At(px, py), want)
                                << Describe(piece) << " at " << x << "," << y << " on " << size.width << "x"
                                << size.height << ", pixel " << px << "," << py;
                        }
                    }
                }
            }
        }
    }
}

TEST(Clipping, CornersOffTheSurfaceAreLeftOutOfTheMean)
{
    // An upright back at x = 0 on a surface 40 wide: its right-hand corners
    // (columns 48 and 49) are off the surface, so only the six left-hand
    // corner pixels make the mean.
    const int32_t width = 40, height = 120;
    auto background = [](int32_t x, int32_t y) {
        return 0xFF000000u | (static_cast<uint32_t>(x * 6) << 16) | (static_cast<uint32_t>(y * 2) << 8)
            | static_cast<uint32_t>(255 - x * 5);
    };
    GuardedCanvas canvas(width, height);
    canvas.Fill(background);
    const int32_t y0 = 7;
    uint32_t r = 0, g = 0, b = 0;
    for (const Point &p : CornerOffsets(kShortSide, kLongSide)) {
        if (p.x >= width)
            continue;
        const uint32_t c = canvas.At(p.x, y0 + p.y);
        r += Red(c);
        g += Green(c);
        b += Blue(c);
    }
    const uint32_t mean = Rgb(r / 6, g / 6, b / 6);
    const ZANT_Surface surface = canvas.Surface();
    ASSERT_EQ(ZANT_DrawDominoBacking(&surface, 0, y0, 0), ZANT_StatusOk);

    SheetView sheet;
    ASSERT_TRUE(LoadSheet(401, &sheet));
    for (int32_t dy = 0; dy < kLongSide; ++dy) {
        for (int32_t dx : {0, 1}) {
            if (IsCorner(kShortSide, kLongSide, dx, dy)) {
                EXPECT_EQ(canvas.At(dx, y0 + dy), background(dx, y0 + dy));
                continue;
            }
            const uint32_t level = Green(sheet.At(kUprightBackCell.x + dx, kUprightBackCell.y + dy));
            EXPECT_EQ(canvas.At(dx, y0 + dy), Scaled(mean, level)) << dx << "," << dy;
        }
    }
    EXPECT_TRUE(canvas.GuardsIntact());
}

} // namespace
} // namespace zant::detail::test
