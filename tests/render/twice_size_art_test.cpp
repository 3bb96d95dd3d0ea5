// The sheets drawn at two, three and four times the size, checked against
// the rules of the 1x art scaled: sizes, grey outlines whose corner pixels
// are s x s blocks of pure green, straight edges whose groups of s pixels
// average the 1x grey rings, the divider's ridge, and every pip in its
// enlarged box, in its colour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "piece_reference.h"
#include "render/drawing_layer.h"

namespace zant::detail::test {
namespace {

TEST(TwiceSizeSheets, AreTwiceTheSizeOfTheirOneTimesSheetsInEveryOrientation)
{
    for (int32_t scale : {2, 3, 4}) {
        for (int base : {101, 201, 301, 401}) {
            for (int o = 0; o < 4; ++o) {
                const SheetView one = Sheet(base + o), large = Sheet(SheetAtScale(base, scale) + o);
                EXPECT_EQ(large.width, scale * one.width) << base + o << " at " << scale;
                EXPECT_EQ(large.height, scale * one.height) << base + o << " at " << scale;
            }
        }
    }
    SheetView untouched;
    EXPECT_FALSE(LoadSheet(1400, &untouched));
    EXPECT_FALSE(LoadSheet(1405, &untouched));
    EXPECT_FALSE(LoadSheet(4401, &untouched)) << "no sheet at 5x";
    EXPECT_EQ(untouched.pixels, nullptr);
}

struct Outline {
    const char *name;
    int sheet;
    int32_t cellWidth;  // at 1x
    int32_t cellHeight; // at 1x
    int cellsAcross;
    int cellsDown;
};

// Every tile and card cell: its corner blocks pure green and nothing else in
// its frame; every frame pixel grey.
TEST(TwiceSizeSheets, EveryCellHasAGreyOutlineWithTwelveGreenCornerBlocks)
{
    const Outline outlines[] = {{"domino tiles", 401, 50, 100, 2, 1},
                                {"card backs", 101, 71, 96, 8, 1},
                                {"card faces", 201, 71, 96, 13, 4},
                                {"joker", 301, 71, 96, 1, 1}};
    for (int32_t s : {2, 3, 4}) {
        for (const Outline &o : outlines) {
            const SheetView sheet = Sheet(SheetAtScale(o.sheet, s));
            const int32_t w = s * o.cellWidth, h = s * o.cellHeight;
            for (int cy = 0; cy < o.cellsDown; ++cy) {
                for (int cx = 0; cx < o.cellsAcross; ++cx) {
                    int green = 0, wrong = 0;
                    for (int32_t y = 0; y < h; ++y) {
                        for (int32_t x = 0; x < w; ++x) {
                            if (!IsFrame(o.cellWidth, o.cellHeight, x / s, y / s))
                                continue;
                            const uint32_t c = sheet.At(cx * w + x, cy * h + y);
                            const bool corner = IsCorner(o.cellWidth, o.cellHeight, x / s, y / s);
                            if (corner)
                                green += c == kPureGreen;
                            else if (!IsGrey(c) || Green(c) == 255)
                                ++wrong;
                        }
                    }
                    EXPECT_EQ(green, 12 * s * s) << o.name << " cell " << cx << "," << cy << " at " << s;
                    EXPECT_EQ(wrong, 0) << o.name << " cell " << cx << "," << cy << " at " << s;
                }
            }
        }
    }
}

// Along the middle of each straight edge, pixels 2k and 2k + 1 from the
// outside together stand for ring k of the 1x art: their mean lies in that
// ring's range.
TEST(TwiceSizeSheets, StraightEdgePixelPairsAverageTheOneTimesRings)
{
    struct Ring {
        int low;
        int high;
    };
    const Ring tileRings[3] = {{144, 169}, {82, 91}, {28, 37}};
    const Ring cardRings[2] = {{144, 169}, {82, 91}};
    struct Edge {
        const char *name;
        int sheet;
        int32_t w, h; // the cell at 2x
        const Ring *rings;
        int ringCount;
    };
    const Edge edges[] = {{"domino back", 401, 50, 100, tileRings, 3},
                          {"ace of spades", 201, 71, 96, cardRings, 2},
                          {"back 0", 101, 71, 96, cardRings, 2}};
    for (int32_t s : {2, 3, 4}) {
        for (const Edge &e : edges) {
            const SheetView sheet = Sheet(SheetAtScale(e.sheet, s));
            const int32_t x0 = e.sheet == 401 ? 50 * s : 0; // the back cell
            const int32_t w = e.w * s, h = e.h * s;
            for (int k = 0; k < e.ringCount; ++k) {
                // Left, right, top and bottom edges, at their middles: pixels
                // s k to s k + s - 1 from the outside, outermost first.
                int sums[4] = {};
                uint32_t previous[4] = {255, 255, 255, 255};
                for (int32_t i = 0; i < s; ++i) {
                    const int32_t in = s * k + i;
                    const uint32_t group[4]
                        = {Green(sheet.At(x0 + in, h / 2)), Green(sheet.At(x0 + w - 1 - in, h / 2)),
                           Green(sheet.At(x0 + w / 2, in)), Green(sheet.At(x0 + w / 2, h - 1 - in))};
                    for (int side = 0; side < 4; ++side) {
                        sums[side] += static_cast<int>(group[side]);
                        EXPECT_LE(group[side], previous[side]) << e.name << " ring " << k << ": fades inward";
                        previous[side] = group[side];
                    }
                }
                for (int side = 0; side < 4; ++side) {
                    EXPECT_GE(sums[side] / s, e.rings[k].low) << e.name << " ring " << k << " at " << s;
                    EXPECT_LE(sums[side] / s, e.rings[k].high) << e.name << " ring " << k << " at " << s;
                }
            }
        }
    }
}

TEST(TwiceSizeSheets, DividerRowPairsAverageTheOneTimesRidge)
{
    const int levels[8] = {40, 83, 152, 192, 192, 152, 83, 40};
    for (int32_t s : {2, 3, 4}) {
        const SheetView sheet = Sheet(SheetAtScale(401, s));
        for (int row = 0; row < 8; ++row) {
            double sum = 0;
            for (int32_t i = 0; i < s; ++i) {
                const uint32_t c = sheet.At(25 * s, 46 * s + s * row + i);
                EXPECT_TRUE(IsGrey(c)) << row << " at " << s;
                sum += Green(c);
            }
            EXPECT_NEAR(sum / s, levels[row], 1.0) << "1x row " << 46 + row << " at " << s;
        }
        EXPECT_EQ(sheet.At(25 * s, 46 * s - 1), 0xFF000000u) << s;
        EXPECT_EQ(sheet.At(25 * s, 54 * s), 0xFF000000u) << s;
        EXPECT_EQ(sheet.At(75 * s, 50 * s), 0xFF000000u) << "the back cell has no divider";
    }
}

// Every pip's doubled box holds one pip of its colour peaking at the centre
// and the cell is black outside the boxes.
TEST(TwiceSizeSheets, PipsSitInTheirDoubledBoxesInTheirColoursOnBlack)
{
    struct Box {
        int32_t column, row;
        bool red;
    };
    // The pip tables, as at 1x: one standard half and the Chinese halves.
    struct Cell {
        const char *name;
        Point at; // the cell's corner in the 1x upright sheet
        std::vector<Box> boxes;
    };
    const std::vector<Cell> cells = {
        {"standard 1", UprightStandardCell(1), {{15, 15, false}}},
        {"standard 8",
         UprightStandardCell(8),
         {{0, 0, false},
          {30, 0, false},
          {0, 15, false},
          {30, 15, false},
          {0, 30, false},
          {30, 30, false},
          {15, 8, false},
          {15, 23, false}}},
        {"chinese first 1", UprightChineseCell(1, true), {{15, 0, true}}},
        {"chinese second 1", UprightChineseCell(1, false), {{15, 30, true}}},
        {"chinese first 6",
         UprightChineseCell(6, true),
         {{0, 0, false}, {0, 15, false}, {0, 30, false}, {30, 0, true}, {30, 15, true}, {30, 30, true}}},
        {"chinese second 6",
         UprightChineseCell(6, false),
         {{0, 0, true}, {0, 15, true}, {0, 30, true}, {30, 0, false}, {30, 15, false}, {30, 30, false}}},
    };
    for (int32_t s : {2, 3, 4}) {
        const SheetView sheet = Sheet(SheetAtScale(401, s));
        const int32_t side = 40 * s, box = 10 * s;
        for (const Cell &cell : cells) {
            std::vector<bool> inBox(static_cast<size_t>(side) * side, false);
            for (const Box &b : cell.boxes) {
                const uint32_t peak = b.red ? 0xFFE94141u : 0xFFF6F6F6u;
                const int32_t cx = s * cell.at.x + s * b.column, cy = s * cell.at.y + s * b.row;
                EXPECT_EQ(sheet.At(cx + box / 2 - 1, cy + box / 2 - 1), peak)
                    << cell.name << " box " << b.column << "," << b.row << " at " << s;
                EXPECT_EQ(sheet.At(cx + box / 2, cy + box / 2), peak)
                    << cell.name << " box " << b.column << "," << b.row << " at " << s;
                for (int32_t y = 0; y < box; ++y)
                    for (int32_t x = 0; x < box; ++x)
                        inBox[static_cast<size_t>(s * b.row + y) * side + s * b.column + x] = true;
            }
            int lit = 0;
            for (int32_t y = 0; y < side; ++y)
                for (int32_t x = 0; x < side; ++x)
                    if (!inBox[static_cast<size_t>(y) * side + x])
                        lit += sheet.At(s * cell.at.x + x, s * cell.at.y + y) != 0xFF000000u;
            EXPECT_EQ(lit, 0) << cell.name << ": light outside the pips' boxes at " << s;
        }
    }
}

} // namespace
} // namespace zant::detail::test
