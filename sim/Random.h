#pragma once

#include <cstdint>
#include <initializer_list>

namespace sim
{

// A counter-based generator: every draw is a pure function of its inputs, so
// any part of the market (a tick, a bar, a ladder) can be recomputed on its
// own and always gives the same answer for the same seed.
inline std::uint64_t Mix(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

inline std::uint64_t Hash(std::initializer_list<std::uint64_t> parts)
{
    std::uint64_t h = 0x51ED2701u;
    for (const auto part : parts)
        h = Mix(h ^ part);
    return h;
}

// Uniform in [0, 1).
inline double Unit(std::uint64_t h)
{
    return static_cast<double>(h >> 11) * (1.0 / 9007199254740992.0);
}

// Roughly standard normal: the sum of four uniforms, centred and scaled.
inline double Normal(std::uint64_t h)
{
    double sum = 0;
    for (int i = 0; i < 4; ++i)
    {
        h = Mix(h);
        sum += Unit(h);
    }
    return (sum - 2.0) * 1.7320508;
}

// An integer in [0, n), 0 for n of 0.
inline std::uint32_t Below(std::uint64_t h, std::uint32_t n)
{
    return n == 0 ? 0 : static_cast<std::uint32_t>(h % n);
}

} // namespace sim
