// SPDX-License-Identifier: MIT
// The vector path on AVX-512: 16 lanes.
#include "kernelpaths.h"
#if defined(__x86_64__)
#define VELLUMOR_VECTOR_TARGET __attribute__((target("avx512f,avx512bw,avx512dq,avx512vl")))
#include "vectorrow.h"
VELLUMOR_VECTOR_PATH(shadeRowAvx512, 16)
#endif
