// Deals Pai Gow tiles and a poker hand from one shoe and draws them, turned
// every way the library can, onto a table that is written out as a PNG.
//
//   deal_hand_cpp table.png
#include <zantcard.h>

#include <png.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// The caller owns the pixels; the library only draws into them.
struct Table {
    int width, height;
    std::vector<uint32_t> pixels;
    Table(int w, int h, uint32_t colour)
        : width(w)
        , height(h)
        , pixels(size_t(w) * h, colour)
    {
    }
    ZANT_Surface surface() { return {pixels.data(), width, height, width * 4}; }
};

bool writePng(const std::string &path, const Table &t)
{
    std::unique_ptr<FILE, int (*)(FILE *)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::vector<png_byte> row(size_t(t.width) * 3);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, t.width, t.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < t.height; ++y) {
        for (int x = 0; x < t.width; ++x) {
            uint32_t p = t.pixels[size_t(y) * t.width + x];
            row[3 * x] = png_byte(p >> 16);
            row[3 * x + 1] = png_byte(p >> 8);
            row[3 * x + 2] = png_byte(p);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    const std::string out = argc > 1 ? argv[1] : "table.png";

    // Deck 0: the Chinese dominoes; deck 1: a pack with two jokers. The shoe
    // deals from both, so keep them apart: deal the tiles before adding cards.
    ZANT_AddChineseDominoesToShoe();
    ZANT_Shuffle();

    Table table(4 * 110 + 20, 330, 0xFF0B5A2A);
    ZANT_Surface s = table.surface();
    for (int16_t o = ZANT_Upright; o <= ZANT_QuarterCounterClockwise; ++o) {
        int16_t first = 0, second = 0;
        ZANT_DealADomino(&first, &second);
        std::printf("tile %d/%d\n", first, second);
        ZANT_DrawChineseDomino(first, second, &s, uint16_t(10 + 110 * o), 10, o);
    }

    ZANT_EmptyShoe();
    ZANT_AddStandardDeckToShoe(2);
    ZANT_Shuffle();
    for (int16_t i = 0; i < 4; ++i) {
        int16_t rank = 0, suit = 0;
        char rankName[16], suitName[16];
        ZANT_DealACardN(&rank, rankName, sizeof rankName, &suit, suitName, sizeof suitName);
        std::printf("%s%s%s\n", rankName, suitName[0] ? " of " : "", suitName);
        ZANT_DrawCard(rank, suit, &s, uint16_t(10 + 110 * i), 130, i);
    }
    ZANT_DrawCardBacking(0, &s, 10, 240, ZANT_QuarterClockwise);
    ZANT_DrawDominoBacking(&s, 120, 255, ZANT_QuarterClockwise);

    ZANT_EmptyShoe();
    if (!writePng(out, table)) {
        std::fprintf(stderr, "could not write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
