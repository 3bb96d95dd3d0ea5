/*
 * Produces repeatable random numbers and smooth noise. Random advances one 64-bit state, so its
 * results depend on the seed and on the order of calls. The noise functions keep no state: lattice
 * hashes a grid point, valueNoise blends four of them and fractalNoise sums layers, so points can
 * be sampled in any order.
 */
#include "noise.h"

#include <cmath>

namespace cardgen {

uint64_t Random::next()
{
    // SplitMix64.
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Random::uniform()
{
    // The top 53 bits fill a double's precision exactly; divided by 2^53 they stay below 1.
    return double(next() >> 11) * (1.0 / 9007199254740992.0);
}

double Random::uniform(double lo, double hi)
{
    return lo + (hi - lo) * uniform();
}

double Random::gaussian()
{
    // Flipping [0, 1) to (0, 1] keeps log() away from zero.
    const double u = 1.0 - uniform();
    const double v = uniform();
    return std::sqrt(-2.0 * std::log(u)) * std::cos(6.283185307179586 * v);
}

static double lattice(int x, int y, uint32_t seed)
{
    uint32_t h = seed * 0x27D4EB2Du;
    h ^= uint32_t(x) * 0x85EBCA6Bu;
    h = (h << 13) | (h >> 19);
    h ^= uint32_t(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return double(h) / 4294967295.0;
}

static double fade(double t)
{
    return t * t * t * (t * (t * 6 - 15) + 10);
}

double valueNoise(double x, double y, uint32_t seed)
{
    // floor, not a cast, keeps cells even below zero: -0.25 lies in cell -1 at 0.75.
    const double fx = std::floor(x), fy = std::floor(y);
    const int ix = int(fx), iy = int(fy);
    const double tx = fade(x - fx), ty = fade(y - fy);
    const double a = lattice(ix, iy, seed), b = lattice(ix + 1, iy, seed);
    const double c = lattice(ix, iy + 1, seed), d = lattice(ix + 1, iy + 1, seed);
    const double top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

double fractalNoise(double x, double y, uint32_t seed, int octaves, double gain)
{
    double sum = 0, weight = 1, total = 0, f = 1;
    for (int i = 0; i < octaves; ++i) {
        sum += weight * valueNoise(x * f, y * f, seed + uint32_t(i) * 101u);
        total += weight;
        weight *= gain;
        f *= 2;
    }
    // Needs at least one octave; three at gain 0.5 divide by 1.75.
    return sum / total;
}

} // namespace cardgen
