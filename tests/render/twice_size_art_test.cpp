// The sheets drawn at twice the size, checked against the rules of the 1x
// art scaled: sizes, grey outlines whose corner pixels are 2 x 2 blocks of
// pure green, straight edges whose pixel pairs average the 1x grey rings,
// the divider's ridge, and every pip in its doubled box, in its colour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "piece_reference.h"
#include "render/drawing_layer.h"

namespace zant::test {
namespace {

TEST(TwiceSizeSheets, AreTwiceTheSizeOfTheirOneTimesSheetsInEveryOrientation)
{
    for (int base : {101, 201, 301, 401}) {
        for (int o = 0; o < 4; ++o) {
            const SheetView one = Sheet(base + o), two = Sheet(base + 1000 + o);
            EXPECT_EQ(two.width, 2 * one.width) << base + o;
            EXPECT_EQ(two.height, 2 * one.height) << base + o;
        }
    }
    SheetView untouched;
    EXPECT_FALSE(LoadSheet(1400, &untouched));
    EXPECT_FALSE(LoadSheet(1405, &untouched));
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
    const Outline outlines[] = {{"domino tiles", 1401, 50, 100, 2, 1},
                                {"card backs", 1101, 71, 96, 8, 1},
                                {"card faces", 1201, 71, 96, 13, 4},
                                {"joker", 1301, 71, 96, 1, 1}};
    for (const Outline &o : outlines) {
        const SheetView sheet = Sheet(o.sheet);
        const int32_t w = 2 * o.cellWidth, h = 2 * o.cellHeight;
        for (int cy = 0; cy < o.cellsDown; ++cy) {
            for (int cx = 0; cx < o.cellsAcross; ++cx) {
                int green = 0, wrong = 0;
                for (int32_t y = 0; y < h; ++y) {
                    for (int32_t x = 0; x < w; ++x) {
                        if (!IsFrame(o.cellWidth, o.cellHeight, x / 2, y / 2))
                            continue;
                        const uint32_t c = sheet.At(cx * w + x, cy * h + y);
                        const bool corner = IsCorner(o.cellWidth, o.cellHeight, x / 2, y / 2);
                        if (corner)
                            green += c == kPureGreen;
                        else if (!IsGrey(c) || Green(c) == 255)
                            ++wrong;
                    }
                }
                EXPECT_EQ(green, 48) << o.name << " cell " << cx << "," << cy;
                EXPECT_EQ(wrong, 0) << o.name << " cell " << cx << "," << cy;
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
    const Edge edges[] = {{"domino back", 1401, 100, 200, tileRings, 3},
                          {"ace of spades", 1201, 142, 192, cardRings, 2},
                          {"back 0", 1101, 142, 192, cardRings, 2}};
    for (const Edge &e : edges) {
        const SheetView sheet = Sheet(e.sheet);
        const int32_t x0 = e.sheet == 1401 ? 100 : 0; // the back cell
        for (int k = 0; k < e.ringCount; ++k) {
            // Left, right, top and bottom edges, at their middles.
            const uint32_t pairs[4][2]
                = {{sheet.At(x0 + 2 * k, e.h / 2), sheet.At(x0 + 2 * k + 1, e.h / 2)},
                   {sheet.At(x0 + e.w - 1 - 2 * k, e.h / 2), sheet.At(x0 + e.w - 2 - 2 * k, e.h / 2)},
                   {sheet.At(x0 + e.w / 2, 2 * k), sheet.At(x0 + e.w / 2, 2 * k + 1)},
                   {sheet.At(x0 + e.w / 2, e.h - 1 - 2 * k), sheet.At(x0 + e.w / 2, e.h - 2 - 2 * k)}};
            for (const auto &pair : pairs) {
                const int mean = static_cast<int>(Green(pair[0]) + Green(pair[1])) / 2;
                EXPECT_GE(mean, e.rings[k].low) << e.name << " ring " << k;
                EXPECT_LE(mean, e.rings[k].high) << e.name << " ring " << k;
                EXPECT_GE(Green(pair[0]), Green(pair[1])) << e.name << " ring " << k << ": fades inward";
            }
        }
    }
}

TEST(TwiceSizeSheets, DividerRowPairsAverageTheOneTimesRidge)
{
    const SheetView sheet = Sheet(1401);
    const int levels[8] = {40, 83, 152, 192, 192, 152, 83, 40};
    for (int row = 0; row < 8; ++row) {
        const uint32_t a = sheet.At(50, 92 + 2 * row), b = sheet.At(50, 93 + 2 * row);
        EXPECT_TRUE(IsGrey(a) && IsGrey(b)) << row;
        EXPECT_NEAR((Green(a) + Green(b)) / 2.0, levels[row], 1.0) << "1x row " << 46 + row;
    }
    EXPECT_EQ(sheet.At(50, 91), 0xFF000000u);
    EXPECT_EQ(sheet.At(50, 108), 0xFF000000u);
    EXPECT_EQ(sheet.At(150, 100), 0xFF000000u) << "the back cell has no divider";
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
    const SheetView sheet = Sheet(1401);
    for (const Cell &cell : cells) {
        std::vector<bool> inBox(80 * 80, false);
        for (const Box &box : cell.boxes) {
            const uint32_t peak = box.red ? 0xFFE94141u : 0xFFF6F6F6u;
            const int32_t cx = 2 * cell.at.x + 2 * box.column, cy = 2 * cell.at.y + 2 * box.row;
            EXPECT_EQ(sheet.At(cx + 9, cy + 9), peak) << cell.name << " box " << box.column << "," << box.row;
            EXPECT_EQ(sheet.At(cx + 10, cy + 10), peak)
                << cell.name << " box " << box.column << "," << box.row;
            for (int32_t y = 0; y < 20; ++y)
                for (int32_t x = 0; x < 20; ++x)
                    inBox[static_cast<size_t>(2 * box.row + y) * 80 + 2 * box.column + x] = true;
        }
        int lit = 0;
        for (int32_t y = 0; y < 80; ++y)
            for (int32_t x = 0; x < 80; ++x)
                if (!inBox[static_cast<size_t>(y) * 80 + x])
                    lit += sheet.At(2 * cell.at.x + x, 2 * cell.at.y + y) != 0xFF000000u;
        EXPECT_EQ(lit, 0) << cell.name << ": light outside the pips' boxes";
    }
}

} // namespace
} // namespace zant::test
