// Choosing the row operations: the one check of the processor, and
// ZANTCARD_KERNELS.
#include <atomic>
#include <cstdlib>
#include <cstring>

#include "render/kernels/rows.h"

namespace zant::detail {

namespace {

// The widest path this build has and the processor can run. The SSE2 and
// AVX2 files are built only for x86-64 (render/kernels/CMakeLists.txt), where
// SSE2 is always there.
KernelPath WidestPath()
{
#if defined(ZANT_X86_KERNELS)
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") ? KernelPath::Avx2 : KernelPath::Sse2;
#else
    return KernelPath::Plain;
#endif
}

KernelPath Widest()
{
    static const KernelPath widest = WidestPath();
    return widest;
}

std::atomic<const RowKernels *> &Active()
{
    static std::atomic<const RowKernels *> active{
        KernelsFor(PickKernelPath(std::getenv("ZANTCARD_KERNELS"), Widest()))};
    return active;
}

} // namespace

KernelPath PickKernelPath(const char *asked, KernelPath best)
{
    if (asked == nullptr)
        return best;
    struct Named {
        const char *name;
        KernelPath path;
    };
    constexpr Named kNames[]
        = {{"plain", KernelPath::Plain}, {"sse2", KernelPath::Sse2}, {"avx2", KernelPath::Avx2}};
    for (const Named &named : kNames)
        if (std::strcmp(asked, named.name) == 0)
            return named.path <= best ? named.path : best;
    return best;
}

const RowKernels *KernelsFor(KernelPath path)
{
    if (path > Widest())
        return nullptr;
    switch (path) {
    case KernelPath::Plain: return &kPlainRowKernels;
#if defined(ZANT_X86_KERNELS)
    case KernelPath::Sse2: return &kSse2RowKernels;
    case KernelPath::Avx2: return &kAvx2RowKernels;
#else
    default: break;
#endif
    }
    return nullptr;
}

const RowKernels &Kernels()
{
    return *Active().load(std::memory_order_relaxed);
}

bool UseKernels(KernelPath path)
{
    const RowKernels *kernels = KernelsFor(path);
    if (kernels == nullptr)
        return false;
    Active().store(kernels, std::memory_order_relaxed);
    return true;
}

} // namespace zant::detail
