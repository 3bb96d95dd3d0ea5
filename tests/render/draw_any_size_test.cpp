// Drawing at any size, onto premultiplied surfaces and through a clip (the
// "...Sized" exports): widths that are whole scales against the "...At"
// drawings; widths between against the tests' own area average of the
// larger art; the transparent path against drawing straight onto a
// background; every clip of a grid against the full paint; the checks; and
// two threads drawing a piece never drawn before at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <latch>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "guarded_canvas.h"
#include "piece_cases.h"
#include "piece_reference.h"
#include "render/drawing_layer.h"
#include "zantcard.h"

namespace zant::detail::test {
namespace {

bool IsCard(const Case &c)
{
    return c.piece == Piece::Card || c.piece == Piece::Joker || c.piece == Piece::CardBack;
}

int32_t BaseWidth(const Case &c)
{
    return IsCard(c) ? ZANT_CARD_WIDTH : ZANT_DOMINO_WIDTH;
}

// The upright height at upright width w, as the header gives it.
int32_t HeightFor(const Case &c, int32_t w)
{
    return IsCard(c) ? ZANT_CARD_HEIGHT_FOR(w) : ZANT_DOMINO_HEIGHT_FOR(w);
}

std::string Name(const Case &c, int o, int32_t width)
{
    static const char *names[] = {"domino back", "domino", "chinese", "card", "joker", "card back"};
    std::ostringstream out;
    out << names[static_cast<int>(c.piece)] << " " << c.first << "/" << c.second << " orientation " << o
        << " width " << width;
    return out.str();
}

int16_t DrawSized(const Case &c, const ZANT_Surface *surface, int32_t x, int32_t y, int o, int32_t width,
                  const ZANT_DrawOptions *options)
{
    const auto a = static_cast<int16_t>(c.first), b = static_cast<int16_t>(c.second);
    const auto turn = static_cast<int16_t>(o);
    switch (c.piece) {
    case Piece::DominoBack: return ZANT_DrawDominoBackingSized(surface, x, y, turn, width, options);
    case Piece::Domino: return ZANT_DrawDominoSized(a, b, surface, x, y, turn, width, options);
    case Piece::Chinese: return ZANT_DrawChineseDominoSized(a, b, surface, x, y, turn, width, options);
    case Piece::Card: return ZANT_DrawCardSized(a, b, surface, x, y, turn, width, options);
    case Piece::Joker: return ZANT_DrawCardSized(ZANT_RankJoker, 0, surface, x, y, turn, width, options);
    default: return ZANT_DrawCardBackingSized(a, surface, x, y, turn, width, options);
    }
}

const Case kCases[] = {{Piece::DominoBack, 0, 0}, {Piece::Domino, 12, 0}, {Piece::Chinese, 6, 4},
                       {Piece::Card, 13, 4},      {Piece::Joker, 0, 0},   {Piece::CardBack, 3, 0}};

uint32_t Patterned(int32_t x, int32_t y)
{
    return 0xFF000000u | static_cast<uint32_t>(x * 13 & 0xFF) << 16 | static_cast<uint32_t>(y * 5 & 0xFF) << 8
        | static_cast<uint32_t>((x ^ y) & 0xFF);
}

// ---- Whole scales -----------------------------------------------------------

TEST(DrawingAtAnySize, WidthsOfWholeScalesDrawWhatTheAtExportsDraw)
{
    for (const Case &c : kCases)
        for (int32_t scale = 1; scale <= ZANT_LARGEST_SCALE; ++scale)
            for (int o = 0; o < 4; ++o) {
                GuardedCanvas a(300, 300), b(300, 300);
                a.Fill(Patterned);
                b.Fill(Patterned);
                ZANT_Surface sa = a.Surface(), sb = b.Surface();
                ASSERT_EQ(DrawAt(c, &sa, 20, -9, o, scale), ZANT_StatusOk);
                ASSERT_EQ(DrawSized(c, &sb, 20, -9, o, BaseWidth(c) * scale, nullptr), ZANT_StatusOk);
                EXPECT_EQ(a.Buffer(), b.Buffer()) << Name(c, o, BaseWidth(c) * scale);
            }
}

// ---- Widths between ---------------------------------------------------------

// The piece made at `scale` from the upright sheet alone, in orientation o:
// per pixel its colour, and whether it is picture, frame (with its level) or
// corner. Worked from the tests' own reading of the sheets.
struct Made {
    int32_t w = 0, h = 0;
    std::vector<uint32_t> colour;
    std::vector<int> kind; // 0 picture, 1 frame, 2 corner
    std::vector<uint32_t> level;
};

struct Recipe {
    int sheet;
    int32_t width, height; // upright, 1x
    Point shape, picture;
    std::vector<std::pair<Point, int>> halves; // cell, 0 first 1 second
};

Recipe RecipeOf(const Case &c)
{
    switch (c.piece) {
    case Piece::DominoBack: return {401, 50, 100, kUprightBackCell, kUprightBackCell, {}};
    case Piece::Domino: {
        Recipe r{401, 50, 100, kUprightFaceCell, kUprightFaceCell, {}};
        if (c.first != 0)
            r.halves.push_back({UprightStandardCell(c.first), 0});
        if (c.second != 0)
            r.halves.push_back({UprightStandardCell(c.second), 1});
        return r;
    }
    case Piece::Chinese:
        return {401,
                50,
                100,
                kUprightBackCell,
                kUprightBackCell,
                {{UprightChineseCell(c.first, true), 0}, {UprightChineseCell(c.second, false), 1}}};
    case Piece::Card: return {201, 71, 96, {0, 0}, {71 * (c.first - 1), 96 * (c.second - 1)}, {}};
    case Piece::Joker: return {301, 71, 96, {0, 0}, {0, 0}, {}};
    default: return {101, 71, 96, {0, 0}, {71 * std::min(c.first, 7), 0}, {}};
    }
}

Made MakeAtScale(const Case &c, int o, int32_t s)
{
    const Recipe r = RecipeOf(c);
    const SheetView upright = Sheet(SheetAtScale(r.sheet, s));
    Made m;
    m.w = (o % 2 ? r.height : r.width) * s;
    m.h = (o % 2 ? r.width : r.height) * s;
    const int32_t uw = r.width * s, uh = r.height * s;
    const auto times = [s](Point p) { return Point{p.x * s, p.y * s}; };
    for (int32_t dy = 0; dy < m.h; ++dy)
        for (int32_t dx = 0; dx < m.w; ++dx) {
            const int32_t ux = dx / s, uy = dy / s;
            const int32_t w1 = m.w / s, h1 = m.h / s;
            if (IsCorner(w1, h1, ux, uy)) {
                m.kind.push_back(2);
                m.level.push_back(255);
                m.colour.push_back(0);
            } else if (IsFrame(w1, h1, ux, uy)) {
                m.kind.push_back(1);
                m.level.push_back(Green(TurnedCellPixel(upright, times(r.shape), uw, uh, o, dx, dy)));
                m.colour.push_back(0);
            } else {
                uint32_t want = TurnedCellPixel(upright, times(r.picture), uw, uh, o, dx, dy);
                for (const auto &[cell, half] : r.halves) {
                    const Point place = times(half == 0 ? kFirstPlace[o] : kSecondPlace[o]);
                    const int32_t size = kPipCell * s;
                    if (dx >= place.x && dy >= place.y && dx < place.x + size && dy < place.y + size)
                        want = TurnedCellPixel(upright, times(cell), size, size, o, dx - place.x,
                                               dy - place.y);
                }
                m.kind.push_back(0);
                m.level.push_back(0);
                m.colour.push_back(want);
            }
        }
    return m;
}

// What the piece at upright width `width` must be over `before` at (x, y):
// the larger piece area-averaged to the size, brute force over every source
// pixel each reduced pixel overlaps. Pixels that are all corner are left as
// they were, and the frame's and the corners' shares of the others take
// their mean: a pixel partly piece is written, so reading it as what lies
// beneath would make a second drawing in place differ from the first.
// Returns the expected pixels of the piece's rectangle (w x h, orientation
// o) and which of them are wholly corner (left as they were).
struct Expected {
    int32_t w = 0, h = 0;
    std::vector<double> rgb; // 3 per pixel
    std::vector<bool> untouched;
};

Expected Reference(const Case &c, int o, int32_t width, const GuardedCanvas &before, int64_t x, int64_t y)
{
    const int32_t s = (width + BaseWidth(c) - 1) / BaseWidth(c);
    const Made m = MakeAtScale(c, o, s);
    const int32_t height = HeightFor(c, width);
    Expected e;
    e.w = o % 2 ? height : width;
    e.h = o % 2 ? width : height;
    const double rx = static_cast<double>(m.w) / e.w, ry = static_cast<double>(m.h) / e.h;
    std::vector<double> colour(static_cast<size_t>(e.w) * e.h * 3), meanShare(static_cast<size_t>(e.w) * e.h),
        ownShare(static_cast<size_t>(e.w) * e.h);
    for (int32_t i = 0; i < e.h; ++i)
        for (int32_t j = 0; j < e.w; ++j) {
            const size_t at = static_cast<size_t>(i) * e.w + j;
            for (int32_t sy = static_cast<int32_t>(i * ry); sy < m.h && sy < (i + 1) * ry; ++sy)
                for (int32_t sx = static_cast<int32_t>(j * rx); sx < m.w && sx < (j + 1) * rx; ++sx) {
                    const double wy = std::min<double>(sy + 1, (i + 1) * ry) - std::max<double>(sy, i * ry);
                    const double wx = std::min<double>(sx + 1, (j + 1) * rx) - std::max<double>(sx, j * rx);
                    const double weight = wx * wy / (rx * ry);
                    const size_t from = static_cast<size_t>(sy) * m.w + sx;
                    if (m.kind[from] == 2)
                        ownShare[at] += weight;
                    else if (m.kind[from] == 1)
                        meanShare[at] += weight * m.level[from] / 255.0;
                    else
                        for (int k = 0; k < 3; ++k)
                            colour[at * 3 + k] += weight * ((m.colour[from] >> (16 - 8 * k)) & 0xFF);
                }
        }
    uint32_t sum[3] = {}, n = 0;
    for (int32_t i = 0; i < e.h; ++i)
        for (int32_t j = 0; j < e.w; ++j) {
            const int64_t px = x + j, py = y + i;
            if (ownShare[static_cast<size_t>(i) * e.w + j] < 1.0 - 1e-9 || px < 0 || py < 0
                || px >= before.Width() || py >= before.Height())
                continue;
            const uint32_t under = before.At(px, py);
            sum[0] += Red(under);
            sum[1] += Green(under);
            sum[2] += Blue(under);
            ++n;
        }
    const uint32_t mean[3] = {n ? sum[0] / n : 0, n ? sum[1] / n : 0, n ? sum[2] / n : 0};
    for (int32_t i = 0; i < e.h; ++i)
        for (int32_t j = 0; j < e.w; ++j) {
            const size_t at = static_cast<size_t>(i) * e.w + j;
            for (int k = 0; k < 3; ++k)
                e.rgb.push_back(colour[at * 3 + k] + (meanShare[at] + ownShare[at]) * mean[k]);
            e.untouched.push_back(ownShare[at] > 1.0 - 1e-9);
        }
    return e;
}

// Checks the piece drawn at (x, y) against Reference, within `tolerance`
// levels, and everything around it untouched.
std::string Mismatch(const Case &c, int o, int32_t width, const GuardedCanvas &before, int64_t x, int64_t y,
                     double tolerance)
{
    const Expected e = Reference(c, o, width, before, x, y);
    GuardedCanvas after = before;
    const ZANT_Surface surface = after.Surface();
    if (DrawSized(c, &surface, static_cast<int32_t>(x), static_cast<int32_t>(y), o, width, nullptr)
        != ZANT_StatusOk)
        return "not drawn";
    if (!after.GuardsIntact())
        return "wrote outside the surface";
    for (int32_t py = 0; py < before.Height(); ++py)
        for (int32_t px = 0; px < before.Width(); ++px) {
            const int64_t dx = px - x, dy = py - y;
            const uint32_t got = after.At(px, py);
            // Written only for the pixel that differs: a stream made for
            // every pixel took most of the test's time.
            const auto pixel = [&] {
                std::ostringstream out;
                out << Name(c, o, width) << " at " << x << "," << y << ": pixel (" << dx << ", " << dy
                    << ") is " << std::hex << got;
                return out.str();
            };
            if (dx < 0 || dy < 0 || dx >= e.w || dy >= e.h
                || e.untouched[static_cast<size_t>(dy * e.w + dx)]) {
                if (got != before.At(px, py))
                    return pixel() + ", should be untouched";
                continue;
            }
            const size_t at = static_cast<size_t>(dy * e.w + dx);
            const uint32_t parts[3] = {Red(got), Green(got), Blue(got)};
            for (int k = 0; k < 3; ++k)
                if (std::abs(parts[k] - e.rgb[at * 3 + k]) > tolerance || (got >> 24) != 0xFF) {
                    std::ostringstream out;
                    out << pixel() << ", expected about " << e.rgb[at * 3] << "," << e.rgb[at * 3 + 1] << ","
                        << e.rgb[at * 3 + 2];
                    return out.str();
                }
        }
    return {};
}

// Rounding the reduced colour and shares to whole levels may move a channel
// by up to two levels from the exact mean; nearest-pixel sampling would be
// off by far more at every edge and pip.
constexpr double kTolerance = 2.0;

TEST(DrawingAtAnySize, WidthsBetweenAreTheLargerArtAreaAveragedOnOneColourAndOnCornersThatDiffer)
{
    GuardedCanvas felt(300, 400, 0xFF0B6623u);
    GuardedCanvas patterned(300, 400);
    patterned.Fill(Patterned);
    for (const GuardedCanvas *canvas : {&felt, &patterned})
        for (const Case &c : kCases)
            for (int o = 0; o < 4; ++o)
                for (double factor : {1.25, 1.5, 2.5, 3.75}) {
                    const auto width = static_cast<int32_t>(std::lround(BaseWidth(c) * factor));
                    EXPECT_EQ(Mismatch(c, o, width, *canvas, 7, 5, kTolerance), "");
                }
}

TEST(DrawingAtAnySize, WidthBetweenCutOffAtEveryEdge)
{
    GuardedCanvas canvas(120, 110);
    canvas.Fill(Patterned);
    const Case pieces[] = {{Piece::Chinese, 3, 5}, {Piece::Card, 1, 1}};
    for (const Case &c : pieces)
        for (int o = 0; o < 4; ++o) {
            const int32_t width = BaseWidth(c) * 5 / 4; // 62 or 88
            const int32_t w = o % 2 ? HeightFor(c, width) : width, h = o % 2 ? width : HeightFor(c, width);
            for (int32_t x : {-w + 1, -w / 2, -1, 0, 60, 119})
                for (int32_t y : {-h + 1, -h / 2, -1, 0, 50, 109})
                    ASSERT_EQ(Mismatch(c, o, width, canvas, x, y, kTolerance), "");
            EXPECT_EQ(Mismatch(c, o, width, canvas, -w, 500, kTolerance), "") << "wholly off";
        }
}

TEST(DrawingAtAnySize, HeightGoesWithTheWidthRounded)
{
    // Worked by hand: width x 96 / 71 to the nearest pixel.
    const int32_t cards[][2] = {{71, 96}, {72, 97}, {88, 119}, {89, 120}, {106, 143}, {142, 192}, {284, 384}};
    for (const auto &[w, h] : cards)
        EXPECT_EQ(ZANT_CARD_HEIGHT_FOR(w), h) << w;
    EXPECT_EQ(ZANT_DOMINO_HEIGHT_FOR(62), 124);
    // The drawn card covers exactly that: on a canvas its size every pixel
    // but the wholly-corner ones changes from a colour the piece never has.
    for (int32_t w : {72, 89, 106, 213}) {
        const int32_t h = ZANT_CARD_HEIGHT_FOR(w);
        GuardedCanvas canvas(h + 2, h + 2, 0xFF00FF00u);
        ZANT_Surface surface = canvas.Surface();
        ASSERT_EQ(ZANT_DrawCardBackingSized(1, &surface, 1, 1, 1, w, nullptr), ZANT_StatusOk);
        int32_t right = 0, bottom = 0;
        for (int32_t y = 0; y < canvas.Height(); ++y)
            for (int32_t x = 0; x < canvas.Width(); ++x)
                if (canvas.At(x, y) != 0xFF00FF00u) {
                    right = std::max(right, x);
                    bottom = std::max(bottom, y);
                }
        EXPECT_EQ(right, h) << "on its side the card is " << h << " wide";
        EXPECT_EQ(bottom, w) << "and " << w << " high";
    }
}

TEST(DrawingAtAnySize, ChecksComeInOrderAndRefuseWithoutDrawing)
{
    GuardedCanvas canvas(80, 80);
    const GuardedCanvas untouched = canvas;
    ZANT_Surface surface = canvas.Surface();
    // 4 says since 2.3 that the options are grown ones; 8 is still unknown.
    const ZANT_DrawOptions unknownFlag{8, 0, 0, 10, 10};
    const ZANT_DrawOptions topBit{0x80000000u, 0, 0, 10, 10};
    EXPECT_EQ(ZANT_DrawCardSized(99, 9, nullptr, 0, 0, 9, 1, &unknownFlag), ZANT_StatusNullArgument);
    for (int32_t width : {0, -1, 49, 201, INT32_MIN, INT32_MAX}) {
        EXPECT_EQ(ZANT_DrawDominoBackingSized(&surface, 0, 0, 0, width, nullptr), ZANT_StatusBadArgument)
            << width;
        EXPECT_EQ(ZANT_DrawChineseDominoSized(1, 1, &surface, 0, 0, 0, width, nullptr),
                  ZANT_StatusBadArgument);
        EXPECT_EQ(ZANT_DrawDominoSized(1, 1, &surface, 0, 0, 0, width, nullptr), ZANT_StatusBadArgument);
    }
    for (int32_t width : {70, 285, 0})
        EXPECT_EQ(ZANT_DrawCardBackingSized(0, &surface, 0, 0, 0, width, nullptr), ZANT_StatusBadArgument);
    EXPECT_EQ(ZANT_DrawCardSized(1, 1, &surface, 0, 0, 4, 71, nullptr), ZANT_StatusBadArgument);
    EXPECT_EQ(ZANT_DrawCardSized(1, 1, &surface, 0, 0, 0, 71, &unknownFlag), ZANT_StatusBadArgument);
    EXPECT_EQ(ZANT_DrawCardSized(1, 1, &surface, 0, 0, 0, 71, &topBit), ZANT_StatusBadArgument);
    EXPECT_EQ(ZANT_DrawCardSized(13, 0, &surface, 0, 0, 0, 80, nullptr), ZANT_StatusBadArgument);
    EXPECT_EQ(ZANT_DrawDominoSized(13, 0, &surface, 0, 0, 0, 60, nullptr), ZANT_StatusBadArgument);
    EXPECT_EQ(ZANT_DrawChineseDominoSized(0, 1, &surface, 0, 0, 0, 60, nullptr), ZANT_StatusBadArgument);
    ZANT_Surface spoilt = surface;
    spoilt.stride = 2;
    EXPECT_EQ(ZANT_DrawDominoBackingSized(&spoilt, 0, 0, 0, 60, nullptr), ZANT_StatusBadArgument);
    EXPECT_EQ(canvas.Buffer(), untouched.Buffer()) << "a refused call drew something";
    // The largest and smallest widths are drawn.
    EXPECT_EQ(ZANT_DrawDominoBackingSized(&surface, 0, 0, 0, 200, nullptr), ZANT_StatusOk);
    EXPECT_EQ(ZANT_DrawCardBackingSized(0, &surface, 0, 0, 0, 71, nullptr), ZANT_StatusOk);
    const ZANT_DrawOptions emptyClip{ZANT_DrawClipped, 5, 5, 0, 10};
    const GuardedCanvas drawn = canvas;
    EXPECT_EQ(ZANT_DrawCardSized(1, 1, &surface, 0, 0, 0, 100, &emptyClip), ZANT_StatusOk);
    EXPECT_EQ(canvas.Buffer(), drawn.Buffer()) << "an empty clip drew something";
}

// ---- Premultiplied surfaces ---------------------------------------------------

// Premultiplied OVER, rounded, worked per channel.
uint32_t Over(uint32_t top, uint32_t under)
{
    const uint32_t rest = 255 - (top >> 24);
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t v = ((top >> shift) & 0xFF) + (((under >> shift) & 0xFF) * rest + 127) / 255;
        out |= std::min<uint32_t>(v, 255) << shift;
    }
    return out;
}

bool WithinOneLevel(uint32_t a, uint32_t b)
{
    for (int shift = 0; shift < 32; shift += 8)
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 1)
            return false;
    return true;
}

