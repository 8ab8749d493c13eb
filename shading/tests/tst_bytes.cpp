// SPDX-License-Identifier: MIT
// The same bytes on every processor: digests of shading sequences, checked
// against digests recorded in shading/tests/data/shading-digests.txt.
//
// Plain C++ with no Qt, so that it builds with a cross compiler and runs under
// an emulator. Each case is a sequence of shadings from a given generator
// state; its digest covers every picture of the sequence, as both the fast
// kernel and the straightforward loop paint it, and the generator's final
// state. Where long double is the x87 80-bit format the brightness is also
// checked against that format's own arithmetic (not in a fast-math build,
// which would bend that reference; the digests still hold there).
//
//   tst_bytes DIGESTS        checks every case against the file
//   tst_bytes --print        prints the digests this build computes

#include "arithmetic.h"
#include "memorysurface.h"
#include "noise.h"
#include "shading.h"

#include <cfloat>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using shading::Color;

namespace {

struct Shading
{
    std::int32_t roughness;
    Color color;
};

struct Case
{
    std::string name;
    std::uint32_t seed;
    std::vector<Shading> shadings;
};

// 64-bit FNV-1a: enough to tell pictures apart, and simple to state.
struct Digest
{
    std::uint64_t value = 0xcbf29ce484222325u;

    void add(const std::uint8_t *bytes, std::size_t size)
    {
        for (std::size_t i = 0; i < size; ++i)
            value = (value ^ bytes[i]) * 0x100000001b3u;
    }
    void add(std::uint32_t word)
    {
        const std::uint8_t bytes[4] = { std::uint8_t(word), std::uint8_t(word >> 8),
                                        std::uint8_t(word >> 16), std::uint8_t(word >> 24) };
        add(bytes, 4);
    }
};

// A fixed stream of test inputs (splitmix64), the same on every host.
struct Inputs
{
    std::uint64_t state;

    std::uint64_t next()
    {
        std::uint64_t z = (state += 0x9e3779b97f4a7c15u);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        return z ^ (z >> 31);
    }
    std::uint8_t byte() { return std::uint8_t(next()); }
};

std::vector<Case> cases()
{
    constexpr Color White{ 255, 255, 255 };
    std::vector<Case> all;
    for (int r = 0; r <= 255; ++r)
        all.push_back({ "white R" + std::to_string(r), 0, { { r, White } } });

    Inputs inputs{ 2026 };
    for (int i = 0; i < 40; ++i) {
        const auto seed = std::uint32_t(inputs.next());
        const auto roughness = std::int32_t(inputs.next() % 256);
        const Color color{ inputs.byte(), inputs.byte(), inputs.byte() };
        all.push_back({ "random " + std::to_string(i), seed, { { roughness, color } } });
    }

    // Sixteen sequences of sixteen shadings: every channel takes every byte value.
    for (int i = 0; i < 16; ++i) {
        Case sequence{ "every byte " + std::to_string(i), std::uint32_t(i) * 0x01000193u, {} };
        for (int j = 0; j < 16; ++j) {
            const int c = 16 * i + j;
            sequence.shadings.push_back({ (7 * c) % 256,
                                          { std::uint8_t(c), std::uint8_t(255 - c),
                                            std::uint8_t((37 * c + 11) % 256) } });
        }
        all.push_back(std::move(sequence));
    }

    all.push_back({ "start R20 x3", 0, std::vector<Shading>(3, { 20, shading::StartColor }) });

    constexpr std::int32_t Outside[] = { 256,
                                         300,
                                         1000,
                                         65535,
                                         1 << 20,
                                         std::numeric_limits<std::int32_t>::max(),
                                         -1,
                                         -5,
                                         -300,
                                         std::numeric_limits<std::int32_t>::min() + 1,
                                         std::numeric_limits<std::int32_t>::min() };
    for (const std::int32_t r : Outside)
        all.push_back(
                { "outside R" + std::to_string(r), 0x2545f491u, { { r, shading::StartColor } } });
    return all;
}

// Runs a case through one path and returns its digest.
std::uint64_t digestOf(const Case &c, bool rowAccess)
{
    shading::NoiseGenerator noise(c.seed);
    MemorySurface surface(rowAccess);
    Digest digest;
    for (const Shading &s : c.shadings) {
        shading::shadeArea(noise, s.roughness, s.color, surface);
        digest.add(surface.bytes.data(), surface.bytes.size());
    }
    digest.add(noise.seed());
    return digest.value;
}

std::map<std::string, std::uint64_t> readDigests(const char *path)
{
    std::map<std::string, std::uint64_t> digests;
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        const auto tab = line.find('\t');
        if (line.empty() || line[0] == '#' || tab == std::string::npos)
            continue;
        digests[line.substr(0, tab)] = std::stoull(line.substr(tab + 1), nullptr, 16);
    }
    return digests;
}

