#include "gallery.h"

#include <algorithm>

namespace zant::gallery {

namespace {
std::vector<Page> &Registry()
{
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
    std::stable_sort(pages.begin(), pages.end(),
                     [](const Page &a, const Page &b) { return a.order < b.order; });
    return pages;
}

void Flow::Next(int32_t w, int32_t h, int32_t *x, int32_t *y)
{
    if (x_ != left_ && x_ + w > right_)
        Break();
    *x = x_;
    *y = y_;
    x_ += w + gap_;
    rowHeight_ = std::max(rowHeight_, h);
}

void Flow::Break(int32_t extra)
{
    y_ += rowHeight_ + gap_ + extra;
    x_ = left_;
    rowHeight_ = 0;
}

} // namespace zant::gallery
