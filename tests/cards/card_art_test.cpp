// The card art as a player reads it: as many pips as the rank, one large
// sign on the aces, black and red suits, court figures that read the same
// either way up, and backs that match their descriptions.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "card_reference.h"

namespace zant::detail::cardtest {
namespace {

// A pixel carries ink when it is well away from the white card: both red
// and black ink pull the green level down.
bool IsInk(uint32_t c)
{
    // One threshold on green serves both inks, whatever the red level. A bright yellow pixel has a
    // high green level and so does not count as ink.
    return Green(c) < 128;
}

// Because both edges are inclusive, a width is right - left + 1: the pip field below is 41 pixels
// wide and 90 high.
struct Box {
    int32_t left, top, right, bottom; // inclusive, within the upright cell
};

// The field between the two corner indices, where pips and signs go.
constexpr Box kPipField{15, 3, 55, 92};
// The top-left index: rank above a small suit sign.
constexpr Box kIndex{3, 3, 13, 27};

// The edges are inclusive and measured from the corner of the searched box, not of the card; add
// the box's left and top to get a place on the card.
struct Blob {
    int area = 0;
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};

// Groups the ink pixels of `box` into 4-connected blobs.
std::vector<Blob> InkBlobs(const SheetView &sheet, Point cell, Box box)
{
    const int32_t w = box.right - box.left + 1, h = box.bottom - box.top + 1;
    // One flag per pixel of the box, row by row.
    std::vector<int> seen(static_cast<size_t>(w * h), 0);
    std::vector<Blob> blobs;
    auto ink
        = [&](int32_t x, int32_t y) { return IsInk(sheet.At(cell.x + box.left + x, cell.y + box.top + y)); };
    // Any ink pixel not yet seen starts a new blob, and the fill below marks the rest of that blob
    // before the scan goes on, so no blob is listed twice.
    for (int32_t y0 = 0; y0 < h; ++y0)
        for (int32_t x0 = 0; x0 < w; ++x0) {
            if (seen[static_cast<size_t>(y0 * w + x0)] || !ink(x0, y0))
                continue;
            // The area starts at 0 because the first pixel is counted when it comes off the stack,
            // like the others.
            Blob blob{0, x0, y0, x0, y0};
            std::vector<Point> stack{{x0, y0}};
            // Pixels are marked when pushed, not when popped; otherwise two neighbours could both
            // push the same pixel and it would be counted twice.
            seen[static_cast<size_t>(y0 * w + x0)] = 1;
            while (!stack.empty()) {
                const Point p = stack.back();
                stack.pop_back();
                ++blob.area;
                blob.left = std::min(blob.left, p.x);
                blob.right = std::max(blob.right, p.x);
                blob.top = std::min(blob.top, p.y);
                blob.bottom = std::max(blob.bottom, p.y);
                // Diagonal steps are left out, so two shapes that touch just at a corner stay two
                // blobs.
                for (const Point d : {Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1}}) {
                    const int32_t nx = p.x + d.x, ny = p.y + d.y;
                    // The bounds must be tested first, since the index into `seen` is valid only
                    // inside the box. Ink that runs past the box is cut off at its edge.
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h || seen[static_cast<size_t>(ny * w + nx)]
                        || !ink(nx, ny))
                        continue;
                    seen[static_cast<size_t>(ny * w + nx)] = 1;
                    stack.push_back({nx, ny});
                }
            }
            blobs.push_back(blob);
        }
    return blobs;
}

TEST(CardArt, NumberCardsShowAsManyPipsAsTheirRank)
{
    const SheetView faces = Sheet(kFaceSheet);
    for (int suit = 1; suit <= 4; ++suit)
        for (int rank = 2; rank <= 10; ++rank) {
            // The count matches only if no two pips touch and no stray ink lies in the field: a
            // lone dark pixel would be a blob of its own.
            const std::vector<Blob> pips = InkBlobs(faces, UprightCell(Face(rank, suit)), kPipField);
            EXPECT_EQ(static_cast<int>(pips.size()), rank) << Describe(Face(rank, suit), 0);
            for (const Blob &pip : pips) {
                // The size check catches what the count can miss, such as two pips run together
                // and a speck making up the number.
                EXPECT_GE(pip.right - pip.left + 1, 9)
                    << Describe(Face(rank, suit), 0) << ": a pip too small";
                EXPECT_GE(pip.bottom - pip.top + 1, 10)
                    << Describe(Face(rank, suit), 0) << ": a pip too small";
            }
        }
}

