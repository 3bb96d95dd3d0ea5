/*
 * sse2_ops.h - the runs of row_loops.h four pixels at a time in 128-bit
 * registers, each pixel's channels in 16-bit lanes, the last few pixels of
 * a run through pixel_math.h. For files built with SSE2 (rows_sse2.cpp, and
 * rows_avx2.cpp for the ends of its runs). Internal linkage, as
 * pixel_math.h.
 */
#ifndef ZANT_RENDER_KERNELS_SSE2_OPS_H
#define ZANT_RENDER_KERNELS_SSE2_OPS_H

#include <emmintrin.h>

#include <cstring>

#include "render/kernels/pixel_math.h"

namespace zant::detail {
namespace {

inline __m128i Load4(const uint32_t *in)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i *>(in));
}

inline void Store4(uint32_t *out, __m128i v)
{
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out), v);
}

// Two pixels' channels (16-bit lanes) laid over two beneath: c + beneath x
// (255 - alpha) / 255 rounded, exactly as MulDiv255 rounds: t = b x r + 128
// stays below 65536, and so does t + (t >> 8).
inline __m128i OverTwo(__m128i c, __m128i beneath)
{
    const __m128i alpha
        = _mm_shufflehi_epi16(_mm_shufflelo_epi16(c, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    const __m128i t = _mm_add_epi16(_mm_mullo_epi16(beneath, rest), _mm_set1_epi16(128));
    return _mm_add_epi16(c, _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8));
}

// Four premultiplied colours over four pixels.
inline __m128i OverFour(__m128i c, __m128i b)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i low = OverTwo(_mm_unpacklo_epi8(c, zero), _mm_unpacklo_epi8(b, zero));
    const __m128i high = OverTwo(_mm_unpackhi_epi8(c, zero), _mm_unpackhi_epi8(b, zero));
    return _mm_packus_epi16(low, high);
}

// The frame's colours of four shape pixels: black, alpha 255 - level.
inline __m128i FrameColourFour(__m128i shape)
{
    const __m128i level = _mm_and_si128(_mm_srli_epi32(shape, 8), _mm_set1_epi32(0xFF));
    return _mm_slli_epi32(_mm_sub_epi32(_mm_set1_epi32(255), level), 24);
}

// The first n (1 to 3) of four pixels, read and written without a trip
// through memory that a four-pixel register would then read back whole.
inline __m128i LoadFew(const uint32_t *in, size_t n)
{
    if (n == 1)
        return _mm_cvtsi32_si128(static_cast<int>(in[0]));
    const __m128i two = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(in));
    return n == 2 ? two : _mm_unpacklo_epi64(two, _mm_cvtsi32_si128(static_cast<int>(in[2])));
}

inline void StoreFew(uint32_t *out, __m128i v, size_t n)
{
    if (n == 1) {
        out[0] = static_cast<uint32_t>(_mm_cvtsi128_si32(v));
        return;
    }
    _mm_storel_epi64(reinterpret_cast<__m128i *>(out), v);
    if (n == 3)
        out[2] = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(v, 8)));
}

struct Sse2Ops {
    // Piece rows are short (40 to 400 pixels): the last few pixels of a run
    // of four or more go in one more four-pixel copy, overlapping the one
    // before, rather than one by one.
    static void Copy(uint32_t *out, const uint32_t *in, size_t n)
    {
        if (n < 4) {
            for (size_t i = 0; i < n; ++i)
                out[i] = in[i];
            return;
        }
        size_t i = 0;
        for (; i + 8 <= n; i += 8) {
            const __m128i a = Load4(in + i), b = Load4(in + i + 4);
            Store4(out + i, a);
            Store4(out + i + 4, b);
        }
        if (i + 4 <= n) {
            Store4(out + i, Load4(in + i));
            i += 4;
        }
        if (i < n)
            Store4(out + n - 4, Load4(in + n - 4));
    }

    static void Over(uint32_t *out, const uint32_t *colour, size_t n)
    {
        size_t i = 0;
        for (; i + 4 <= n; i += 4)
            Store4(out + i, OverFour(Load4(colour + i), Load4(out + i)));
        if (i < n)
            StoreFew(out + i, OverFour(LoadFew(colour + i, n - i), LoadFew(out + i, n - i)), n - i);
    }

    static void OverFrame(uint32_t *out, const uint32_t *shape, size_t n)
    {
        size_t i = 0;
        for (; i + 4 <= n; i += 4)
            Store4(out + i, OverFour(FrameColourFour(Load4(shape + i)), Load4(out + i)));
        if (i < n)
            StoreFew(out + i, OverFour(FrameColourFour(LoadFew(shape + i, n - i)), LoadFew(out + i, n - i)),
                     n - i);
    }

