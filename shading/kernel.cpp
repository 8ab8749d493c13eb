// SPDX-License-Identifier: MIT
#include "kernel.h"

#if defined(__x86_64__)
// GCC 12's AVX headers start some results from _mm*_undefined_*(), which its
// own uninitialised-use warnings then report wherever they are inlined.
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <immintrin.h>
#define VELLUMOR_X86_PATHS 1
#endif

#include <algorithm>
#include <array>
#include <limits>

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

void shadeRowPortable(NoiseGenerator &noise, int y, int roughness, Color color, std::uint8_t *row)
{
    const std::int64_t *ramp = RampUnits.data() + y;
    const std::int64_t scale = std::int64_t(2 * roughness) << 20; // 2R * 2^-32, in units of 2^-52
    const ColorSteps &steps = colorSteps(color);
    // A copy of the generator stays in a register: the row's bytes could
    // alias the caller's, and would send its state through memory every pixel.
    NoiseGenerator local = noise;
    for (int x = 0; x < ImageSize; ++x) {
        local.NextNoise();
        const std::int64_t e = exactBrightness(local.seed(), scale, ramp[x]);
        const auto unit = std::size_t((e >> 52) - LowestWhole); // floor(E * 2^-52), shifted
        for (std::size_t channel = 0; channel < 3; ++channel)
            row[3 * x + channel] = channelFromSteps(steps.channels[channel], unit, e);
    }
    noise = local;
}

#if VELLUMOR_X86_PATHS

// The generator's first ImageSize steps from any state k, as the maps
// k -> a[x] k + c[x] that take x + 1 steps: pixel x of a row draws
// a[x] k + c[x] from the state k the row starts with. Its states then come
// each on its own, not one after another, and vectors of them in one multiply.
struct RowSteps
{
    std::array<std::uint32_t, ImageSize> a;
    std::array<std::uint32_t, ImageSize> c;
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

// The state a row leaves behind, known before its pixels are shaded.
NoiseGenerator afterRow(NoiseGenerator noise)
{
    return NoiseGenerator(FromRowStart.a.back() * noise.seed() + FromRowStart.c.back());
}

constexpr auto RampFixed = rampTimes<double>(0x1p16);

#define VELLUMOR_AVX2 __attribute__((target("avx2,fma"), always_inline)) inline
#define VELLUMOR_AVX512 \
    __attribute__((target("avx512f,avx512dq,avx512vl,avx512bw,fma"), always_inline)) inline

// floor(c * v), exactly: the rounded product's floor, one less where the
// exact product lies below it.
VELLUMOR_AVX2 __m128i exactFloorAvx2(__m256d c, __m256d v)
{
    const __m256d f = _mm256_floor_pd(_mm256_mul_pd(c, v));
    const __m256d below = _mm256_cmp_pd(_mm256_fmsub_pd(c, v, f), _mm256_setzero_pd(), _CMP_LT_OQ);
    return _mm256_cvttpd_epi32(_mm256_sub_pd(f, _mm256_and_pd(below, _mm256_set1_pd(1.0))));
}

VELLUMOR_AVX2 __m256i channelAvx2(__m256d c, __m256d vLow, __m256d vHigh)
{
    const __m256i f = _mm256_set_m128i(exactFloorAvx2(c, vHigh), exactFloorAvx2(c, vLow));
    return _mm256_srli_epi32(_mm256_mullo_epi32(f, _mm256_set1_epi32(0x8081)), 23);
}

// floor(c * v / 255) for eight limited brightnesses v, from t = floor(v * 2^16)
// and on 32-bit integers. With v * 2^16 = t + e (0 <= e < 1) and D = 255 * 2^16,
// the result floor(c * (t + e) / D) lies between floor(c * t / D) and
// floor((c * t + 255) / D), since c * e < c <= 255; where the two agree it is
// that value. Both numerators stay below 255 * 255 * 2^16 + 256 < 2^32, and
// floor(x / D) = floor(floor(x / 2^16) / 255): the high half y of x divided as
// divideBy255 does, (y * 0x8081) >> 23. A 16-bit multiply of the high halves
// keeps the high 16 bits of that product, so the quotient stands in bits 23
// and up of the lane, which is all the two bounds are compared on. Lanes where
// the bounds differ (about one in 2^16) are marked in `unsure`, for the exact
// route.
VELLUMOR_AVX2 __m256i quotientBitsAvx2(__m256i x)
{
    return _mm256_mulhi_epu16(x, _mm256_set1_epi32(int(0x80810000u)));
}

VELLUMOR_AVX2 __m256i channelFixedAvx2(__m256i c, __m256i t, __m256i &unsure)
{
    const __m256i ct = _mm256_mullo_epi32(c, t);
    const __m256i low = quotientBitsAvx2(ct);
    unsure = _mm256_or_si256(
            unsure,
            _mm256_xor_si256(low, quotientBitsAvx2(_mm256_add_epi32(ct, _mm256_set1_epi32(255)))));
    return _mm256_srli_epi32(low, 23);
}

VELLUMOR_AVX2 __m256i loadAvx2(const std::uint32_t *from)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i *>(from));
}

