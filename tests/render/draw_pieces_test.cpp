// What the domino functions put on the surface: every piece in every
// orientation compared pixel for pixel with the upright sheet turned, the
// halves in their places, the border shaded toward the corners' mean and the
// corners given back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guarded_canvas.h"
#include "piece_reference.h"
#include "render/drawing_layer.h"
#include "zantcard.h"

namespace zant::detail::test {
namespace {

constexpr int32_t kCanvasSize = 130;
constexpr uint16_t kAtX = 11, kAtY = 17;

SheetView UprightSheet()
{
    SheetView sheet;
    EXPECT_TRUE(LoadSheet(kUprightSheet, &sheet));
    return sheet;
}

std::vector<PieceCase> AllPieces(Kind kind)
{
    std::vector<PieceCase> pieces;
    for (int o = 0; o < 4; ++o) {
        if (kind == Kind::Back) {
            pieces.push_back({kind, 0, 0, o});
            continue;
        }
        const int low = kind == Kind::Chinese ? 1 : 0, high = kind == Kind::Chinese ? 6 : 12;
        for (int a = low; a <= high; ++a)
            for (int b = low; b <= high; ++b)
                pieces.push_back({kind, a, b, o});
    }
    return pieces;
}

// Draws `piece` on a fresh canvas filled by `background` and checks every
// pixel against the reference; the mean is taken from the canvas as it was.
void ExpectDrawnAsReference(const SheetView &upright, const PieceCase &piece,
                            const std::function<uint32_t(int32_t, int32_t)> &background)
{
    GuardedCanvas before(kCanvasSize, kCanvasSize), after(kCanvasSize, kCanvasSize);
    before.Fill(background);
    after.Fill(background);
    const ZANT_Surface surface = after.Surface();
    ASSERT_EQ(DrawPiece(piece, &surface, kAtX, kAtY), ZANT_StatusOk) << Describe(piece);
    const uint32_t mean
        = CornerMean(before, kAtX, kAtY, PieceWidth(piece.orientation), PieceHeight(piece.orientation));
    EXPECT_EQ(PieceMismatch(upright, piece, before, after, kAtX, kAtY, mean), "");
    // Nothing outside the piece's rectangle changes.
    for (int32_t y = 0; y < kCanvasSize; ++y) {
        for (int32_t x = 0; x < kCanvasSize; ++x) {
            const bool inPiece = x >= kAtX && y >= kAtY && x < kAtX + PieceWidth(piece.orientation)
                && y < kAtY + PieceHeight(piece.orientation);
            if (!inPiece) {
                ASSERT_EQ(after.At(x, y), before.At(x, y))
                    << Describe(piece) << " outside at " << x << "," << y;
            }
        }
    }
    EXPECT_TRUE(after.GuardsIntact()) << Describe(piece);
}

TEST(DrawnPieces, MatchTheTurnedSheetOnBackgroundsOfOneColour)
{
    const SheetView upright = UprightSheet();
    // Black and white test the ends of the scale; the odd colours catch a
    // swapped component or a rounding that should have been a truncation.
    const uint32_t colours[] = {0xFF000000u, 0xFFFFFFFFu, 0xFF0B6623u, 0xFFFE0103u, 0x00C08040u};
    for (Kind kind : {Kind::Back, Kind::Chinese})
        for (uint32_t colour : colours)
            for (const PieceCase &piece : AllPieces(kind))
                ExpectDrawnAsReference(upright, piece, [colour](int32_t, int32_t) { return colour; });
    // Every standard domino once, on one colour.
    for (const PieceCase &piece : AllPieces(Kind::Standard))
        ExpectDrawnAsReference(upright, piece, [](int32_t, int32_t) { return 0xFF8A2BE2u; });
}

TEST(DrawnPieces, OnOneColourKeepItAtTheCornersAndScaleItAlongTheBorder)
{
    // The same rule stated without the reference: corner pixels keep C, and a
    // border pixel is C scaled by the shape's grey level, truncated.
    const SheetView back = [] {
        SheetView s;
        EXPECT_TRUE(LoadSheet(401, &s));
        return s;
    }();
    const uint32_t c = 0xFF7F3FC9u; // odd components: (127, 63, 201)
    GuardedCanvas canvas(kCanvasSize, kCanvasSize, c);
    const ZANT_Surface surface = canvas.Surface();
    ASSERT_EQ(ZANT_DrawDominoBacking(&surface, kAtX, kAtY, 0), ZANT_StatusOk);
    for (const Point &p : CornerOffsets(kShortSide, kLongSide))
        EXPECT_EQ(canvas.At(kAtX + p.x, kAtY + p.y), c) << p.x << "," << p.y;
    // Along the left edge, halfway down: the outermost two pixels.
    for (int32_t dx : {0, 1}) {
        const uint32_t g = Green(back.At(kUprightBackCell.x + dx, 50));
        EXPECT_EQ(canvas.At(kAtX + dx, kAtY + 50), Rgb(127 * g / 255, 63 * g / 255, 201 * g / 255)) << dx;
    }
}

TEST(DrawnPieces, OnAPatternedBackgroundShadeTowardTheCornersTruncatedMean)
{
    const SheetView upright = UprightSheet();
    // Every pixel different, alpha included, so that each corner's value is
    // its own and a corner written back wrongly shows.
    auto pattern = [](int32_t x, int32_t y) {
        const uint32_t h = static_cast<uint32_t>(x) * 2654435761u ^ static_cast<uint32_t>(y) * 40503u;
        return h ^ (h >> 13);
    };
    for (Kind kind : {Kind::Back, Kind::Chinese, Kind::Standard})
        for (int o = 0; o < 4; ++o)
            ExpectDrawnAsReference(upright, {kind, 6, 5, o}, pattern);
}

TEST(DrawnPieces, MeanOfTheCornersIsTruncatedNotRounded)
{
    // Eleven corners of 255 and one of 0: the mean is 233.75 and must be
    // 233; a rounded mean would give 234.
    GuardedCanvas canvas(kCanvasSize, kCanvasSize, 0xFFFFFFFFu);
    canvas.At(kAtX + 0, kAtY + 1) = 0xFF000000u;
    const ZANT_Surface surface = canvas.Surface();
    ASSERT_EQ(ZANT_DrawDominoBacking(&surface, kAtX, kAtY, 0), ZANT_StatusOk);
    SheetView sheet;
    ASSERT_TRUE(LoadSheet(401, &sheet));
    const uint32_t g = Green(sheet.At(kUprightBackCell.x, 50));
    EXPECT_EQ(canvas.At(kAtX, kAtY + 50), Rgb(233 * g / 255, 233 * g / 255, 233 * g / 255));
    EXPECT_EQ(canvas.At(kAtX, kAtY + 1), 0xFF000000u);
}

// Bounding box of the pixels that `is` picks in the piece at (kAtX, kAtY).
struct Box {
    int32_t left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    bool Empty() const { return right < 0; }
};
Box Find(const GuardedCanvas &canvas, Point from, Point to, const std::function<bool(uint32_t)> &is)
{
    Box box;
    for (int32_t y = from.y; y < to.y; ++y)
        for (int32_t x = from.x; x < to.x; ++x)
            if (is(canvas.At(kAtX + x, kAtY + y))) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

bool IsRedPip(uint32_t c)
{
    return Red(c) > 120 && Red(c) > 2 * Green(c);
}
bool IsWhitePip(uint32_t c)
{
    return Green(c) > 120 && Red(c) == Green(c) && Green(c) == Blue(c);
}

TEST(DrawnPieces, ChineseOneOneShowsRedPipsAtBothOuterEnds)
{
    struct Ends {
        int orientation;
        Point nearStart, nearEnd, farStart, farEnd; // the two end zones
    };
    const Ends cases[] = {
        {0, {0, 0}, {50, 20}, {0, 80}, {50, 100}},
        {2, {0, 0}, {50, 20}, {0, 80}, {50, 100}},
        {1, {0, 0}, {20, 50}, {80, 0}, {100, 50}},
        {3, {0, 0}, {20, 50}, {80, 0}, {100, 50}},
    };
    for (const Ends &ends : cases) {
        GuardedCanvas canvas(kCanvasSize, kCanvasSize, 0xFF0B6623u);
        const ZANT_Surface surface = canvas.Surface();
        ASSERT_EQ(ZANT_DrawChineseDomino(1, 1, &surface, kAtX, kAtY, static_cast<int16_t>(ends.orientation)),
                  ZANT_StatusOk);
        const int32_t w = PieceWidth(ends.orientation), h = PieceHeight(ends.orientation);
        const Box all = Find(canvas, {0, 0}, {w, h}, IsRedPip);
        const Box near = Find(canvas, ends.nearStart, ends.nearEnd, IsRedPip);
        const Box far = Find(canvas, ends.farStart, ends.farEnd, IsRedPip);
        ASSERT_FALSE(near.Empty()) << "orientation " << ends.orientation;
        ASSERT_FALSE(far.Empty()) << "orientation " << ends.orientation;
        // No red anywhere but at the two ends, centred across the tile.
        EXPECT_EQ(Find(canvas, {0, 0}, {w, h}, IsWhitePip).right, -1) << "white pips on a 1/1";
        if (w < h) {
            EXPECT_TRUE(all.top == near.top && all.bottom == far.bottom);
            EXPECT_TRUE(near.bottom < 20 && far.top >= 80) << "orientation " << ends.orientation;
            EXPECT_NEAR((near.left + near.right) / 2.0, 24.5, 1.0);
        } else {
            EXPECT_TRUE(all.left == near.left && all.right == far.right);
            EXPECT_TRUE(near.right < 20 && far.left >= 80) << "orientation " << ends.orientation;
            EXPECT_NEAR((near.top + near.bottom) / 2.0, 24.5, 1.0);
        }
    }
}

TEST(DrawnPieces, BlankDominoShowsTheDividerRidgeAndNoPips)
{
    const uint32_t ridge[8] = {40, 83, 152, 192, 192, 152, 83, 40};
    for (int o = 0; o < 4; ++o) {
        GuardedCanvas canvas(kCanvasSize, kCanvasSize, 0xFF0B6623u);
        const ZANT_Surface surface = canvas.Surface();
        ASSERT_EQ(ZANT_DrawDomino(0, 0, &surface, kAtX, kAtY, static_cast<int16_t>(o)), ZANT_StatusOk);
        const int32_t w = PieceWidth(o), h = PieceHeight(o);
        for (int i = 0; i < 8; ++i) {
            // The ridge runs across the short side; its levels are
            // symmetric, so turning does not reorder them.
            for (int32_t across = 3; across < kShortSide - 3; ++across) {
                const uint32_t c = w < h ? canvas.At(kAtX + across, kAtY + 46 + i)
                                         : canvas.At(kAtX + 46 + i, kAtY + across);
                EXPECT_EQ(c, Rgb(ridge[i], ridge[i], ridge[i])) << "orientation " << o << " ridge row " << i;
            }
        }
        EXPECT_TRUE(
            Find(canvas, {3, 3}, {w - 3, h - 3}, [](uint32_t c) { return IsRedPip(c) || (Green(c) > 200); })
                .Empty())
            << "orientation " << o;
    }
}

TEST(DrawnPieces, HalvesGoToTheirPlacesInEachOrientation)
{
    // A 1 in one half and a 6 in the other tell the halves apart: the first
    // half's place must hold the first value's pips (turned), the second's the
    // second's.
    const SheetView upright = UprightSheet();
    for (Kind kind : {Kind::Chinese, Kind::Standard}) {
        for (int o = 0; o < 4; ++o) {
            for (auto [a, b] : {std::pair{1, 6}, std::pair{6, 1}}) {
                GuardedCanvas canvas(kCanvasSize, kCanvasSize);
                const ZANT_Surface surface = canvas.Surface();
                ASSERT_EQ(DrawPiece({kind, a, b, o}, &surface, kAtX, kAtY), ZANT_StatusOk);
                for (int half = 0; half < 2; ++half) {
                    const Point place = half == 0 ? kFirstPlace[o] : kSecondPlace[o];
                    const int v = half == 0 ? a : b;
                    const Point cell
                        = kind == Kind::Standard ? UprightStandardCell(v) : UprightChineseCell(v, half == 0);
                    int differing = 0;
                    for (int32_t dy = 0; dy < kPipCell; ++dy)
                        for (int32_t dx = 0; dx < kPipCell; ++dx)
                            if (canvas.At(kAtX + place.x + dx, kAtY + place.y + dy)
                                != TurnedCellPixel(upright, cell, kPipCell, kPipCell, o, dx, dy))
                                ++differing;
                    EXPECT_EQ(differing, 0) << Describe({kind, a, b, o}) << " half " << half + 1;
                }
            }
        }
    }
}

} // namespace
} // namespace zant::detail::test
