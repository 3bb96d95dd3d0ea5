// One pass of the deck shuffle: a riffle of the deck's two halves in small
// packets, then one cut. Kept generic over the element type so that the pass
// can be checked on plain letters as well as run on a deck's pieces.
#ifndef ZANTCARD_SHOE_SHUFFLE_H
#define ZANTCARD_SHOE_SHUFFLE_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

namespace zant {

// Riffles and cuts per deck shuffle; a shuffle is this many passes.
inline constexpr int kShufflePasses = 1000;

// A packet of the riffle holds 1 to 3 pieces.
inline constexpr int kLargestPacket = 3;

inline int PacketSize(std::uint32_t draw) { return static_cast<int>(draw % kLargestPacket) + 1; }

// Riffles `order` into `scratch` and cuts it back into `order`. `draw` is the
// generator: each call yields one unsigned 32-bit draw. Needs order.size() >= 2 and scratch of the
// same size. The riffle splits the list at size/2 (the back part takes the odd
// piece) and starts with a front packet; packets alternate, one draw each,
// until a part runs out, then the rest of the other part follows in order.
// The cut then draws c and brings positions c..n-1 ahead of 0..c-1.
template <typename T, typename Draw>
void RiffleAndCut(std::span<T> order, std::span<T> scratch, Draw &&draw)
{
    const std::size_t n = order.size();
    T *const base = order.data();
    const T *front = base;
    const T *const frontEnd = base + n / 2;
    const T *back = frontEnd;
    const T *const backEnd = base + n;
    T *out = scratch.data();

    for (;;) {
        for (int k = PacketSize(static_cast<std::uint32_t>(draw())); k > 0 && front != frontEnd; --k)
            *out++ = *front++;
        if (front == frontEnd) {
            std::copy(back, backEnd, out);
            break;
        }
        for (int k = PacketSize(static_cast<std::uint32_t>(draw())); k > 0 && back != backEnd; --k)
            *out++ = *back++;
        if (back == backEnd) {
            std::copy(front, frontEnd, out);
            break;
        }
    }

    const std::size_t cut = static_cast<std::size_t>(static_cast<std::uint32_t>(draw()) % n);
    T *const rest = std::copy(scratch.begin() + static_cast<std::ptrdiff_t>(cut), scratch.end(), base);
    std::copy(scratch.begin(), scratch.begin() + static_cast<std::ptrdiff_t>(cut), rest);
}

// A whole deck shuffle: kShufflePasses riffles and cuts of `order`, with
// `scratch` (same size) as the riffle's workspace. Needs order.size() >= 2.
template <typename T, typename Draw>
void ShuffleOrder(std::span<T> order, std::span<T> scratch, Draw &&draw)
{
    for (int pass = 0; pass < kShufflePasses; ++pass)
        RiffleAndCut(order, scratch, draw);
}

} // namespace zant

#endif
