// SPDX-License-Identifier: MIT
// The vector path on AVX-512 with AVX512-VBMI: 16 lanes, the bytes closed up
// by one byte permute.
#include "kernelpaths.h"
#if defined(__x86_64__)
#define VELLUMOR_VECTOR_TARGET \
    __attribute__((target("avx512f,avx512bw,avx512dq,avx512vl,avx512vbmi")))
#include "vectorrow.h"
VELLUMOR_VECTOR_PATH(shadeRowAvx512Vbmi, 16, true)
#endif
