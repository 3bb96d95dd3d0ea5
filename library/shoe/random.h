// The library's own generator: PCG32 (O'Neill's permuted congruential
// generator, XSH-RR output over 64 bits of state, the variant published as
// pcg32_random_r). Shuffles and deals draw from it rather than from rand(),
// so decks shuffled in the same millisecond are independent, the C library's
// generator is not worn down, and a seeded shoe gives the same pieces on every
// platform. The sequence a seed gives is part of the library's promise: the
// seeded-shoe tests pin it.
#ifndef ZANTCARD_SHOE_RANDOM_H
#define ZANTCARD_SHOE_RANDOM_H

#include <cstdint>

namespace zant::detail {

class Pcg32
{
public:
    // The stream a seeded shoe uses: the generator's customary default.
    static constexpr std::uint64_t kShoeStream = 0xda3e39cb94b95bdbULL;

    Pcg32() { Seed(0, kShoeStream); }

    // pcg32_srandom_r(state, stream).
    void Seed(std::uint64_t state, std::uint64_t stream)
    {
        state_ = 0;
        increment_ = (stream << 1u) | 1u;
        Next();
        state_ += state;
        Next();
    }

    // Untraced by a fuzzing build, as the shuffle's loops (shuffle.h).
#if defined(__clang__) && __clang_major__ >= 13
    __attribute__((no_sanitize("coverage")))
#endif
    std::uint32_t
    Next()
    {
        const std::uint64_t old = state_;
        state_ = old * 6364136223846793005ULL + increment_;
        const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rotation = static_cast<std::uint32_t>(old >> 59u);
        return (xorShifted >> rotation) | (xorShifted << ((0u - rotation) & 31u));
    }

    std::uint32_t operator()()
    {
        return Next();
    }

private:
    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 1;
};

// A shoe's generator for shuffles and deals. Until the caller gives a seed it
// is seeded from the operating system (getrandom) on first use, and again on
// the first use in a process made by fork(): a child never continues its
// parent's sequence. A seed given by the caller is kept across fork(), as a
// seed promises the same pieces.
class ShoeRandom
{
public:
    // A seed of 0 returns to the operating system's randomness: the
    // generator is seeded from it again before its next draw.
    void SeedWith(std::uint64_t seed);

    // The generator, seeded.
    Pcg32 &Generator()
    {
        if (!callerSeeded_ && (!systemSeeded_ || seededInGeneration_ != ForkGeneration()))
            SeedFromSystem();
        return generator_;
    }

    // How many fork()s lie between this process and the one that loaded the
    // library: a generation that changed means a new process.
    static unsigned ForkGeneration();

private:
    void SeedFromSystem();

    Pcg32 generator_;
    bool callerSeeded_ = false;
    bool systemSeeded_ = false;
    unsigned seededInGeneration_ = 0;
};

} // namespace zant::detail

#endif