TEST(DrawingOnPremultipliedSurfaces, OnTransparentThenCompositedIsTheSameAsStraightOntoTheBackground)
{
    const ZANT_DrawOptions premultiplied{ZANT_DrawPremultiplied, 0, 0, 0, 0};
    // Opaque one colour, opaque pattern, and a translucent premultiplied
    // pattern (colour never above alpha).
    const std::function<uint32_t(int32_t, int32_t)> backgrounds[] = {
        [](int32_t, int32_t) { return 0xFF0B6623u; },
        Patterned,
        [](int32_t x, int32_t y) {
            const uint32_t a = static_cast<uint32_t>(60 + (x * 3 + y) % 190);
            return a << 24 | (static_cast<uint32_t>(x * 7) % (a + 1)) << 16
                | (static_cast<uint32_t>(y * 11) % (a + 1)) << 8 | (static_cast<uint32_t>(x + y) % (a + 1));
        },
    };
    for (const auto &background : backgrounds)
        for (const Case &c : kCases)
            for (int32_t width : {BaseWidth(c), BaseWidth(c) * 5 / 4, BaseWidth(c) * 2, BaseWidth(c) * 3 + 7})
                for (int o : {0, 1}) {
                    GuardedCanvas sprite(290, 290, 0x00000000u), straight(290, 290);
                    straight.Fill(background);
                    ZANT_Surface ss = sprite.Surface(), st = straight.Surface();
                    ASSERT_EQ(DrawSized(c, &ss, 3, 2, o, width, &premultiplied), ZANT_StatusOk);
                    ASSERT_EQ(DrawSized(c, &st, 3, 2, o, width, &premultiplied), ZANT_StatusOk);
                    int bad = 0, seeThrough = 0, opaqueBlackBorder = 0;
                    for (int32_t y = 0; y < 290; ++y)
                        for (int32_t x = 0; x < 290; ++x) {
                            const uint32_t composited = Over(sprite.At(x, y), background(x, y));
                            bad += !WithinOneLevel(composited, straight.At(x, y));
                            seeThrough += sprite.At(x, y) != 0 && (sprite.At(x, y) >> 24) < 255;
                            opaqueBlackBorder += sprite.At(x, y) == 0xFF000000u && x == 3;
                        }
                    EXPECT_EQ(bad, 0) << Name(c, o, width);
                    EXPECT_GT(seeThrough, 0)
                        << Name(c, o, width) << ": the soft border lets the background through";
                    EXPECT_EQ(sprite.At(3, 2), 0u) << "the corner is not the piece's";
                    EXPECT_EQ(straight.At(3, 2), background(3, 2)) << "nor written";
                    EXPECT_EQ(opaqueBlackBorder, 0) << Name(c, o, width);
                }
}

