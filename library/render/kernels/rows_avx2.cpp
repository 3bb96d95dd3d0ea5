// The row operations with AVX2's 256-bit moves, eight pixels at a time (built
// with -mavx2, and called only where the processor has AVX2). The ends of
// runs go through the 128-bit runs. The 256-bit unpacking works within each
// 128-bit half, and the packing puts the halves back in the same order, so
// each half is four pixels as in sse2_ops.h.
//
// Nothing from the standard library's templates is used here: an instance
// built for AVX2 could be the one that the other files link to.
#include <immintrin.h>

#include "render/kernels/row_loops.h"
#include "render/kernels/sse2_ops.h"

namespace zant::detail {

namespace {

inline __m256i Load8(const uint32_t *in)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i *>(in));
}

inline void Store8(uint32_t *out, __m256i v)
{
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(out), v);
}

// OverTwo of sse2_ops.h in each half.
inline __m256i OverTwoPairs(__m256i c, __m256i beneath)
{
    const __m256i alpha
        = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(c, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    const __m256i rest = _mm256_sub_epi16(_mm256_set1_epi16(255), alpha);
    const __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(beneath, rest), _mm256_set1_epi16(128));
    return _mm256_add_epi16(c, _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8));
}

inline __m256i OverEight(__m256i c, __m256i b)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i low = OverTwoPairs(_mm256_unpacklo_epi8(c, zero), _mm256_unpacklo_epi8(b, zero));
    const __m256i high = OverTwoPairs(_mm256_unpackhi_epi8(c, zero), _mm256_unpackhi_epi8(b, zero));
    return _mm256_packus_epi16(low, high);
}

inline __m256i FrameColourEight(__m256i shape)
{
    const __m256i level = _mm256_and_si256(_mm256_srli_epi32(shape, 8), _mm256_set1_epi32(0xFF));
    return _mm256_slli_epi32(_mm256_sub_epi32(_mm256_set1_epi32(255), level), 24);
}

inline __m256i OpaqueEight()
{
    return _mm256_set1_epi32(static_cast<int>(kOpaquePixel));
}

// A pixel's four channels as 16-bit lanes, twice: one 64-bit lane, spread
// over the register.
inline __m256i LanesOf(uint32_t pixel)
{
    const __m128i lanes = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(pixel)), _mm_setzero_si128());
    return _mm256_set1_epi64x(_mm_cvtsi128_si64(lanes));
}

struct Avx2Ops {
    static void Copy(uint32_t *out, const uint32_t *in, size_t n)
    {
        if (n < 8) {
            Sse2Ops::Copy(out, in, n);
            return;
        }
        size_t i = 0;
        for (; i + 8 <= n; i += 8)
            Store8(out + i, Load8(in + i));
        if (i < n)
            Store8(out + n - 8, Load8(in + n - 8));
    }

    static void Over(uint32_t *out, const uint32_t *colour, size_t n)
    {
        size_t i = 0;
        for (; i + 8 <= n; i += 8)
            Store8(out + i, OverEight(Load8(colour + i), Load8(out + i)));
        Sse2Ops::Over(out + i, colour + i, n - i);
    }

    static void OverFrame(uint32_t *out, const uint32_t *shape, size_t n)
    {
        size_t i = 0;
        for (; i + 8 <= n; i += 8)
            Store8(out + i, OverEight(FrameColourEight(Load8(shape + i)), Load8(out + i)));
        Sse2Ops::OverFrame(out + i, shape + i, n - i);
    }

    class Shade
    {
    public:
        explicit Shade(uint32_t average)
            : m_narrow(average)
            , m_mean(LanesOf(average))
        {
        }

        void Run(uint32_t *out, const uint32_t *shape, size_t n) const
        {
            size_t i = 0;
            for (; i + 8 <= n; i += 8)
                Store8(out + i, Eight(Load8(shape + i)));
            m_narrow.Run(out + i, shape + i, n - i);
        }

