/* A stand-in for a 2.0 piece library: every export the game binds, none of
 * the drawing at a scale. Each drawing marks the pixel where it was asked
 * to draw, so a test sees which export was reached and with what. */
#include <zantcard.h>

static void mark(const ZANT_Surface *surface, uint16_t x, uint16_t y, uint32_t colour)
{
    if (surface && x < surface->width && y < surface->height)
        surface->pixels[(size_t)y * (size_t)(surface->stride / 4) + x] = colour;
}

int16_t ZANT_AddChineseDominoesToShoe(void)
{
    return ZANT_StatusOk;
}
int16_t ZANT_Shuffle(void)
{
    return ZANT_StatusOk;
}

int16_t ZANT_DealADomino(int16_t *first, int16_t *second)
{
    (void)first;
    (void)second;
    return ZANT_StatusNoPieces;
}

int16_t ZANT_DrawChineseDomino(int16_t first, int16_t second, const ZANT_Surface *surface, uint16_t x,
                               uint16_t y, int16_t orientation)
{
    (void)orientation;
    mark(surface, x, y, 0xFF000000u | (uint32_t)(first * 16 + second));
    return ZANT_StatusOk;
}

int16_t ZANT_DrawDominoBacking(const ZANT_Surface *surface, uint16_t x, uint16_t y, int16_t orientation)
{
    (void)orientation;
    mark(surface, x, y, 0xFFBACC00u);
    return ZANT_StatusOk;
}

#ifdef ZANT_STANDIN_2_1
/* As a 2.1 library: the drawing at a scale, up to scale 2, and no drawing at
 * any size. The mark's alpha holds the scale drawn at. */
int16_t ZANT_DrawChineseDominoAt(int16_t first, int16_t second, const ZANT_Surface *surface, int32_t x,
                                 int32_t y, int16_t orientation, int32_t scale)
{
    (void)orientation;
    if (!surface)
        return ZANT_StatusNullArgument;
    if (scale < 1 || scale > 2 || x < 0 || y < 0)
        return ZANT_StatusBadArgument;
    mark(surface, (uint16_t)x, (uint16_t)y, ((uint32_t)scale << 24) | (uint32_t)(first * 16 + second));
    return ZANT_StatusOk;
}

int16_t ZANT_DrawDominoBackingAt(const ZANT_Surface *surface, int32_t x, int32_t y, int16_t orientation,
                                 int32_t scale)
{
    (void)orientation;
    if (!surface)
        return ZANT_StatusNullArgument;
    if (scale < 1 || scale > 2 || x < 0 || y < 0)
        return ZANT_StatusBadArgument;
    mark(surface, (uint16_t)x, (uint16_t)y, ((uint32_t)scale << 24) | 0xBACC00u);
    return ZANT_StatusOk;
}
#endif