TEST(CardArt, AcesCarryOneLargeCentredSignTheSpadeLargest)
{
    const SheetView faces = Sheet(kFaceSheet);
    // Indexed by suit from 1 to 4; slot 0 is unused.
    int largestArea[5] = {};
    for (int suit = 1; suit <= 4; ++suit) {
        const std::vector<Blob> blobs = InkBlobs(faces, UprightCell(Face(1, suit)), kPipField);
        // This must stop the test, because max_element on an empty list returns the end, which may
        // not be dereferenced.
        ASSERT_FALSE(blobs.empty()) << "ace of suit " << suit;
        const Blob sign = *std::max_element(blobs.begin(), blobs.end(),
                                            [](const Blob &a, const Blob &b) { return a.area < b.area; });
        largestArea[suit] = sign.area;
        EXPECT_GE(sign.area, 250) << "ace of suit " << suit;
        // Centred on the card (the field starts 15 pixels in).
        const double cx = kPipField.left + (sign.left + sign.right + 1) / 2.0;
        // The + 1 takes the far side of the last pixel row: a sign on rows 30 to 59 of the field
        // has its middle at 3 + 90 / 2 = 48.
        const double cy = kPipField.top + (sign.top + sign.bottom + 1) / 2.0;
        EXPECT_NEAR(cx, kCardW / 2.0, 1.5) << "ace of suit " << suit;
        EXPECT_NEAR(cy, kCardH / 2.0, 4.0) << "ace of suit " << suit;
        // Suit 1 may have further ink in the field beside its sign, so just its largest blob is
        // measured.
        if (suit != 1) {
            EXPECT_EQ(blobs.size(), 1u) << "ace of suit " << suit << " shows more than its sign";
        }
    }
    for (int suit = 2; suit <= 4; ++suit)
        EXPECT_GT(largestArea[1], largestArea[suit]) << "the ace of spades' sign should be the largest";
}

// Spades and clubs in black, hearts and diamonds in red, index included.
TEST(CardArt, IndicesAreBlackForSpadesAndClubsAndRedForHeartsAndDiamonds)
{
    const SheetView faces = Sheet(kFaceSheet);
    for (int suit = 1; suit <= 4; ++suit) {
        const bool red = suit >= 3;
        for (int rank = 1; rank <= 13; ++rank) {
            const Point cell = UprightCell(Face(rank, suit));
            int strong = 0, wrong = 0;
            for (int32_t y = kIndex.top; y <= kIndex.bottom; ++y)
                for (int32_t x = kIndex.left; x <= kIndex.right - 1; ++x) {
                    const uint32_t c = faces.At(cell.x + x, cell.y + y);
                    // Stricter than IsInk: lighter pixels are passed over, so a pale one is not
                    // judged for its colour.
                    if (Green(c) >= 90)
                        continue;
                    ++strong;
                    // Red ink needs a red level of at least 150, black ink needs red and blue both
                    // at 90 or less. A pixel of (200, 20, 20) is right for hearts and wrong for
                    // spades.
                    if (red ? (Red(c) < 150) : (Red(c) > 90 || Blue(c) > 90))
                        ++wrong;
                }
            // Without this an empty index would pass, having no wrong pixels either.
            EXPECT_GT(strong, 20) << Describe(Face(rank, suit), 0) << ": no index";
            EXPECT_EQ(wrong, 0) << Describe(Face(rank, suit), 0) << ": index in the wrong colour";
        }
    }
}

