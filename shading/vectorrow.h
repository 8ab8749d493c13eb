// SPDX-License-Identifier: MIT
#pragma once

// The vector path, written once for any number of lanes in the compiler's
// vector types, and compiled by each file that includes it for one
// instruction set: VELLUMOR_VECTOR_TARGET, defined before the include, is the
// target of every function here. Everything here is the including file's
// own (an unnamed namespace), so no function compiled for one instruction
// set can stand in for another's.
//
// A row takes Lanes pixels at a time, each pixel's state straight from the
// state the row starts with, through a table of the generator's first 256
// steps, so no pixel waits for the one before it. Each lane's brightness is
// the definition's double: the state less 2^31 times 2R * 2^-16 is exact (41
// significant bits at most), so adding the ramp times 2^16 rounds the exact
// sum once, as storing the definition's result to a double does, and the
// power of two changes no rounding; fused or not, the sum is the brightness
// times 2^16. The colour is then scaled on 32-bit integers from
// t = floor(v * 2^16), which brackets each byte between two bounds; the rare
// lanes where the bounds differ take the portable path's exact route
// (shadeExactly), after the row. The conversions, the multiply-add and the
// closing up of the bytes are the instruction set's own, at full width: the
// compiler's vector types would split them.

#include "kernelpaths.h"
#include "ramp.h"

#include <immintrin.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

#ifndef VELLUMOR_VECTOR_TARGET
#error "Define VELLUMOR_VECTOR_TARGET, the instruction set to compile for, first."
#endif

// GCC 12 reports its own AVX-512 headers' deliberately undefined values
// (_mm512_undefined_pd() and the like) as uninitialized where their
// conversions are inlined: a false report, about code not ours.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

