// SPDX-License-Identifier: MIT
#include "kernel.h"

#include "kernelpaths.h"

#if defined(__x86_64__)
#define VELLUMOR_X86_PATHS 1
#endif

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>

namespace shading {

namespace {

// The brightness for roughness 0 .. 255 with no floating point at all. In
// units of 2^-52, from the state k of the generator and the ramp value g:
//   - n * 2R - R = k * 2^-32 * 2R - R = (k - 2^31) * 2R * 2^-32, where k - 2^31
//     is the state read as a signed 32-bit number; in units of 2^-52 that is
//     (k - 2^31) * 2R * 2^20, a whole number below 2^60 in magnitude. g is a
//     multiple of 2^-52 in [0, 256), a whole number below 2^60 in those units.
//     Their sum E, the exact brightness, is a 64-bit integer;
//   - the definition rounds twice to the extended format, first the sum
//     S = n * 2R + g, then S - R. n * 2R is a multiple of 2^-32 below 510 and
//     g a multiple of 2^-52 below 256, so S is a multiple of 2^-52 below
//     2^10: at most 62 significant bits, which the extended format's 64 hold,
//     and the first rounding leaves S as it is. S - R is E, a multiple of
//     2^-52 of magnitude below 2^9, so the second leaves it as it is too: the
//     brightness is E rounded once to a double, to nearest, ties to even;
//   - that rounding is monotonic, so the rounded brightness reaches a whole
//     number T exactly when E reaches the least whole number that rounds to T
//     or above, leastRoundingTo(T). The channels compare E with those.
// E lies in [-255, 511) * 2^52: |n * 2R - R| <= R and 0 <= g < 256.
std::int64_t exactBrightness(std::uint32_t state, std::int64_t scale, std::int64_t ramp)
{
    return std::int64_t(static_cast<std::int32_t>(state ^ 0x80000000u)) * scale + ramp;
}

// The ramp times a power of two, exactly, as T.
template<typename T>
constexpr std::array<T, RampLength> rampTimes(double power)
{
    std::array<T, RampLength> scaled{};
    for (int s = 0; s < RampLength; ++s)
        scaled[s] = static_cast<T>(BrightnessRamp[s] * power);
    return scaled;
}

// The ramp in units of 2^-52: whole numbers.
constexpr auto RampUnits = rampTimes<std::int64_t>(0x1p52);

// floor(c * v / 255) for one colour byte c and the brightness v limited to
// 0 .. 255, as a step function of m = v * 2^52 before the limit: for v in
// [i, i + 1) it is floor(c * i / 255), or one more from the first m at which
// c * m reaches the next multiple of 255 * 2^52 (c / 255 <= 1, so each whole
// unit holds one step at most); below 0 it is 0, from 255 on c. Both are
// exact integers, found once for a colour; a pixel then costs a comparison.
//
// The table is read with the exact brightness E rather than the rounded m,
// and gives m's byte:
//   - every whole number of units, i * 2^52, is a double (|i| < 2^9: at most
//     9 significant bits), and rounding is monotonic, so it never takes E
//     across one: with E in unit i, m is in unit i too, or is (i + 1) * 2^52
//     itself, where E lies just below it and rounds up;
//   - m reaches a step T exactly when E reaches leastRoundingTo(T), the least
//     whole number that rounds to T or above: below it everything rounds
//     below T, from it on everything to T or above. So each step is stored
//     moved down to leastRoundingTo(step), and E is compared with that;
//   - with m in unit i, the byte is unit i's base, plus one where m reaches
//     its step: E's unit and E's comparison give it;
//   - with m = (i + 1) * 2^52, rounded up from unit i, the byte is unit
//     i + 1's base. Unit i's step is at or below (i + 1) * 2^52 exactly when
//     c * (i + 1) reaches the next multiple of 255 after c * i's, that is
//     when unit i + 1's base is unit i's plus one; and m reaches the step
//     exactly then, as E reaches the moved step exactly then. So unit i's
//     base, plus one where E reaches the moved step, is again m's byte. Below
//     0 and from 255 on there are no steps, and the bases are 0 and c on
//     both sides of the edge.
constexpr int LowestWhole = -256; // below every brightness, and so is 511 above
constexpr int Wholes = 768;

struct ChannelSteps
{
    std::array<std::uint8_t, Wholes> base;
    std::array<std::int64_t, Wholes> next; // the E from which it is base + 1
};

ChannelSteps channelSteps(std::uint32_t c)
{
    ChannelSteps steps{};
    for (int whole = LowestWhole; whole < LowestWhole + Wholes; ++whole) {
        const auto at = std::size_t(whole - LowestWhole);
        const std::uint32_t base = c * static_cast<std::uint32_t>(std::clamp(whole, 0, 255)) / 255;
        steps.base[at] = static_cast<std::uint8_t>(base);
        steps.next[at] = std::numeric_limits<std::int64_t>::max();
        if (c == 0 || whole < 0 || whole >= 255)
            continue;
        // ceil(255 * (base + 1) * 2^52 / c), without the 68-bit product:
        // with n = q * c + r, it is q * 2^52 + ceil(r * 2^52 / c).
        const std::uint32_t n = 255 * (base + 1);
        const std::uint64_t r = std::uint64_t(n % c) << 52;
        steps.next[at] =
                std::int64_t(leastRoundingTo((std::uint64_t(n / c) << 52) + (r + c - 1) / c));
    }
    return steps;
}

struct ColorSteps
{
    Color color;
    std::array<ChannelSteps, 3> channels; // blue, green, red: the row's byte order
};

// The steps for the colour being shaded, made at its first row.
const ColorSteps &colorSteps(Color color)
{
    thread_local ColorSteps steps{ { 0, 0, 0 },
                                   { channelSteps(0), channelSteps(0), channelSteps(0) } };
    if (!(steps.color == color))
        steps = {
            color, { channelSteps(color.blue), channelSteps(color.green), channelSteps(color.red) }
        };
    return steps;
}

std::uint8_t channelFromSteps(const ChannelSteps &steps, std::size_t unit, std::int64_t e)
{
    return static_cast<std::uint8_t>(std::uint32_t(steps.base[unit])
                                     + std::uint32_t(e >= steps.next[unit]));
}

// The same steps for the portable row, arranged so that most pixels cost one
// comparison and one load:
//   - E is taken from the lowest unit on, E - LowestWhole * 2^52, which is
//     never negative, so that the unit is its top bits and it orders as an
//     unsigned number as E does;
//   - a unit's steps, in the three channels, are sorted: how many of them
//     lie above E says which of four words holds the pixel's three bytes,
//     each word already in the order blue, green, red in memory, its fourth
//     byte 0. A channel without a step in the unit has it at the top, never
//     reached. Three comparisons and a load give any pixel's word;
//   - each unit is cut into 2^CellBits cells, E's top bits and CellBits more.
//     A cell that holds one step (or several at the same E) keeps it with
//     the words below and from it, one that holds none its one word twice:
//     one comparison and a load. A cell that holds steps at two E or more
//     (one pixel in a few hundred, where the colour's channels step close
//     together) has the marker Crowded for both words, and its pixels take
//     the unit's three comparisons;
//   - each table is held as arrays, the steps' and the words', rather than a
//     record an entry, so that one shift of E gives the index into them all.
constexpr std::array<unsigned, 3> ByteShift = std::endian::native == std::endian::little
        ? std::array<unsigned, 3>{ 0, 8, 16 }
        : std::array<unsigned, 3>{ 24, 16, 8 };
constexpr std::uint32_t FourthByte =
        std::endian::native == std::endian::little ? 0xff000000u : 0xffu;
constexpr std::uint32_t Crowded = ~std::uint32_t(0);
constexpr std::uint64_t FromLowest = std::uint64_t(-LowestWhole) << 52;
constexpr unsigned CellBits = 4;
constexpr std::size_t Cells = std::size_t(Wholes) << CellBits;

struct PixelSteps
{
    Color color;
    std::array<std::array<std::uint64_t, Wholes>, 3>
            above; // sorted: E below each is below that step
    std::array<std::uint32_t, 4 * Wholes> bytes; // four a unit, by how many steps lie above E
    std::array<std::uint64_t, Cells> cellStep; // the E from which a cell's second word holds
    std::array<std::uint32_t, 2 * Cells> cellBytes; // two a cell, below its step and from it
};

// The word of E in `unit`, by the unit's three comparisons.
std::uint32_t unitBytes(const PixelSteps &steps, std::size_t unit, std::uint64_t e)
{
    const unsigned above = unsigned(e < steps.above[0][unit]) + unsigned(e < steps.above[1][unit])
            + unsigned(e < steps.above[2][unit]);
    return steps.bytes[4 * unit + above];
}

// Cuts `unit` into its cells, once its steps and words are made.
void cutIntoCells(PixelSteps &steps, std::size_t unit)
{
    constexpr std::uint64_t CellWidth = std::uint64_t(1) << (52 - CellBits);
    const std::uint64_t first = std::uint64_t(unit) << 52;
    std::array<std::uint64_t, 3>
            inside{}; // the steps after the unit's first E, sorted, one a value
    std::size_t count = 0;
    for (const auto &above : steps.above) {
        const std::uint64_t step = above[unit];
        if (step > first && step - first < (std::uint64_t(1) << 52)
            && (count == 0 || inside[count - 1] != step))
            inside[count++] = step;
    }
    std::uint32_t word = unitBytes(steps, unit, first); // from the cell's first E on
    std::size_t next = 0; // the first step not passed
    for (std::size_t cell = 0; cell < (std::size_t(1) << CellBits); ++cell) {
        const std::uint64_t end = first + (cell + 1) * CellWidth;
        std::size_t within = 0;
        while (next + within < count && inside[next + within] < end)
            ++within;
        const std::size_t at = (unit << CellBits) + cell;
        steps.cellStep[at] = within == 1 ? inside[next] : 0;
        steps.cellBytes[2 * at] = within > 1 ? Crowded : word;
        if (within > 0) {
            next += within;
            word = unitBytes(steps, unit, inside[next - 1]);
        }
        steps.cellBytes[2 * at + 1] = within > 1 ? Crowded : word;
    }
}

// The steps for the colour being shaded, made at its first row, kept for
// the thread that shades. Not inlined: the row then holds the table's address
// as it would any pointer, where a compiler may otherwise look up the
// thread's copy again at every pixel.
[[gnu::noinline]] const PixelSteps *pixelSteps(Color color)
{
    thread_local std::unique_ptr<PixelSteps> made;
    if (made && made->color == color)
        return made.get();
    if (!made)
        made = std::make_unique<PixelSteps>();
    PixelSteps &steps = *made;
    const ColorSteps &channels = colorSteps(color);
    steps.color = color;
    for (std::size_t unit = 0; unit < Wholes; ++unit) {
        std::array<std::pair<std::uint64_t, std::uint32_t>, 3> sorted{};
        std::uint32_t reached = 0;
        for (std::size_t channel = 0; channel < 3; ++channel) {
            const ChannelSteps &one = channels.channels[channel];
            reached |= std::uint32_t(one.base[unit]) << ByteShift[channel];
            const bool none = one.next[unit] == std::numeric_limits<std::int64_t>::max();
            sorted[channel] = { none ? ~std::uint64_t(0)
                                     : std::uint64_t(one.next[unit]) + FromLowest,
                                none ? 0 : 1u << ByteShift[channel] };
        }
        std::sort(sorted.begin(), sorted.end());
        for (std::size_t step = 0; step < 3; ++step) {
            steps.above[step][unit] = sorted[step].first;
            steps.bytes[4 * unit + 3 - step] = reached;
            reached += sorted[step].second;
        }
        steps.bytes[4 * unit] = reached;
        cutIntoCells(steps, unit);
    }
    return &steps;
}

// The ramp in units of 2^-52 for roughness R, with what takes E from the
// lowest unit on and the pixel's state from a signed to an unsigned number:
// (k - 2^31) * 2R * 2^20 = k * 2R * 2^20 - R * 2^52, so that
// E - LowestWhole * 2^52 = k * 2R * 2^20 + g + (-LowestWhole - R) * 2^52,
// and the row multiplies the state as it is. Made at the roughness's first
// row, as the steps are at the colour's.
[[gnu::noinline]] const std::uint64_t *rampFor(int roughness)
{
    thread_local std::array<std::uint64_t, RampLength> ramp{};
    thread_local int madeFor = -1;
    if (madeFor != roughness) {
        const std::uint64_t lift = std::uint64_t(-LowestWhole - roughness) << 52;
        for (std::size_t s = 0; s < RampLength; ++s)
            ramp[s] = std::uint64_t(RampUnits[s]) + lift;
        madeFor = roughness;
    }
    return ramp.data();
}

// A pixel's three bytes, as a word to store, from its state and its ramp
// value. The cells' arrays come as pointers of their own, so that each is
// read at its index in one instruction.
struct CellArrays
{
    const std::uint64_t *step;
    const std::uint32_t *bytes;
    const PixelSteps *units;
};

// The word of E in a crowded cell, out of the row's way.
[[gnu::cold, gnu::noinline]] std::uint32_t crowdedBytes(const PixelSteps &steps, std::uint64_t e)
{
    return unitBytes(steps, e >> 52, e);
}

inline std::uint32_t pixelBytes(CellArrays cells, std::uint32_t scale, std::uint64_t ramp,
                                std::uint32_t state)
{
    // Both factors 32-bit: one multiply-add where the processor widens them.
    const std::uint64_t e = std::uint64_t(state) * scale + ramp;
    const std::size_t cell = e >> (52 - CellBits);
    const std::uint32_t bytes = cells.bytes[2 * cell + std::size_t(e >= cells.step[cell])];
    if ((bytes & FourthByte) != 0) [[unlikely]]
        return crowdedBytes(*cells.units, e);
    return bytes;
}

// The generator's steps taken four at a time: x -> A x + C.
constexpr std::pair<std::uint32_t, std::uint32_t> FourSteps = [] {
    std::uint32_t a = 1, c = 0;
    for (int i = 0; i < 4; ++i) {
        a *= NoiseGenerator::Multiplier;
        c = c * NoiseGenerator::Multiplier + NoiseGenerator::Increment;
    }
    return std::pair(a, c);
}();

// The portable row: no floating point, and no pixel waiting on the one
// before it. The row's states are drawn by four generators side by side,
// each four steps at a time from one of the row's first four states, so that
// their multiplies overlap; and each pixel's three bytes come from its
// brightness cell's words, or where the cell is crowded its unit's.
void shadeRowPortable(NoiseGenerator &noise, int y, int roughness, Color color, std::uint8_t *row)
{
    const std::uint64_t *ramp = rampFor(roughness) + y;
    const std::uint32_t scale = std::uint32_t(2 * roughness) << 20; // 2R * 2^-32, in units of 2^-52
    const PixelSteps *const table = pixelSteps(color);
    const CellArrays cells{ table->cellStep.data(), table->cellBytes.data(), table };
    constexpr auto A = FourSteps.first;
    constexpr auto C = FourSteps.second;
    NoiseGenerator first = noise;
    std::uint32_t k[4];
    for (std::uint32_t &state : k) {
        first.NextNoise();
        state = first.seed();
    }
    // Four bytes a pixel go out, the fourth overwritten by the next pixel's
    // first; the row's last four go out through a buffer.
    const auto four = [&](int x, std::uint8_t *out) {
        const std::uint32_t b0 = pixelBytes(cells, scale, ramp[x], k[0]);
        const std::uint32_t b1 = pixelBytes(cells, scale, ramp[x + 1], k[1]);
        const std::uint32_t b2 = pixelBytes(cells, scale, ramp[x + 2], k[2]);
        const std::uint32_t b3 = pixelBytes(cells, scale, ramp[x + 3], k[3]);
        std::memcpy(out, &b0, 4);
        std::memcpy(out + 3, &b1, 4);
        std::memcpy(out + 6, &b2, 4);
        std::memcpy(out + 9, &b3, 4);
        for (std::uint32_t &state : k)
            state = state * A + C;
    };
    for (int x = 0; x < ImageSize - 4; x += 4)
        four(x, row + 3 * x);
    std::uint8_t last[3 * 4 + 1];
    four(ImageSize - 4, last);
    std::memcpy(row + 3 * (ImageSize - 4), last, 3 * 4);
    noise.skip(ImageSize);
}

} // namespace

void paths::shadeExactly(std::uint32_t state, int diagonal, int roughness, Color color,
                         std::uint8_t *pixel)
{
    const ColorSteps &steps = colorSteps(color);
    const std::int64_t e = exactBrightness(state, std::int64_t(2 * roughness) << 20,
                                           RampUnits[std::size_t(diagonal)]);
    const auto unit = std::size_t((e >> 52) - LowestWhole);
    for (std::size_t channel = 0; channel < 3; ++channel)
        pixel[channel] = channelFromSteps(steps.channels[channel], unit, e);
}

std::vector<KernelPath> availablePaths()
{
    std::vector<KernelPath> offered{ KernelPath::Portable };
#if VELLUMOR_X86_PATHS
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma"))
        offered.push_back(KernelPath::Avx2);
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq")
        && __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512bw")) {
        offered.push_back(KernelPath::Avx512);
        if (__builtin_cpu_supports("avx512vbmi"))
            offered.push_back(KernelPath::Avx512Vbmi);
    }
#endif
    return offered;
}

KernelPath bestPath()
{
    static const KernelPath best = availablePaths().back();
    return best;
}

const char *pathName(KernelPath path)
{
    switch (path) {
    case KernelPath::Portable:
        return "portable";
    case KernelPath::Avx2:
        return "avx2";
    case KernelPath::Avx512:
        return "avx512";
    case KernelPath::Avx512Vbmi:
        return "avx512vbmi";
    }
    return "?";
}

void shadeRow(KernelPath path, NoiseGenerator &noise, int y, int roughness, Color color,
              std::uint8_t *row)
{
    switch (path) {
#if VELLUMOR_X86_PATHS
    case KernelPath::Avx512Vbmi:
        return paths::shadeRowAvx512Vbmi(noise, y, roughness, color, row);
    case KernelPath::Avx512:
        return paths::shadeRowAvx512(noise, y, roughness, color, row);
    case KernelPath::Avx2:
        return paths::shadeRowAvx2(noise, y, roughness, color, row);
#else
    case KernelPath::Avx512Vbmi:
    case KernelPath::Avx512:
    case KernelPath::Avx2: // never offered here
#endif
    case KernelPath::Portable:
        break;
    }
    shadeRowPortable(noise, y, roughness, color, row);
}

} // namespace shading