// Court figures are mirrored top to bottom, as cards usually are, and are
// drawn in colour; the three ranks differ.
TEST(CardArt, CourtCardsReadTheSameEitherWayUpAndAreInColour)
{
    const SheetView faces = Sheet(kFaceSheet);
    for (int suit = 1; suit <= 4; ++suit) {
        for (int rank = 11; rank <= 13; ++rank) {
            const Point cell = UprightCell(Face(rank, suit));
            int asymmetric = 0, coloured = 0;
            for (int32_t y = 0; y < kCardH; ++y)
                for (int32_t x = 0; x < kCardW; ++x) {
                    const uint32_t c = faces.At(cell.x + x, cell.y + y);
                    // Each pixel is compared with the one a half turn away, so both coordinates
                    // are flipped. The loop meets every such pair from both ends, and one mismatch
                    // counts as 2.
                    if (c != faces.At(cell.x + kCardW - 1 - x, cell.y + kCardH - 1 - y))
                        ++asymmetric;
                    const uint32_t hi = std::max({Red(c), Green(c), Blue(c)});
                    const uint32_t lo = std::min({Red(c), Green(c), Blue(c)});
                    // The gap between the strongest and weakest channel is 0 for black, white and
                    // grey, and 255 for pure red, so black line work adds nothing here.
                    if (hi - lo > 100)
                        ++coloured;
                }
            EXPECT_EQ(asymmetric, 0) << Describe(Face(rank, suit), 0);
            EXPECT_GT(coloured, 600) << Describe(Face(rank, suit), 0);
        }
        // Stops at 12 because each rank is compared with the next one; the first and third court
        // ranks are not compared directly.
        for (int rank = 11; rank <= 12; ++rank) {
            const Point a = UprightCell(Face(rank, suit)), b = UprightCell(Face(rank + 1, suit));
            int differing = 0;
            // These 600 pixels lie to the right of the corner index, so a different index letter
            // alone can't make the figures differ.
            for (int32_t y = 20; y < 40; ++y)
                for (int32_t x = 20; x < 50; ++x)
                    differing += faces.At(a.x + x, a.y + y) != faces.At(b.x + x, b.y + y);
            EXPECT_GT(differing, 100) << "ranks " << rank << " and " << rank + 1 << " of suit " << suit;
        }
    }
}

TEST(CardArt, TheJokerIsNoneOfTheFaces)
{
    const SheetView joker = Sheet(kJokerSheet), faces = Sheet(kFaceSheet);
    for (const Picture &p : AllPictures()) {
        // Other kinds of picture are skipped, as their cells would not be looked up on the face
        // sheet.
        if (p.kind != Kind::Face)
            continue;
        const Point cell = UprightCell(p);
        int differing = 0;
        // A border of three pixels is left out, so differences at the card's edge do not count.
        // The joker is read from the corner of its own sheet.
        for (int32_t y = 3; y < kCardH - 3; ++y)
            for (int32_t x = 3; x < kCardW - 3; ++x)
                differing += joker.At(x, y) != faces.At(cell.x + x, cell.y + y);
        EXPECT_GT(differing, 500) << Describe(p, 0);
    }
}

// Mean colour and a few counts over part of a back's design.
struct Look {
    // Sums while LookAt is scanning, means once it returns.
    double red = 0, green = 0, blue = 0;
    int bright = 0; // near-white pixels
    int pixels = 0;
    double Light() const { return (red + green + blue) / 3; }
};

Look LookAt(const SheetView &sheet, int index, Box box)
{
    Look look;
    for (int32_t y = box.top; y <= box.bottom; ++y)
        for (int32_t x = box.left; x <= box.right; ++x) {
            // The backs stand side by side in one row, so back 3 starts at x = 3 * kCardW.
            const uint32_t c = sheet.At(kCardW * index + x, y);
            look.red += Red(c);
            look.green += Green(c);
            look.blue += Blue(c);
            // All three channels must be high; a strong red or blue pixel alone is not near white.
            look.bright += Red(c) > 225 && Green(c) > 225 && Blue(c) > 225;
            ++look.pixels;
        }
    // The box must hold at least one pixel, or this divides by zero. `bright` stays a count, so
    // its limits depend on the size of the box.
    look.red /= look.pixels;
    look.green /= look.pixels;
    look.blue /= look.pixels;
    return look;
}

// 55 by 80 pixels, 4400 in all: a limit of 300 bright pixels on it asks for about 7% of
// near-white.
constexpr Box kDesign{8, 8, 62, 87};
constexpr Box kTopBand{8, 8, 62, 20};
constexpr Box kMiddleBand{8, 55, 62, 75};
constexpr Box kBottomBand{8, 80, 62, 87};

