// The drawing layer and the corner blending as the card drawings use them:
// exact truncation, the mean of the corners read, block copies clipped to
// both the surface and the sheet.
#include <gtest/gtest.h>

#include <vector>

#include "guarded_canvas.h"
#include "piece_reference.h"
#include "render/blend.h"
#include "render/drawing_layer.h"

namespace zant::detail::test {
namespace {

TEST(ShadeEdgePixel, TruncatesEveryProductExactly)
{
    // A component c and a level k must give c * k / 255 rounded down. The three components take
    // different values from c, so a swapped red and green always shows. Level 255 is left to the
    // test of full green below.
    for (uint32_t c = 0; c < 256; ++c) {
        const uint32_t average = Rgb(c, 255 - c, c / 2);
        for (uint32_t k = 0; k < 255; ++k) {
            const uint32_t got = ShadeEdgePixel(average, Rgb(k, k, k));
            ASSERT_EQ(got >> 24, 0xFFu);
            for (auto [have, component] :
                 {std::pair{Red(got), c}, std::pair{Green(got), 255 - c}, std::pair{Blue(got), c / 2}}) {
                // have = floor(component * k / 255) exactly.
                ASSERT_LE(have * 255, component * k) << c << " " << k;
                // Together the two bounds admit only the floor, without repeating the division
                // under test. For component 200 and level 128 the product is 25600: 100 passes,
                // since 25500 <= 25600 < 25755, while 99 fails this bound and 101 fails the one
                // above.
                ASSERT_GT((have + 1) * 255, component * k) << c << " " << k;
            }
        }
    }
}

// A sheet made up for the test: a 260 x 6 shape cell is all frame but for a
// few middle pixels of rows 2 and 3, and its first two rows hold every level
// from 0 to 255 (the second row backwards), so that the frame shading meets
// every level at every alignment.
struct LevelSheet {
    static constexpr int32_t kWidth = 260, kHeight = 6;
    std::vector<uint32_t> pixels = std::vector<uint32_t>(size_t{kWidth} * kHeight, Rgb(9, 9, 9));
    LevelSheet()
    {
        // Level v stands at column v in the first row and at column 255 - v in the second, so
        // level 10 is met at columns 10 and 245, one even and one odd. Columns 256 to 259 wrap
        // round to levels 0 to 3.
        for (int32_t x = 0; x < kWidth; ++x) {
            const uint32_t level = static_cast<uint32_t>(x % 256);
            pixels[static_cast<size_t>(x)] = Rgb(level, level, level);
            pixels[static_cast<size_t>(kWidth + x)] = Rgb(255 - level, 255 - level, 255 - level);
        }
    }
    // The view points into this object's own vector, so the LevelSheet must outlive it; callers
    // keep it in a named variable.
    SheetView View() const { return SheetView{kWidth, kHeight, pixels.data()}; }
};

TEST(ShadeFrame, TruncatesEveryLevelExactlyWhetherCopiedAlongOrNot)
{
    const LevelSheet levels;
    const SheetView sheet = levels.View();
    for (bool fused : {false, true}) {
        for (uint32_t c = 0; c < 256; ++c) {
            // Multiplying by the odd number 7 modulo 256 only reorders the values, so blue also
            // runs through all 256 of them, out of step with red: c = 100 gives 700 & 0xFF = 188.
            // Each component therefore meets each level.
            const uint32_t average = Rgb(c, 255 - c, (c * 7) & 0xFF);
            GuardedCanvas canvas(LevelSheet::kWidth + 3, LevelSheet::kHeight + 1);
            const DrawTarget target(canvas.Surface());
            const PieceRect piece{1, 1, LevelSheet::kWidth, LevelSheet::kHeight};
            if (fused)
                CopyCellShadingFrame(target, piece, sheet, 0, 0, 0, 0, average);
            else
                ShadeFrame(target, piece, sheet, 0, 0, average);
            // Only the two ramp rows are compared, but over their full width, corner positions
            // included: without a CornerBlend nothing puts the corners back, so they are expected
            // shaded like the rest of the frame.
            for (int32_t dy = 0; dy < 2; ++dy) {
                for (int32_t dx = 0; dx < LevelSheet::kWidth; ++dx) {
                    const uint32_t k = Green(sheet.At(dx, dy));
                    const uint32_t want = Rgb(c * k / 255, (255 - c) * k / 255, ((c * 7) & 0xFF) * k / 255);
                    ASSERT_EQ(canvas.At(1 + dx, 1 + dy), want)
                        << (fused ? "copied" : "shaded") << " mean " << std::hex << average << " level "
                        << std::dec << k;
                }
            }
            ASSERT_TRUE(canvas.GuardsIntact());
        }
    }
}

TEST(ShadeEdgePixel, ReadsTheGreenLevelAndFullGreenGivesTheMeanItself)
{
    const uint32_t average = Rgb(200, 100, 50);
    EXPECT_EQ(ShadeEdgePixel(average, 0xFF00FF00u), average);
    EXPECT_EQ(ShadeEdgePixel(average, 0xFFFFFFFFu), average);
    // Only green counts: red and blue of the sheet pixel are ignored.
    EXPECT_EQ(ShadeEdgePixel(average, Rgb(255, 0, 255)), Rgb(0, 0, 0));
    // 200 * 128 / 255 is 100.39, 100 * 128 / 255 is 50.2 and 50 * 128 / 255 is 25.1, all cut to
    // whole numbers.
    EXPECT_EQ(ShadeEdgePixel(average, Rgb(0, 128, 0)), Rgb(100, 50, 25));
}

TEST(AverageCornerColour, TruncatesTheMeanOfThePixelsRead)
{
    CornerPixels corners;
    for (int i = 0; i < kCornerPixelCount; ++i) {
        corners.value[i] = 0x00FFFFFFu; // alpha plays no part
        corners.saved[i] = true;
    }
    EXPECT_EQ(AverageCornerColour(corners), Rgb(255, 255, 255)) << "one colour must give itself back";
    corners.value[5] = Rgb(0, 12, 24);
    // (11 x 255 + 0) / 12 = 233.75, (2805 + 12) / 12 = 234.75, (2805 + 24) / 12 = 235.75
    EXPECT_EQ(AverageCornerColour(corners), Rgb(233, 234, 235));
    // The unread entries keep their white values, so counting them by mistake would show. The
    // divisor has to be the number of pixels read: 1275 / 6 truncates to 212, whereas dividing by
    // all 12 would give 106.
    for (int i = 6; i < kCornerPixelCount; ++i)
        corners.saved[i] = false;
    // Six pixels read: five of 255 and (0, 12, 24).
    EXPECT_EQ(AverageCornerColour(corners), Rgb(1275 / 6, 1287 / 6, 1299 / 6));
    for (bool &saved : corners.saved)
        saved = false;
    // With no corner read the count is zero; the result must be black instead of a division by
    // zero.
    EXPECT_EQ(AverageCornerColour(corners), Rgb(0, 0, 0));
}

TEST(CornerBlend, CardSizedRectangleKeepsItsCornersAndShadesItsFrame)
{
    // A card-sized piece turned sideways (96 x 71) with the domino sheet's
    // ramp as a stand-in shape: the frame follows the shape cell at any size.
    SheetView sheet;
    ASSERT_TRUE(LoadSheet(401, &sheet));
    GuardedCanvas canvas(120, 90);
    // Blue is 2x and green is 2y, at most 238 and 178 here, so neither overflows its byte and no
    // two pixels are alike. The alpha of 0x40 shows whether a corner comes back exactly or is
    // rebuilt as an opaque colour.
    canvas.Fill([](int32_t x, int32_t y) { return 0x40000000u | static_cast<uint32_t>(x * 2 + y * 512); });
    const GuardedCanvas before = canvas;
    const DrawTarget target(canvas.Surface());
    const PieceRect piece{9, 4, 96, 71};
    const uint32_t mean = CornerMean(before, piece.x, piece.y, piece.width, piece.height);
    // The order matters: the blend has to be constructed while the background is still there,
    // because the copy overwrites the corners. Finish comes last, as it shades the frame over the
    // copied pixels and gives the corners back.
    CornerBlend blend(target, piece);
    target.BlockCopy(piece.x, piece.y, sheet, 0, 100, piece.width, piece.height); // black pip area
    blend.Finish(sheet, 0, 0);
    for (int32_t dy = 0; dy < piece.height; ++dy) {
        for (int32_t dx = 0; dx < piece.width; ++dx) {
            const uint32_t got = canvas.At(piece.x + dx, piece.y + dy);
            if (IsCorner(piece.width, piece.height, dx, dy))
                EXPECT_EQ(got, before.At(piece.x + dx, piece.y + dy));
            else if (IsFrame(piece.width, piece.height, dx, dy)) {
                const uint32_t level = Green(sheet.At(dx, dy));
                EXPECT_EQ(got, level == 255 ? mean : Scaled(mean, level)) << dx << "," << dy;
            } else
                EXPECT_EQ(got, sheet.At(dx, 100 + dy)) << dx << "," << dy;
        }
    }
    EXPECT_TRUE(canvas.GuardsIntact());
}

TEST(CornerBlend, WithoutFinishLeavesTheTargetAlone)
{
    GuardedCanvas canvas(60, 110);
    const std::vector<uint32_t> before = canvas.Buffer();
    const DrawTarget target(canvas.Surface());
    {
        // The inner scope ends the blend's life before the comparison, so a write from its
        // destructor would be caught too.
        CornerBlend blend(target, PieceRect{3, 3, 50, 100});
    }
    EXPECT_TRUE(canvas.Buffer() == before);
}

TEST(DrawTarget, ReadsAndWritesOnlyOnTheSurface)
{
    GuardedCanvas canvas(8, 5, 0xFF123456u);
    const DrawTarget target(canvas.Surface());
    uint32_t value = 0xDEADBEEFu;
    for (auto [x, y] : {std::pair<int64_t, int64_t>{-1, 0}, {0, -1}, {8, 0}, {0, 5}, {70000, 2}}) {
        EXPECT_FALSE(target.GetPixel(x, y, &value)) << x << "," << y;
        target.SetPixel(x, y, 0u);
    }
    // A failed read must leave the caller's variable as it was.
    EXPECT_EQ(value, 0xDEADBEEFu);
    EXPECT_TRUE(canvas.GuardsIntact());
    ASSERT_TRUE(target.GetPixel(7, 4, &value));
    EXPECT_EQ(value, 0xFF123456u);
    target.SetPixel(7, 4, 0x01020304u);
    EXPECT_EQ(canvas.At(7, 4), 0x01020304u) << "written exactly as given";
}

TEST(DrawTarget, BlockCopyClipsToTheSheetAsWellAsTheSurface)
{
    SheetView sheet;
    ASSERT_TRUE(LoadSheet(401, &sheet));
    struct Copy {
        int64_t x, y;
        int32_t sx, sy, w, h;
    };
    // Cells hanging off each side of the sheet, and off the surface.
    const Copy copies[] = {{2, 2, 230, 250, 20, 20},   {2, 2, -5, -7, 20, 20}, {-3, -4, 0, 0, 20, 20},
                           {25, 25, 100, 100, 40, 40}, {0, 0, 240, 0, 5, 5},   {0, 0, 0, 0, 0, 9}};
    for (const Copy &copy : copies) {
        GuardedCanvas canvas(40, 30, 0xFF010101u);
        const GuardedCanvas before = canvas;
        const DrawTarget target(canvas.Surface());
        target.BlockCopy(copy.x, copy.y, sheet, copy.sx, copy.sy, copy.w, copy.h);
        for (int32_t py = 0; py < 30; ++py) {
            for (int32_t px = 0; px < 40; ++px) {
                const int64_t dx = px - copy.x, dy = py - copy.y;
                const int64_t sx = copy.sx + dx, sy = copy.sy + dy;
                // A pixel is copied only if it lies inside the cell and its source lies on the
                // sheet. For the copy from (-5, -7) to (2, 2), sheet pixel (0, 0) lands at (7, 9),
                // and the columns and rows before that keep the background. A width of 0 copies
                // nothing.
                const bool copied = dx >= 0 && dy >= 0 && dx < copy.w && dy < copy.h && sx >= 0 && sy >= 0
                    && sx < sheet.width && sy < sheet.height;
                EXPECT_EQ(canvas.At(px, py),
                          copied ? sheet.At(static_cast<int32_t>(sx), static_cast<int32_t>(sy))
                                 : before.At(px, py))
                    << "copy from " << copy.sx << "," << copy.sy << " pixel " << px << "," << py;
            }
        }
        EXPECT_TRUE(canvas.GuardsIntact());
    }
}

} // namespace
} // namespace zant::detail::test
