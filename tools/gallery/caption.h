/*
 * caption.h - the gallery writes each page's name over it in a small bitmap
 * font of its own (5 x 7 dots: lower-case letters, digits, space and '-';
 * anything else shows as a box), each dot a square of `dot` pixels.
 */
#ifndef ZANT_GALLERY_CAPTION_H
#define ZANT_GALLERY_CAPTION_H

#include <cstdint>

#include "zantcard.h"

namespace zant::detail::gallery {

// The height of a line of text, and the width of `text`, in pixels.
int32_t CaptionHeight(int32_t dot);
int32_t CaptionWidth(const char *text, int32_t dot);

// Writes `text` with its top-left corner at (x, y) in `colour`; whatever
// falls off the surface is left out.
void WriteCaption(const ZANT_Surface &surface, int32_t x, int32_t y, const char *text, int32_t dot,
                  uint32_t colour);

} // namespace zant::detail::gallery

#endif // ZANT_GALLERY_CAPTION_H
