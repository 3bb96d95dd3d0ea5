// The order of the drawing functions' argument checks, and that a refused
// call, or a call on a surface that cannot be drawn on, leaves every pixel
// as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "guarded_canvas.h"
#include "zantcard.h"

namespace zant::detail::test {
namespace {

using Call = std::function<int16_t(const ZANT_Surface *)>;

// One row of the refusal table. The call is stored with its arguments bound but without a surface,
// because the test builds a new canvas for every row and only then knows which pointer to pass.
struct CheckCase {
    std::string name;
    // True makes the test pass nullptr in place of the row's canvas, so the same call builders
    // serve both the null rows and the rest.
    bool nullSurface;
    Call call;
    int16_t expected;
};

// Binds everything except the surface. The values are captured by copy, so the returned function
// stays usable after these parameters are gone. At (10, 10) a 50 x 100 domino ends by 110 in
// either direction, so an accepted call fits whole on the tests' 120 x 120 canvases.
Call Chinese(int16_t a, int16_t b, int16_t o)
{
    return [=](const ZANT_Surface *s) { return ZANT_DrawChineseDomino(a, b, s, 10, 10, o); };
}
Call Standard(int16_t a, int16_t b, int16_t o)
{
    return [=](const ZANT_Surface *s) { return ZANT_DrawDomino(a, b, s, 10, 10, o); };
}
// A back has no halves, which leaves the orientation as the one value a row can spoil here.
Call Back(int16_t o)
{
    return [=](const ZANT_Surface *s) { return ZANT_DrawDominoBacking(s, 10, 10, o); };
}

std::vector<CheckCase> CheckCases()
{
    constexpr int16_t kNull = ZANT_StatusNullArgument, kBad = ZANT_StatusBadArgument;
    return {
        // A null surface comes first, whatever else is wrong.
        {"null surface, chinese, all else fine", true, Chinese(1, 1, 0), kNull},
        {"null surface, chinese, halves and orientation bad", true, Chinese(0, 7, 4), kNull},
        {"null surface, domino, halves and orientation bad", true, Standard(13, -1, -1), kNull},
        {"null surface, back, orientation bad", true, Back(9), kNull},
        // Orientation 4, and -1 read as 65535, from every function.
        {"chinese orientation 4", false, Chinese(1, 1, 4), kBad},
        {"chinese orientation -1", false, Chinese(1, 1, -1), kBad},
        {"domino orientation 4", false, Standard(1, 1, 4), kBad},
        {"domino orientation -1", false, Standard(1, 1, -1), kBad},
        {"back orientation 4", false, Back(4), kBad},
        {"back orientation -1", false, Back(-1), kBad},
        {"back orientation 32767", false, Back(32767), kBad},
        // Chinese halves run 1 to 6; a negative half reads as a large one.
        {"chinese first half 0", false, Chinese(0, 3, 0), kBad},
        {"chinese second half 0", false, Chinese(3, 0, 1), kBad},
        {"chinese first half 7", false, Chinese(7, 3, 2), kBad},
        {"chinese second half 7", false, Chinese(3, 7, 3), kBad},
        {"chinese first half -1", false, Chinese(-1, 3, 0), kBad},
        {"chinese second half -32768", false, Chinese(3, -32768, 0), kBad},
        // Standard halves run 0 to 12.
        {"domino first half 13", false, Standard(13, 0, 0), kBad},
        {"domino second half 13", false, Standard(0, 13, 1), kBad},
        {"domino first half -1", false, Standard(-1, 0, 2), kBad},
        {"domino second half 32767", false, Standard(5, 32767, 3), kBad},
    };
}

TEST(DrawArgumentChecks, RefuseInTheirOrderAndLeaveTheSurfaceUntouched)
{
    for (const CheckCase &check : CheckCases()) {
        // Each row has its own canvas, so pixels changed by one wrongly accepted call cannot upset
        // the comparison of a later row.
        GuardedCanvas canvas(120, 120);
        // A copy, not a reference: it has to keep the old pixels while the call works on the
        // canvas itself.
        const std::vector<uint32_t> before = canvas.Buffer();
        const ZANT_Surface surface = canvas.Surface();
        EXPECT_EQ(check.call(check.nullSurface ? nullptr : &surface), check.expected) << check.name;
        EXPECT_TRUE(canvas.Buffer() == before) << check.name << ": pixels changed";
    }
}

TEST(DrawArgumentChecks, AcceptTheEndsOfEachRange)
{
    // Both ends of each range are tried in both halves: 1/6 and 6/1 for chinese, 0/12 and 12/0 for
    // standard. Between them the rows also use all four orientations, 0 to 3.
    const std::vector<std::pair<std::string, Call>> calls = {
        {"chinese 1/6 orientation 0", Chinese(1, 6, 0)},
        {"chinese 6/1 orientation 3", Chinese(6, 1, 3)},
        {"domino 0/12 orientation 1", Standard(0, 12, 1)},
        {"domino 12/0 orientation 2", Standard(12, 0, 2)},
        {"back orientation 3", Back(3)},
    };
    for (const auto &[name, call] : calls) {
        GuardedCanvas canvas(120, 120);
        const std::vector<uint32_t> before = canvas.Buffer();
        const ZANT_Surface surface = canvas.Surface();
        EXPECT_EQ(call(&surface), ZANT_StatusOk) << name;
        // The status alone would not show a call that returns Ok without drawing, so at least one
        // pixel has to differ from the canvas's starting contents.
        EXPECT_FALSE(canvas.Buffer() == before) << name << ": nothing drawn";
        EXPECT_TRUE(canvas.GuardsIntact()) << name;
    }
}

// Such a call cannot succeed, so it says so.
TEST(DrawOnUnusableSurfaces, DrawNothingAndReportABadArgument)
{
    // A named edit to an otherwise good surface. It changes the ZANT_Surface description and not
    // the canvas, so the canvas's pixels can still be compared even when the description's pixel
    // pointer is null.
    struct Spoil {
        std::string name;
        std::function<void(ZANT_Surface &)> spoil;
    };
    // Every entry breaks one field and leaves the others good, which ties a refusal to that field.
    // With four bytes to a pixel, a row 120 wide needs 480 bytes, and the short stride gives 476.
    // Adding 2 keeps the stride long enough but no longer a multiple of 4.
    const std::vector<Spoil> spoils = {
        {"null pixels", [](ZANT_Surface &s) { s.pixels = nullptr; }},
        {"zero width", [](ZANT_Surface &s) { s.width = 0; }},
        {"negative width", [](ZANT_Surface &s) { s.width = -50; }},
        {"zero height", [](ZANT_Surface &s) { s.height = 0; }},
        {"negative height", [](ZANT_Surface &s) { s.height = -1; }},
        {"stride shorter than a row", [](ZANT_Surface &s) { s.stride = s.width * 4 - 4; }},
        {"negative stride", [](ZANT_Surface &s) { s.stride = -s.stride; }},
        {"stride not a whole number of pixels", [](ZANT_Surface &s) { s.stride += 2; }},
    };
    for (const Spoil &spoil : spoils) {
        // Halves and orientations here are all in range, so only the spoiled surface can cause the
        // refusal. The temporary vector lives until the loop ends, which keeps the name and call
        // references valid.
        for (const auto &[name, call] : std::vector<std::pair<std::string, Call>>{
                 {"chinese", Chinese(2, 5, 0)}, {"domino", Standard(9, 3, 1)}, {"back", Back(2)}}) {
            GuardedCanvas canvas(120, 120);
            const std::vector<uint32_t> before = canvas.Buffer();
            // Taken anew for every call and not const, since the spoiler edits it; an edit
            // therefore never carries over to the next piece or the next spoiler.
            ZANT_Surface surface = canvas.Surface();
            spoil.spoil(surface);
            EXPECT_EQ(call(&surface), ZANT_StatusBadArgument) << name << " on " << spoil.name;
            EXPECT_TRUE(canvas.Buffer() == before) << name << " on " << spoil.name << ": pixels changed";
        }
    }
}

TEST(DrawOnUnusableSurfaces, StillCheckArgumentsFirst)
{
    GuardedCanvas canvas(120, 120);
    ZANT_Surface surface = canvas.Surface();
    surface.pixels = nullptr;
    EXPECT_EQ(ZANT_DrawChineseDomino(0, 1, &surface, 0, 0, 0), ZANT_StatusBadArgument);
    EXPECT_EQ(ZANT_DrawDomino(1, 13, &surface, 0, 0, 0), ZANT_StatusBadArgument);
    EXPECT_EQ(ZANT_DrawDominoBacking(&surface, 0, 0, 4), ZANT_StatusBadArgument);
}

} // namespace
} // namespace zant::detail::test
