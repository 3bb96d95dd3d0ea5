/* Deals a five-card hand from a fresh pack and draws it, face up above and
 * face down below, onto a green table, then writes the table as a PNG.
 *
 *   deal_hand_c hand.png
 */
#include <zantcard.h>

#include <png.h>
#include <stdio.h>
#include <stdlib.h>

/* Pixel spacing shared by the table size and the card positions in main, so changing a value here
   moves both together. */
enum { HAND = 5, GAP = 12, MARGIN = 16 };

/* Returns 0 only when the whole file was written. Pixels are read as 32-bit values with red in
   bits 16 to 23, green in 8 to 15 and blue in 0 to 7. */
static int write_png(const char *path, const ZANT_Surface *s)
{
    FILE *f = fopen(path, "wb");
    if (!f)
        return -1;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, NULL, NULL, NULL);
    png_infop info = png_create_info_struct(png);
    /* libpng reports errors by jumping back here, so this must come before the calls that write. */
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        fclose(f);
        return -1;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, (png_uint_32)s->width, (png_uint_32)s->height, 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    unsigned char *row = malloc((size_t)s->width * 3);
    for (int y = 0; y < s->height; ++y) {
        /* The stride counts bytes, not pixels, hence the char pointer for the row offset. */
        const uint32_t *px = (const uint32_t *)((const char *)s->pixels + (size_t)y * s->stride);
        for (int x = 0; x < s->width; ++x) {
            /* The top byte is dropped: 0xFF0B5A2A becomes 0B, 5A, 2A. */
            row[3 * x] = (unsigned char)(px[x] >> 16);
            row[3 * x + 1] = (unsigned char)(px[x] >> 8);
            row[3 * x + 2] = (unsigned char)px[x];
        }
        png_write_row(png, row);
    }
    free(row);
    png_write_end(png, NULL);
    png_destroy_write_struct(&png, &info);
    /* Closing flushes buffered data, so a late write error still reaches the caller as nonzero. */
    return fclose(f);
}

int main(int argc, char **argv)
{
    const char *out = argc > 1 ? argv[1] : "hand.png";

    if (ZANT_AddStandardDeckToShoe(0) != ZANT_StatusOk || ZANT_Shuffle() != ZANT_StatusOk) {
        fprintf(stderr, "could not build and shuffle the shoe\n");
        return 1;
    }

    ZANT_Surface table;
    table.width = 2 * MARGIN + HAND * ZANT_CARD_WIDTH + (HAND - 1) * GAP;
    table.height = 2 * MARGIN + 2 * ZANT_CARD_HEIGHT + GAP;
    /* Rows have no padding, which lets the fill below run over the pixels as one flat array. */
    table.stride = table.width * 4;
    table.pixels = malloc((size_t)table.stride * table.height);
    for (int i = 0; i < table.width * table.height; ++i)
        table.pixels[i] = 0xFF0B5A2Au; /* felt green */

    for (int i = 0; i < HAND; ++i) {
        int16_t rank, suit;
        char rankName[ZANT_NAME_BUFFER_SIZE], suitName[ZANT_NAME_BUFFER_SIZE];
        /* A failed deal ends the hand early, but the table is still written with the cards drawn
           so far. */
        if (ZANT_DealACardN(&rank, rankName, sizeof rankName, &suit, suitName, sizeof suitName)
            != ZANT_StatusOk)
            break;
        printf("%s of %s\n", rankName, suitName);
        /* Card 0 starts at 16 and card 4 ends at 64 + 5 card widths, leaving the 16-pixel right
           margin. */
        uint16_t x = (uint16_t)(MARGIN + i * (ZANT_CARD_WIDTH + GAP));
        ZANT_DrawCard(rank, suit, &table, x, MARGIN, ZANT_Upright);
        ZANT_DrawCardBacking((int16_t)i, &table, x, MARGIN + ZANT_CARD_HEIGHT + GAP, ZANT_Upright);
    }
    printf("%d cards left in the shoe\n", ZANT_CardsRemaining());

    /* The result is kept so that cleanup runs on success and failure alike. */
    int failed = write_png(out, &table) != 0;
    free(table.pixels);
    ZANT_EmptyShoe();
    if (failed) {
        fprintf(stderr, "could not write %s\n", out);
        return 1;
    }
    return 0;
}
