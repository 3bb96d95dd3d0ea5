// ZANT_DrawCard and ZANT_DrawCardBacking: their argument checks and the order
// of them, the cell drawn for every picture in every orientation, the corner
// blending, clipping at the surface's edges, and sheets that cannot be had.
#include <gtest/gtest.h>

#include <vector>

#include "card_canvas.h"
#include "card_reference.h"
#include "render/cards/card_sheets.h"

namespace zant::detail::cardtest {
namespace {

// Drives the two public drawing calls on a small guarded canvas and judges the result by its
// pixels. Most tests fill a canvas, keep a copy of it, draw through a ZANT_Surface that points
// into the canvas's own buffer, then compare canvas and copy with the reference built from the
// upright sheets. Tests about loading swap the library's sheet loader through LoaderScope, whose
// lifetime must enclose the drawing calls. The reference reads sheets by calling LoadSheet
// directly, so a swapped loader changes what the library sees but not what the tests expect.
constexpr int32_t kCanvasW = 140, kCanvasH = 130;
// Leaves room around the card both ways up: upright it covers x 17 to 87 and y 11 to 106, on its
// side x 17 to 112 and y 11 to 81, all inside 140 x 130. The blending tests therefore have the
// four corners on the surface.
constexpr uint16_t kAtX = 17, kAtY = 11;

// --- argument checks ----------------------------------------------------------

// Counts sheet loads, so a test can see that refused calls load nothing.
int g_loads = 0;
// The loader's signature has no room for a context argument, so the count lives in g_loads. An
// attempt counts even if LoadSheet then fails.
bool CountingLoader(int id, SheetView *sheet)
{
    ++g_loads;
    return LoadSheet(id, sheet);
}

// Puts the library's own loader back however a test ends.
class LoaderScope
{
public:
    // SetCardSheetLoader hands back the loader it replaces, and that one is kept for the
    // destructor. Nested scopes unwind correctly because they are destroyed in reverse order.
    explicit LoaderScope(CardSheetLoader loader)
        : previous_(SetCardSheetLoader(loader))
    {
    }
    ~LoaderScope() { SetCardSheetLoader(previous_); }
    // A copy would put the previous loader back when it was destroyed, ending the swap while the
    // original scope was still open.
    LoaderScope(const LoaderScope &) = delete;
    LoaderScope &operator=(const LoaderScope &) = delete;

private:
    CardSheetLoader previous_;
};

// One call and the status it must return; position and canvas are the same for all rows.
struct CardCall {
    int16_t rank, suit, orientation;
    bool nullSurface;
    int16_t status;
};

// Rank 14 is the joker, for which suit is not checked: 14 with suit 5 or -1 is drawn, while 13
// with suit 0 or 5 is refused. Orientation still counts for it, so 14/0 with orientation 4 is
// refused.
const CardCall kCardCalls[] = {
    // A null surface comes first, whatever else is wrong.
    {1, 1, 0, true, ZANT_StatusNullArgument},
    {0, 0, 9, true, ZANT_StatusNullArgument},
    {15, 7, -1, true, ZANT_StatusNullArgument},
    {14, 0, 4, true, ZANT_StatusNullArgument},
    // Orientation, then rank, then suit.
    {1, 1, 4, false, ZANT_StatusBadArgument},
    {1, 1, -1, false, ZANT_StatusBadArgument},
    {14, 0, 4, false, ZANT_StatusBadArgument},
    {0, 1, 0, false, ZANT_StatusBadArgument},
    {-1, 1, 0, false, ZANT_StatusBadArgument},
    {15, 1, 0, false, ZANT_StatusBadArgument},
    {15, 0, 0, false, ZANT_StatusBadArgument},
    {15, 4, 2, false, ZANT_StatusBadArgument},
    {13, 0, 0, false, ZANT_StatusBadArgument},
    {13, 5, 0, false, ZANT_StatusBadArgument},
    {1, -1, 0, false, ZANT_StatusBadArgument},
    // Drawn.
    {1, 1, 0, false, ZANT_StatusOk},
    {13, 4, 2, false, ZANT_StatusOk},
    {14, 0, 0, false, ZANT_StatusOk},
    {14, 5, 1, false, ZANT_StatusOk},
    {14, -1, 3, false, ZANT_StatusOk},
    {14, 3, 2, false, ZANT_StatusOk},
};

TEST(DrawCard, ChecksItsArgumentsInOrderAndRefusedCallsLeaveTheSurfaceAlone)
{
    LoaderScope counting(&CountingLoader);
    for (const CardCall &call : kCardCalls) {
        Canvas canvas(kCanvasW, kCanvasH, 0xFF336699u);
        // A deep copy, guards included, so SamePixels also notices a stray write outside the
        // surface.
        const Canvas before = canvas;
        const ZANT_Surface surface = canvas.Surface();
        // Reset for each row, so that the counts checked below belong to this call alone.
        g_loads = 0;
        const int16_t status = ZANT_DrawCard(call.rank, call.suit, call.nullSurface ? nullptr : &surface,
                                             kAtX, kAtY, call.orientation);
        SCOPED_TRACE(testing::Message() << "rank " << call.rank << " suit " << call.suit << " orientation "
                                        << call.orientation << (call.nullSurface ? " null surface" : ""));
        EXPECT_EQ(status, call.status);
        if (call.status != ZANT_StatusOk) {
            EXPECT_TRUE(canvas.SamePixels(before));
            // Zero loads shows that the arguments are turned down before any sheet is asked for.
            EXPECT_EQ(g_loads, 0) << "a refused call loaded a sheet";
        } else {
            EXPECT_FALSE(canvas.SamePixels(before)) << "nothing drawn";
            // A drawn card asks the loader once: the picture and the outline's grey levels must
            // come from the same sheet.
            EXPECT_EQ(g_loads, 1);
        }
        EXPECT_TRUE(canvas.GuardsIntact());
    }
}

struct BackCall {
    int16_t back, orientation;
    bool nullSurface;
    int16_t status;
};

// Only a null surface or a bad orientation is refused here. The index has no invalid value: 8 and
// -1 are drawn, unlike an out-of-range rank.
const BackCall kBackCalls[] = {
    {0, 0, true, ZANT_StatusNullArgument}, {-1, 7, true, ZANT_StatusNullArgument},
    {0, 4, false, ZANT_StatusBadArgument}, {7, -1, false, ZANT_StatusBadArgument},
    {0, 0, false, ZANT_StatusOk},          {7, 3, false, ZANT_StatusOk},
    {8, 1, false, ZANT_StatusOk},          {-1, 2, false, ZANT_StatusOk},
};

TEST(DrawCardBacking, ChecksItsArgumentsInOrderAndRefusedCallsLeaveTheSurfaceAlone)
{
    LoaderScope counting(&CountingLoader);
    for (const BackCall &call : kBackCalls) {
        Canvas canvas(kCanvasW, kCanvasH, 0xFF336699u);
        const Canvas before = canvas;
        const ZANT_Surface surface = canvas.Surface();
        g_loads = 0;
        // The backing call takes a single index ahead of the surface, where the card call takes
        // rank and suit.
        const int16_t status = ZANT_DrawCardBacking(call.back, call.nullSurface ? nullptr : &surface, kAtX,
                                                    kAtY, call.orientation);
        SCOPED_TRACE(testing::Message() << "back " << call.back << " orientation " << call.orientation
                                        << (call.nullSurface ? " null surface" : ""));
        EXPECT_EQ(status, call.status);
        if (call.status != ZANT_StatusOk) {
            EXPECT_TRUE(canvas.SamePixels(before));
            EXPECT_EQ(g_loads, 0);
        } else {
            EXPECT_FALSE(canvas.SamePixels(before));
        }
        EXPECT_TRUE(canvas.GuardsIntact());
    }
}

// --- what is drawn ------------------------------------------------------------------

// Every face, the joker and every back, in every orientation, over a
// background whose twelve corner pixels all differ: the card's pixels, its
// shaded outline, its kept corners and the untouched surroundings.
TEST(DrawCards, EveryPictureInEveryOrientationIsItsUprightCellTurnedAndBlended)
{
    // 61 pictures in 4 orientations make 244 draws, each on a fresh canvas. The assertions are
    // fatal, so the run stops at the first picture that differs instead of repeating one fault
    // many times.
    for (const Picture &p : AllPictures()) {
        for (int o = 0; o < 4; ++o) {
            Canvas canvas(kCanvasW, kCanvasH);
            canvas.Fill(Gradient);
            const Canvas before = canvas;
            const ZANT_Surface surface = canvas.Surface();
            ASSERT_EQ(Draw(p, &surface, kAtX, kAtY, o), ZANT_StatusOk) << Describe(p, o);
            ASSERT_EQ(CardMismatch(p, o, before, canvas, kAtX, kAtY), "");
            ASSERT_TRUE(canvas.GuardsIntact()) << Describe(p, o);
        }
    }
}

// The cells that the turned sheets hold first and last, read straight from
// those sheets.
struct SheetRead {
    const char *name;
    Picture picture;
    int orientation;
    int sheet;
    // Top-left pixel of the picture's cell within the turned sheet, not the upright one.
    Point cell;
};

// In an upright sheet W x H with a 71 x 96 cell at (x, y), a half turn moves the cell to (W - x -
// 71, H - y - 96), a clockwise quarter to (H - y - 96, x) and a counter-clockwise quarter to (y, W
// - x - 71). The ace of spades at (0, 0) of 923 x 384 thus lands at (852, 288) half turned; back 2
// at (142, 0) of 568 x 96 lands at (0, 355) counter-clockwise.
const SheetRead kSheetReads[] = {
    {"ace of spades upright, the face sheet's top-left cell", Face(1, 1), 0, 201, {0, 0}},
    {"king of diamonds half turned, first in sheet 203", Face(13, 4), 2, 203, {0, 0}},
    {"ace of spades half turned, last in sheet 203", Face(1, 1), 2, 203, {852, 288}},
    {"king of spades a quarter turn clockwise", Face(13, 1), 1, 202, {288, 852}},
    {"king of diamonds a quarter turn counter-clockwise", Face(13, 4), 3, 204, {288, 0}},
    {"back 7 half turned, first in sheet 103", Back(7), 2, 103, {0, 0}},
    {"back 0 half turned, at (497, 0) of sheet 103", Back(0), 2, 103, {497, 0}},
    {"back 2 a quarter turn clockwise", Back(2), 1, 102, {0, 142}},
    {"back 2 a quarter turn counter-clockwise", Back(2), 3, 104, {0, 355}},
    {"joker a quarter turn counter-clockwise", Joker(), 3, 304, {0, 0}},
};

// Compares with literal cell positions instead of turning the upright cell, so a mistake shared by
// the drawing code and the turning helper would still show.
TEST(DrawCards, TheTurnedSheetsAreReadAtTheirOwnCells)
{
    for (const SheetRead &read : kSheetReads) {
        Canvas canvas(kCanvasW, kCanvasH);
        const ZANT_Surface surface = canvas.Surface();
        ASSERT_EQ(Draw(read.picture, &surface, kAtX, kAtY, read.orientation), ZANT_StatusOk) << read.name;
        const SheetView sheet = Sheet(read.sheet);
        ASSERT_NE(sheet.pixels, nullptr) << read.name;
        const int32_t w = CardWidth(read.orientation), h = CardHeight(read.orientation);
        int differing = 0;
        // Outline pixels are skipped because blending makes them depend on the background; the
        // rest must be plain copies of the sheet.
        for (int32_t dy = 0; dy < h; ++dy)
            for (int32_t dx = 0; dx < w; ++dx)
                if (!IsFrame(w, h, dx, dy)
                    && canvas.At(kAtX + dx, kAtY + dy) != sheet.At(read.cell.x + dx, read.cell.y + dy))
                    ++differing;
        EXPECT_EQ(differing, 0) << read.name;
    }
}

TEST(DrawCards, TheJokerIsDrawnWhateverItsSuit)
{
    Canvas reference(kCanvasW, kCanvasH);
    ZANT_Surface surface = reference.Surface();
    ASSERT_EQ(ZANT_DrawCard(14, 1, &surface, kAtX, kAtY, 1), ZANT_StatusOk);
    for (int16_t suit : {0, 2, 3, 4, 5, 99, -1}) {
        Canvas canvas(kCanvasW, kCanvasH);
        // The surface points into one canvas's buffer, so it has to be taken anew for each canvas.
        surface = canvas.Surface();
        EXPECT_EQ(ZANT_DrawCard(14, suit, &surface, kAtX, kAtY, 1), ZANT_StatusOk) << suit;
        EXPECT_TRUE(canvas.SamePixels(reference)) << "suit " << suit;
    }
}

TEST(DrawCardBacking, IndicesAboveSevenDrawBackSeven)
{
    for (int o = 0; o < 4; ++o) {
        Canvas seven(kCanvasW, kCanvasH);
        seven.Fill(Gradient);
        ZANT_Surface surface = seven.Surface();
        ASSERT_EQ(ZANT_DrawCardBacking(7, &surface, kAtX, kAtY, static_cast<int16_t>(o)), ZANT_StatusOk);
        // Negative indices must act like large ones: read as unsigned 16-bit values, -1 is 65535
        // and -32768 is 32768, both above seven.
        for (int16_t back : {8, 100, 32767, -1, -32768}) {
            Canvas canvas(kCanvasW, kCanvasH);
            canvas.Fill(Gradient);
            surface = canvas.Surface();
            EXPECT_EQ(ZANT_DrawCardBacking(back, &surface, kAtX, kAtY, static_cast<int16_t>(o)),
                      ZANT_StatusOk);
            EXPECT_TRUE(canvas.SamePixels(seven)) << "back " << back << " orientation " << o;
        }
    }
}

// A card on its side covers 96 x 71: its corners keep what was there, its
// outline goes toward their mean, and the pixels just beyond stay as they
// were.
TEST(DrawCards, ACardOnItsSideCovers96By71WithItsCornersKept)
{
    for (int o : {1, 3}) {
        for (const Picture &p : {Face(12, 3), Back(5)}) {
            Canvas canvas(kCanvasW, kCanvasH);
            canvas.Fill(Gradient);
            const Canvas before = canvas;
            const ZANT_Surface surface = canvas.Surface();
            ASSERT_EQ(Draw(p, &surface, kAtX, kAtY, o), ZANT_StatusOk);
            const std::string what = Describe(p, o);
            // The rectangle: 96 across, 71 down.
            for (int32_t d = 0; d < 96; ++d) {
                // Row 35 is the middle of the 71 rows, well away from the kept corners, so a
                // change is expected in each of the 96 columns, the shaded edges included.
                EXPECT_NE(canvas.At(kAtX + d, kAtY + 35), before.At(kAtX + d, kAtY + 35))
                    << what << " column " << d;
                EXPECT_EQ(canvas.At(kAtX + d, kAtY - 1), before.At(kAtX + d, kAtY - 1)) << what;
                // Offset 71 is the first row below the card; a card drawn upright by mistake would
                // reach it.
                EXPECT_EQ(canvas.At(kAtX + d, kAtY + 71), before.At(kAtX + d, kAtY + 71)) << what;
            }
            for (int32_t d = 0; d < 71; ++d) {
                EXPECT_EQ(canvas.At(kAtX - 1, kAtY + d), before.At(kAtX - 1, kAtY + d)) << what;
                EXPECT_EQ(canvas.At(kAtX + 96, kAtY + d), before.At(kAtX + 96, kAtY + d)) << what;
            }
            // The corners as they were, the outline toward their mean.
            const uint32_t mean = CornerMean(before, kAtX, kAtY, 96, 71);
            for (const Point &c : CornerOffsets(96, 71))
                EXPECT_EQ(canvas.At(kAtX + c.x, kAtY + c.y), before.At(kAtX + c.x, kAtY + c.y)) << what;
            // Read without a cell offset, since the outline levels come from the top-left cell of
            // the sheet whichever picture is drawn.
            const SheetView outline = Sheet(SheetBase(p) + o);
            // Samples the top, left and right edges at different depths, then pixels diagonally
            // inside the corners, which are shaded and not kept: (93, 68) lies two in from the
            // right and bottom as (2, 2) does from the left and top.
            for (const Point &at : {Point{40, 0}, Point{40, 1}, Point{0, 30}, Point{95, 30}, Point{94, 30},
                                    Point{2, 2}, Point{93, 68}, Point{1, 1}}) {
                EXPECT_EQ(canvas.At(kAtX + at.x, kAtY + at.y), Scaled(mean, Green(outline.At(at.x, at.y))))
                    << what << " outline pixel " << at.x << "," << at.y;
            }
        }
    }
}

// On one colour C the outline becomes C scaled by the sheet's grey level and
// the corners stay C.
TEST(DrawCards, OnOneColourTheOutlineIsThatColourScaledByTheSheetsGrey)
{
    // With one colour everywhere the mean of the twelve corner pixels is that colour, so the
    // expected outline needs no averaging.
    constexpr uint32_t kColour = 0xFFC88040u;
    const SheetView faces = Sheet(kFaceSheet);
    Canvas canvas(kCanvasW, kCanvasH, kColour);
    const ZANT_Surface surface = canvas.Surface();
    ASSERT_EQ(ZANT_DrawCard(7, 2, &surface, kAtX, kAtY, 0), ZANT_StatusOk);
    for (int32_t dy = 0; dy < kCardH; ++dy)
        for (int32_t dx = 0; dx < kCardW; ++dx) {
            const uint32_t got = canvas.At(kAtX + dx, kAtY + dy);
            if (IsCorner(kCardW, kCardH, dx, dy)) {
                ASSERT_EQ(got, kColour) << dx << "," << dy;
            } else if (IsFrame(kCardW, kCardH, dx, dy)) {
                // Card 7/2 has its cell at (426, 96), yet the level is read at (dx, dy) of the
                // whole sheet, the top-left cell.
                ASSERT_EQ(got, Scaled(kColour, Green(faces.At(dx, dy)))) << dx << "," << dy;
            }
        }
    // Along a straight edge the outermost pixel lets through about 60 % of
    // the colour, the next about a third.
    EXPECT_EQ(canvas.At(kAtX + 35, kAtY), Scaled(kColour, Green(faces.At(35, 0))));
    // For red 200, levels of 144 to 169 leave about 113 to 132 on the outermost pixel, and 82 to
    // 91 leave about 64 to 71 on the next.
    EXPECT_LT(Red(canvas.At(kAtX + 35, kAtY + 1)), Red(canvas.At(kAtX + 35, kAtY)));
}

// --- edges of the surface -------------------------------------------------------------

struct Placement {
    uint16_t x, y;
    int orientation;
};

// Clipping on the 140 x 130 canvas: at (130, 0) ten columns show, at (0, 100) thirty rows, and at
// (139, 129) just the card's first pixel, a kept corner, so nothing changes. At x 140 or y 130 the
// card is wholly off. A coordinate of 65535 must stay far away; taken as a signed 16-bit value it
// would be -1 and part of the card would appear.
const Placement kPlacements[] = {
    {0, 0, 0},    {100, 50, 0},  {130, 0, 1},   {0, 100, 2},       {120, 110, 3}, {139, 129, 0}, {140, 10, 0},
    {10, 130, 1}, {65535, 0, 0}, {0, 65535, 3}, {65535, 65535, 2}, {60, 125, 1},  {135, 40, 2},
};

TEST(DrawCards, NothingIsReadOrWrittenOffTheSurfaceAndWhatIsOnItIsRight)
{
    for (const Placement &at : kPlacements) {
        for (const Picture &p : {Face(10, 3), Joker(), Back(6)}) {
            Canvas canvas(kCanvasW, kCanvasH);
            canvas.Fill(Gradient);
            const Canvas before = canvas;
            const ZANT_Surface surface = canvas.Surface();
            // Being partly or wholly off the surface is no error: the status stays Ok.
            ASSERT_EQ(Draw(p, &surface, at.x, at.y, at.orientation), ZANT_StatusOk);
            EXPECT_TRUE(canvas.GuardsIntact())
                << Describe(p, at.orientation) << " at " << at.x << "," << at.y;
            EXPECT_EQ(CardMismatch(p, at.orientation, before, canvas, at.x, at.y), "");
        }
    }
}

TEST(DrawCards, ASurfaceThatCannotBeDrawnOnIsLeftAloneAndRefused)
{
    std::vector<uint32_t> pixels(64, 0xFF123456u);
    const std::vector<uint32_t> untouched = pixels;
    // An 8 x 8 surface needs a stride of at least 8 * 4 = 32 bytes. The rows break one thing each:
    // no pixels, zero width, negative height, then strides of 16 and 30, both too short for a row.
    const ZANT_Surface unusable[] = {
        {nullptr, 8, 8, 32},       {pixels.data(), 0, 8, 32}, {pixels.data(), 8, -1, 32},
        {pixels.data(), 8, 8, 16}, {pixels.data(), 8, 8, 30},
    };
    for (const ZANT_Surface &surface : unusable) {
        EXPECT_EQ(ZANT_DrawCard(1, 1, &surface, 0, 0, 0), ZANT_StatusBadArgument);
        EXPECT_EQ(ZANT_DrawCardBacking(3, &surface, 0, 0, 1), ZANT_StatusBadArgument);
        // Compared after both calls and on each pass, so a write made through any of these
        // surfaces shows up.
        EXPECT_EQ(pixels, untouched);
    }
}

// --- sheets that cannot be had -------------------------------------------------------

bool NoCardSheets(int id, SheetView *sheet)
{
    // Refuses all the card sheets, whose ids run from 101 to 304, and passes higher ids on.
    return id >= 401 && LoadSheet(id, sheet);
}

bool NoJokerSheets(int id, SheetView *sheet)
{
    // Refuses 301 to 304, the joker in its four orientations; faces and backs still load.
    return (id < 301 || id > 304) && LoadSheet(id, sheet);
}

TEST(DrawCards, AMissingSheetIsAnErrorForCardsButPassedOverForBacks)
{
    LoaderScope none(&NoCardSheets);
    for (int16_t o = 0; o < 4; ++o) {
        Canvas canvas(kCanvasW, kCanvasH);
        const Canvas before = canvas;
        const ZANT_Surface surface = canvas.Surface();
        EXPECT_EQ(ZANT_DrawCard(5, 2, &surface, kAtX, kAtY, o), ZANT_StatusBadArgument);
        EXPECT_EQ(ZANT_DrawCard(14, 0, &surface, kAtX, kAtY, o), ZANT_StatusBadArgument);
        // A back whose sheet is missing reports success although nothing is drawn, where a card
        // reports a bad argument.
        EXPECT_EQ(ZANT_DrawCardBacking(2, &surface, kAtX, kAtY, o), ZANT_StatusOk);
        // One comparison covers the three calls above, since they share the canvas and none may
        // touch it.
        EXPECT_TRUE(canvas.SamePixels(before)) << "orientation " << o;
    }
}

TEST(DrawCards, OnlyTheMissingSheetsPicturesFail)
{
    LoaderScope noJoker(&NoJokerSheets);
    Canvas canvas(kCanvasW, kCanvasH);
    const ZANT_Surface surface = canvas.Surface();
    EXPECT_EQ(ZANT_DrawCard(14, 1, &surface, kAtX, kAtY, 0), ZANT_StatusBadArgument);
    // Taken after the failed joker call, so the comparison below concerns only what the king's
    // draw changed.
    const Canvas before = canvas;
    EXPECT_EQ(ZANT_DrawCard(13, 1, &surface, kAtX, kAtY, 0), ZANT_StatusOk);
    EXPECT_EQ(CardMismatch(Face(13, 1), 0, before, canvas, kAtX, kAtY), "");
}

} // namespace
} // namespace zant::detail::cardtest
