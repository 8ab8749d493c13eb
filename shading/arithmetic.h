// SPDX-License-Identifier: MIT
#pragma once

// The shading arithmetic: what one pixel's bytes are, to the bit.
//
// A pixel's brightness is v = dbl(ext(ext(n * 2R + g) - R)): the noise value n
// times twice the roughness R, plus the ramp value g for the pixel's diagonal,
// minus R, with each sum rounded to the 80-bit extended format's 64-bit
// significand and the result to a double (nearest, ties to even, each time).
// v is limited to 0 .. 255 and scales each colour byte c to floor(c * v / 255).
//
// Nothing here trusts the host's floating-point formats: long double is the
// 80-bit format on x86 only, a plain double on armhf and a 128-bit one on
// arm64. The roundings are carried out on integers, so every processor and
// compiler gives the same bytes. Both the straightforward loop and the fast
// kernel build on this layer.

#include "ramp.h"

#include <bit>
#include <cstdint>

namespace shading {

// The brightness before it is limited, for noise value n (a multiple of 2^-32
// in [0, 1)), any 32-bit roughness and ramp value g, exactly as defined above.
double brightness(double n, std::int32_t roughness, double g);

// v limited to 0 .. 255.
constexpr double limitBrightness(double v)
{
    return v < 0 ? 0 : (v > 255 ? 255 : v);
}

// floor(c * v / 255) for a limited brightness v.
std::uint8_t channelFromDouble(std::uint8_t c, double v);

// f / 255, rounded down, for a whole number f below 2^16: (f * 0x8081) >> 23.
constexpr std::uint32_t divideBy255(std::uint32_t f)
{
    return (f * 0x8081u) >> 23;
}

// The same for v given as the integer m = v * 2^52: every brightness is a
// multiple of 2^-52, so m is exact, and 0 <= m <= 255 * 2^52.
constexpr std::uint8_t channelFromFixed(std::uint32_t c, std::uint64_t m)
{
    // floor(c * m / 2^52) without a 128-bit product: with m = h * 2^32 + l,
    // c * m = (c * h + floor(c * l / 2^32)) * 2^32 + (c * l mod 2^32), and the
    // last term is too small to change the quotient by 2^52. floor(c * v) <= 65025.
    const std::uint64_t high = c * (m >> 32) + ((c * (m & 0xffffffffu)) >> 32);
    return static_cast<std::uint8_t>(divideBy255(static_cast<std::uint32_t>(high >> 20)));
}

// The whole number e rounded to a double's 53 significant bits, to nearest,
// ties to even: what converting e to a double gives, found on integers.
constexpr std::uint64_t roundedAsDouble(std::uint64_t e)
{
    const int dropped = std::bit_width(e) - 53;
    if (dropped <= 0)
        return e;
    const std::uint64_t unit = std::uint64_t(1) << dropped, half = unit >> 1;
    const std::uint64_t kept = e & ~(unit - 1), rest = e & (unit - 1);
    return kept + (rest > half || (rest == half && (kept & unit)) ? unit : 0);
}

// The least whole number that rounds to `threshold` or above, for
// 0 < threshold < 2^62. Below 2^53 every whole number is a double. Above,
// `up` is the least double from `threshold` on: the numbers past the midpoint
// between it and the double below round to it, and so does the midpoint
// itself where the tie goes its way.
constexpr std::uint64_t leastRoundingTo(std::uint64_t threshold)
{
    if (threshold <= std::uint64_t(1) << 53)
        return threshold;
    const std::uint64_t unit = std::uint64_t(1) << (std::bit_width(threshold) - 53);
    const std::uint64_t up = (threshold + unit - 1) & ~(unit - 1);
    const std::uint64_t middle = up - (std::uint64_t(1) << (std::bit_width(up - 1) - 54));
    return roundedAsDouble(middle) == up ? middle : middle + 1;
}

} // namespace shading
