// SPDX-License-Identifier: MIT
#pragma once

// The program's single source of randomness.
//
// A 32-bit linear congruential generator whose state starts at 0 and is never
// seeded from anything else, so every run of the program draws the same
// sequence and every picture is reproducible bit for bit. The shading loop
// draws exactly one value per pixel and never resets the state: a second
// shading continues where the first stopped.

#include <cstdint>

namespace shading {

class NoiseGenerator
{
public:
    static constexpr std::uint32_t Multiplier = 134775813; // 0x08088405
    static constexpr std::uint32_t Increment = 1;

    explicit NoiseGenerator(std::uint32_t seed = 0) : NoiseSeed(seed) { }

    // Advances the state by one step and returns state * 2^-32, a value in [0, 1).
    // Every such value has at most 32 significant bits, so a double holds it
    // exactly, as any wider format would.
    double NextNoise()
    {
        NoiseSeed = NoiseSeed * Multiplier + Increment; // unsigned: wraps modulo 2^32
        return static_cast<double>(NoiseSeed) * 0x1p-32;
    }

    std::uint32_t seed() const { return NoiseSeed; }

    // Advances the state by `steps` steps at once, as that many NextNoise()
    // calls would. n steps of x -> a x + c are one step of x -> A x + C,
    // found by composing the step with itself: log2(steps) squarings.
    void skip(std::uint64_t steps)
    {
        std::uint32_t a = Multiplier, c = Increment; // one step, then 2, 4, 8, ...
        std::uint32_t jumpA = 1, jumpC = 0; // the steps taken so far
        for (; steps != 0; steps >>= 1) {
            if (steps & 1) {
                jumpA *= a;
                jumpC = jumpC * a + c;
            }
            c *= a + 1;
            a *= a;
        }
        NoiseSeed = NoiseSeed * jumpA + jumpC;
    }

private:
    std::uint32_t NoiseSeed;
};

} // namespace shading
