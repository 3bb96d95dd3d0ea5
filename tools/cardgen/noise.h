// Deterministic randomness for the procedural art: a small seeded generator
// and smooth value noise. Our own code rather than <random>'s distributions,
// whose results differ between standard libraries, so the sheets come out
// the same wherever the generator runs.
#ifndef ZANT_CARDGEN_NOISE_H
#define ZANT_CARDGEN_NOISE_H

#include <cstdint>

namespace cardgen {

class Random
{
public:
    explicit Random(uint64_t seed)
        : state_(seed)
    {
    }
    uint64_t next();
    double uniform();                     // [0, 1)
    double uniform(double lo, double hi); // [lo, hi)
    double gaussian();                    // mean 0, deviation 1

private:
    uint64_t state_;
};

// Value noise in [0, 1] with a smooth (quintic) blend between lattice points.
double valueNoise(double x, double y, uint32_t seed);
// Sum of `octaves` noise layers, each twice the frequency and `gain` the
// weight of the one before, normalised to [0, 1].
double fractalNoise(double x, double y, uint32_t seed, int octaves, double gain = 0.5);

} // namespace cardgen

#endif