TEST(DrawingOnPremultipliedSurfaces, OverOneOpaqueColourGivesWhatTheDefaultDrawingGives)
{
    const ZANT_DrawOptions premultiplied{ZANT_DrawPremultiplied, 0, 0, 0, 0};
    for (uint32_t colour : {0xFF0B6623u, 0xFFFFFFFFu, 0xFF000000u, 0xFF8040C0u})
        for (const Case &c : kCases)
            for (int32_t width : {BaseWidth(c), BaseWidth(c) * 3 / 2, BaseWidth(c) * 4})
                for (int o = 0; o < 4; ++o) {
                    GuardedCanvas plain(290, 290, colour), over(290, 290, colour);
                    ZANT_Surface sp = plain.Surface(), so = over.Surface();
                    ASSERT_EQ(DrawSized(c, &sp, 1, 0, o, width, nullptr), ZANT_StatusOk);
                    ASSERT_EQ(DrawSized(c, &so, 1, 0, o, width, &premultiplied), ZANT_StatusOk);
                    int bad = 0;
                    for (int32_t y = 0; y < 290; ++y)
                        for (int32_t x = 0; x < 290; ++x)
                            bad += !WithinOneLevel(plain.At(x, y), over.At(x, y));
                    EXPECT_EQ(bad, 0) << Name(c, o, width) << " over " << std::hex << colour;
                }
}