struct Tally
{
    int passed = 0;
    int failed = 0;

    void check(bool ok, const std::string &what)
    {
        if (ok) {
            ++passed;
        } else {
            ++failed;
            std::printf("FAIL: %s\n", what.c_str());
        }
    }
};

#if LDBL_MANT_DIG == 64 && !defined(__FAST_MATH__)
#define VELLUMOR_X87_REFERENCE 1
// The brightness through the x87 format itself, as this host offers it.
double x87Brightness(double n, std::int32_t roughness, double g)
{
    const long double span = 2 * static_cast<std::int64_t>(roughness);
    return static_cast<double>(static_cast<long double>(n) * span + g
                               - static_cast<long double>(roughness));
}

void checkAgainstX87(Tally &tally)
{
    Inputs inputs{ 80 };
    constexpr std::int32_t Wide[] = {
        0,       1,          20, 255,  256,        4097,
        1 << 24, 0x7fffffff, -1, -256, -(1 << 24), std::numeric_limits<std::int32_t>::min()
    };
    int mismatches = 0;
    for (int i = 0; i < 400000; ++i) {
        const double n = double(std::uint32_t(inputs.next())) * 0x1p-32;
        const std::int32_t roughness =
                i % 2 ? Wide[i / 2 % std::size(Wide)] : std::int32_t(std::uint32_t(inputs.next()));
        const double g = shading::BrightnessRamp[inputs.next() % shading::RampLength];
        if (shading::brightness(n, roughness, g) != x87Brightness(n, roughness, g)) {
            if (++mismatches <= 5)
                std::printf("n %a R %d g %a: %a, x87 %a\n", n, roughness, g,
                            shading::brightness(n, roughness, g), x87Brightness(n, roughness, g));
        }
    }
    tally.check(mismatches == 0, "brightness equals the x87 format's for 400,000 inputs");
}
#endif

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIGESTS | --print\n", argv[0]);
        return 2;
    }
    const std::vector<Case> all = cases();
    if (std::strcmp(argv[1], "--print") == 0) {
        for (const Case &c : all)
            std::printf("%s\t%016" PRIx64 "\n", c.name.c_str(), digestOf(c, true));
        return 0;
    }

    const auto expected = readDigests(argv[1]);
    Tally tally;
    tally.check(expected.size() == all.size(),
                "the digest file lists " + std::to_string(all.size()) + " cases");
    for (const Case &c : all) {
        const auto found = expected.find(c.name);
        const bool known = found != expected.end();
        tally.check(known && digestOf(c, true) == found->second, c.name + ", fast kernel");
        tally.check(known && digestOf(c, false) == found->second,
                    c.name + ", straightforward loop");
    }
#if VELLUMOR_X87_REFERENCE
    checkAgainstX87(tally);
#endif
    std::printf("%d passed, %d failed\n", tally.passed, tally.failed);
    return tally.failed == 0 ? 0 : 1;
}
