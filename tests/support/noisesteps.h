// SPDX-License-Identifier: MIT
#pragma once

// The noise generator's state many steps ahead or behind, without stepping
// it one draw at a time: ahead by its own skip() (which the core's tests pin
// against stepping), behind by the inverse of one step.

#include "noise.h"

#include <cstdint>

// The state after `steps` steps from `seed`.
inline std::uint32_t jumpAhead(std::uint32_t seed, std::uint64_t steps)
{
    shading::NoiseGenerator noise(seed);
    noise.skip(steps);
    return noise.seed();
}

// The multiplier's inverse modulo 2^32, by Newton's iteration.
inline std::uint32_t inverseMultiplier()
{
    std::uint32_t inverse = shading::NoiseGenerator::Multiplier;
    for (int i = 0; i < 5; ++i)
        inverse *= 2 - shading::NoiseGenerator::Multiplier * inverse;
    return inverse;
}

// The state `steps` steps before `seed`.
inline std::uint32_t stepBack(std::uint32_t seed, int steps)
{
    for (int i = 0; i < steps; ++i)
        seed = (seed - shading::NoiseGenerator::Increment) * inverseMultiplier();
    return seed;
}
