/*
 * gallery.h - the pages of zantcard-gallery, a picture of everything the
 * library draws, for people to look at.
 *
 * A page draws pieces with the library's exports onto a surface that the
 * gallery has already painted, at the size it is given (a Zoom: 100 % to
 * 400 %, every position and size multiplied by it; whole scales through the
 * "...At" exports, sizes between through the "...Sized" ones); the gallery
 * shows every page twice, side by side, once over the game's dark green
 * felt and once over a multicoloured gradient, so that the corner blending
 * can be judged on both, with the page's name and size written above. To
 * add a page, put a source file in pages/ that registers it:
 *
 *     static const zant::detail::gallery::PageRegistration kCards{
 *         {"cards", 200, 760, 400, &DrawCardsPage}};
 *
 * with its panel's size at scale 1. Pages are stacked top to bottom by their
 * order.
 */
#ifndef ZANT_GALLERY_GALLERY_H
#define ZANT_GALLERY_GALLERY_H

#include <cstdint>
#include <vector>

#include "zantcard.h"

namespace zant::detail::gallery {

// The size a page is drawn at, and how.
struct Zoom {
    int32_t percent = 100;      // 100, 200, 300, 400 or a size between
    bool premultiplied = false; // the panel is premultiplied ARGB

    // A length or place at scale 1, at this size.
    int32_t At(int32_t v) const { return static_cast<int32_t>(int64_t{v} * percent / 100); }
    bool IsWholeScale() const { return percent % 100 == 0 && !premultiplied; }
};

// The pieces, with their corner at (x, y) as at scale 1, at the zoom's size.
void DrawChinese(const ZANT_Surface &panel, const Zoom &zoom, int16_t first, int16_t second, int32_t x,
                 int32_t y, int16_t orientation);
void DrawDomino(const ZANT_Surface &panel, const Zoom &zoom, int16_t first, int16_t second, int32_t x,
                int32_t y, int16_t orientation);
void DrawDominoBack(const ZANT_Surface &panel, const Zoom &zoom, int32_t x, int32_t y, int16_t orientation);
void DrawCard(const ZANT_Surface &panel, const Zoom &zoom, int16_t rank, int16_t suit, int32_t x, int32_t y,
              int16_t orientation);
void DrawCardBack(const ZANT_Surface &panel, const Zoom &zoom, int16_t back, int32_t x, int32_t y,
                  int16_t orientation);

struct Page {
    const char *name;
    int order;     // lower first
    int32_t width; // of one panel, in pixels at scale 1
    int32_t height;
    void (*draw)(const ZANT_Surface &panel, const Zoom &zoom);
};

// Adds a page to the gallery when its file's statics are set up.
struct PageRegistration {
    explicit PageRegistration(const Page &page);
};

// Every registered page, in order.
std::vector<Page> Pages();

// Places a run of pieces in rows: the next top-left corner for a piece of
// w x h, wrapping at the right-hand margin; all at scale 1.
class Flow
{
public:
    Flow(int32_t left, int32_t top, int32_t right, int32_t gap)
        : left_(left)
        , right_(right)
        , gap_(gap)
        , x_(left)
        , y_(top)
    {
    }

    void Next(int32_t w, int32_t h, int32_t *x, int32_t *y);
    // Starts a new block below everything placed so far.
    void Break(int32_t extra = 0);

private:
    int32_t left_, right_, gap_;
    int32_t x_, y_;
    int32_t rowHeight_ = 0;
};

} // namespace zant::detail::gallery

#endif // ZANT_GALLERY_GALLERY_H
