// SPDX-License-Identifier: MIT
#pragma once

// The production shading kernel: the same bytes as the straightforward loop,
// far faster.
//
// The straightforward loop takes every pixel through the extended format's
// roundings one by one. For roughnesses 0 .. 255 none of them rounds but the
// last, and the kernel reaches the same bytes by exact reasoning, on two
// paths, the portable one first (kernel.cpp), then the vector one, which
// borrows the portable one's exact route:
//   - the portable path needs no floating point at all. n * 2R - R =
//     (k - 2^31) * 2R * 2^-32 for the state k, and the ramp value g, are whole
//     numbers of 2^-52, so their sum, the exact brightness E, is a 64-bit
//     integer, and the brightness is E rounded once to a double. Each colour
//     byte is a step function of the brightness; its steps, moved to where
//     the one rounding would cross them, are compared with E directly, for
//     most pixels one step in a cell of a sixteenth of a unit;
//   - the vector path (x86-64 only; vectorrow.h), written once and compiled
//     for AVX2 (8 lanes) and AVX-512 (16; with AVX512-VBMI where the
//     processor has it, for its byte permute), takes the pixels' states at once,
//     each straight from the state the row starts with through a table of
//     the first 256 steps, so no pixel waits for the one before it. It finds
//     the brightness as a double, exactly as defined (the product of the
//     state and 2R is exact, so adding g rounds once), and scales the colour
//     on 32-bit integers from floor(v * 2^16), which brackets each byte
//     between two bounds; the rare pixels where the bounds differ (one in
//     about 2^16) take the portable path's exact route.
// On every path pixel x of a row draws the row's (x + 1)-th state.

#include "arithmetic.h"
#include "noise.h"
#include "vocabulary.h"

#include <cstdint>
#include <vector>

namespace shading {

enum class KernelPath { Portable, Avx2, Avx512, Avx512Vbmi };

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