// Pixels packed as blue | green << 8 | red << 16 go out as three bytes each:
// each 128-bit lane drops its fourth bytes, then the lanes close up.
VELLUMOR_AVX2 void storePixelsAvx2(__m256i packed, std::uint8_t *out)
{
    const __m256i dropFourth =
            _mm256_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1, 0, 1, 2, 4, 5,
                             6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
    const __m256i bytes = _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(packed, dropFourth),
                                                      _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 7, 7));
    _mm256_maskstore_epi32(reinterpret_cast<int *>(out),
                           _mm256_setr_epi32(-1, -1, -1, -1, -1, -1, 0, 0), bytes);
}

// The brightness of four pixels times 2^16, from their states k given as
// k - 2^31: (k - 2^31) * 2R * 2^-16 is exact (41 significant bits at most), so
// the multiply-add rounds the exact sum once, as adding the ramp does, and the
// power of two changes no rounding.
VELLUMOR_AVX2 __m256d brightnessFixedAvx2(__m128i centred, __m256d scale, const double *ramp)
{
    return _mm256_fmadd_pd(_mm256_cvtepi32_pd(centred), scale, _mm256_loadu_pd(ramp));
}

// That brightness back in its own units and limited to 0 .. 255, for the exact route.
VELLUMOR_AVX2 __m256d limitedAvx2(__m256d fixed)
{
    const __m256d v = _mm256_mul_pd(fixed, _mm256_set1_pd(0x1p-16));
    return _mm256_min_pd(_mm256_max_pd(v, _mm256_setzero_pd()), _mm256_set1_pd(255.0));
}

__attribute__((target("avx2,fma"))) void shadeRowAvx2(NoiseGenerator &noise, int y, int roughness,
                                                      Color color, std::uint8_t *row)
{
    constexpr int Lanes = 8;
    const __m256i seed = _mm256_set1_epi32(int(noise.seed()));
    noise = afterRow(noise);

    const double *ramp = RampFixed.data() + y;
    const __m256d scale = _mm256_set1_pd(2.0 * roughness * 0x1p-16); // 2R * 2^-32 * 2^16
    // The states less 2^31, which is their top bit flipped, read as signed.
    const __m256i centre = _mm256_set1_epi32(int(0x80000000u));
    const __m256i top = _mm256_set1_epi32(255 << 16);
    const __m256d blue = _mm256_set1_pd(color.blue), green = _mm256_set1_pd(color.green),
                  red = _mm256_set1_pd(color.red);
    const __m256i blueI = _mm256_set1_epi32(color.blue), greenI = _mm256_set1_epi32(color.green),
                  redI = _mm256_set1_epi32(color.red);

    for (int x = 0; x < ImageSize; x += Lanes) {
        const __m256i states =
                _mm256_add_epi32(_mm256_mullo_epi32(seed, loadAvx2(FromRowStart.a.data() + x)),
                                 loadAvx2(FromRowStart.c.data() + x));
        const __m256i centred = _mm256_xor_si256(states, centre);
        const __m256d low = brightnessFixedAvx2(_mm256_castsi256_si128(centred), scale, ramp + x);
        const __m256d high =
                brightnessFixedAvx2(_mm256_extracti128_si256(centred, 1), scale, ramp + x + 4);
        // floor(v * 2^16) of the limited v: truncation is the floor from 0 up,
        // and below 0 everything is limited to 0.
        const __m256i t =
                _mm256_min_epi32(_mm256_max_epi32(_mm256_set_m128i(_mm256_cvttpd_epi32(high),
                                                                   _mm256_cvttpd_epi32(low)),
                                                  _mm256_setzero_si256()),
                                 top);
        __m256i unsure = _mm256_setzero_si256();
        __m256i b = channelFixedAvx2(blueI, t, unsure);
        __m256i g = channelFixedAvx2(greenI, t, unsure);
        __m256i r = channelFixedAvx2(redI, t, unsure);
        if (!_mm256_testz_si256(unsure, _mm256_set1_epi32(int(0xff800000u)))) {
            const __m256d vLow = limitedAvx2(low), vHigh = limitedAvx2(high);
            b = channelAvx2(blue, vLow, vHigh);
            g = channelAvx2(green, vLow, vHigh);
            r = channelAvx2(red, vLow, vHigh);
        }
        const __m256i packed = _mm256_or_si256(
                b, _mm256_or_si256(_mm256_slli_epi32(g, 8), _mm256_slli_epi32(r, 16)));
        storePixelsAvx2(packed, row + 3 * x);
    }
}