// ---- Clipped repaints -----------------------------------------------------------

TEST(DrawingThroughAClip, EveryClipOfAGridRepaintsExactlyTheFullPaint)
{
    const Case pieces[] = {{Piece::Chinese, 2, 6}, {Piece::Card, 11, 3}, {Piece::CardBack, 5, 0}};
    for (const Case &c : pieces)
        for (int32_t width : {BaseWidth(c), BaseWidth(c) * 5 / 4, BaseWidth(c) * 3})
            for (uint32_t flags : {0u, unsigned{ZANT_DrawPremultiplied}})
                for (int o : {0, 3}) {
                    GuardedCanvas background(230, 230);
                    background.Fill(Patterned);
                    GuardedCanvas full = background;
                    ZANT_Surface sf = full.Surface();
                    const ZANT_DrawOptions whole{flags, 0, 0, 0, 0};
                    ASSERT_EQ(DrawSized(c, &sf, -11, 9, o, width, &whole), ZANT_StatusOk);
                    // A grid of 6 x 6 cells of 40 pixels, the last ones cut by
                    // the surface.
                    for (int32_t cy = 0; cy < 230; cy += 40)
                        for (int32_t cx = 0; cx < 230; cx += 40) {
                            GuardedCanvas part = background;
                            ZANT_Surface sp = part.Surface();
                            const ZANT_DrawOptions clip{flags | ZANT_DrawClipped, cx, cy, 40, 40};
                            ASSERT_EQ(DrawSized(c, &sp, -11, 9, o, width, &clip), ZANT_StatusOk);
                            int wrong = 0;
                            for (int32_t y = 0; y < 230; ++y)
                                for (int32_t x = 0; x < 230; ++x) {
                                    const bool inside = x >= cx && x < cx + 40 && y >= cy && y < cy + 40;
                                    wrong += part.At(x, y) != (inside ? full.At(x, y) : background.At(x, y));
                                }
                            EXPECT_EQ(wrong, 0)
                                << Name(c, o, width) << " flags " << flags << " clip " << cx << "," << cy;
                            EXPECT_TRUE(part.GuardsIntact());
                        }
                }
}