namespace shading::paths {
namespace {

// The generator's first ImageSize steps from any state k, as the maps
// k -> a[x] k + c[x] that take x + 1 steps: pixel x of a row draws
// a[x] k + c[x] from the state k the row starts with.
struct RowSteps
{
    std::uint32_t a[ImageSize];
    std::uint32_t c[ImageSize];
};

constexpr RowSteps FromRowStart = [] {
    RowSteps steps{};
    std::uint32_t a = 1, c = 0;
    for (int x = 0; x < ImageSize; ++x) {
        a *= NoiseGenerator::Multiplier;
        c = c * NoiseGenerator::Multiplier + NoiseGenerator::Increment;
        steps.a[x] = a;
        steps.c[x] = c;
    }
    return steps;
}();

// The same maps' constants plus 2^31: a[x] k + c[x] + 2^31 is the state less
// 2^31 (its top bit flipped), as the brightness takes it.
constexpr auto CentredFromRowStart = [] {
    RowSteps steps = FromRowStart;
    for (std::uint32_t &c : steps.c)
        c += 0x80000000u;
    return steps;
}();

// The ramp times 2^16, exactly.
struct FixedRamp
{
    double values[RampLength];
};

constexpr FixedRamp RampFixed = [] {
    FixedRamp ramp{};
    for (int s = 0; s < RampLength; ++s)
        ramp.values[s] = BrightnessRamp[std::size_t(s)] * 0x1p16;
    return ramp;
}();

template<int Lanes>
struct LaneTypes;

template<>
struct LaneTypes<8>
{
    typedef std::uint8_t U8 __attribute__((vector_size(32)));
    typedef std::uint32_t U32 __attribute__((vector_size(32)));
    typedef std::int32_t I32 __attribute__((vector_size(32)));
};

template<>
struct LaneTypes<16>
{
    typedef std::uint8_t U8 __attribute__((vector_size(64)));
    typedef std::uint32_t U32 __attribute__((vector_size(64)));
    typedef std::int32_t I32 __attribute__((vector_size(64)));
};

template<typename Vector, typename T>
VELLUMOR_VECTOR_TARGET inline void loadLanes(Vector &lanes, const T *from)
{
    std::memcpy(&lanes, from, sizeof lanes);
}

// divideBy255(x >> 16) in bits 23 and up of each lane, other bits below: the
// high halves times 0x8081, of which a 16-bit multiply keeps the high 16
// bits. The one step the vector types cannot say in one instruction.
template<typename U32>
VELLUMOR_VECTOR_TARGET inline U32 quotientBits(U32 x)
{
    if constexpr (sizeof(U32) == 32)
        return reinterpret_cast<U32>(_mm256_mulhi_epu16(reinterpret_cast<__m256i>(x),
                                                        _mm256_set1_epi32(int(0x80810000u))));
    else
        return reinterpret_cast<U32>(_mm512_mulhi_epu16(reinterpret_cast<__m512i>(x),
                                                        _mm512_set1_epi32(int(0x80810000u))));
}

// The first three bytes of every four, closed up, then anything.
template<typename Bytes, std::size_t... Index>
VELLUMOR_VECTOR_TARGET inline void threeOfFour(Bytes &bytes, std::index_sequence<Index...>)
{
    constexpr std::size_t Count = sizeof...(Index);
    bytes = __builtin_shufflevector(bytes, bytes,
                                    (Index < Count * 3 / 4 ? Index / 3 * 4 + Index % 3 : 0)...);
}

// The brightness times 2^16, truncated, for 16 lanes at full width: two
// conversions of eight lanes each to doubles, an explicit multiply-add (the
// product is exact, so fused or not the sum rounds once, the same), and back.
template<typename I32>
VELLUMOR_VECTOR_TARGET inline I32 truncatedSixteen(const I32 &centred, double scale,
                                                   const double *ramp)
{
    const auto lanes = reinterpret_cast<__m512i>(centred);
    const __m512d factor = _mm512_set1_pd(scale);
    const __m512d low = _mm512_fmadd_pd(_mm512_cvtepi32_pd(_mm512_castsi512_si256(lanes)), factor,
                                        _mm512_loadu_pd(ramp));
    const __m512d high = _mm512_fmadd_pd(_mm512_cvtepi32_pd(_mm512_extracti64x4_epi64(lanes, 1)),
                                         factor, _mm512_loadu_pd(ramp + 8));
    return reinterpret_cast<I32>(_mm512_inserti64x4(
            _mm512_castsi256_si512(_mm512_cvttpd_epi32(low)), _mm512_cvttpd_epi32(high), 1));
}

// The same for 8 lanes, at full width too, with FMA.
template<typename I32>
VELLUMOR_VECTOR_TARGET inline I32 truncatedEight(const I32 &centred, double scale,
                                                 const double *ramp)
{
    const auto lanes = reinterpret_cast<__m256i>(centred);
    const __m256d factor = _mm256_set1_pd(scale);
    const __m256d low = _mm256_fmadd_pd(_mm256_cvtepi32_pd(_mm256_castsi256_si128(lanes)), factor,
                                        _mm256_loadu_pd(ramp));
    const __m256d high = _mm256_fmadd_pd(_mm256_cvtepi32_pd(_mm256_extracti128_si256(lanes, 1)),
                                         factor, _mm256_loadu_pd(ramp + 4));
    return reinterpret_cast<I32>(_mm256_inserti128_si256(
            _mm256_castsi128_si256(_mm256_cvttpd_epi32(low)), _mm256_cvttpd_epi32(high), 1));
}

// On 8 lanes: the first three bytes of every four closed up within each
// half, then the halves' twelve bytes side by side, and 32 bytes stored, the
// last 8 to be overwritten by the next pixels, but at the row's end.
template<typename U8>
VELLUMOR_VECTOR_TARGET inline void storeThreeOfFourEight(const U8 &bytes, std::uint8_t *to,
                                                         bool last)
{
    const __m256i inHalves = _mm256_shuffle_epi8(
            reinterpret_cast<__m256i>(bytes),
            _mm256_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1, 0, 1, 2, 4, 5,
                             6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1));
    const __m256i closed =
            _mm256_permutevar8x32_epi32(inHalves, _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 7, 7));
    if (!last) {
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(to), closed);
        return;
    }
    _mm_storeu_si128(reinterpret_cast<__m128i *>(to), _mm256_castsi256_si128(closed));
    _mm_storel_epi64(reinterpret_cast<__m128i *>(to + 16), _mm256_extracti128_si256(closed, 1));
}

