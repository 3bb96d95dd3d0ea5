// The row operations in plain C++, one pixel at a time: for processors
// without wider moves, and the reference the other paths are tested against.
#include "render/kernels/row_loops.h"

namespace zant::detail {

namespace {

// MakeRowKernels takes this type as its template argument, so its member names and signatures must
// stay in step with Sse2Ops and Avx2Ops.
struct PlainOps {
    static void Copy(uint32_t *out, const uint32_t *in, size_t n)
    {
        for (size_t i = 0; i < n; ++i)
            out[i] = in[i];
    }

    static void Over(uint32_t *out, const uint32_t *colour, size_t n)
    {
        // A zero colour adds nothing and hides nothing, so skipping it leaves the pixel as it was.
        // Each pixel must be visited once, since the result is blended from what out already
        // holds.
        for (size_t i = 0; i < n; ++i)
            if (colour[i] != 0)
                out[i] = OverOne(colour[i], out[i]);
    }

    static void OverFrame(uint32_t *out, const uint32_t *shape, size_t n)
    {
        for (size_t i = 0; i < n; ++i)
            out[i] = OverOne(FrameColour(shape[i]), out[i]);
    }

    class Shade
    {
    public:
        explicit Shade(uint32_t average)
            : m_average(average)
        {
        }
        void Run(uint32_t *out, const uint32_t *shape, size_t n) const
        {
            for (size_t i = 0; i < n; ++i)
                out[i] = ShadeOne(m_average, shape[i]);
        }
        // Needs edge <= w, or w - edge wraps round. With w = 40 and edge = 3 it writes columns 0
        // to 2 and 37 to 39.
        void Sides(uint32_t *out, const uint32_t *shape, size_t w, size_t edge) const
        {
            Run(out, shape, edge);
            Run(out + w - edge, shape + w - edge, edge);
        }

    private:
        uint32_t m_average;
    };

    class Reduced
    {
    public:
        explicit Reduced(uint32_t mean)
            : m_mean(mean)
        {
        }
        void Run(uint32_t *out, const uint32_t *colour, const uint8_t *share, size_t n) const
        {
            for (size_t i = 0; i < n; ++i)
                out[i] = ReducedOne(colour[i], share[i], m_mean);
        }

        // Here right is a column, not a width: left = 4, right = 36 and w = 40 shade columns 0 to
        // 3 and 36 to 39, leaving those between unwritten.
        void Sides(uint32_t *out, const uint32_t *colour, const uint8_t *share, size_t w, size_t left,
                   size_t right) const
        {
            Run(out, colour, share, left);
            Run(out + right, colour + right, share + right, w - right);
        }

    private:
        uint32_t m_mean;
    };
};

} // namespace

const RowKernels kPlainRowKernels = MakeRowKernels<PlainOps>(KernelPath::Plain, "plain");

} // namespace zant::detail
