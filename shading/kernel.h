// SPDX-License-Identifier: MIT
#pragma once

// The production shading kernel: the same bytes as the straightforward loop,
// far faster.
//
// The straightforward loop takes every pixel through the extended format's
// roundings one by one. For roughnesses 0 .. 255 none of them rounds but the
// last, and the kernel reaches the same bytes by exact reasoning:
//   - n * 2R - R = (k - 2^31) * 2R * 2^-32 for the state k: at most 41
//     significant bits, exact in a double and in a 64-bit integer; adding the
//     ramp value rounds the exact brightness once, just as storing the
//     extended result as a double does;
//   - floor(c * v / 255) = floor(floor(c * v) / 255), and floor(c * v) is found
//     exactly: the rounded product's floor is corrected by the sign of the
//     exact residue c * v - f (a fused multiply-add);
//   - a whole number f <= 65535 divided by 255 is (f * 0x8081) >> 23.
// The portable path needs no floating point at all: it takes the exact
// brightness as a 64-bit integer and compares it with per-colour thresholds
// moved to where the one rounding to a double would cross them (kernel.cpp
// says why that is exact). The vector paths (x86-64 only) take 16 or 8
// pixels' states at once, each straight from the state the row starts with
// through a table of the first 256 steps, so no pixel waits for the one
// before it. They scale the colour on 32-bit integers from floor(v * 2^16),
// which brackets the result between two bounds, and take the exact route
// above for the rare lanes where the bounds differ. On every path pixel x of
// a row draws the row's (x + 1)-th state.

#include "arithmetic.h"
#include "noise.h"
#include "vocabulary.h"

#include <cstdint>
#include <vector>

namespace shading {

enum class KernelPath { Portable, Avx2, Avx512 };

// Every path this processor can run, the portable one first.
std::vector<KernelPath> availablePaths();
// The fastest of them.
KernelPath bestPath();
const char *pathName(KernelPath path);

// Shades row y (256 pixels, stored blue, green, red) with roughness 0 .. 255,
// drawing 256 values from `noise`.
void shadeRow(KernelPath path, NoiseGenerator &noise, int y, int roughness, Color color,
              std::uint8_t *row);

} // namespace shading
