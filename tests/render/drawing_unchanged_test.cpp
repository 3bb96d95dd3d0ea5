// The 2.0 drawing exports against fingerprints of what they drew when they
// were first released: every domino, Chinese domino, back, card, joker and
// card back in each orientation, wholly on a patterned surface and cut off at
// its right and bottom edges. A fingerprint is an FNV-1a hash of the whole
// surface after each drawing, chained over the pieces of one kind; the
// recorded values came from the library before drawing at a scale existed,
// so any pixel the 2.0 exports now draw differently changes one of them.
// The 2.1 exports at twice the size are held to fingerprints of their own,
// recorded before scales 3 and 4 and the drawings at any size were added.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "zantcard.h"

namespace {

constexpr int32_t kWidth = 120;
constexpr int32_t kHeight = 110;

// A background whose every pixel differs from its neighbours, alpha too, so
// that the corner mean and the restored corners are both seen.
uint32_t Background(int32_t x, int32_t y)
{
    const uint32_t r = static_cast<uint32_t>(x * 37 + y * 11) & 0xFF;
    const uint32_t g = static_cast<uint32_t>((x * 5) ^ (y * 29)) & 0xFF;
    const uint32_t b = static_cast<uint32_t>((x + y) * 3) & 0xFF;
    const uint32_t a = static_cast<uint32_t>(x * y + 128) & 0xFF;
    return (a << 24) | (r << 16) | (g << 8) | b;
}

using Draw = std::function<int16_t(const ZANT_Surface *, uint16_t, uint16_t)>;

struct Place {
    uint16_t x;
    uint16_t y;
};

// The chained hash of the surface after each of `draws`, each on a fresh
// background at `place`.
// The surface is `scale` times kWidth x kHeight.
uint64_t Fingerprint(const std::vector<Draw> &draws, Place place, int32_t scale = 1)
{
    uint64_t hash = 14695981039346656037ull;
    const int32_t width = kWidth * scale, height = kHeight * scale;
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    for (const Draw &draw : draws) {
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x)
                pixels[static_cast<size_t>(y) * width + x] = Background(x, y);
        const ZANT_Surface surface{pixels.data(), width, height, width * 4};
        EXPECT_EQ(draw(&surface, place.x, place.y), ZANT_StatusOk);
        for (uint32_t p : pixels) {
            for (int byte = 0; byte < 4; ++byte) {
                hash ^= (p >> (8 * byte)) & 0xFF;
                hash *= 1099511628211ull;
            }
        }
    }
    return hash;
}

enum class Kind { Chinese, Standard, DominoBack, Card, CardBack };
constexpr const char *kKindNames[]
    = {"Chinese dominoes", "standard dominoes", "domino back", "cards and joker", "card backs"};

std::vector<Draw> DrawsOf(Kind kind, int16_t o)
{
    std::vector<Draw> draws;
    switch (kind) {
    case Kind::Chinese:
        for (int16_t a = 1; a <= 6; ++a)
            for (int16_t b = 1; b <= 6; ++b)
                draws.push_back([=](const ZANT_Surface *s, uint16_t x, uint16_t y) {
                    return ZANT_DrawChineseDomino(a, b, s, x, y, o);
                });
        break;
    case Kind::Standard:
        for (int16_t a = 0; a <= 12; ++a)
            for (int16_t b = 0; b <= 12; ++b)
                draws.push_back([=](const ZANT_Surface *s, uint16_t x, uint16_t y) {
                    return ZANT_DrawDomino(a, b, s, x, y, o);
                });
        break;
    case Kind::DominoBack:
        draws.push_back([=](const ZANT_Surface *s, uint16_t x, uint16_t y) {
            return ZANT_DrawDominoBacking(s, x, y, o);
        });
        break;
    case Kind::Card:
        for (int16_t suit = 1; suit <= 4; ++suit)
            for (int16_t rank = 1; rank <= 13; ++rank)
                draws.push_back([=](const ZANT_Surface *s, uint16_t x, uint16_t y) {
                    return ZANT_DrawCard(rank, suit, s, x, y, o);
                });
        draws.push_back([=](const ZANT_Surface *s, uint16_t x, uint16_t y) {
            return ZANT_DrawCard(ZANT_RankJoker, 0, s, x, y, o);
        });
        break;
    case Kind::CardBack:
        for (int16_t back = 0; back <= 8; ++back)
            draws.push_back([=](const ZANT_Surface *s, uint16_t x, uint16_t y) {
                return ZANT_DrawCardBacking(back, s, x, y, o);
            });
        break;
    }
    return draws;
}

