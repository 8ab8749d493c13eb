// SPDX-License-Identifier: MIT
#pragma once

// Inside the kernel (kernel.h): the paths, each in the file that compiles it
// for its instruction set, and the exact route they share.

#include "noise.h"
#include "vocabulary.h"

#include <cstdint>

namespace shading::paths {

// The pixel (three bytes, blue, green, red) of diagonal `diagonal` whose draw
// left the generator at `state`, by the portable path's exact route
// (kernel.cpp).
void shadeExactly(std::uint32_t state, int diagonal, int roughness, Color color,
                  std::uint8_t *pixel);

#if defined(__x86_64__)
// The vector path (vectorrow.h) on 8 lanes (kernel_avx2.cpp) and on 16
// (kernel_avx512.cpp, and kernel_avx512vbmi.cpp with a byte permute).
void shadeRowAvx2(NoiseGenerator &noise, int y, int roughness, Color color, std::uint8_t *row);
void shadeRowAvx512(NoiseGenerator &noise, int y, int roughness, Color color, std::uint8_t *row);
void shadeRowAvx512Vbmi(NoiseGenerator &noise, int y, int roughness, Color color,
                        std::uint8_t *row);
#endif

} // namespace shading::paths