        // Both sides in one register when each is at most four pixels.
        void Sides(uint32_t *out, const uint32_t *shape, size_t w, size_t edge) const
        {
            if (edge > 4) {
                Run(out, shape, edge);
                Run(out + w - edge, shape + w - edge, edge);
                return;
            }
            const __m128i left = edge == 4 ? Load4(shape) : LoadFew(shape, edge);
            const __m128i right = edge == 4 ? Load4(shape + w - 4) : LoadFew(shape + w - edge, edge);
            const __m256i v = Eight(_mm256_set_m128i(right, left));
            const __m128i low = _mm256_castsi256_si128(v), high = _mm256_extracti128_si256(v, 1);
            if (edge == 4) {
                Store4(out, low);
                Store4(out + w - 4, high);
            } else {
                StoreFew(out, low, edge);
                StoreFew(out + w - edge, high, edge);
            }
        }

    private:
        __m256i Eight(__m256i pixels) const
        {
            __m256i level = _mm256_and_si256(_mm256_srli_epi32(pixels, 8), _mm256_set1_epi32(0xFF));
            level = _mm256_or_si256(level, _mm256_slli_epi32(level, 16));
            const __m256i low = Scale(_mm256_unpacklo_epi32(level, level));
            const __m256i high = Scale(_mm256_unpackhi_epi32(level, level));
            return _mm256_or_si256(_mm256_packus_epi16(low, high), OpaqueEight());
        }
        __m256i Scale(__m256i levels) const
        {
            const __m256i product = _mm256_mullo_epi16(m_mean, levels);
            return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(product, _mm256_set1_epi16(1)),
                                                      _mm256_srli_epi16(product, 8)),
                                     8);
        }

        Sse2Ops::Shade m_narrow;
        __m256i m_mean;
    };

    class Reduced
    {
    public:
        explicit Reduced(uint32_t mean)
            : m_narrow(mean)
            , m_means(LanesOf(mean))
        {
        }

        void Run(uint32_t *out, const uint32_t *colour, const uint8_t *share, size_t n) const
        {
            size_t i = 0;
            for (; i + 8 <= n; i += 8)
                Store8(out + i,
                       ShadeEight(Load8(colour + i),
                                  _mm_loadl_epi64(reinterpret_cast<const __m128i *>(share + i))));
            m_narrow.Run(out + i, colour + i, share + i, n - i);
        }

        // The usual sides of a reduced row, four pixels each, in one
        // register.
        void Sides(uint32_t *out, const uint32_t *colour, const uint8_t *share, size_t w, size_t left,
                   size_t right) const
        {
            if (left != 4 || w - right != 4) {
                Run(out, colour, share, left);
                Run(out + right, colour + right, share + right, w - right);
                return;
            }
            uint32_t near = 0, far = 0;
            std::memcpy(&near, share, 4);
            std::memcpy(&far, share + right, 4);
            const __m256i shaded
                = ShadeEight(_mm256_set_m128i(Load4(colour + right), Load4(colour)),
                             _mm_cvtsi64_si128(static_cast<long long>((uint64_t{far} << 32) | near)));
            Store4(out, _mm256_castsi256_si128(shaded));
            Store4(out + right, _mm256_extracti128_si256(shaded, 1));
        }

    private:
        // Eight colours plus their shares (eight bytes) of the mean. The
        // shares are spread to match the halves' unpacking.
        __m256i ShadeEight(__m256i c, __m128i shares) const
        {
            const __m256i zero = _mm256_setzero_si256();
            const __m128i each = _mm_unpacklo_epi8(shares, _mm_setzero_si128());
            const __m256i pairs
                = _mm256_set_m128i(_mm_unpackhi_epi16(each, each), _mm_unpacklo_epi16(each, each));
            const __m256i half = _mm256_set1_epi16(128), by257 = _mm256_set1_epi16(257);
            const __m256i lowShare = _mm256_unpacklo_epi32(pairs, pairs);
            const __m256i highShare = _mm256_unpackhi_epi32(pairs, pairs);
            const __m256i low = _mm256_add_epi16(
                _mm256_unpacklo_epi8(c, zero),
                _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(lowShare, m_means), half), by257));
            const __m256i high = _mm256_add_epi16(
                _mm256_unpackhi_epi8(c, zero),
                _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(highShare, m_means), half), by257));
            return _mm256_or_si256(_mm256_packus_epi16(low, high), OpaqueEight());
        }

        Sse2Ops::Reduced m_narrow;
        __m256i m_means;
    };
};

} // namespace

const RowKernels kAvx2RowKernels = MakeRowKernels<Avx2Ops>(KernelPath::Avx2, "avx2");

} // namespace zant::detail