// Recorded from the 2.0 library: [kind][orientation][whole, cut off].
constexpr uint64_t kRecorded[5][4][2] = {
    {
        // Chinese dominoes
        {0xea16d5384f7660f5ull, 0x28a8784d87de88f5ull},
        {0x39b43fa1fe8c8e75ull, 0xeaa4d92de3766aedull},
        {0x260faba15a94aab5ull, 0x257d49011c1fab85ull},
        {0xac130d0c922ff4c5ull, 0x7b7094575eaac71dull},
    },
    {
        // standard dominoes
        {0xf801a07c16f913b8ull, 0xfc245da7ae3cfa4dull},
        {0x09f3bc27a3724f20ull, 0xedcfecbe2e3edb65ull},
        {0xc5c507d7c83bce08ull, 0x46cebfb6e8dfc54dull},
        {0x8d70426e1541c1e0ull, 0xefc6369d778c2da5ull},
    },
    {
        // domino back
        {0xe7697ad10fa5dbb0ull, 0xf0d4f68d7cbc5b45ull},
        {0xcdef95f6894c10a0ull, 0xf0d4f68d7cbc5b45ull},
        {0xe7697ad10fa5dbb0ull, 0xf0d4f68d7cbc5b45ull},
        {0xcdef95f6894c10a0ull, 0xf0d4f68d7cbc5b45ull},
    },
    {
        // cards and joker
        {0x8ea745ecf2ab4f21ull, 0x345ff6672f7da071ull},
        {0x2308599a3ebcc689ull, 0x82a554c17cd6400aull},
        {0xa4142211d7570b49ull, 0xd18c8678540454cdull},
        {0xe972d2fb57e926b5ull, 0x3f22f2098c1e7744ull},
    },
    {
        // card backs
        {0x706e1fb933649edcull, 0xe82a94699ec85fc2ull},
        {0x62ac32c7cc0e3e34ull, 0xe6fc7c01e05c03abull},
        {0x901099bebb2fa19cull, 0x7a2a60dbd9bd9305ull},
        {0x4966b4cf33748640ull, 0x97d097cd46743119ull},
    },
};

// The same pieces through the 2.1 exports at twice the size, on a surface
// twice as large, whole and cut off: [kind][orientation][whole, cut off],
// recorded from the 2.1 library.
constexpr uint64_t kRecordedTwiceSize[5][4][2] = {
    {
        // Chinese dominoes
        {0x9cc3e369490ce795ull, 0x4e4f17606481bc25ull},
        {0x10b980b368b70b25ull, 0x43310d4b85750cadull},
        {0xb9ecff6a7f4814f5ull, 0xed92662d7f753b95ull},
        {0x294ac1b90a87c3f5ull, 0x70f15c0f01831cf5ull},
    },
    {
        // standard dominoes
        {0x983022f2edaf14e1ull, 0x10f760876eef8301ull},
        {0x4315fed14ccf0f89ull, 0xd6988b825e3fab35ull},
        {0xe59a0d8141d9ddc1ull, 0xfb5f21be6a20b98dull},
        {0x2cc0287422ac8e29ull, 0x4bd7ea4a40e0a905ull},
    },
    {
        // domino back
        {0xe19c4960fd40ac51ull, 0x6c1cbc0b7e2a70c1ull},
        {0x311915371d6bbfb1ull, 0x0a6660e73bec068dull},
        {0xbdfe0203c6cc0791ull, 0x0a6660e73bec068dull},
        {0x0744d396771f10d1ull, 0xacf930dcfd0b3f4dull},
    },
    {
        // cards and joker
        {0xf4dc97803cde1139ull, 0xfb75a789f521a407ull},
        {0xa7d57503bda6ac2dull, 0x9da88f769f8a0ecbull},
        {0xe874440366b5a729ull, 0x876afe1cc7460f3eull},
        {0x620dc19f8bb48755ull, 0xd3ca11eb63cad795ull},
    },
    {
        // card backs
        {0x7e58fbed5b399a4cull, 0xbb60239735474fc0ull},
        {0x30b024edce29a93cull, 0x3f3f4d19a9bcb730ull},
        {0xd91609c68eebbfe0ull, 0x6df0d673d5508985ull},
        {0x6c6c5798db1b8c28ull, 0xb0eec521bc891dfdull},
    },
};

