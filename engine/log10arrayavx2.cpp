#include "engine/vectormaths.h"

#include <immintrin.h>

// glibc's 4-lane form by its vector-ABI name. This file alone is compiled for AVX2, so that
// every compiler passes the vector in a ymm register as the routine expects; it holds no
// inline function that another file could share and run on a processor without AVX2.
extern "C" __m256d _ZGVdN4v_log10(__m256d);

// A tail shorter than a vector goes through the same routine padded with ones, so that no
// point's value depends on its place in the array.
void LOG10ARRAYAVX2(const double *x, double *out, int count) {
    int i = 0;
    for (; i + 4 <= count; i += 4)
        _mm256_storeu_pd(out + i, _ZGVdN4v_log10(_mm256_loadu_pd(x + i)));
    if (i == count) return;
    double xt[4] = {1.0, 1.0, 1.0, 1.0}, ot[4];
    for (int k = 0; i + k < count; ++k)
        xt[k] = x[i + k];
    _mm256_storeu_pd(ot, _ZGVdN4v_log10(_mm256_loadu_pd(xt)));
    for (int k = 0; i + k < count; ++k)
        out[i + k] = ot[k];
}