// A piece wholly on the surface is drawn a whole row at a time, its sides
// shaded together, wider moves where the processor has them; cut by a clip
// into narrow columns, every row is cut and drawn a piece at a time. The
// two must give the same pixels.
TEST(DrawingThroughAClip, ColumnsOfAPieceWhollyOnTheSurfaceRepaintItExactly)
{
    for (const Case &c : kCases)
        for (int32_t width : {BaseWidth(c), BaseWidth(c) * 5 / 4, BaseWidth(c) * 3 / 2, BaseWidth(c) * 2,
                              BaseWidth(c) * 5 / 2})
            for (int o = 0; o < 4; ++o) {
                const int32_t longSide = HeightFor(c, width);
                GuardedCanvas background(longSide + 20, longSide + 20);
                background.Fill(Patterned);
                GuardedCanvas full = background;
                ZANT_Surface sf = full.Surface();
                ASSERT_EQ(DrawSized(c, &sf, 13, 9, o, width, nullptr), ZANT_StatusOk);
                constexpr int32_t kColumn = 13;
                int wrong = 0;
                for (int32_t cx = 0; cx < background.Width(); cx += kColumn) {
                    GuardedCanvas part = background;
                    ZANT_Surface sp = part.Surface();
                    const ZANT_DrawOptions clip{ZANT_DrawClipped, cx, 0, kColumn, background.Height()};
                    ASSERT_EQ(DrawSized(c, &sp, 13, 9, o, width, &clip), ZANT_StatusOk);
                    for (int32_t y = 0; y < background.Height(); ++y)
                        for (int32_t x = cx; x < std::min(cx + kColumn, background.Width()); ++x)
                            wrong += part.At(x, y) != full.At(x, y);
                }
                EXPECT_EQ(wrong, 0) << Name(c, o, width);
            }
}

