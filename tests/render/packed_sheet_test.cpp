// A sheet packed in tiles and unpacked area by area: whatever area a drawing
// asks for first, in whichever orientation, it reads exactly the picture
// turned; a damaged blob is refused instead of drawn from.
#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

#include "piece_pixels.h"
#include "sheets/embedded_sheets.h"
#include "sheets/packed_sheet.h"
#include "sheets/sheet_packing.h"

namespace zant::detail::test {
namespace {

using piecetest::TurnedCellPixel;

// A picture whose every pixel differs from its neighbours, so that a pixel
// taken from the wrong place shows; its sides are not whole numbers of
// tiles.
Picture Noise(int32_t w, int32_t h)
{
    Picture picture;
    picture.width = w;
    picture.height = h;
    uint32_t state = 12345;
    for (int32_t i = 0; i < w * h; ++i) {
        state = state * 1103515245u + 12345u;
        // Some flat runs too, as a real sheet has.
        picture.pixels.push_back(0xFF000000u | ((i / 7) % 3 == 0 ? 0x0E4E26u : (state >> 8) & 0xFFFFFFu));
    }
    return picture;
}

constexpr int32_t kTile = 16;

struct Area {
    int64_t x, y, w, h;
};

// The pixels of `area` (clipped to the sheet) read from `view` against the
// picture turned; returns how many differ.
long Differences(const SheetView &view, const Picture &picture, int turn, Area area)
{
    const SheetView upright{picture.width, picture.height, picture.pixels.data()};
    long differing = 0;
    for (int64_t y = std::max<int64_t>(area.y, 0); y < std::min<int64_t>(area.y + area.h, view.height); ++y)
        for (int64_t x = std::max<int64_t>(area.x, 0); x < std::min<int64_t>(area.x + area.w, view.width);
             ++x)
            differing += view.At(static_cast<int32_t>(x), static_cast<int32_t>(y))
                != TurnedCellPixel(upright, {0, 0}, picture.width, picture.height, turn,
                                   static_cast<int32_t>(x), static_cast<int32_t>(y));
    return differing;
}

TEST(PackedSheet, TheFirstAreaAskedForReadsAsThePictureTurned)
{
    const Picture picture = Noise(5 * kTile + 3, 3 * kTile + 7); // 83 x 55
    const std::vector<unsigned char> blob = PackSheet(picture, kTile);
    ASSERT_FALSE(blob.empty());
    // Areas in the coordinates of the turned sheet: across tile borders, in
    // the cut tiles of the last row and column, one pixel, partly off the
    // sheet, the whole sheet.
    const Area areas[] = {{10, 9, 30, 25},  {40, 40, 15, 15},   {0, 0, 1, 1},
                          {-5, -7, 20, 20}, {70, 30, 100, 100}, {0, 0, 83, 83}};
    for (int turn = 0; turn < 4; ++turn) {
        for (const Area &area : areas) {
            PackedSheet sheet(blob.data());
            SheetView view;
            ASSERT_TRUE(sheet.Open(turn, &view));
            ASSERT_EQ(view.width, turn % 2 ? picture.height : picture.width);
            ASSERT_EQ(view.height, turn % 2 ? picture.width : picture.height);
            ASSERT_TRUE(sheet.Prepare(turn, area.x, area.y, area.w, area.h));
            EXPECT_EQ(Differences(view, picture, turn, area), 0)
                << "turn " << turn << " area " << area.x << "," << area.y << " " << area.w << "x" << area.h;
        }
    }
}

TEST(PackedSheet, TwoThreadsUnpackingTheSameTilesInEveryOrientationAgree)
{
    const Picture picture = Noise(7 * kTile + 5, 4 * kTile + 1);
    const std::vector<unsigned char> blob = PackSheet(picture, kTile);
    PackedSheet sheet(blob.data());
    SheetView views[4];
    for (int turn = 0; turn < 4; ++turn)
        ASSERT_TRUE(sheet.Open(turn, &views[turn]));
    // One thread goes through the turns forwards, the other backwards, so
    // that each makes turned tiles while the other unpacks the same upright
    // ones.
    bool ok[2] = {true, true};
    const auto work = [&](int which) {
        for (int i = 0; i < 4; ++i) {
            const int turn = which == 0 ? i : 3 - i;
            ok[which] = sheet.Prepare(turn, 0, 0, views[turn].width, views[turn].height) && ok[which];
        }
    };
    std::thread first(work, 0), second(work, 1);
    first.join();
    second.join();
    EXPECT_TRUE(ok[0]);
    EXPECT_TRUE(ok[1]);
    for (int turn = 0; turn < 4; ++turn)
        EXPECT_EQ(Differences(views[turn], picture, turn, {0, 0, views[turn].width, views[turn].height}), 0)
            << "turn " << turn;
}

TEST(PackedSheet, ADamagedBlobIsRefused)
{
    const Picture picture = Noise(2 * kTile, 2 * kTile);
    std::vector<unsigned char> blob = PackSheet(picture, kTile);
    ASSERT_FALSE(blob.empty());

    std::vector<unsigned char> notASheet = blob;
    notASheet[0] ^= 0xFF;
    PackedSheet unknown(notASheet.data());
    SheetView view;
    EXPECT_FALSE(unknown.Open(0, &view));

    // The second tile's stream spoilt: the first still reads, the second
    // cannot be unpacked, in the upright sheet or turned.
    const size_t streams = kSheetHeaderBytes + 4 * 5;
    uint32_t second;
    std::memcpy(&second, &blob[kSheetHeaderBytes + 4], sizeof second);
    std::memset(&blob[streams + second], 0xAB, 8);
    for (int turn : {0, 2}) {
        PackedSheet spoilt(blob.data());
        ASSERT_TRUE(spoilt.Open(turn, &view));
        EXPECT_FALSE(spoilt.Prepare(turn, 0, 0, view.width, view.height)) << turn;
    }
    PackedSheet spoilt(blob.data());
    ASSERT_TRUE(spoilt.Open(0, &view));
    EXPECT_TRUE(spoilt.Prepare(0, 0, 0, kTile, kTile));
    EXPECT_EQ(Differences(view, picture, 0, {0, 0, kTile, kTile}), 0);
    EXPECT_FALSE(spoilt.Prepare(0, kTile, 0, 1, 1));
}

} // namespace
} // namespace zant::detail::test
