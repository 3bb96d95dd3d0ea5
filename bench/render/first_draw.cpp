// The cost of the first drawing of each kind of piece after the library is
// loaded, when its sheet is unpacked: one process, each kind drawn once in
// each orientation at each scale (each a sheet not unpacked before), then
// once more (unpacked). Run by hand: BUILD/bin/zantcard_first_draw_bench
#include <cstdio>
#include <ctime>
#include <vector>

#include "zantcard.h"

namespace {

using Draw = int16_t (*)(const ZANT_Surface *, int32_t, int16_t, int32_t);

int16_t Chinese(const ZANT_Surface *s, int32_t at, int16_t o, int32_t scale)
{
    return ZANT_DrawChineseDominoAt(6, 6, s, at, at, o, scale);
}
int16_t Face(const ZANT_Surface *s, int32_t at, int16_t o, int32_t scale)
{
    return ZANT_DrawCardAt(ZANT_RankKing, ZANT_SuitHearts, s, at, at, o, scale);
}
int16_t Joker(const ZANT_Surface *s, int32_t at, int16_t o, int32_t scale)
{
    return ZANT_DrawCardAt(ZANT_RankJoker, 0, s, at, at, o, scale);
}
int16_t Back(const ZANT_Surface *s, int32_t at, int16_t o, int32_t scale)
{
    return ZANT_DrawCardBackingAt(6, s, at, at, o, scale);
}

// The processor time `work` takes on this thread, in milliseconds: on a
// machine shared with other work, wall time would count the others too.
template <typename Work> double CpuMilliseconds(Work work)
{
    timespec start{}, end{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    work();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    return (end.tv_sec - start.tv_sec) * 1e3 + (end.tv_nsec - start.tv_nsec) / 1e6;
}

double Milliseconds(Draw draw, const ZANT_Surface *surface, int16_t o, int32_t scale)
{
    return CpuMilliseconds([&] { draw(surface, 10, o, scale); });
}

} // namespace

int main()
{
    std::vector<uint32_t> pixels(800 * 800, 0xFF0E4E26u);
    const ZANT_Surface surface{pixels.data(), 800, 800, 800 * 4};
    const struct {
        const char *name;
        Draw draw;
    } kinds[] = {{"dominoes", Chinese}, {"card faces", Face}, {"joker", Joker}, {"card backs", Back}};
    std::printf("%-12s %5s %11s %14s %12s\n", "sheet", "scale", "orientation", "first draw ms", "again ms");
    std::printf("(processor time of the drawing thread)\n");
    for (int32_t scale = 1; scale <= ZANT_LARGEST_SCALE; ++scale)
        for (const auto &kind : kinds)
            for (int16_t o = 0; o < 4; ++o) {
                const double first = Milliseconds(kind.draw, &surface, o, scale);
                const double again = Milliseconds(kind.draw, &surface, o, scale);
                std::printf("%-12s %5d %11d %14.3f %12.4f\n", kind.name, scale, o, first, again);
            }
    // Between scales: a new piece each time, reduced from the 2x art.
    const struct {
        const char *name;
        int16_t (*draw)(const ZANT_Surface *, int32_t, int16_t);
    } sized[] = {
        {"dominoes",
         [](const ZANT_Surface *s, int32_t at, int16_t o) {
             return ZANT_DrawChineseDominoSized(5, 6, s, at, at, o, 75, nullptr);
         }},
        {"card faces",
         [](const ZANT_Surface *s, int32_t at, int16_t o) {
             return ZANT_DrawCardSized(ZANT_RankQueen, ZANT_SuitSpades, s, at, at, o, 106, nullptr);
         }},
        {"joker",
         [](const ZANT_Surface *s, int32_t at, int16_t o) {
             return ZANT_DrawCardSized(ZANT_RankJoker, 0, s, at, at, o, 106, nullptr);
         }},
        {"card backs",
         [](const ZANT_Surface *s, int32_t at, int16_t o) {
             return ZANT_DrawCardBackingSized(3, s, at, at, o, 106, nullptr);
         }},
    };
    for (const auto &kind : sized)
        for (int16_t o = 0; o < 4; ++o) {
            const double first = CpuMilliseconds([&] { kind.draw(&surface, 10, o); });
            const double again = CpuMilliseconds([&] { kind.draw(&surface, 10, o); });
            std::printf("%-12s %5s %11d %14.3f %12.4f\n", kind.name, "150%", o, first, again);
        }
    return 0;
}
