// SPDX-License-Identifier: MIT
// The vector path on AVX2, with FMA: 8 lanes.
#include "kernelpaths.h"
#if defined(__x86_64__)
#define VELLUMOR_VECTOR_TARGET __attribute__((target("avx2,fma")))
#include "vectorrow.h"
VELLUMOR_VECTOR_PATH(shadeRowAvx2, 8)
#endif
