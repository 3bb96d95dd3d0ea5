// The card sheets built into the library: their sizes, their turns, and the
// outline every cell must share so that the corner blending can read it from
// the top-left cell whatever card is drawn.
#include <gtest/gtest.h>

#include <cstdlib>

#include "card_reference.h"

namespace zant::detail::cardtest {
namespace {

struct SheetSize {
    int base;
    int32_t width; // upright
    int32_t height;
};
constexpr SheetSize kSheetSizes[] = {{kBackSheet, 568, 96}, {kFaceSheet, 923, 384}, {kJokerSheet, 71, 96}};

TEST(CardSheets, EachOrientationHasItsSize)
{
    for (const SheetSize &size : kSheetSizes) {
        for (int o = 0; o < 4; ++o) {
            SheetView sheet;
            ASSERT_TRUE(LoadSheet(size.base + o, &sheet)) << "sheet " << size.base + o;
            const bool sideways = o % 2 == 1;
            EXPECT_EQ(sheet.width, sideways ? size.height : size.width) << "sheet " << size.base + o;
            EXPECT_EQ(sheet.height, sideways ? size.width : size.height) << "sheet " << size.base + o;
        }
    }
    SheetView none;
    for (int id : {100, 105, 200, 205, 300, 305})
        EXPECT_FALSE(LoadSheet(id, &none)) << id;
}

TEST(CardSheets, TurnedSheetsAreTheUprightSheetTurnedPixelForPixel)
{
    for (const SheetSize &size : kSheetSizes) {
        const SheetView upright = Sheet(size.base);
        ASSERT_NE(upright.pixels, nullptr);
        for (int o = 1; o < 4; ++o) {
            const SheetView turned = Sheet(size.base + o);
            ASSERT_NE(turned.pixels, nullptr);
            long differing = 0;
            for (int32_t y = 0; y < turned.height; ++y)
                for (int32_t x = 0; x < turned.width; ++x)
                    if (turned.At(x, y)
                        != TurnedCellPixel(upright, {0, 0}, upright.width, upright.height, o, x, y))
                        ++differing;
            EXPECT_EQ(differing, 0) << "sheet " << size.base + o;
        }
    }
}

TEST(CardSheets, EveryPixelIsOpaque)
{
    for (const SheetSize &size : kSheetSizes)
        for (int o = 0; o < 4; ++o) {
            const SheetView sheet = Sheet(size.base + o);
            for (int32_t y = 0; y < sheet.height; ++y)
                for (int32_t x = 0; x < sheet.width; ++x)
                    ASSERT_EQ(sheet.At(x, y) >> 24, 0xFFu) << size.base + o << " at " << x << "," << y;
        }
}

// Every cell, face, joker or back: the outline is grey, its three outermost
// pixels at each corner pure green and no other outline pixel at green 255.
TEST(CardSheets, EveryCellHasAGreyOutlineWithTwelveGreenCornerPixels)
{
    for (const Picture &p : AllPictures()) {
        const SheetView sheet = Sheet(SheetBase(p));
        const Point cell = UprightCell(p);
        int greens = 0;
        std::string fault;
        for (int32_t dy = 0; dy < kCardH && fault.empty(); ++dy) {
            for (int32_t dx = 0; dx < kCardW; ++dx) {
                const uint32_t c = sheet.At(cell.x + dx, cell.y + dy);
                std::ostringstream at;
                at << Describe(p, 0) << " pixel (" << dx << ", " << dy << ") " << std::hex << c;
                if (IsCorner(kCardW, kCardH, dx, dy)) {
                    if (c != kPureGreen)
                        fault = at.str() + " should be pure green";
                    ++greens;
                } else if (IsFrame(kCardW, kCardH, dx, dy)) {
                    if (!IsGrey(c))
                        fault = at.str() + " should be grey";
                    else if (Green(c) == 255)
                        fault = at.str() + " reads as a corner";
                }
                if (!fault.empty())
                    break;
            }
        }
        EXPECT_EQ(fault, "");
        EXPECT_EQ(greens, 12) << Describe(p, 0);
    }
}

// Along the straight edges the outline fades in over three pixels: about 144
// to 169, then 82 to 91, then a dark line of about 30, all grey.
TEST(CardSheets, StraightEdgesHaveTheSoftOutlineProfile)
{
    struct Ring {
        int depth;
        uint32_t low, high;
    };
    constexpr Ring kRings[] = {{0, 144, 169}, {1, 82, 91}, {2, 24, 37}};
    constexpr int32_t kClearOfCorners = 7;
    for (const Picture &p : AllPictures()) {
        const SheetView sheet = Sheet(SheetBase(p));
        const Point cell = UprightCell(p);
        std::string fault;
        auto check = [&](int32_t dx, int32_t dy, const Ring &ring) {
            const uint32_t c = sheet.At(cell.x + dx, cell.y + dy);
            if (fault.empty() && (!IsGrey(c) || Green(c) < ring.low || Green(c) > ring.high)) {
                std::ostringstream out;
                out << Describe(p, 0) << " ring " << ring.depth << " pixel (" << dx << ", " << dy << ") is "
                    << std::hex << c;
                fault = out.str();
            }
        };
        for (const Ring &ring : kRings) {
            for (int32_t dx = kClearOfCorners; dx < kCardW - kClearOfCorners; ++dx) {
                check(dx, ring.depth, ring);
                check(dx, kCardH - 1 - ring.depth, ring);
            }
            for (int32_t dy = kClearOfCorners; dy < kCardH - kClearOfCorners; ++dy) {
                check(ring.depth, dy, ring);
                check(kCardW - 1 - ring.depth, dy, ring);
            }
        }
        EXPECT_EQ(fault, "");
    }
}

// The blending shades every card's outline from the sheet's top-left cell,
// so a cell whose outline differed would be drawn with the wrong edge.
TEST(CardSheets, AllCellsShareTheOutlineOfTheTopLeftCell)
{
    for (const Picture &p : AllPictures()) {
        const SheetView sheet = Sheet(SheetBase(p));
        const Point cell = UprightCell(p);
        int differing = 0;
        for (int32_t dy = 0; dy < kCardH; ++dy)
            for (int32_t dx = 0; dx < kCardW; ++dx)
                if (IsFrame(kCardW, kCardH, dx, dy) && sheet.At(cell.x + dx, cell.y + dy) != sheet.At(dx, dy))
                    ++differing;
        EXPECT_EQ(differing, 0) << Describe(p, 0);
    }
    // And the three sheets agree with each other.
    const SheetView faces = Sheet(kFaceSheet), joker = Sheet(kJokerSheet), backs = Sheet(kBackSheet);
    for (int32_t dy = 0; dy < kCardH; ++dy)
        for (int32_t dx = 0; dx < kCardW; ++dx)
            if (IsFrame(kCardW, kCardH, dx, dy)) {
                ASSERT_EQ(joker.At(dx, dy), faces.At(dx, dy)) << dx << "," << dy;
                ASSERT_EQ(backs.At(dx, dy), faces.At(dx, dy)) << dx << "," << dy;
            }
}

} // namespace
} // namespace zant::detail::cardtest
