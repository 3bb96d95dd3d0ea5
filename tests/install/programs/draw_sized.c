/* A program written for 2.2: draws at sizes between the scales through the
 * five-field ZANT_DrawOptions of that version, clipped and onto a
 * premultiplied surface, and checks what was written.
 *
 *   draw_sized        (exit status 0 when every check holds)
 */
#include <zantcard.h>

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

#define SIDE 200

static int fail(const char *what)
{
    fprintf(stderr, "draw_sized: %s\n", what);
    return 1;
}

int main(void)
{
    static uint32_t pixels[SIDE * SIDE];
    ZANT_Surface surface = {pixels, SIDE, SIDE, SIDE * 4};
    for (int i = 0; i < SIDE * SIDE; ++i)
        pixels[i] = 0xFF0B6623u;
    if (ZANT_Version() < ((2u << 16) | (2u << 8)))
        return fail("the library is older than 2.2");

    /* Only the clip rectangle is written. */
    ZANT_DrawOptions clip = {ZANT_DrawClipped, 10, 20, 30, 40};
    if (ZANT_DrawChineseDominoSized(6, 6, &surface, 0, 0, ZANT_Upright, 75, &clip) != ZANT_StatusOk)
        return fail("clipped drawing refused");
    int inside = 0;
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE; ++x) {
            const int in = x >= 10 && x < 40 && y >= 20 && y < 60;
            if (!in && pixels[y * SIDE + x] != 0xFF0B6623u)
                return fail("wrote outside the clip");
            inside += in && pixels[y * SIDE + x] != 0xFF0B6623u;
        }
    if (inside == 0)
        return fail("drew nothing inside the clip");

    /* Onto transparent premultiplied pixels: the corners stay transparent,
     * the middle is opaque. */
    for (int i = 0; i < SIDE * SIDE; ++i)
        pixels[i] = 0;
    ZANT_DrawOptions premultiplied = {ZANT_DrawPremultiplied, 0, 0, 0, 0};
    if (ZANT_DrawCardSized(1, 4, &surface, 0, 0, ZANT_Upright, 107, &premultiplied) != ZANT_StatusOk)
        return fail("premultiplied drawing refused");
    if (pixels[0] != 0 || (pixels[70 * SIDE + 50] >> 24) != 0xFF)
        return fail("premultiplied drawing is not as 2.2 drew it");

    /* A flag 2.2 does not know is refused, with nothing drawn. */
    ZANT_DrawOptions unknown = {0x100, 0, 0, 0, 0};
    if (ZANT_DrawDominoBackingSized(&surface, 0, 0, ZANT_Upright, 62, &unknown) != ZANT_StatusBadArgument)
        return fail("an unknown flag was taken");
    printf("draw_sized: 2.2 options drawn as 2.2 drew them\n");
    return EXIT_SUCCESS;
}