VELLUMOR_AVX512 __m256i exactFloorAvx512(__m512d c, __m512d v)
{
    const __m512d f = _mm512_roundscale_pd(_mm512_mul_pd(c, v), _MM_FROUND_TO_NEG_INF);
    const __mmask8 below =
            _mm512_cmp_pd_mask(_mm512_fmsub_pd(c, v, f), _mm512_setzero_pd(), _CMP_LT_OQ);
    return _mm512_cvttpd_epi32(_mm512_mask_sub_pd(f, below, f, _mm512_set1_pd(1.0)));
}

VELLUMOR_AVX512 __m512i channelAvx512(__m512d c, __m512d vLow, __m512d vHigh)
{
    const __m512i f = _mm512_inserti64x4(_mm512_castsi256_si512(exactFloorAvx512(c, vLow)),
                                         exactFloorAvx512(c, vHigh), 1);
    return _mm512_srli_epi32(_mm512_mullo_epi32(f, _mm512_set1_epi32(0x8081)), 23);
}

VELLUMOR_AVX512 void storePixelsAvx512(__m512i packed, std::uint8_t *out)
{
    const __m512i dropFourth = _mm512_broadcast_i32x4(
            _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1));
    const __m512i closeUp =
            _mm512_setr_epi32(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, 15, 15, 15, 15);
    const __m512i bytes =
            _mm512_permutexvar_epi32(closeUp, _mm512_shuffle_epi8(packed, dropFourth));
    _mm512_mask_storeu_epi8(out, 0x0000ffffffffffffull, bytes); // 16 pixels, 48 bytes
}

// As the AVX2 route does it, on sixteen lanes.
VELLUMOR_AVX512 __m512i quotientBitsAvx512(__m512i x)
{
    return _mm512_mulhi_epu16(x, _mm512_set1_epi32(int(0x80810000u)));
}

VELLUMOR_AVX512 __m512i channelFixedAvx512(__m512i c, __m512i t, __mmask16 &unsure)
{
    const __m512i ct = _mm512_mullo_epi32(c, t);
    const __m512i low = quotientBitsAvx512(ct);
    unsure |= _mm512_test_epi32_mask(
            _mm512_xor_si512(low, quotientBitsAvx512(_mm512_add_epi32(ct, _mm512_set1_epi32(255)))),
            _mm512_set1_epi32(int(0xff800000u)));
    return _mm512_srli_epi32(low, 23);
}

VELLUMOR_AVX512 __m512d brightnessFixedAvx512(__m256i centred, __m512d scale, const double *ramp)
{
    return _mm512_fmadd_pd(_mm512_cvtepi32_pd(centred), scale, _mm512_loadu_pd(ramp));
}