// Where the processor has AVX512-VBMI: the three quotients, in bits 23 to 30
// of their lanes, as the lanes' bytes 0, 1 and 2, each picked from its
// place by a multishift that writes that byte alone.
template<typename U32>
VELLUMOR_VECTOR_TARGET inline U32 packedQuotients(const U32 (&quotients)[3])
{
    // In each 64-bit half, the lane below at bit 23, the one above at 55.
    const __m512i at = _mm512_set1_epi64(0x3737373717171717);
    __m512i packed = _mm512_multishift_epi64_epi8(at, reinterpret_cast<__m512i>(quotients[0]));
    packed = _mm512_mask_multishift_epi64_epi8(packed, 0x2222222222222222ull, at,
                                               reinterpret_cast<__m512i>(quotients[1]));
    packed = _mm512_mask_multishift_epi64_epi8(packed, 0x4444444444444444ull, at,
                                               reinterpret_cast<__m512i>(quotients[2]));
    return reinterpret_cast<U32>(packed);
}

// Where the processor has AVX512-VBMI: the first three bytes of every four
// closed up by one byte permute, and the row's 48 bytes stored under a mask.
template<typename U8>
VELLUMOR_VECTOR_TARGET inline void storeThreeOfFour(const U8 &bytes, std::uint8_t *to)
{
    const __m512i closing = _mm512_set_epi8(
            0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 62, 61, 60, 58, 57, 56, 54, 53, 52, 50,
            49, 48, 46, 45, 44, 42, 41, 40, 38, 37, 36, 34, 33, 32, 30, 29, 28, 26, 25, 24, 22, 21,
            20, 18, 17, 16, 14, 13, 12, 10, 9, 8, 6, 5, 4, 2, 1, 0);
    _mm512_mask_storeu_epi8(to, 0x0000ffffffffffffull,
                            _mm512_permutexvar_epi8(closing, reinterpret_cast<__m512i>(bytes)));
}

