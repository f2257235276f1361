#include "engine/vectormaths.h"

#include <immintrin.h>

#include <algorithm>
#include <cmath>

// glibc's vector forms by their vector-ABI names: d is AVX2 with 4 lanes, b is SSE with 2.
extern "C" __attribute__((target("avx2,fma"))) __m256d _ZGVdN4vv_pow(__m256d, __m256d);
extern "C" __m128d _ZGVbN2vv_pow(__m128d, __m128d);

namespace {

// A tail shorter than a vector goes through the same routine padded with ones, so that no
// point's value depends on its place in the array.
__attribute__((target("avx2,fma"))) void Avx2(const double *x, const double *y, double *out,
                                              int count) {
    int i = 0;
    for (; i + 4 <= count; i += 4)
        _mm256_storeu_pd(out + i, _ZGVdN4vv_pow(_mm256_loadu_pd(x + i), _mm256_loadu_pd(y + i)));
    if (i == count) return;
    double xt[4] = {1.0, 1.0, 1.0, 1.0}, yt[4] = {1.0, 1.0, 1.0, 1.0}, ot[4];
    std::copy(x + i, x + count, xt);
    std::copy(y + i, y + count, yt);
    _mm256_storeu_pd(ot, _ZGVdN4vv_pow(_mm256_loadu_pd(xt), _mm256_loadu_pd(yt)));
    std::copy(ot, ot + (count - i), out + i);
}

void Sse2(const double *x, const double *y, double *out, int count) {
    int i = 0;
    for (; i + 2 <= count; i += 2)
        _mm_storeu_pd(out + i, _ZGVbN2vv_pow(_mm_loadu_pd(x + i), _mm_loadu_pd(y + i)));
    if (i == count) return;
    double ot[2];
    _mm_storeu_pd(ot, _ZGVbN2vv_pow(_mm_set_pd(1.0, x[i]), _mm_set_pd(1.0, y[i])));
    out[i] = ot[0];
}

} // namespace

void POWARRAY(const double *x, const double *y, double *out, int count) {
    static const bool avx2 = VECTORMATHSAVX2();
    if (VECTORMATHS == VectorMaths::Off) {
        for (int i = 0; i < count; ++i)
            out[i] = std::pow(x[i], y[i]);
    } else if (VECTORMATHS == VectorMaths::Widest && avx2) {
        Avx2(x, y, out, count);
    } else {
        Sse2(x, y, out, count);
    }
}
