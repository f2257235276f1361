#include "engine/vectormaths.h"

#include <immintrin.h>

// glibc's 4-lane form by its vector-ABI name. This file alone is compiled for AVX2, so that
// every compiler passes the vectors in ymm registers as the routine expects; it holds no
// inline function that another file could share and run on a processor without AVX2.
extern "C" __m256d _ZGVdN4vv_pow(__m256d, __m256d);

// A tail shorter than a vector goes through the same routine padded with ones, so that no
// point's value depends on its place in the array.
void POWARRAYAVX2(const double *x, const double *y, double *out, int count) {
    int i = 0;
    for (; i + 4 <= count; i += 4)
        _mm256_storeu_pd(out + i, _ZGVdN4vv_pow(_mm256_loadu_pd(x + i), _mm256_loadu_pd(y + i)));
    if (i == count) return;
    double xt[4] = {1.0, 1.0, 1.0, 1.0}, yt[4] = {1.0, 1.0, 1.0, 1.0}, ot[4];
    for (int k = 0; i + k < count; ++k) {
        xt[k] = x[i + k];
        yt[k] = y[i + k];
    }
    _mm256_storeu_pd(ot, _ZGVdN4vv_pow(_mm256_loadu_pd(xt), _mm256_loadu_pd(yt)));
    for (int k = 0; i + k < count; ++k)
        out[i + k] = ot[k];
}