    // The frame shaded toward the mean: each component times the level in
    // a 16-bit lane, truncated by the same exact division as ShadeOne.
    class Shade
    {
    public:
        explicit Shade(uint32_t average)
        {
            const __m128i mean
                = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(average)), _mm_setzero_si128());
            m_mean = _mm_unpacklo_epi64(mean, mean); // two pixels' worth
        }

        void Run(uint32_t *out, const uint32_t *shape, size_t n) const
        {
            size_t i = 0;
            for (; i + 4 <= n; i += 4)
                Store4(out + i, Four(Load4(shape + i)));
            if (i < n)
                StoreFew(out + i, Four(LoadFew(shape + i, n - i)), n - i);
        }

        // Run over the `edge` pixels at each end of a row `w` wide: the
        // sides of the frame, two to four pixels each at the smaller
        // scales, both in one register when they fit.
        void Sides(uint32_t *out, const uint32_t *shape, size_t w, size_t edge) const
        {
            if (edge == 2) {
                const __m128i v = Four(_mm_unpacklo_epi64(LoadFew(shape, 2), LoadFew(shape + w - 2, 2)));
                StoreFew(out, v, 2);
                StoreFew(out + w - 2, _mm_unpackhi_epi64(v, v), 2);
                return;
            }
            Run(out, shape, edge);
            Run(out + w - edge, shape + w - edge, edge);
        }

    private:
        __m128i Four(__m128i shape) const
        {
            const __m128i level = Levels(shape);
            const __m128i low = Scale(_mm_unpacklo_epi32(level, level));
            const __m128i high = Scale(_mm_unpackhi_epi32(level, level));
            return _mm_or_si128(_mm_packus_epi16(low, high), Opaque());
        }
        static __m128i Opaque() { return _mm_set1_epi32(static_cast<int>(kOpaquePixel)); }
        // Each pixel's green level spread over that pixel's 16-bit lanes.
        static __m128i Levels(__m128i pixels)
        {
            const __m128i level = _mm_and_si128(_mm_srli_epi32(pixels, 8), _mm_set1_epi32(0xFF));
            return _mm_or_si128(level, _mm_slli_epi32(level, 16));
        }
        // Two pixels' levels (four lanes each) times the mean, divided by 255.
        __m128i Scale(__m128i levels) const
        {
            const __m128i product = _mm_mullo_epi16(m_mean, levels);
            return _mm_srli_epi16(
                _mm_add_epi16(_mm_add_epi16(product, _mm_set1_epi16(1)), _mm_srli_epi16(product, 8)), 8);
        }

        __m128i m_mean;
    };

    // Reduced pixels shaded toward the mean: (m x mean + 127) / 255 is
    // exactly ((m x mean + 128) x 257) >> 16 for every two levels (m x mean
    // + 128 stays below 65536).
    class Reduced
    {
    public:
        explicit Reduced(uint32_t mean)
            : m_meanColour(mean)
        {
            const __m128i one
                = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(mean)), _mm_setzero_si128());
            m_means = _mm_unpacklo_epi64(one, one);
        }

        void Run(uint32_t *out, const uint32_t *colour, const uint8_t *share, size_t n) const
        {
            size_t i = 0;
            const __m128i zero = _mm_setzero_si128();
            const __m128i opaque = _mm_set1_epi32(static_cast<int>(kOpaquePixel));
            for (; i + 4 <= n; i += 4) {
                const __m128i c = Load4(colour + i);
                uint32_t four = 0;
                std::memcpy(&four, share + i, 4);
                // Each share spread over its pixel's four lanes.
                const __m128i m = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(four)), zero);
                const __m128i pairs = _mm_unpacklo_epi16(m, m);
                const __m128i low = Shade(_mm_unpacklo_epi8(c, zero), _mm_unpacklo_epi32(pairs, pairs));
                const __m128i high = Shade(_mm_unpackhi_epi8(c, zero), _mm_unpackhi_epi32(pairs, pairs));
                Store4(out + i, _mm_or_si128(_mm_packus_epi16(low, high), opaque));
            }
            for (; i < n; ++i)
                out[i] = ReducedOne(colour[i], share[i], m_meanColour);
        }

        void Sides(uint32_t *out, const uint32_t *colour, const uint8_t *share, size_t w, size_t left,
                   size_t right) const
        {
            Run(out, colour, share, left);
            Run(out + right, colour + right, share + right, w - right);
        }

    private:
        // Two pixels' colours (four 16-bit lanes each) plus their shares m
        // of the mean.
        __m128i Shade(__m128i c, __m128i m) const
        {
            const __m128i product = _mm_add_epi16(_mm_mullo_epi16(m, m_means), _mm_set1_epi16(128));
            return _mm_add_epi16(c, _mm_mulhi_epu16(product, _mm_set1_epi16(257)));
        }

        uint32_t m_meanColour;
        __m128i m_means;
    };
};

} // namespace
} // namespace zant::detail

#endif // ZANT_RENDER_KERNELS_SSE2_OPS_H
