/*
 * guarded_canvas.h - a caller's surface for drawing tests, set inside a
 * larger buffer: guard rows above and below, guard columns on both sides and
 * a stride longer than a row, all filled with a sentinel, so that any read or
 * write outside the surface either trips AddressSanitizer or shows in the
 * guards.
 */
#ifndef ZANT_TESTS_RENDER_GUARDED_CANVAS_H
#define ZANT_TESTS_RENDER_GUARDED_CANVAS_H

#include <cstdint>
#include <functional>
#include <vector>

#include "zantcard.h"

namespace zant::detail::test {

inline constexpr uint32_t kGuardValue = 0x5AC3A55Cu;

class GuardedCanvas
{
public:
    static constexpr int32_t kGuardRows = 3;
    static constexpr int32_t kGuardColumns = 5;
    static constexpr int32_t kExtraStride = 7; // pixels past the right guard

    GuardedCanvas(int32_t width, int32_t height, uint32_t fill = 0xFF204030u)
        : width_(width)
        , height_(height)
        , stridePixels_(width + 2 * kGuardColumns + kExtraStride)
        , buffer_(static_cast<size_t>(stridePixels_) * (height + 2 * kGuardRows), kGuardValue)
    {
        Fill([fill](int32_t, int32_t) { return fill; });
    }

    // A fresh surface description each time, so a test can spoil it.
    ZANT_Surface Surface() { return ZANT_Surface{&buffer_[Index(0, 0)], width_, height_, stridePixels_ * 4}; }
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }

    uint32_t &At(int64_t x, int64_t y) { return buffer_[Index(x, y)]; }
    uint32_t At(int64_t x, int64_t y) const { return buffer_[Index(x, y)]; }

    void Fill(const std::function<uint32_t(int32_t, int32_t)> &colour)
    {
        for (int32_t y = 0; y < height_; ++y)
            for (int32_t x = 0; x < width_; ++x)
                At(x, y) = colour(x, y);
    }

    // Every pixel of the buffer, guards included.
    const std::vector<uint32_t> &Buffer() const { return buffer_; }

    // True when no pixel outside the surface has changed.
    bool GuardsIntact() const
    {
        for (int64_t row = 0; row < height_ + 2 * kGuardRows; ++row) {
            for (int64_t column = 0; column < stridePixels_; ++column) {
                const bool inside = row >= kGuardRows && row < kGuardRows + height_ && column >= kGuardColumns
                    && column < kGuardColumns + width_;
                if (!inside && buffer_[static_cast<size_t>(row * stridePixels_ + column)] != kGuardValue)
                    return false;
            }
        }
        return true;
    }

private:
    size_t Index(int64_t x, int64_t y) const
    {
        return static_cast<size_t>((y + kGuardRows) * stridePixels_ + x + kGuardColumns);
    }

    int32_t width_;
    int32_t height_;
    int32_t stridePixels_;
    std::vector<uint32_t> buffer_;
};

} // namespace zant::detail::test

#endif // ZANT_TESTS_RENDER_GUARDED_CANVAS_H
