#pragma once

// The production shading kernel: the same bytes as the straightforward loop,
// far faster.
//
// The straightforward loop takes every pixel through extended precision. The
// kernel reaches the same bytes in doubles and integers by exact reasoning:
//   - n * 2R - R = (k * 2R - R * 2^32) * 2^-32 for the state k; the product
//     has at most 41 significant bits, so it and the difference are exact in
//     a double, and adding the ramp value rounds the exact brightness once,
//     just as storing the extended result as a double does;
//   - floor(c * v / 255) = floor(floor(c * v) / 255), and floor(c * v) is found
//     exactly: the rounded product's floor is corrected by the sign of the
//     exact residue c * v - f (a fused multiply-add), or, without one, by
//     128-bit integer arithmetic on v, which is a multiple of 2^-52;
//   - a whole number f <= 65535 divided by 255 is (f * 0x8081) >> 23.
// The generator is stepped once per pixel in row order as before; the vector
// paths advance 16 or 8 lanes of it at once with the jumped-ahead step.

#include "noise.h"
#include "shading.h"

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
