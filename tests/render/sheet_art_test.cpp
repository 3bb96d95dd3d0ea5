// The domino sheets built into the library, checked against the rules of
// their art: sizes, turns, grey borders with green corners, the divider, the
// edge profile, and every pip where its table puts it, in its colour.
#include <gtest/gtest.h>

#include <vector>

#include "piece_reference.h"
#include "render/drawing_layer.h"

namespace zant::detail::test {
namespace {

// The four ids follow the orientations: 401 is upright and each further id adds a turn, so an odd
// turn swaps 240 x 260 into 260 x 240. The ids on either side of the range, 400 and 405, must be
// refused.
TEST(DominoSheets, HaveTheirSizesAndAnUnknownIdIsNotFound)
{
    struct Size {
        int id;
        int32_t width;
        int32_t height;
    };
    for (const Size &size :
         {Size{401, 240, 260}, Size{402, 260, 240}, Size{403, 240, 260}, Size{404, 260, 240}}) {
        const SheetView sheet = Sheet(size.id);
        EXPECT_EQ(sheet.width, size.width) << size.id;
        EXPECT_EQ(sheet.height, size.height) << size.id;
    }
    // One view goes through both refused loads, so a pixel pointer left behind by either call
    // shows in the check after them. Callers can rely on a failed load not handing them pixels.
    SheetView untouched;
    EXPECT_FALSE(LoadSheet(400, &untouched));
    EXPECT_FALSE(LoadSheet(405, &untouched));
    EXPECT_EQ(untouched.pixels, nullptr);
}

// Treats the whole upright sheet as one cell at {0, 0} and looks up, for each pixel of a turned
// sheet, the upright pixel that should land there. The piece tests work out turned pieces from
// sheet 401 alone, which holds only while the other three sheets agree with it.
TEST(DominoSheets, TurnedSheetsAreTheUprightSheetTurnedPixelForPixel)
{
    const SheetView upright = Sheet(401);
    for (int orientation = 1; orientation <= 3; ++orientation) {
        const SheetView turned = Sheet(401 + orientation);
        // Mismatches are counted and reported once per sheet; a wrongly turned sheet could
        // otherwise print up to 62,400 failures.
        long differing = 0;
        for (int32_t y = 0; y < turned.height; ++y)
            for (int32_t x = 0; x < turned.width; ++x)
                if (turned.At(x, y)
                    != TurnedCellPixel(upright, {0, 0}, upright.width, upright.height, orientation, x, y))
                    ++differing;
        EXPECT_EQ(differing, 0) << "sheet " << 401 + orientation;
    }
}

// The alpha is the top byte of a pixel and must be 0xFF. ASSERT ends the test at the first pixel
// that fails, so the sheets after it go unchecked in that run.
TEST(DominoSheets, EveryPixelIsOpaque)
{
    for (int id = 401; id <= 404; ++id) {
        const SheetView sheet = Sheet(id);
        for (int32_t y = 0; y < sheet.height; ++y)
            for (int32_t x = 0; x < sheet.width; ++x)
                ASSERT_EQ(sheet.At(x, y) >> 24, 0xFFu) << id << " at " << x << "," << y;
    }
}

struct TileCell {
    const char *name;
    // Top-left pixel of the cell in the upright sheet; the cell spans kShortSide x kLongSide from
    // there.
    Point at;
    bool divider;
};
constexpr TileCell kTileCells[] = {{"face", kUprightFaceCell, true}, {"back", kUprightBackCell, false}};

// ExpectedPixel depends on these rules: it leaves corner pixels as the surface had them, and reads
// a frame pixel's shade from the green channel alone, which stands for the whole colour only while
// the pixel is grey.
TEST(DominoSheets, TileCellsAreGreyWithExactlyTwelveGreenCornerPixels)
{
    const SheetView sheet = Sheet(401);
    for (const TileCell &cell : kTileCells) {
        int greens = 0;
        for (int32_t dy = 0; dy < kLongSide; ++dy) {
            for (int32_t dx = 0; dx < kShortSide; ++dx) {
                const uint32_t c = sheet.At(cell.at.x + dx, cell.at.y + dy);
                if (IsCorner(kShortSide, kLongSide, dx, dy)) {
                    EXPECT_EQ(c, kPureGreen) << cell.name << " corner " << dx << "," << dy;
                    // Corners are done with here, so the grey check and the green count below see
                    // only the rest of the cell.
                    continue;
                }
                EXPECT_TRUE(IsGrey(c)) << cell.name << " at " << dx << "," << dy << ": " << std::hex << c;
                // A frame level of 255 is a special case in ExpectedPixel: the pixel takes the
                // mean corner colour at full strength instead of a scaled one. The art must keep
                // its border below that level.
                if (IsFrame(kShortSide, kLongSide, dx, dy)) {
                    EXPECT_NE(Green(c), 255u) << cell.name << " border at " << dx << "," << dy;
                }
                if (c == kPureGreen)
                    ++greens;
            }
        }
        EXPECT_EQ(greens, 0) << cell.name << ": pure green away from the corners";
    }
}

TEST(DominoSheets, TileEdgesFadeFromTheOutsideInOverThreePixels)
{
    const SheetView sheet = Sheet(401);
    struct Band {
        uint32_t low;
        uint32_t high;
    };
    // Allowed levels by depth, outermost pixel first; the fourth must be fully black. The ranges
    // do not overlap, so a profile that runs the wrong way or is shifted by a pixel fails.
    const Band bands[] = {{144, 169}, {82, 91}, {28, 37}, {0, 0}};
    for (const TileCell &cell : kTileCells) {
        // Mid-points of the four edges, away from the corners and the
        // divider, stepping inward.
        struct Walk {
            Point start;
            Point step;
        };
        // The long edges are sampled at rows 25 and 75, clear of the divider in rows 46 to 53. For
        // example, the last walk on the back cell at depth 2 reads sheet pixel (50 + 49 - 2, 75) =
        // (97, 75), whose level must lie in 28 to 37.
        const Walk walks[] = {{{25, 0}, {0, 1}}, {{25, 99}, {0, -1}}, {{0, 25}, {1, 0}}, {{49, 75}, {-1, 0}}};
        for (const Walk &walk : walks) {
            for (int depth = 0; depth < 4; ++depth) {
                const uint32_t level = Green(sheet.At(cell.at.x + walk.start.x + depth * walk.step.x,
                                                      cell.at.y + walk.start.y + depth * walk.step.y));
                EXPECT_GE(level, bands[depth].low)
                    << cell.name << " from " << walk.start.x << "," << walk.start.y << " depth " << depth;
                EXPECT_LE(level, bands[depth].high)
                    << cell.name << " from " << walk.start.x << "," << walk.start.y << " depth " << depth;
            }
        }
    }
}

TEST(DominoSheets, FaceCellHasTheDividerRidgeAndTheBackCellIsPlainBlack)
{
    const SheetView sheet = Sheet(401);
    // Grey levels of rows 46 to 53, the same from either side of the cell's middle, which falls
    // between rows 49 and 50.
    const uint32_t ridge[8] = {40, 83, 152, 192, 192, 152, 83, 40};
    // The outer three pixels on each side belong to the edge fade and are left out, so the loops
    // cover columns 3 to 46 and rows 3 to 96.
    for (int32_t dy = 3; dy < kLongSide - 3; ++dy) {
        for (int32_t dx = 3; dx < kShortSide - 3; ++dx) {
            // Also leaves out a 3 x 3 block at each corner of that inner area, such as columns 3
            // to 5 of rows 3 to 5.
            const bool nearCorner = (dx < 6 || dx >= kShortSide - 6) && (dy < 6 || dy >= kLongSide - 6);
            if (nearCorner)
                continue;
            const bool onRidge = dy >= 46 && dy <= 53;
            // Multiplying by 0x010101 copies a level into all three colour channels: row 47 has
            // level 83, or 0x53, which gives 0x535353 over opaque black.
            EXPECT_EQ(sheet.At(kUprightFaceCell.x + dx, kUprightFaceCell.y + dy),
                      Rgb(0, 0, 0) | (onRidge ? ridge[dy - 46] * 0x010101u : 0))
                << "face at " << dx << "," << dy;
            EXPECT_EQ(sheet.At(kUprightBackCell.x + dx, kUprightBackCell.y + dy), Rgb(0, 0, 0))
                << "back at " << dx << "," << dy;
        }
    }
}

// The area right of the two 50-pixel tile cells and above the first row of pip cells, which starts
// at row 100.
TEST(DominoSheets, UnusedCornerOfTheUprightSheetIsWhite)
{
    const SheetView sheet = Sheet(401);
    for (int32_t y = 0; y < 100; ++y)
        for (int32_t x = 100; x < 240; ++x)
            ASSERT_EQ(sheet.At(x, y), Rgb(255, 255, 255)) << x << "," << y;
}

// The column and row are the top-left of a 10 x 10 box within the 40 x 40 pip cell, so neither may
// pass 30.
struct Pip {
    int32_t column;
    int32_t row;
    bool red;
};
struct PipCell {
    const char *name;
    Point at;
    std::vector<Pip> pips;
};

// Lists the pips for each value that has a cell; zero has none, and ExpectedPixel skips it. Boxes
// in a cell may touch but must not overlap. Each Chinese second half is its first half turned by
// 180 degrees, a pip at (c, r) moving to (30 - c, 30 - r): value 1 goes from (15, 0) to (15, 30),
// and value 6 swaps its white and red columns.
std::vector<PipCell> PipCells()
{
    const bool W = false, R = true;
    std::vector<PipCell> cells = {
        {"standard 1", UprightStandardCell(1), {{15, 15, W}}},
        {"standard 2", UprightStandardCell(2), {{30, 0, W}, {0, 30, W}}},
        {"standard 3", UprightStandardCell(3), {{30, 0, W}, {15, 15, W}, {0, 30, W}}},
        {"standard 4", UprightStandardCell(4), {{0, 0, W}, {30, 0, W}, {0, 30, W}, {30, 30, W}}},
        {"standard 5", UprightStandardCell(5), {{0, 0, W}, {30, 0, W}, {0, 30, W}, {30, 30, W}, {15, 15, W}}},
        {"standard 6",
         UprightStandardCell(6),
         {{0, 0, W}, {30, 0, W}, {0, 15, W}, {30, 15, W}, {0, 30, W}, {30, 30, W}}},
        {"standard 7",
         UprightStandardCell(7),
         {{0, 0, W}, {30, 0, W}, {0, 15, W}, {30, 15, W}, {0, 30, W}, {30, 30, W}, {15, 15, W}}},
        {"standard 8",
         UprightStandardCell(8),
         {{0, 0, W}, {30, 0, W}, {0, 15, W}, {30, 15, W}, {0, 30, W}, {30, 30, W}, {15, 8, W}, {15, 23, W}}},
        {"standard 9",
         UprightStandardCell(9),
         {{0, 0, W},
          {15, 0, W},
          {30, 0, W},
          {0, 15, W},
          {15, 15, W},
          {30, 15, W},
          {0, 30, W},
          {15, 30, W},
          {30, 30, W}}},
        {"standard 10",
         UprightStandardCell(10),
         {{0, 0, W},
          {0, 10, W},
          {0, 20, W},
          {0, 30, W},
          {30, 0, W},
          {30, 10, W},
          {30, 20, W},
          {30, 30, W},
          {15, 10, W},
          {15, 20, W}}},
        {"standard 11",
         UprightStandardCell(11),
         {{0, 0, W},
          {0, 10, W},
          {0, 20, W},
          {0, 30, W},
          {30, 0, W},
          {30, 10, W},
          {30, 20, W},
          {30, 30, W},
          {15, 5, W},
          {15, 15, W},
          {15, 25, W}}},
        {"standard 12",
         UprightStandardCell(12),
         {{0, 0, W},
          {15, 0, W},
          {30, 0, W},
          {0, 10, W},
          {15, 10, W},
          {30, 10, W},
          {0, 20, W},
          {15, 20, W},
          {30, 20, W},
          {0, 30, W},
          {15, 30, W},
          {30, 30, W}}},
        {"chinese first 1", UprightChineseCell(1, true), {{15, 0, R}}},
        {"chinese first 2", UprightChineseCell(2, true), {{0, 0, W}, {30, 0, W}}},
        {"chinese first 3", UprightChineseCell(3, true), {{30, 0, W}, {15, 15, W}, {0, 30, W}}},
        {"chinese first 4", UprightChineseCell(4, true), {{0, 0, R}, {30, 0, R}, {0, 30, R}, {30, 30, R}}},
        {"chinese first 5",
         UprightChineseCell(5, true),
         {{0, 0, W}, {30, 0, W}, {15, 15, W}, {0, 30, W}, {30, 30, W}}},
        {"chinese first 6",
         UprightChineseCell(6, true),
         {{0, 0, W}, {0, 15, W}, {0, 30, W}, {30, 0, R}, {30, 15, R}, {30, 30, R}}},
        {"chinese second 1", UprightChineseCell(1, false), {{15, 30, R}}},
        {"chinese second 2", UprightChineseCell(2, false), {{0, 30, W}, {30, 30, W}}},
        {"chinese second 3", UprightChineseCell(3, false), {{30, 0, W}, {15, 15, W}, {0, 30, W}}},
        {"chinese second 4", UprightChineseCell(4, false), {{0, 0, R}, {30, 0, R}, {0, 30, R}, {30, 30, R}}},
        {"chinese second 5",
         UprightChineseCell(5, false),
         {{0, 0, W}, {30, 0, W}, {15, 15, W}, {0, 30, W}, {30, 30, W}}},
        {"chinese second 6",
         UprightChineseCell(6, false),
         {{0, 0, R}, {0, 15, R}, {0, 30, R}, {30, 0, W}, {30, 15, W}, {30, 30, W}}},
    };
    return cells;
}

// Works in two passes. The first bounds the colour of every pixel but accepts black inside a box,
// since a pip need not fill it; the second demands the full colour at the box's middle, so a
// missing pip fails there. For Chinese first 1, with its cell at (0, 180), that means columns 19
// and 20 of rows 184 and 185.
TEST(DominoSheets, PipsSitInTheirBoxesInTheirColoursOnBlack)
{
    const SheetView sheet = Sheet(401);
    // The brightest shade of each pip colour, exact at the centre and an upper limit elsewhere in
    // the box.
    const uint32_t white = Rgb(246, 246, 246), red = Rgb(233, 65, 65);
    for (const PipCell &cell : PipCells()) {
        for (int32_t dy = 0; dy < kPipCell; ++dy) {
            for (int32_t dx = 0; dx < kPipCell; ++dx) {
                // Stays null when the pixel lies in no box. As boxes do not overlap, at most one
                // can match: in standard 5, pixel (17, 20) falls only in the box at (15, 15).
                const Pip *box = nullptr;
                for (const Pip &pip : cell.pips)
                    if (dx >= pip.column && dx < pip.column + 10 && dy >= pip.row && dy < pip.row + 10)
                        box = &pip;
                const uint32_t c = sheet.At(cell.at.x + dx, cell.at.y + dy);
                if (box == nullptr) {
                    EXPECT_EQ(c, Rgb(0, 0, 0)) << cell.name << " outside the pips at " << dx << "," << dy;
                } else if (box->red) {
                    // Darker shades of the red pass, provided green and blue stay equal and do not
                    // exceed red.
                    EXPECT_TRUE(Red(c) >= Green(c) && Green(c) == Blue(c) && Red(c) <= 233 && Green(c) <= 65)
                        << cell.name << " red pip at " << dx << "," << dy << ": " << std::hex << c;
                } else {
                    EXPECT_TRUE(IsGrey(c) && Red(c) <= 246)
                        << cell.name << " white pip at " << dx << "," << dy << ": " << std::hex << c;
                }
            }
        }
        // Each pip peaks at its centre: the four middle pixels of its box.
        for (const Pip &pip : cell.pips)
            for (int32_t dy : {4, 5})
                for (int32_t dx : {4, 5})
                    EXPECT_EQ(sheet.At(cell.at.x + pip.column + dx, cell.at.y + pip.row + dy),
                              pip.red ? red : white)
                        << cell.name << " pip at " << pip.column << "," << pip.row;
    }
}

} // namespace
} // namespace zant::detail::test
