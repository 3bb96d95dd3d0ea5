// The row operations' paths (plain, SSE2, AVX2): every one the processor has
// draws the same pixels as the plain one, for every kind of piece at whole
// scales and between, onto opaque and premultiplied surfaces, through clips
// and partly off the surface; and ZANTCARD_KERNELS picks the path.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "guarded_canvas.h"
#include "piece_cases.h"
#include "render/kernels/rows.h"
#include "zantcard.h"

namespace zant::detail::test {
namespace {

constexpr KernelPath kPaths[] = {KernelPath::Plain, KernelPath::Sse2, KernelPath::Avx2};

// Puts back the path the process chose when a test is done with others.
class KernelPathsTest : public ::testing::Test
{
protected:
    void TearDown() override { UseKernels(m_chosen); }

private:
    KernelPath m_chosen = Kernels().path;
};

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

// A background of varied pixels, the same for every path; premultiplied
// ones keep each colour at or under its alpha.
void FillVaried(GuardedCanvas &canvas, bool premultiplied)
{
    uint32_t state = 20261217u;
    canvas.Fill([&](int32_t, int32_t) {
        state = state * 1664525u + 1013904223u;
        const uint32_t word = state >> 8;
        if (!premultiplied)
            return 0xFF000000u | word;
        const uint32_t alpha = word & 0xFF;
        uint32_t pixel = alpha << 24;
        for (int shift = 0; shift <= 16; shift += 8)
            pixel |= (((word >> (shift / 2 + 4)) & 0xFF) * alpha / 255) << shift;
        return pixel;
    });
}

struct Drawing {
    Case piece;
    int32_t width;
    int orientation;
    int32_t x, y;
    bool premultiplied;
    bool clipped; // through a clip that cuts the piece on every side
};

std::vector<uint32_t> Drawn(const Drawing &d)
{
    GuardedCanvas canvas(260, 420);
    FillVaried(canvas, d.premultiplied);
    const ZANT_Surface surface = canvas.Surface();
    ZANT_DrawOptions options{};
    if (d.premultiplied)
        options.flags |= ZANT_DrawPremultiplied;
    if (d.clipped) {
        options.flags |= ZANT_DrawClipped;
        options.clipX = d.x + 5;
        options.clipY = d.y + 3;
        options.clipWidth = d.width / 2;
        options.clipHeight = d.width;
    }
    EXPECT_EQ(DrawSized(d.piece, &surface, d.x, d.y, d.orientation, d.width, &options), ZANT_StatusOk);
    EXPECT_TRUE(canvas.GuardsIntact());
    return canvas.Buffer();
}

std::string Describe(const Drawing &d)
{
    return "piece " + std::to_string(static_cast<int>(d.piece.piece)) + " width " + std::to_string(d.width)
        + " orientation " + std::to_string(d.orientation) + " at " + std::to_string(d.x) + ","
        + std::to_string(d.y) + (d.premultiplied ? " premultiplied" : "") + (d.clipped ? " clipped" : "");
}

TEST_F(KernelPathsTest, EveryPathDrawsThePlainPathsPixels)
{
    struct Kind {
        Case piece;
        std::vector<int32_t> widths; // between the scales, then each whole scale
    };
    const std::vector<int32_t> dominoWidths{62, 75, 77, 107, 150, 175, 50, 100, 200};
    const std::vector<int32_t> cardWidths{75, 77, 107, 150, 175, 71, 142, 213, 284};
    const Kind kinds[] = {
        {{Piece::Chinese, 2, 4}, dominoWidths},    {{Piece::Domino, 12, 11}, dominoWidths},
        {{Piece::DominoBack, 0, 0}, dominoWidths}, {{Piece::Card, 12, 3}, cardWidths},
        {{Piece::CardBack, 3, 0}, cardWidths},
    };
    std::vector<Drawing> drawings;
    int turn = 0;
    for (const Kind &kind : kinds)
        for (const int32_t width : kind.widths)
            for (const bool premultiplied : {false, true})
                for (const bool clipped : {false, true}) {
                    // Wholly on the surface, then hanging off its left and top.
                    drawings.push_back({kind.piece, width, turn % 4, 7, 9, premultiplied, clipped});
                    drawings.push_back({kind.piece, width, (turn + 1) % 4, -11, -6, premultiplied, clipped});
                    ++turn;
                }
    ASSERT_TRUE(UseKernels(KernelPath::Plain));
    std::vector<std::vector<uint32_t>> plain;
    for (const Drawing &d : drawings)
        plain.push_back(Drawn(d));
    for (const KernelPath path : kPaths) {
        if (path == KernelPath::Plain || !UseKernels(path))
            continue;
        for (size_t i = 0; i < drawings.size(); ++i)
            EXPECT_TRUE(Drawn(drawings[i]) == plain[i])
                << Kernels().name << " differs from plain: " << Describe(drawings[i]);
    }
}

TEST(KernelPaths, TheEnvironmentNamesThePathOrTheWidestIsTaken)
{
    const struct {
        const char *asked;
        KernelPath widest, expected;
    } cases[] = {
        {nullptr, KernelPath::Avx2, KernelPath::Avx2},
        {"plain", KernelPath::Avx2, KernelPath::Plain},
        {"sse2", KernelPath::Avx2, KernelPath::Sse2},
        {"avx2", KernelPath::Avx2, KernelPath::Avx2},
        {"avx2", KernelPath::Sse2, KernelPath::Sse2}, // the processor lacks it
        {"avx2", KernelPath::Plain, KernelPath::Plain},
        {"sse2", KernelPath::Plain, KernelPath::Plain},
        {"plain", KernelPath::Plain, KernelPath::Plain},
        {"", KernelPath::Sse2, KernelPath::Sse2}, // names none
        {"AVX2", KernelPath::Avx2, KernelPath::Avx2},
        {"avx", KernelPath::Sse2, KernelPath::Sse2},
        {"avx512", KernelPath::Avx2, KernelPath::Avx2},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PickKernelPath(c.asked, c.widest), c.expected) << (c.asked ? c.asked : "(unset)");
}

// The ctest entries of each path set ZANTCARD_KERNELS: the drawings of the
// process must then go through that path when the processor has it.
TEST(KernelPaths, TheProcessDrawsThroughThePathItWasGiven)
{
    const char *asked = std::getenv("ZANTCARD_KERNELS");
    if (asked == nullptr)
        GTEST_SKIP() << "ZANTCARD_KERNELS is not set";
    for (const KernelPath path : kPaths) {
        const RowKernels *kernels = KernelsFor(path);
        if (kernels != nullptr && std::strcmp(kernels->name, asked) == 0) {
            EXPECT_STREQ(Kernels().name, asked);
        }
    }
    EXPECT_NE(KernelsFor(KernelPath::Plain), nullptr);
}

} // namespace
} // namespace zant::detail::test
