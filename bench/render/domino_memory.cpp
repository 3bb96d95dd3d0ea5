// What drawing every domino costs in memory: draws every Chinese domino,
// every standard domino and the back in each orientation at the scales asked
// for, onto one small surface, so that the process's peak RSS is the
// library's unpacked sheets over the baseline. Run by hand under
// /usr/bin/time -v:
//   BUILD/bin/zantcard_domino_memory_bench          (nothing drawn: the baseline)
//   BUILD/bin/zantcard_domino_memory_bench 2        (every domino at 2x)
//   BUILD/bin/zantcard_domino_memory_bench 1 2      (at 1x, then at 2x)
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "zantcard.h"

int main(int argc, char **argv)
{
    constexpr int32_t kSide = 2 * ZANT_DOMINO_HEIGHT;
    std::vector<uint32_t> pixels(kSide * kSide, 0xFF0E4E26u);
    const ZANT_Surface surface{pixels.data(), kSide, kSide, kSide * 4};
    long drawn = 0;
    for (int i = 1; i < argc; ++i) {
        const int32_t scale = std::atoi(argv[i]);
        for (int16_t o = 0; o < 4; ++o) {
            for (int16_t a = 1; a <= 6; ++a)
                for (int16_t b = a; b <= 6; ++b)
                    drawn += ZANT_DrawChineseDominoAt(a, b, &surface, 0, 0, o, scale) == ZANT_StatusOk;
            for (int16_t a = 0; a <= 12; ++a)
                for (int16_t b = 0; b <= a; ++b)
                    drawn += ZANT_DrawDominoAt(a, b, &surface, 0, 0, o, scale) == ZANT_StatusOk;
            drawn += ZANT_DrawDominoBackingAt(&surface, 0, 0, o, scale) == ZANT_StatusOk;
        }
    }
    std::printf("%ld pieces drawn\n", drawn);
    return 0;
}
