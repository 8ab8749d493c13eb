// SPDX-License-Identifier: MIT
#include "arithmetic.h"

#include <bit>

namespace shading {

namespace {

// Every value the brightness passes through is a whole multiple of 2^-52
// (n is one of 2^-32, g one of 2^-52 as every double in [1, 256) is, R is
// whole) and below 2^86 in magnitude, so each is held exactly as a sign and a
// magnitude m meaning m * 2^-52. The magnitude needs more than 64 bits, and
// not every target has a 128-bit integer type, so it is two 64-bit halves.
struct Magnitude
{
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    friend bool operator==(const Magnitude &, const Magnitude &) = default;
    friend bool operator<(const Magnitude &a, const Magnitude &b)
    {
        return a.high != b.high ? a.high < b.high : a.low < b.low;
    }
};

Magnitude operator+(Magnitude a, Magnitude b)
{
    const std::uint64_t low = a.low + b.low;
    return { a.high + b.high + (low < a.low ? 1 : 0), low };
}

// a - b for b <= a.
Magnitude operator-(Magnitude a, Magnitude b)
{
    return { a.high - b.high - (a.low < b.low ? 1 : 0), a.low - b.low };
}

Magnitude shiftedLeft(std::uint64_t value, int shift) // 0 < shift < 64
{
    return { value >> (64 - shift), value << shift };
}

int bitLength(Magnitude m)
{
    return m.high ? 128 - std::countl_zero(m.high) : 64 - std::countl_zero(m.low);
}

// The bits of m from position `from` on, below 2^64 however many there are.
std::uint64_t bitsFrom(Magnitude m, int from)
{
    if (from == 0)
        return m.low;
    if (from >= 64)
        return m.high >> (from - 64);
    return (m.high << (64 - from)) | (m.low >> from);
}

// m rounded to `bits` significant bits, to nearest with ties to even.
Magnitude roundedTo(Magnitude m, int bits)
{
    int drop = bitLength(m) - bits;
    if (drop <= 0)
        return m;
    std::uint64_t kept = bitsFrom(m, drop);
    // What is dropped against half of the last kept bit: the bit just below
    // it, then whether anything below that one is set.
    const bool halfBit = (bitsFrom(m, drop - 1) & 1) != 0;
    const Magnitude below = drop - 1 >= 64
            ? Magnitude{ m.high & ((std::uint64_t(1) << (drop - 1 - 64)) - 1), m.low }
            : Magnitude{ 0, m.low & ((std::uint64_t(1) << (drop - 1)) - 1) };
    if (halfBit && (below != Magnitude{} || (kept & 1) != 0)) {
        ++kept;
        if (kept == 0 || std::bit_width(kept) > unsigned(bits)) { // carried out: 2^bits
            kept = kept == 0 ? std::uint64_t(1) << 63 : kept >> 1;
            ++drop;
        }
    }
    return drop >= 64 ? Magnitude{ kept << (drop - 64), 0 } : shiftedLeft(kept, drop);
}

struct Exact
{
    bool negative = false;
    Magnitude magnitude;
};

Exact operator+(Exact a, Exact b)
{
    if (a.negative == b.negative)
        return { a.negative, a.magnitude + b.magnitude };
    if (a.magnitude < b.magnitude)
        return { b.negative, b.magnitude - a.magnitude };
    return { a.negative, a.magnitude - b.magnitude };
}

Exact roundedTo(Exact x, int bits)
{
    return { x.negative, roundedTo(x.magnitude, bits) };
}

constexpr int ExtendedBits = 64;
constexpr int DoubleBits = 53;

} // namespace

double brightness(double n, std::int32_t roughness, double g)
{
    // n = k * 2^-32 and g = G * 2^-52 exactly (scaling by a power of two is exact).
    const auto k = static_cast<std::uint64_t>(n * 0x1p32);
    const auto G = static_cast<std::uint64_t>(g * 0x1p52);
    // 2R in 64 bits, so that no roughness overflows it; |2R| <= 2^32, so
    // k * |2R| < 2^64: the product is exact, as it is in extended precision.
    const std::int64_t twoR = 2 * static_cast<std::int64_t>(roughness);
    const std::uint64_t twoRMagnitude =
            twoR < 0 ? std::uint64_t(0) - static_cast<std::uint64_t>(twoR) : std::uint64_t(twoR);
    const std::uint64_t RMagnitude = twoRMagnitude / 2;

    const Exact product{ twoR < 0, shiftedLeft(k * twoRMagnitude, 20) };
    const Exact sum = roundedTo(product + Exact{ false, { 0, G } }, ExtendedBits);
    const Exact difference =
            roundedTo(sum + Exact{ roughness > 0, shiftedLeft(RMagnitude, 52) }, ExtendedBits);
    const Exact v = roundedTo(difference, DoubleBits);

    // At most 53 significant bits: both halves and their sum are exact doubles.
    const double magnitude = double(v.magnitude.high) * 0x1p12 + double(v.magnitude.low) * 0x1p-52;
    return v.negative && magnitude > 0 ? -magnitude : magnitude;
}

std::uint8_t channelFromDouble(std::uint8_t c, double v)
{
    return channelFromFixed(c, static_cast<std::uint64_t>(v * 0x1p52));
}

} // namespace shading