template<int Lanes, bool Vbmi = false>
VELLUMOR_VECTOR_TARGET void shadeRowVector(NoiseGenerator &noise, int y, int roughness, Color color,
                                           std::uint8_t *row)
{
    using U8 = typename LaneTypes<Lanes>::U8;
    using U32 = typename LaneTypes<Lanes>::U32;
    using I32 = typename LaneTypes<Lanes>::I32;

    const std::uint32_t start = noise.seed();
    // The state the row leaves behind, known before its pixels are shaded.
    noise = NoiseGenerator(FromRowStart.a[ImageSize - 1] * start + FromRowStart.c[ImageSize - 1]);
    const double scale = 2.0 * roughness * 0x1p-16; // 2R * 2^-32 * 2^16
    const double *ramp = RampFixed.values + y;
    const I32 zero{};
    const I32 top = zero + (255 << 16);
    const std::uint32_t bytes[3] = { color.blue, color.green, color.red };
    // The lanes whose bounds differ, at each step along the row, and at any.
    U32 unsureAt[ImageSize / Lanes];
    U32 unsureOfRow{};

    // Two passes over the row, the brightness first, then the bytes: each
    // pass's steps are short, and the processor overlaps more of them.
    U32 truncated[ImageSize / Lanes];
    for (int x = 0; x < ImageSize; x += Lanes) {
        U32 a, c;
        loadLanes(a, CentredFromRowStart.a + x);
        loadLanes(c, CentredFromRowStart.c + x);
        // The states less 2^31, which is their top bit flipped, read as signed.
        const auto centred = reinterpret_cast<I32>(a * start + c);
        // The brightness times 2^16, and t = floor(v * 2^16) of the limited
        // v: truncation is the floor from 0 up, below 0 everything is
        // limited to 0, and from 255 on to 255.
        I32 limited;
        if constexpr (Lanes == 16)
            limited = truncatedSixteen(centred, scale, ramp + x);
        else
            limited = truncatedEight(centred, scale, ramp + x);
        limited = limited < zero ? zero : limited;
        limited = limited > top ? top : limited;
        truncated[x / Lanes] = reinterpret_cast<U32>(limited);
    }

    U32 *unsureSlot = unsureAt;
    for (int x = 0; x < ImageSize; x += Lanes) {
        const U32 t = truncated[x / Lanes];

        // With v * 2^16 = t + e, 0 <= e < 1, and D = 255 * 2^16, the byte
        // floor(c * v / 255) = floor(c * (t + e) / D) lies between
        // floor(c * t / D) and floor((c * t + 255) / D), since c * e < c <= 255;
        // where the two agree it is that value. Both numerators stay below
        // 2^32, and floor(x / D) = floor(floor(x / 2^16) / 255), which
        // quotientBits() gives in bits 23 and up.
        U32 unsure{};
        U32 packed{};
        U32 quotients[3];
        for (int channel = 0; channel < 3; ++channel) {
            const U32 ct = t * bytes[channel];
            quotients[channel] = quotientBits(ct);
            unsure |= quotients[channel] ^ quotientBits(ct + 255u);
            if constexpr (!Vbmi)
                packed |= (quotients[channel] >> 23) << (8 * channel);
        }
        if constexpr (Vbmi)
            packed = packedQuotients(quotients);
        // Only the quotients' bits (23 and up) tell: masked once, at the row's end.
        unsureOfRow |= unsure;
        *unsureSlot++ = unsure;

        // Blue, green, red: the low three bytes of each lane, closed up. A
        // whole vector goes out, its last quarter overwritten by the next
        // pixels, but at the row's end.
        auto out = reinterpret_cast<U8>(packed);
        if constexpr (Vbmi) {
            storeThreeOfFour(out, row + 3 * x);
        } else if constexpr (Lanes == 8) {
            storeThreeOfFourEight(out, row + 3 * x, x + Lanes == ImageSize);
        } else {
            threeOfFour(out, std::make_index_sequence<4 * Lanes>());
            if (x + Lanes < ImageSize)
                std::memcpy(row + 3 * x, &out, 4 * Lanes);
            else
                std::memcpy(row + 3 * x, &out, 3 * Lanes);
        }
    }

    // About one lane in 2^16 is unsure: one row in about 250 has one.
    constexpr std::uint32_t QuotientBits = 0xff800000u;
    unsureOfRow &= QuotientBits;
    std::uint64_t halves[Lanes / 2];
    std::memcpy(halves, &unsureOfRow, sizeof halves);
    std::uint64_t anyUnsure = 0;
    for (const std::uint64_t half : halves)
        anyUnsure |= half;
    if (anyUnsure == 0)
        return;
    for (int x = 0; x < ImageSize; ++x)
        if ((unsureAt[x / Lanes][x % Lanes] & QuotientBits) != 0)
            shadeExactly(FromRowStart.a[x] * start + FromRowStart.c[x], y + x, roughness, color,
                         row + 3 * x);
}

} // namespace
} // namespace shading::paths

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// Defines the path's entry, `name`, on `lanes` lanes, for the instruction set
// the including file chose.
#define VELLUMOR_VECTOR_PATH(name, lanes, ...) \
    VELLUMOR_VECTOR_TARGET void shading::paths::name(NoiseGenerator &noise, int y, int roughness, \
                                                     Color color, std::uint8_t *row) \
    { \
        shadeRowVector<lanes __VA_OPT__(, ) __VA_ARGS__>(noise, y, roughness, color, row); \
    }