// The index here serves the failure message alone. Each check names its back again in its own
// LookAt calls, so the two numbers must be changed together.
struct BackLook {
    int index;
    const char *description;
    std::function<bool(const SheetView &)> looksRight;
};

const BackLook kBackLooks[] = {
    {0, "the name over green fading to white",
     [](const SheetView &s) {
         // A mean over the whole design would hide the fade, so the two ends are measured apart:
         // green must lead at the top, and the bottom must be light.
         const Look top = LookAt(s, 0, kTopBand), bottom = LookAt(s, 0, kBottomBand);
         return top.green > top.red + 50 && top.green > top.blue + 40 && bottom.Light() > 200;
     }},
    {1, "white crosses on red",
     [](const SheetView &s) {
         // White raises all channels and so narrows the gaps: pure red of 200 with a quarter of it
         // white averages about (214, 64, 64), a gap of 150 where plain red has 200.
         const Look l = LookAt(s, 1, kDesign);
         return l.red > l.green + 60 && l.red > l.blue + 60 && l.bright > 300;
     }},
    {2, "white crosses on blue",
     [](const SheetView &s) {
         const Look l = LookAt(s, 2, kDesign);
         return l.blue > l.red + 60 && l.blue > l.green + 40 && l.bright > 300;
     }},
    {3, "lightning in a dusky red sky",
     [](const SheetView &s) {
         // The limit on lightness keeps a bright red back from passing, and the few bright pixels
         // asked for are the lightning.
         const Look l = LookAt(s, 3, kDesign);
         return l.red > l.green + 40 && l.red > l.blue + 30 && l.Light() < 140 && l.bright > 10;
     }},
    {4, "straw-coloured fibres",
     [](const SheetView &s) {
         const Look l = LookAt(s, 4, kDesign);
         return l.red > l.green && l.green > l.blue + 40 && l.Light() > 90;
     }},
    {5, "a bolt in a dark sky",
     [](const SheetView &s) {
         // Blue may equal red, so a neutral dark grey sky passes as well as a bluish one.
         const Look l = LookAt(s, 5, kDesign);
         return l.Light() < 80 && l.blue >= l.red && l.bright > 10;
     }},
    {6, "a forest by a river",
     [](const SheetView &s) {
         // Sky and land are judged in separate bands, since their colours would blur together in
         // one mean.
         const Look sky = LookAt(s, 6, kTopBand), land = LookAt(s, 6, kMiddleBand);
         return sky.blue > sky.red + 30 && land.green > land.red;
     }},
    {7, "a blue and violet swirl",
     [](const SheetView &s) {
         // Red above green is what asks for violet; a blue with equal red and green would fail.
         const Look l = LookAt(s, 7, kDesign);
         return l.blue > l.green + 60 && l.blue > l.red + 20 && l.red > l.green;
     }},
};

TEST(CardArt, BacksMatchTheirDescriptions)
{
    const SheetView backs = Sheet(kBackSheet);
    // EXPECT rather than ASSERT lets the remaining backs be checked after one fails.
    for (const BackLook &back : kBackLooks)
        EXPECT_TRUE(back.looksRight(backs)) << "back " << back.index << ": " << back.description;
}

TEST(CardArt, TheEightBacksDiffer)
{
    const SheetView backs = Sheet(kBackSheet);
    // Starting b after a compares each of the 28 pairs once and no back with itself.
    for (int a = 0; a < 8; ++a)
        for (int b = a + 1; b < 8; ++b) {
            int differing = 0;
            for (int32_t y = kDesign.top; y <= kDesign.bottom; ++y)
                for (int32_t x = kDesign.left; x <= kDesign.right; ++x)
                    differing += backs.At(kCardW * a + x, y) != backs.At(kCardW * b + x, y);
            // Out of 4400 pixels. Any change of colour counts, so two backs with the same pattern
            // in different colours still differ.
            EXPECT_GT(differing, 2000) << "backs " << a << " and " << b;
        }
}

} // namespace
} // namespace zant::detail::cardtest