// Redrawing a piece where it already lies, and repainting a strip of the
// last frame through a clip after filling it with the background again, must
// give exactly the first paint: a drawing may read beneath only the pixels
// it leaves as they were. Premultiplied drawing composites, so laying the
// piece over itself lays its border twice; there only the strip repaint
// holds. Widths between the scales and each whole scale, every orientation.
TEST(DrawingInPlace, RedrawAndStripRepaintGiveTheFirstPaint)
{
    const Case pieces[] = {{Piece::Domino, 5, 3},
                           {Piece::Chinese, 6, 4},
                           {Piece::DominoBack, 0, 0},
                           {Piece::Card, 12, 2},
                           {Piece::CardBack, 7, 0}};
    struct Strip {
        int32_t x, y, w, h;
    };
    for (const Case &c : pieces) {
        std::vector<int32_t> widths = {62, 75, 77, 107, 150};
        for (int32_t s = 1; s <= ZANT_LARGEST_SCALE; ++s)
            widths.push_back(BaseWidth(c) * s);
        for (int32_t width : widths) {
            if (width < BaseWidth(c) || width > BaseWidth(c) * ZANT_LARGEST_SCALE)
                continue;
            for (uint32_t flags : {0u, unsigned{ZANT_DrawPremultiplied}})
                for (int o = 0; o < 4; ++o) {
                    const int32_t side = HeightFor(c, width) + 16;
                    GuardedCanvas background(side, side, 0xFF0A5628u);
                    if (o % 2 == 1)
                        background.Fill(Patterned);
                    GuardedCanvas first = background;
                    ZANT_Surface sf = first.Surface();
                    const ZANT_DrawOptions whole{flags, 0, 0, 0, 0};
                    ASSERT_EQ(DrawSized(c, &sf, 5, 7, o, width, &whole), ZANT_StatusOk);
                    if (flags == 0) {
                        GuardedCanvas twice = first;
                        ZANT_Surface st = twice.Surface();
                        ASSERT_EQ(DrawSized(c, &st, 5, 7, o, width, &whole), ZANT_StatusOk);
                        int changed = 0;
                        for (int32_t y = 0; y < side; ++y)
                            for (int32_t x = 0; x < side; ++x)
                                changed += twice.At(x, y) != first.At(x, y);
                        EXPECT_EQ(changed, 0) << Name(c, o, width) << " drawn twice";
                    }
                    // Strips across the corners and along the sides, and one
                    // through the middle.
                    const Strip strips[] = {{0, 0, side, 12},
                                            {0, side - 14, side, 14},
                                            {0, 0, 9, side},
                                            {side - 13, 0, 13, side},
                                            {0, side / 2 - 3, side, 6}};
                    for (const Strip &strip : strips) {
                        GuardedCanvas repainted = first;
                        for (int32_t y = strip.y; y < strip.y + strip.h; ++y)
                            for (int32_t x = strip.x; x < strip.x + strip.w; ++x)
                                repainted.At(x, y) = background.At(x, y);
                        ZANT_Surface sr = repainted.Surface();
                        const ZANT_DrawOptions clip{flags | ZANT_DrawClipped, strip.x, strip.y, strip.w,
                                                    strip.h};
                        ASSERT_EQ(DrawSized(c, &sr, 5, 7, o, width, &clip), ZANT_StatusOk);
                        int wrong = 0;
                        for (int32_t y = 0; y < side; ++y)
                            for (int32_t x = 0; x < side; ++x)
                                wrong += repainted.At(x, y) != first.At(x, y);
                        EXPECT_EQ(wrong, 0) << Name(c, o, width) << " flags " << flags << " strip " << strip.x
                                            << "," << strip.y << " " << strip.w << "x" << strip.h;
                        EXPECT_TRUE(repainted.GuardsIntact());
                    }
                }
        }
    }
}