VELLUMOR_AVX512 __m512d limitedAvx512(__m512d fixed)
{
    const __m512d v = _mm512_mul_pd(fixed, _mm512_set1_pd(0x1p-16));
    return _mm512_min_pd(_mm512_max_pd(v, _mm512_setzero_pd()), _mm512_set1_pd(255.0));
}

__attribute__((target("avx512f,avx512dq,avx512vl,avx512bw,fma"))) void
shadeRowAvx512(NoiseGenerator &noise, int y, int roughness, Color color, std::uint8_t *row)
{
    constexpr int Lanes = 16;
    const __m512i seed = _mm512_set1_epi32(int(noise.seed()));
    noise = afterRow(noise);

    const double *ramp = RampFixed.data() + y;
    const __m512d scale = _mm512_set1_pd(2.0 * roughness * 0x1p-16);
    const __m512i centre = _mm512_set1_epi32(int(0x80000000u));
    const __m512i top = _mm512_set1_epi32(255 << 16);
    const __m512d blue = _mm512_set1_pd(color.blue), green = _mm512_set1_pd(color.green),
                  red = _mm512_set1_pd(color.red);
    const __m512i blueI = _mm512_set1_epi32(color.blue), greenI = _mm512_set1_epi32(color.green),
                  redI = _mm512_set1_epi32(color.red);

    for (int x = 0; x < ImageSize; x += Lanes) {
        const __m512i states = _mm512_add_epi32(
                _mm512_mullo_epi32(seed, _mm512_loadu_si512(FromRowStart.a.data() + x)),
                _mm512_loadu_si512(FromRowStart.c.data() + x));
        const __m512i centred = _mm512_xor_si512(states, centre);
        const __m512d low = brightnessFixedAvx512(_mm512_castsi512_si256(centred), scale, ramp + x);
        const __m512d high =
                brightnessFixedAvx512(_mm512_extracti64x4_epi64(centred, 1), scale, ramp + x + 8);
        const __m512i t = _mm512_min_epi32(
                _mm512_max_epi32(
                        _mm512_inserti64x4(_mm512_castsi256_si512(_mm512_cvttpd_epi32(low)),
                                           _mm512_cvttpd_epi32(high), 1),
                        _mm512_setzero_si512()),
                top);
        __mmask16 unsure = 0;
        __m512i b = channelFixedAvx512(blueI, t, unsure);
        __m512i g = channelFixedAvx512(greenI, t, unsure);
        __m512i r = channelFixedAvx512(redI, t, unsure);
        if (unsure) {
            const __m512d vLow = limitedAvx512(low), vHigh = limitedAvx512(high);
            b = channelAvx512(blue, vLow, vHigh);
            g = channelAvx512(green, vLow, vHigh);
            r = channelAvx512(red, vLow, vHigh);
        }
        const __m512i packed = _mm512_or_si512(
                b, _mm512_or_si512(_mm512_slli_epi32(g, 8), _mm512_slli_epi32(r, 16)));
        storePixelsAvx512(packed, row + 3 * x);
    }
}

#endif // VELLUMOR_X86_PATHS

} // namespace

std::vector<KernelPath> availablePaths()
{
    std::vector<KernelPath> paths{ KernelPath::Portable };
#if VELLUMOR_X86_PATHS
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma"))
        paths.push_back(KernelPath::Avx2);
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq")
        && __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512bw")
        && __builtin_cpu_supports("fma"))
        paths.push_back(KernelPath::Avx512);
#endif
    return paths;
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
    }
    return "?";
}

void shadeRow(KernelPath path, NoiseGenerator &noise, int y, int roughness, Color color,
              std::uint8_t *row)
{
    switch (path) {
#if VELLUMOR_X86_PATHS
    case KernelPath::Avx512:
        return shadeRowAvx512(noise, y, roughness, color, row);
    case KernelPath::Avx2:
        return shadeRowAvx2(noise, y, roughness, color, row);
#else
    case KernelPath::Avx512:
    case KernelPath::Avx2: // never offered here
#endif
    case KernelPath::Portable:
        break;
    }
    shadeRowPortable(noise, y, roughness, color, row);
}

} // namespace shading
