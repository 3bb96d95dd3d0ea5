#include "shoe/random.h"

#include <pthread.h>
#include <sys/random.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>

namespace zant::detail {
namespace {

// Raised in the child of every fork(), before fork() returns there. Only the
// child's own thread runs then; loads elsewhere need no ordering.
std::atomic<unsigned> g_forkGeneration{0};

void CountFork()
{
    g_forkGeneration.fetch_add(1, std::memory_order_relaxed);
}

// Registered when the library is loaded, before any export can run; the C
// library forgets the handler when the library is unloaded.
const int g_forkHandlerRegistered = pthread_atfork(nullptr, nullptr, CountFork);

// SplitMix64's finaliser: spreads a weak fallback seed over all 64 bits.
std::uint64_t Mix(std::uint64_t z)
{
    z = (z ^ (z >> 30u)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27u)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31u);
}

bool SystemBytes(void *buffer, std::size_t size)
{
    auto *bytes = static_cast<unsigned char *>(buffer);
    while (size > 0) {
        const ssize_t got = getrandom(bytes, size, 0);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

} // namespace

unsigned ShoeRandom::ForkGeneration()
{
    static_cast<void>(g_forkHandlerRegistered);
    return g_forkGeneration.load(std::memory_order_relaxed);
}

void ShoeRandom::SeedWith(std::uint64_t seed)
{
    if (seed == 0) {
        callerSeeded_ = false;
        systemSeeded_ = false;
        return;
    }
    generator_.Seed(seed, Pcg32::kShoeStream);
    callerSeeded_ = true;
}

void ShoeRandom::SeedFromSystem()
{
    std::uint64_t words[2] = {};
    if (!SystemBytes(words, sizeof words)) {
        // Only a kernel without getrandom gets here: the clock, the process
        // and an address are the best left, and still differ per process.
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        words[0]
            = Mix(static_cast<std::uint64_t>(now.tv_nsec) ^ (static_cast<std::uint64_t>(now.tv_sec) << 32u));
        words[1] = Mix(static_cast<std::uint64_t>(getpid()) ^ reinterpret_cast<std::uintptr_t>(&now));
    }
    generator_.Seed(words[0], words[1]);
    systemSeeded_ = true;
    seededInGeneration_ = ForkGeneration();
}

} // namespace zant::detail
