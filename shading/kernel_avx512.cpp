// SPDX-License-Identifier: MIT
// The vector path on AVX-512: 16 lanes.
#include "kernelpaths.h"

#if defined(__x86_64__)

#define VELLUMOR_VECTOR_TARGET __attribute__((target("avx512f,avx512bw,avx512dq,avx512vl")))
#include "vectorrow.h"

namespace shading::paths {

VELLUMOR_VECTOR_TARGET void shadeRowAvx512(NoiseGenerator &noise, int y, int roughness, Color color,
                                           std::uint8_t *row)
{
    shadeRowVector<16>(noise, y, roughness, color, row);
}

} // namespace shading::paths

#endif
