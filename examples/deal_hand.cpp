// Deals Pai Gow tiles and a poker hand from two shoes and draws them, turned
// every way the library can, onto a table that is written out as a PNG.
// Builds as C++17 or C++20.
//
//   deal_hand_cpp table.png
#include <zantcard.hpp>

#include <png.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// Packed as 0xAARRGGBB, the order in which writePng takes pixels apart: red 0x0B, green 0x5A, blue
// 0x2A, under a full alpha byte.
constexpr std::uint32_t kFelt = 0xFF0B5A2A;

bool writePng(const std::string &path, const std::vector<std::uint32_t> &pixels, int width, int height)
{
    // The deleter closes the file on every return path, and it is not called when fopen gave null.
    std::unique_ptr<FILE, int (*)(FILE *)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::vector<png_byte> row(std::size_t(width) * 3);
    // libpng reports an error by jumping back here, with setjmp then returning nonzero. The file
    // and the row are built before this point, so the early return still releases both.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The picture is RGB without alpha, so the top byte is dropped: 0xFF0B5A2A becomes the
            // three bytes 0B 5A 2A.
            std::uint32_t p = pixels[std::size_t(y) * width + x];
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

// Prints what went wrong, if anything, and says whether it did.
bool failed(std::error_code error, const char *what)
{
    if (error)
        std::fprintf(stderr, "%s: %s\n", what, error.message().c_str());
    return bool(error);
}

} // namespace

int main(int argc, char **argv)
{
    const std::string out = argc > 1 ? argv[1] : "table.png";
    // Four columns of 110 pixels with a margin of 10 on either side, 460 in all: the columns start
    // at x = 10, 120, 230 and 340.
    const int width = 4 * 110 + 20, height = 330;
    std::vector<std::uint32_t> pixels(std::size_t(width) * height, kFelt);
    // Drawing on the surface lands in this vector, which writePng reads at the end, so it must
    // keep its size and outlive the surface.
    const zant::Surface table(pixels, width, height);

    // One shoe for the tiles and one for the cards, each dealing its own.
    zant::Shoe tiles, cards;
    // The chain stops at the first failure, so a shoe is shuffled only after its pieces went in,
    // and just one message is printed.
    if (failed(tiles.addChineseDominoes(), "tiles") || failed(tiles.shuffle(), "shuffle")
        || failed(cards.addStandardDeck(2), "cards") || failed(cards.shuffle(), "shuffle"))
        return 1;

    for (int turn = 0; turn < 4; ++turn) {
        // The turn number serves twice, as the orientation and as the column to draw in.
        const auto orientation = zant::Orientation(turn);
        const auto tile = tiles.deal();
        const auto card = cards.deal();
        if (!tile || !card) {
            // One of the two deals failed here: if the tile is there, the error must be the
            // card's.
            std::fprintf(stderr, "deal: %s\n", (tile ? card.error() : tile.error()).message().c_str());
            return 1;
        }
        // A card with an empty second name is printed by its first name alone, without the " of ".
        std::printf("tile %d/%d, %s%s%s\n", tile->first, tile->second, card->firstName.c_str(),
                    card->secondName.empty() ? "" : " of ", card->secondName.c_str());
        if (failed(table.drawChineseDomino(tile->first, tile->second, 10 + 110 * turn, 10, orientation),
                   "tile")
            || failed(table.drawCard(card->rank(), card->suit(), 10 + 110 * turn, 130, orientation), "card"))
            return 1;
    }
    table.drawCardBacking(0, 10, 240, zant::Orientation::QuarterClockwise);
    table.drawDominoBacking(120, 255, zant::Orientation::QuarterClockwise);
    std::printf("%d tiles and %d cards left\n", tiles.cardsRemaining(), cards.cardsRemaining());

    if (!writePng(out, pixels, width, height)) {
        std::fprintf(stderr, "could not write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
