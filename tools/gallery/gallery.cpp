/*
 * Collects the gallery's pages, draws single pieces at a zoom and lays pieces out in rows.
 * Registrations fill one shared list during static initialisation, and Pages hands out a sorted
 * copy of it. A page's draw function can take scale 1 positions from Flow and pass them unchanged
 * to the Draw functions, which do the zooming themselves.
 */
#include "gallery.h"

#include <algorithm>

namespace zant::detail::gallery {

namespace {
std::vector<Page> &Registry()
{
    // Built on first call, so a registration in another source file can run before this file's own
    // statics are set up.
    static std::vector<Page> pages;
    return pages;
}
} // namespace

PageRegistration::PageRegistration(const Page &page)
{
    Registry().push_back(page);
}

std::vector<Page> Pages()
{
    std::vector<Page> pages = Registry();
    // Stable, so pages with equal order stay in the order they were registered.
    std::stable_sort(pages.begin(), pages.end(),
                     [](const Page &a, const Page &b) { return a.order < b.order; });
    return pages;
}

namespace {

// The options for a drawing between whole scales or onto a premultiplied
// panel.
ZANT_DrawOptions OptionsOf(const Zoom &zoom)
{
    return ZANT_DrawOptions{zoom.premultiplied ? static_cast<uint32_t>(ZANT_DrawPremultiplied) : 0u, 0, 0, 0,
                            0};
}

} // namespace

void DrawChinese(const ZANT_Surface &panel, const Zoom &zoom, int16_t first, int16_t second, int32_t x,
                 int32_t y, int16_t orientation)
{
    const ZANT_DrawOptions options = OptionsOf(zoom);
    // A premultiplied panel takes the second branch even at 200 percent, because only that call
    // carries the options. Zoomed places round towards zero: 5 at 150 percent becomes 7.
    if (zoom.IsWholeScale())
        ZANT_DrawChineseDominoAt(first, second, &panel, zoom.At(x), zoom.At(y), orientation,
                                 zoom.percent / 100);
    else
        ZANT_DrawChineseDominoSized(first, second, &panel, zoom.At(x), zoom.At(y), orientation,
                                    zoom.At(ZANT_DOMINO_WIDTH), &options);
}

void DrawDomino(const ZANT_Surface &panel, const Zoom &zoom, int16_t first, int16_t second, int32_t x,
                int32_t y, int16_t orientation)
{
    const ZANT_DrawOptions options = OptionsOf(zoom);
    if (zoom.IsWholeScale())
        ZANT_DrawDominoAt(first, second, &panel, zoom.At(x), zoom.At(y), orientation, zoom.percent / 100);
    else
        ZANT_DrawDominoSized(first, second, &panel, zoom.At(x), zoom.At(y), orientation,
                             zoom.At(ZANT_DOMINO_WIDTH), &options);
}

void DrawDominoBack(const ZANT_Surface &panel, const Zoom &zoom, int32_t x, int32_t y, int16_t orientation)
{
    const ZANT_DrawOptions options = OptionsOf(zoom);
    if (zoom.IsWholeScale())
        ZANT_DrawDominoBackingAt(&panel, zoom.At(x), zoom.At(y), orientation, zoom.percent / 100);
    else
        ZANT_DrawDominoBackingSized(&panel, zoom.At(x), zoom.At(y), orientation, zoom.At(ZANT_DOMINO_WIDTH),
                                    &options);
}

void DrawCard(const ZANT_Surface &panel, const Zoom &zoom, int16_t rank, int16_t suit, int32_t x, int32_t y,
              int16_t orientation)
{
    const ZANT_DrawOptions options = OptionsOf(zoom);
    // The division is exact here, since whole scales are multiples of 100: 300 gives 3.
    if (zoom.IsWholeScale())
        ZANT_DrawCardAt(rank, suit, &panel, zoom.At(x), zoom.At(y), orientation, zoom.percent / 100);
    else
        ZANT_DrawCardSized(rank, suit, &panel, zoom.At(x), zoom.At(y), orientation, zoom.At(ZANT_CARD_WIDTH),
                           &options);
}

void DrawCardBack(const ZANT_Surface &panel, const Zoom &zoom, int16_t back, int32_t x, int32_t y,
                  int16_t orientation)
{
    const ZANT_DrawOptions options = OptionsOf(zoom);
    if (zoom.IsWholeScale())
        ZANT_DrawCardBackingAt(back, &panel, zoom.At(x), zoom.At(y), orientation, zoom.percent / 100);
    else
        ZANT_DrawCardBackingSized(back, &panel, zoom.At(x), zoom.At(y), orientation, zoom.At(ZANT_CARD_WIDTH),
                                  &options);
}

void Flow::Next(int32_t w, int32_t h, int32_t *x, int32_t *y)
{
    // A piece wider than the row is still placed when it comes first, instead of leaving an empty
    // row. With left 0, right 100 and gap 10, pieces 45 wide go at 0 and 55; the third would end
    // at 155 and wraps.
    if (x_ != left_ && x_ + w > right_)
        Break();
    *x = x_;
    *y = y_;
    x_ += w + gap_;
    // The tallest piece so far sets how far the next Break moves down.
    rowHeight_ = std::max(rowHeight_, h);
}

void Flow::Break(int32_t extra)
{
    // On an empty row the height is 0, yet the gap and extra are still added.
    y_ += rowHeight_ + gap_ + extra;
    x_ = left_;
    rowHeight_ = 0;
}

} // namespace zant::detail::gallery