// Draws of `kind` in orientation `o` at `scale` through the "...At" exports,
// positions given at scale 1.
std::vector<Draw> DrawsAtScale(Kind kind, int16_t o, int32_t scale)
{
    std::vector<Draw> draws;
    const auto at = [scale](uint16_t v) { return static_cast<int32_t>(v) * scale; };
    switch (kind) {
    case Kind::Chinese:
        for (int16_t a = 1; a <= 6; ++a)
            for (int16_t b = 1; b <= 6; ++b)
                draws.push_back([=](const ZANT_Surface *s, uint16_t x, uint16_t y) {
                    return ZANT_DrawChineseDominoAt(a, b, s, at(x), at(y), o, scale);
                });
        break;
    case Kind::Standard:
        for (int16_t a = 0; a <= 12; ++a)
            for (int16_t b = 0; b <= 12; ++b)
                draws.push_back([=](const ZANT_Surface *s, uint16_t x, uint16_t y) {
                    return ZANT_DrawDominoAt(a, b, s, at(x), at(y), o, scale);
                });
        break;
    case Kind::DominoBack:
        draws.push_back([=](const ZANT_Surface *s, uint16_t x, uint16_t y) {
            return ZANT_DrawDominoBackingAt(s, at(x), at(y), o, scale);
        });
        break;
    case Kind::Card:
        for (int16_t suit = 1; suit <= 4; ++suit)
            for (int16_t rank = 1; rank <= 13; ++rank)
                draws.push_back([=](const ZANT_Surface *s, uint16_t x, uint16_t y) {
                    return ZANT_DrawCardAt(rank, suit, s, at(x), at(y), o, scale);
                });
        draws.push_back([=](const ZANT_Surface *s, uint16_t x, uint16_t y) {
            return ZANT_DrawCardAt(ZANT_RankJoker, 0, s, at(x), at(y), o, scale);
        });
        break;
    case Kind::CardBack:
        for (int16_t back = 0; back <= 8; ++back)
            draws.push_back([=](const ZANT_Surface *s, uint16_t x, uint16_t y) {
                return ZANT_DrawCardBackingAt(back, s, at(x), at(y), o, scale);
            });
        break;
    }
    return draws;
}

TEST(DrawingExports, DrawExactlyWhatTheyDrewInVersionTwoPointZero)
{
    const Place whole{7, 3};
    const Place cutOff{kWidth - 40, kHeight - 45};
    for (int k = 0; k < 5; ++k) {
        for (int16_t o = 0; o < 4; ++o) {
            const auto draws = DrawsOf(static_cast<Kind>(k), o);
            const uint64_t made[2] = {Fingerprint(draws, whole), Fingerprint(draws, cutOff)};
            EXPECT_EQ(made[0], kRecorded[k][o][0]) << kKindNames[k] << ", orientation " << o << ", whole";
            EXPECT_EQ(made[1], kRecorded[k][o][1]) << kKindNames[k] << ", orientation " << o << ", cut off";
        }
    }
}

} // namespace

namespace {

TEST(DrawingExports, DrawAtTwiceTheSizeExactlyWhatTheyDrewInVersionTwoPointOne)
{
    const Place whole{7, 3};
    const Place cutOff{kWidth - 40, kHeight - 45};
    for (int k = 0; k < 5; ++k) {
        for (int16_t o = 0; o < 4; ++o) {
            const auto draws = DrawsAtScale(static_cast<Kind>(k), o, 2);
            const uint64_t made[2] = {Fingerprint(draws, whole, 2), Fingerprint(draws, cutOff, 2)};
            EXPECT_EQ(made[0], kRecordedTwiceSize[k][o][0])
                << kKindNames[k] << ", orientation " << o << ", whole";
            EXPECT_EQ(made[1], kRecordedTwiceSize[k][o][1])
                << kKindNames[k] << ", orientation " << o << ", cut off";
        }
    }
}

} // namespace
