/* A stand-in for the piece library that lacks its back drawing, to check
 * that the game refuses it and names what is missing. */
#include <zantcard.h>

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
    (void)first;
    (void)second;
    (void)surface;
    (void)x;
    (void)y;
    (void)orientation;
    return ZANT_StatusOk;
}
