// One pass of the deck shuffle: a riffle of the deck's two halves in small
// packets, then one cut. Kept generic over the element type so that the pass
// can be checked on plain letters as well as run on a deck's pieces.
#ifndef ZANTCARD_SHOE_SHUFFLE_H
#define ZANTCARD_SHOE_SHUFFLE_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

// The passes' inner loops are left out of the fuzzing build's coverage
// tracing and address checks (clang): their branches and indexes follow the
// generator and the deck's size, not the fuzzer's input, and tracing and
// checking them took most of the fuzzer's time. The sanitizer build (gcc,
// ./test.sh) still checks every access they make, over decks from 2 pieces
// to a full shoe.
#if defined(__clang__) && __clang_major__ >= 13
#define ZANT_UNTRACED __attribute__((no_sanitize("coverage", "address")))
#else
#define ZANT_UNTRACED
#endif

namespace zant::detail {

// Riffles and cuts per deck shuffle; a shuffle is this many passes.
inline constexpr int kShufflePasses = 1000;

// A packet of the riffle holds 1 to 3 pieces.
inline constexpr int kLargestPacket = 3;

inline int PacketSize(std::uint32_t draw)
{
    return static_cast<int>(draw % kLargestPacket) + 1;
}

// Extra room the riffle needs at the end of its scratch list: a packet is
// written whole, kLargestPacket pieces at a time, and only as many as it
// really holds are kept.
inline constexpr std::size_t kScratchSpare = kLargestPacket - 1;

// `a % d` for 32-bit `a` without a division (Lemire, Kaser and Kurz, "Faster
// remainder by direct computation", 2019): the cut takes one remainder per
// pass, and a division would cost the shuffle more than its draws.
class Remainder
{
public:
    explicit Remainder(std::uint32_t d)
        : divisor_(d)
        , magic_(~std::uint64_t{0} / d + 1)
    {
    }
    ZANT_UNTRACED std::uint32_t Of(std::uint32_t a) const
    {
        const std::uint64_t low = magic_ * a;
        return static_cast<std::uint32_t>((static_cast<unsigned __int128>(low) * divisor_) >> 64u);
    }

private:
    std::uint32_t divisor_;
    std::uint64_t magic_;
};

// Moves one packet of `size` (1-3) pieces, but no more than the part holds,
// from `from` to `out` and advances both. The three copies are made whatever
// the size (a copy past the part's end repeats its first piece), so the
// packet costs no branch: packet sizes are random, and a mispredicted branch
// per packet cost more than the draws themselves.
template <typename T> ZANT_UNTRACED inline void MovePacket(const T *&from, const T *end, T *&out, int size)
{
    const std::size_t room = static_cast<std::size_t>(end - from); // at least 1
    const std::size_t taken = std::min(static_cast<std::size_t>(size), room);
    out[0] = from[0];
    out[1] = from[room > 1 ? 1 : 0];
    out[2] = from[room > 2 ? 2 : 0];
    out += taken;
    from += taken;
}

// Riffles `order` into `scratch` and cuts it back into `order`. `draw` is the
// generator: each call yields one unsigned 32-bit draw. Needs order.size() >=
// 2, scratch.size() >= order.size() + kScratchSpare and `cutRemainder` made
// for order.size(). The riffle splits the list at size/2 (the back part takes
// the odd piece) and starts with a front packet; packets alternate, one draw
// each, until a part runs out, then the rest of the other part follows in
// order. The cut then draws c and brings positions c..n-1 ahead of 0..c-1.
template <typename T, typename Draw>
ZANT_UNTRACED void RiffleAndCut(std::span<T> order, std::span<T> scratch, Draw &&draw,
                                const Remainder &cutRemainder)
{
    const std::size_t n = order.size();
    T *const base = order.data();
    const T *front = base;
    const T *const frontEnd = base + n / 2;
    const T *back = frontEnd;
    const T *const backEnd = base + n;
    T *const riffled = scratch.data();
    T *out = riffled;

    for (;;) {
        MovePacket(front, frontEnd, out, PacketSize(static_cast<std::uint32_t>(draw())));
        if (front == frontEnd) {
            std::copy(back, backEnd, out);
            break;
        }
        MovePacket(back, backEnd, out, PacketSize(static_cast<std::uint32_t>(draw())));
        if (back == backEnd) {
            std::copy(front, frontEnd, out);
            break;
        }
    }

    const std::size_t cut = cutRemainder.Of(static_cast<std::uint32_t>(draw()));
    T *const rest = std::copy(riffled + cut, riffled + n, base);
    std::copy(riffled, riffled + cut, rest);
}

template <typename T, typename Draw> void RiffleAndCut(std::span<T> order, std::span<T> scratch, Draw &&draw)
{
    RiffleAndCut(order, scratch, draw, Remainder(static_cast<std::uint32_t>(order.size())));
}

// A whole deck shuffle: kShufflePasses riffles and cuts of `order`, with
// `scratch` as the riffle's workspace (order.size() + kScratchSpare).
// Needs order.size() >= 2.
template <typename T, typename Draw>
ZANT_UNTRACED void ShuffleOrder(std::span<T> order, std::span<T> scratch, Draw &&draw)
{
    const Remainder cutRemainder(static_cast<std::uint32_t>(order.size()));
    for (int pass = 0; pass < kShufflePasses; ++pass)
        RiffleAndCut(order, scratch, draw, cutRemainder);
}

} // namespace zant::detail

#endif
