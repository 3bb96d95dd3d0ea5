/*
 * card_canvas.h - a caller's surface for the card tests, set inside a larger
 * buffer whose guard rows, guard columns and stride padding hold a sentinel,
 * so that a read or write outside the surface trips AddressSanitizer or
 * shows in the guards.
 */
#ifndef ZANT_TESTS_CARDS_CARD_CANVAS_H
#define ZANT_TESTS_CARDS_CARD_CANVAS_H

#include <cstdint>
#include <functional>
#include <vector>

#include "zantcard.h"

namespace zant::detail::cardtest {

inline constexpr uint32_t kSentinel = 0x3CA5C35Au;

class Canvas
{
public:
    static constexpr int32_t kGuard = 4;         // rows above and below, columns each side
    static constexpr int32_t kStridePadding = 9; // pixels past the right guard

    Canvas(int32_t width, int32_t height, uint32_t fill = 0xFF0E4E26u)
        : width_(width)
        , height_(height)
        , pitch_(width + 2 * kGuard + kStridePadding)
        , buffer_(static_cast<size_t>(pitch_) * static_cast<size_t>(height + 2 * kGuard), kSentinel)
    {
        Fill([fill](int32_t, int32_t) { return fill; });
    }

    ZANT_Surface Surface() { return ZANT_Surface{&buffer_[Index(0, 0)], width_, height_, pitch_ * 4}; }
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    uint32_t &At(int64_t x, int64_t y) { return buffer_[Index(x, y)]; }
    uint32_t At(int64_t x, int64_t y) const { return buffer_[Index(x, y)]; }
    bool Contains(int64_t x, int64_t y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    void Fill(const std::function<uint32_t(int32_t, int32_t)> &colour)
    {
        for (int32_t y = 0; y < height_; ++y)
            for (int32_t x = 0; x < width_; ++x)
                At(x, y) = colour(x, y);
    }

    bool SamePixels(const Canvas &other) const { return buffer_ == other.buffer_; }

    // True when nothing outside the surface has changed.
    bool GuardsIntact() const
    {
        for (int64_t row = 0; row < height_ + 2 * kGuard; ++row)
            for (int64_t column = 0; column < pitch_; ++column) {
                const bool inside
                    = row >= kGuard && row < kGuard + height_ && column >= kGuard && column < kGuard + width_;
                if (!inside && buffer_[static_cast<size_t>(row * pitch_ + column)] != kSentinel)
                    return false;
            }
        return true;
    }

private:
    size_t Index(int64_t x, int64_t y) const
    {
        return static_cast<size_t>((y + kGuard) * pitch_ + x + kGuard);
    }

    int32_t width_, height_, pitch_;
    std::vector<uint32_t> buffer_;
};

// Backgrounds: one colour, or colours that differ at every pixel so that the
// twelve corner pixels of a card never agree.
inline uint32_t Felt(int32_t, int32_t)
{
    return 0xFF0E4E26u;
}
inline uint32_t Gradient(int32_t x, int32_t y)
{
    const uint32_t r = static_cast<uint32_t>(x * 7 + y * 3) & 0xFF;
    const uint32_t g = static_cast<uint32_t>(40 + x * 2 + y * 5) & 0xFF;
    const uint32_t b = static_cast<uint32_t>(255 - ((x * 5 + y * 11) & 0xFF));
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

} // namespace zant::detail::cardtest

#endif // ZANT_TESTS_CARDS_CARD_CANVAS_H
