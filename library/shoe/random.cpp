#include "shoe/random.h"

#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

namespace zant {
namespace {

ShoeRandom g_random;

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

void ShoeRandom::SeedWith(std::uint64_t seed)
{
    if (seed == 0) {
        seeded_ = false;
        return;
    }
    generator_.Seed(seed, Pcg32::kShoeStream);
    seeded_ = true;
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
    seeded_ = true;
}

ShoeRandom &TheShoeRandom()
{
    return g_random;
}

} // namespace zant
