// Drawing at a scale: every kind of piece at scales 1 to 4, in each
// orientation, on one colour and on a background that differs at the
// corners, and cut off at every edge of the surface, negative positions
// included; each pixel checked against the tests' own reading of the upright
// sheets (the 1x rules of corners and frame, scaled), never against the
// library's blending.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "guarded_canvas.h"
#include "piece_cases.h"
#include "piece_reference.h"
#include "render/drawing_layer.h"
#include "zantcard.h"

namespace zant::detail::test {
namespace {

// Labels a case in failure messages. The piece's enum value is the index into the names, so the
// array must keep the order of Piece, and a new kind of piece needs an entry here or the index
// runs past the end.
std::string Name(const Case &c, int o, int scale)
{
    static const char *names[] = {"domino back", "domino", "chinese", "card", "joker", "card back"};
    std::ostringstream out;
    out << names[static_cast<int>(c.piece)] << " " << c.first << "/" << c.second << " orientation " << o
        << " scale " << scale;
    return out.str();
}

// How a piece is made from its upright sheet, in 1x sheet pixels.
struct Recipe {
    // Number of the 1x sheet; Mismatch passes it through SheetAtScale to get the sheet for the
    // scale being tested.
    int sheet;
    int32_t width, height; // upright, 1x
    Point shape;           // the cell its outline is read from
    Point picture;         // the cell copied
    // One pip square laid over the picture: where it is read on the sheet, and its top left within
    // the turned piece, one place for each orientation.
    struct Half {
        Point cell;
        Point place[4];
    };
    // Laid over the picture in order. Empty for cards, jokers and backs, whose picture is already
    // complete.
    std::vector<Half> halves;
};

// Gives the expected make-up of a piece at 1x; Mismatch multiplies all of it by the scale. Shape
// and picture are separate because every card takes its frame from the cell at (0, 0) while its
// picture lies elsewhere: card 13/4 is read from (71 * 12, 96 * 3) = (852, 288).
Recipe RecipeOf(const Case &c)
{
    switch (c.piece) {
    case Piece::DominoBack: return {401, 50, 100, kUprightBackCell, kUprightBackCell, {}};
    case Piece::Domino: {
        Recipe r{401, 50, 100, kUprightFaceCell, kUprightFaceCell, {}};
        // A blank half adds nothing, so the face cell shows through there. Domino 12/0 thus has
        // one overlay and 7/3 has two.
        if (c.first != 0)
            r.halves.push_back({UprightStandardCell(c.first),
                                {kFirstPlace[0], kFirstPlace[1], kFirstPlace[2], kFirstPlace[3]}});
        if (c.second != 0)
            r.halves.push_back({UprightStandardCell(c.second),
                                {kSecondPlace[0], kSecondPlace[1], kSecondPlace[2], kSecondPlace[3]}});
        return r;
    }
    // Built on the back cell, not the face cell, and always with two overlays, as chinese halves
    // start at 1 and have no blank. The flag tells the first half's cell from the second's.
    case Piece::Chinese:
        return {401,
                50,
                100,
                kUprightBackCell,
                kUprightBackCell,
                {{UprightChineseCell(c.first, true),
                  {kFirstPlace[0], kFirstPlace[1], kFirstPlace[2], kFirstPlace[3]}},
                 {UprightChineseCell(c.second, false),
                  {kSecondPlace[0], kSecondPlace[1], kSecondPlace[2], kSecondPlace[3]}}}};
    case Piece::Card: return {201, 71, 96, {0, 0}, {71 * (c.first - 1), 96 * (c.second - 1)}, {}};
    case Piece::Joker: return {301, 71, 96, {0, 0}, {0, 0}, {}};
    // Card backs land here. The column stops at 7, so back 9 is expected to look like back 7, read
    // from x = 497.
    default: return {101, 71, 96, {0, 0}, {71 * std::min(c.first, 7), 0}, {}};
    }
}

Point Times(Point p, int32_t s)
{
    return {p.x * s, p.y * s};
}

// The corner pixels of a W x H piece at `scale`: each 1x corner a block.
std::vector<Point> CornerPixels(int32_t w, int32_t h, int32_t scale)
{
    // Dividing by the scale recovers the 1x size that CornerOffsets is asked about. At scale 3 an
    // offset of (49, 0) would become the nine pixels with x 147 to 149 and y 0 to 2.
    std::vector<Point> out;
    for (const Point &p : CornerOffsets(w / scale, h / scale))
        for (int32_t j = 0; j < scale; ++j)
            for (int32_t k = 0; k < scale; ++k)
                out.push_back({p.x * scale + k, p.y * scale + j});
    return out;
}

// Checks the piece drawn at (x, y) pixel by pixel over the whole surface:
// the piece where it lies, the canvas untouched elsewhere and around it.
std::string Mismatch(const Case &c, int o, int32_t scale, const GuardedCanvas &before, int64_t x, int64_t y)
{
    const Recipe r = RecipeOf(c);
    SheetView upright;
    if (!LoadSheet(SheetAtScale(r.sheet, scale), &upright))
        return "no sheet";
    // Odd orientations lie on their side, so width and height swap: a domino at scale 2 and
    // orientation 1 covers 200 x 100. The upright size below stays unswapped because
    // TurnedCellPixel is given the orientation and does the turning.
    const int32_t w = (o % 2 ? r.height : r.width) * scale, h = (o % 2 ? r.width : r.height) * scale;
    const int32_t uw = r.width * scale, uh = r.height * scale;

    // Worked out from the canvas as it was before drawing, since the frame is expected to be
    // tinted by the background under the piece's corners.
    const uint32_t mean = MeanOf(before, x, y, CornerPixels(w, h, scale));

    // Draws on a copy, so the caller can reuse one prepared canvas for any number of cases.
    GuardedCanvas after = before;
    const ZANT_Surface surface = after.Surface();
    // Ok is required even when the piece lies wholly off the surface; such a call is expected to
    // succeed and change nothing.
    if (DrawAt(c, &surface, static_cast<int32_t>(x), static_cast<int32_t>(y), o, scale) != ZANT_StatusOk)
        return "not drawn";
    if (!after.GuardsIntact())
        return "wrote outside the surface";
    for (int32_t py = 0; py < before.Height(); ++py) {
        for (int32_t px = 0; px < before.Width(); ++px) {
            // Kept in 64 bits because the position may be INT32_MIN, and subtracting that from a
            // pixel's coordinate would overflow 32 bits. Once the bounds test below has passed,
            // the offsets are under 400 and can be narrowed.
            const int64_t dx = px - x, dy = py - y;
            uint32_t want = before.At(px, py);
            if (dx >= 0 && dy >= 0 && dx < w && dy < h) {
                // The 1x pixel this one belongs to; corners and frame are decided there, so a
                // whole scale x scale block shares one rule. At scale 3, offsets 3 to 5 all give
                // 1.
                const int32_t ux = static_cast<int32_t>(dx) / scale, uy = static_cast<int32_t>(dy) / scale;
                const auto pdx = static_cast<int32_t>(dx), pdy = static_cast<int32_t>(dy);
                if (IsCorner(w / scale, h / scale, ux, uy)) {
                    // stays as it was
                } else if (IsFrame(w / scale, h / scale, ux, uy)) {
                    // A frame pixel is not copied from the sheet. Its green channel is read as a
                    // brightness level for the corner mean, and level 255 gives the mean
                    // unchanged.
                    const uint32_t level
                        = Green(TurnedCellPixel(upright, Times(r.shape, scale), uw, uh, o, pdx, pdy));
                    want = level == 255 ? mean : Scaled(mean, level);
                } else {
                    // Starts from the picture, then lets any half covering this pixel replace it.
                    // The half's place is already the one for this orientation, but its contents
                    // still have to be turned within their own square, hence the offset from the
                    // place and the square size.
                    want = TurnedCellPixel(upright, Times(r.picture, scale), uw, uh, o, pdx, pdy);
                    for (const Recipe::Half &half : r.halves) {
                        const Point place = Times(half.place[o], scale);
                        const int32_t size = kPipCell * scale;
                        if (pdx >= place.x && pdy >= place.y && pdx < place.x + size && pdy < place.y + size)
                            want = TurnedCellPixel(upright, Times(half.cell, scale), size, size, o,
                                                   pdx - place.x, pdy - place.y);
                    }
                }
            }
            // Stops at the first wrong pixel and describes it. An empty result means a full match,
            // so the tests compare with "" and a failure prints the description.
            if (after.At(px, py) != want) {
                std::ostringstream out;
                out << Name(c, o, scale) << " at " << x << "," << y << ": surface pixel (" << px << ", " << py
                    << ") is " << std::hex << after.At(px, py) << ", expected " << want;
                return out.str();
            }
        }
    }
    return {};
}

// Chosen to reach the branches of RecipeOf: 12/0 has a blank half, 1/1 is the card whose picture
// and shape are the same cell, and back 9 goes past the last column.
const Case kCases[]
    = {{Piece::DominoBack, 0, 0}, {Piece::Domino, 12, 0}, {Piece::Domino, 7, 3},   {Piece::Chinese, 1, 1},
       {Piece::Chinese, 6, 4},    {Piece::Chinese, 3, 6}, {Piece::Card, 1, 1},     {Piece::Card, 13, 4},
       {Piece::Card, 10, 3},      {Piece::Joker, 0, 0},   {Piece::CardBack, 0, 0}, {Piece::CardBack, 9, 0}};

TEST(DrawingAtScale, EveryPieceOnOneColourAndOnCornersThatDiffer)
{
    // Large enough for the longest piece at the largest scale: 400 pixels from (9, 13) end at 409
    // and 413. On this single colour the corner mean is the colour itself.
    GuardedCanvas felt(420, 420, 0xFF0B6623u);
    GuardedCanvas patterned(420, 420);
    // All four bytes vary with position, the top one included, so a mean that skips a corner or a
    // channel is likely to show. Pixel (9, 13), for example, is 0x66754104.
    patterned.Fill([](int32_t x, int32_t y) {
        return static_cast<uint32_t>((x * 7 + y * 3) & 0xFF) << 24
            | static_cast<uint32_t>(x * 13 & 0xFF) << 16 | static_cast<uint32_t>(y * 5 & 0xFF) << 8
            | static_cast<uint32_t>((x ^ y) & 0xFF);
    });
    for (const GuardedCanvas *canvas : {&felt, &patterned})
        for (int32_t scale : {1, 2, 3, 4})
            for (const Case &c : kCases)
                for (int o = 0; o < 4; ++o)
                    EXPECT_EQ(Mismatch(c, o, scale, *canvas, 9, 13), "");
}

TEST(DrawingAtScale, PieceCutOffAtEveryEdgeIncludingNegativePositions)
{
    const Case pieces[] = {{Piece::Chinese, 6, 6}, {Piece::Domino, 11, 2}, {Piece::Card, 12, 2}};
    GuardedCanvas canvas(150, 130);
    // The largest sum, 149 * 1700 + 129 * 3 = 253687, stays below 2^24, so the top byte remains
    // 0xFF everywhere.
    canvas.Fill([](int32_t x, int32_t y) { return 0xFF000000u | static_cast<uint32_t>(x * 1700 + y * 3); });
    // Picked around the 2x sizes, where an upright card is 142 wide and a domino 100. At -143 the
    // card is just gone, at -141 one column is left, and at -99 one column of the domino; 149 is
    // the surface's last column and 150 the first outside.
    const int32_t xs[] = {-300, -143, -141, -99, -50, -3, -1, 0, 60, 149, 150, 151};
    // The same for rows: -192 puts an upright card just out of sight and -190 leaves two rows,
    // while -101 clears a domino lying on its side. 129 is the last row.
    const int32_t ys[] = {-300, -192, -190, -101, -40, -1, 0, 70, 129, 130};
    for (const Case &c : pieces)
        for (int o = 0; o < 4; ++o)
            for (int32_t x : xs)
                for (int32_t y : ys)
                    ASSERT_EQ(Mismatch(c, o, 2, canvas, x, y), "");
    // Larger pieces reach further: cut off at every edge at 3x and 4x too.
    for (int32_t scale : {3, 4})
        for (int o = 0; o < 4; ++o)
            for (int32_t x : {-100 * scale + 1, -50 * scale, -7, 0, 100, 149})
                for (int32_t y : {-100 * scale + 1, -50 * scale, -3, 0, 120, 129})
                    ASSERT_EQ(Mismatch(pieces[o % 3], o, scale, canvas, x, y), "");
    // Far away in every direction: nothing at all.
    for (int32_t far : {INT32_MIN, INT32_MAX, -70000, 70000})
        EXPECT_EQ(Mismatch(pieces[0], 1, 2, canvas, far, far), "");
}

TEST(DrawingAtScale, ScaleIsCheckedAfterSurfaceAndOrientationAndBeforeThePiece)
{
    GuardedCanvas canvas(60, 60);
    // One comparison with this copy at the end covers the whole test, because every call in
    // between must be refused.
    const GuardedCanvas untouched = canvas;
    ZANT_Surface surface = canvas.Surface();
    for (int32_t scale : {0, 5, -1, -2, ZANT_LARGEST_SCALE + 1, INT32_MAX, INT32_MIN}) {
        EXPECT_EQ(ZANT_DrawChineseDominoAt(1, 1, &surface, 0, 0, 0, scale), ZANT_StatusBadArgument) << scale;
        EXPECT_EQ(ZANT_DrawDominoAt(1, 1, &surface, 0, 0, 0, scale), ZANT_StatusBadArgument) << scale;
        EXPECT_EQ(ZANT_DrawDominoBackingAt(&surface, 0, 0, 0, scale), ZANT_StatusBadArgument) << scale;
        EXPECT_EQ(ZANT_DrawCardAt(1, 1, &surface, 0, 0, 0, scale), ZANT_StatusBadArgument) << scale;
        EXPECT_EQ(ZANT_DrawCardBackingAt(0, &surface, 0, 0, 0, scale), ZANT_StatusBadArgument) << scale;
        // Orientation and scale are both bad here too, yet the null surface is what gets reported.
        EXPECT_EQ(ZANT_DrawCardAt(1, 1, nullptr, 0, 0, 9, scale), ZANT_StatusNullArgument) << scale;
    }
    EXPECT_EQ(ZANT_DrawDominoBackingAt(nullptr, 0, 0, 7, 5), ZANT_StatusNullArgument);
    // Pins the limit that the scales 1 to 4 in these tests, and the refused 5, are written for.
    EXPECT_EQ(ZANT_LARGEST_SCALE, 4);
    // The piece's own values are still checked at a good scale.
    EXPECT_EQ(ZANT_DrawChineseDominoAt(0, 1, &surface, 0, 0, 0, 2), ZANT_StatusBadArgument);
    EXPECT_EQ(ZANT_DrawDominoAt(13, 1, &surface, 0, 0, 0, 2), ZANT_StatusBadArgument);
    EXPECT_EQ(ZANT_DrawCardAt(13, 0, &surface, 0, 0, 0, 2), ZANT_StatusBadArgument);
    EXPECT_EQ(ZANT_DrawCardAt(1, 1, &surface, 0, 0, 4, 2), ZANT_StatusBadArgument);
    EXPECT_EQ(canvas.Buffer(), untouched.Buffer()) << "a refused call drew something";
}

// At scale 1 the new exports are the 2.0 ones with a wider position.
TEST(DrawingAtScale, ScaleOneDrawsWhatTheVersionTwoPointZeroExportsDraw)
{
    for (int o = 0; o < 4; ++o) {
        // Two equal canvases receive the same pieces, one through each set of functions, so any
        // difference in the buffers comes from the functions.
        GuardedCanvas a(200, 200), b(200, 200);
        ZANT_Surface sa = a.Surface(), sb = b.Surface();
        // Placed to be cut off: upright, the domino runs to y = 269 on a surface 200 high, and on
        // its side to x = 249. The card at (10, 20) fits whole and does not touch it, so both
        // situations are compared.
        ASSERT_EQ(ZANT_DrawChineseDomino(5, 2, &sa, 150, 170, static_cast<int16_t>(o)), ZANT_StatusOk);
        ASSERT_EQ(ZANT_DrawChineseDominoAt(5, 2, &sb, 150, 170, static_cast<int16_t>(o), 1), ZANT_StatusOk);
        ASSERT_EQ(ZANT_DrawCard(3, 2, &sa, 10, 20, static_cast<int16_t>(o)), ZANT_StatusOk);
        ASSERT_EQ(ZANT_DrawCardAt(3, 2, &sb, 10, 20, static_cast<int16_t>(o), 1), ZANT_StatusOk);
        EXPECT_EQ(a.Buffer(), b.Buffer()) << "orientation " << o;
    }
}

} // namespace
} // namespace zant::detail::test
