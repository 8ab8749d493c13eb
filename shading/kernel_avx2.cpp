// SPDX-License-Identifier: MIT
// The vector path on AVX2: 8 lanes.
#include "kernelpaths.h"

#if defined(__x86_64__)

#define VELLUMOR_VECTOR_TARGET __attribute__((target("avx2")))
#include "vectorrow.h"

namespace shading::paths {

VELLUMOR_VECTOR_TARGET void shadeRowAvx2(NoiseGenerator &noise, int y, int roughness, Color color,
                                         std::uint8_t *row)
{
    shadeRowVector<8>(noise, y, roughness, color, row);
}

} // namespace shading::paths

#endif
