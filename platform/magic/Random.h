#pragma once
// A small generator whose sequence is the same on every machine, so that an effect replays
// identically from the same seed (the standard distributions differ between libraries).
#include <cstdint>

namespace magic {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }

    void Seed(std::uint64_t seed)
    {
        m_state = 0;
        Next();
        m_state += seed;
        Next();
    }

    std::uint32_t Next()
    {
        std::uint64_t old = m_state;
        m_state = old * 6364136223846793005ULL + 1442695040888963407ULL;
        auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        auto rot = static_cast<std::uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
    }

    // Uniform in [0, 1).
    double Unit() { return (Next() >> 8) * (1.0 / 16777216.0); }
    // Uniform in [-1, 1).
    double Signed() { return Unit() * 2.0 - 1.0; }
    // value ± spread / 2, uniform.
    double Around(double value, double spread) { return value + Signed() * spread * 0.5; }
    int Below(int n) { return n <= 0 ? 0 : static_cast<int>(Unit() * n); }

private:
    std::uint64_t m_state = 0;
};

} // namespace magic
