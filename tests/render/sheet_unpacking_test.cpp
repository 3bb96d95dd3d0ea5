// The sheets the library carries compressed: the first drawing from each
// unpacks exactly the picture its generator made (the PNG in the source
// tree), turned as asked; and two threads drawing at once from sheets not
// yet unpacked get the same pixels as one thread.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "guarded_canvas.h"
#include "piece_reference.h"
#include "render/drawing_layer.h"
#include "sheets/pngio.h"
#include "zantcard.h"

namespace zant::detail::test {
namespace {

TEST(SheetUnpacking, EverySheetIsItsGeneratedPictureTurned)
{
    struct Source {
        int id;
        const char *picture;
    };
    const Source sources[]
        = {{401, "dominoes.png"},        {1401, "dominoes-2x.png"},   {101, "cards/backs.png"},
           {1101, "cards/backs-2x.png"}, {201, "cards/faces.png"},    {1201, "cards/faces-2x.png"},
           {301, "cards/joker.png"},     {1301, "cards/joker-2x.png"}};
    for (const Source &source : sources) {
        Picture made;
        std::string error;
        ASSERT_TRUE(ReadPng(std::string(ZANT_SHEETS_DIR "/") + source.picture, &made, &error)) << error;
        const SheetView upright{made.width, made.height, made.pixels.data()};
        for (int o = 0; o < 4; ++o) {
            SheetView sheet;
            ASSERT_TRUE(LoadSheet(source.id + o, &sheet)) << source.id + o;
            ASSERT_EQ(sheet.width, o % 2 ? made.height : made.width) << source.id + o;
            ASSERT_EQ(sheet.height, o % 2 ? made.width : made.height) << source.id + o;
            long differing = 0;
            for (int32_t y = 0; y < sheet.height; ++y)
                for (int32_t x = 0; x < sheet.width; ++x)
                    differing += sheet.At(x, y)
                        != (0xFF000000u | TurnedCellPixel(upright, {0, 0}, made.width, made.height, o, x, y));
            EXPECT_EQ(differing, 0) << source.picture << " turned " << o;
            SheetView again;
            ASSERT_TRUE(LoadSheet(source.id + o, &again));
            EXPECT_EQ(again.pixels, sheet.pixels) << "unpacked twice";
        }
    }
}

// Every face of one suit drawn at 2x in orientation 3, and the joker and
// back 5 at 2x in orientation 1: sheets no other test in this process has
// touched.
void DrawSome(GuardedCanvas &canvas)
{
    const ZANT_Surface surface = canvas.Surface();
    for (int16_t rank = 1; rank <= 13; ++rank)
        EXPECT_EQ(ZANT_DrawCardAt(rank, ZANT_SuitHearts, &surface, 10 * rank - 60, 7, 3, 2), ZANT_StatusOk);
    EXPECT_EQ(ZANT_DrawCardAt(ZANT_RankJoker, 0, &surface, 40, 90, 1, 2), ZANT_StatusOk);
    EXPECT_EQ(ZANT_DrawCardBackingAt(5, &surface, 100, 120, 1, 2), ZANT_StatusOk);
    EXPECT_EQ(ZANT_DrawChineseDominoAt(6, 5, &surface, -20, 200, 3, 2), ZANT_StatusOk);
}

TEST(SheetUnpacking, TwoThreadsDrawingAtOnceFromFreshSheetsSeeTheSamePixels)
{
    std::vector<GuardedCanvas> canvases(3, GuardedCanvas(260, 260));
    std::atomic<int> ready{0};
    const auto work = [&](GuardedCanvas *canvas) {
        ++ready;
        while (ready.load() < 2) { }
        DrawSome(*canvas);
    };
    std::thread first(work, &canvases[0]);
    std::thread second(work, &canvases[1]);
    first.join();
    second.join();
    DrawSome(canvases[2]);
    EXPECT_EQ(canvases[0].Buffer(), canvases[2].Buffer());
    EXPECT_EQ(canvases[1].Buffer(), canvases[2].Buffer());
}

} // namespace
} // namespace zant::detail::test
