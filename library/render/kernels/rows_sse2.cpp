// The row operations with SSE2's 128-bit moves (built with -msse2).
#include "render/kernels/row_loops.h"
#include "render/kernels/sse2_ops.h"

namespace zant::detail {

const RowKernels kSse2RowKernels = MakeRowKernels<Sse2Ops>(KernelPath::Sse2, "sse2");

} // namespace zant::detail