TEST(DrawingThroughAClip, ReachingPastTheSurfaceIsCutToIt)
{
    GuardedCanvas canvas(60, 60), full(60, 60);
    canvas.Fill(Patterned);
    full.Fill(Patterned);
    ZANT_Surface s = canvas.Surface(), f = full.Surface();
    const ZANT_DrawOptions clip{ZANT_DrawClipped, -1000, 30, 5000, 5000};
    ASSERT_EQ(ZANT_DrawCardSized(1, 1, &s, -5, -5, 0, 90, &clip), ZANT_StatusOk);
    ASSERT_EQ(ZANT_DrawCardSized(1, 1, &f, -5, -5, 0, 90, nullptr), ZANT_StatusOk);
    EXPECT_TRUE(canvas.GuardsIntact());
    for (int32_t y = 0; y < 60; ++y)
        for (int32_t x = 0; x < 60; ++x)
            ASSERT_EQ(canvas.At(x, y), y >= 30 ? full.At(x, y) : Patterned(x, y)) << x << "," << y;
}

// ---- Threads ------------------------------------------------------------------------

// Each test runs in a process of its own, so these pieces have never been
// drawn in it: both threads find their sheets packed and their reduced
// pictures not yet made.
TEST(DrawingFromThreads, TwoThreadsDrawTheSameNeverDrawnPieceAtANewScaleAtOnce)
{
    struct Job {
        Case c;
        int32_t width;
    };
    const Job jobs[]
        = {{{Piece::Card, 7, 2}, 71 * 3}, {{Piece::Chinese, 5, 5}, 200}, {{Piece::CardBack, 6, 0}, 99}};
    for (const Job &job : jobs)
        for (int o = 0; o < 4; ++o) {
            std::vector<GuardedCanvas> canvases(2, GuardedCanvas(300, 300));
            std::vector<int16_t> status(2, -1);
            std::latch start(2);
            std::vector<std::thread> threads;
            for (int t = 0; t < 2; ++t)
                threads.emplace_back([&, t] {
                    ZANT_Surface surface = canvases[static_cast<size_t>(t)].Surface();
                    start.arrive_and_wait();
                    status[static_cast<size_t>(t)] = DrawSized(job.c, &surface, 4, 4, o, job.width, nullptr);
                });
            for (std::thread &thread : threads)
                thread.join();
            EXPECT_EQ(status[0], ZANT_StatusOk);
            EXPECT_EQ(status[1], ZANT_StatusOk);
            EXPECT_EQ(canvases[0].Buffer(), canvases[1].Buffer()) << Name(job.c, o, job.width);
            // And what both drew is the piece: for whole scales as the
            // reference of the pixels, for widths between within the rounding.
            GuardedCanvas before(300, 300);
            EXPECT_EQ(Mismatch(job.c, o, job.width, before, 4, 4, kTolerance), "");
        }
}

} // namespace
} // namespace zant::detail::test
