#include "engine/vectormaths.h"

#include <immintrin.h>

#include <algorithm>
#include <cmath>

// glibc's vector forms by their vector-ABI names: d is AVX2 with 4 lanes, b is SSE with 2.
extern "C" __attribute__((target("avx2,fma"))) __m256d _ZGVdN4v_log10(__m256d);
extern "C" __m128d _ZGVbN2v_log10(__m128d);

namespace {

// A tail shorter than a vector goes through the same routine padded with ones, so that no
// point's value depends on its place in the array.
__attribute__((target("avx2,fma"))) void Avx2(const double *x, double *out, int count) {
    int i = 0;
    for (; i + 4 <= count; i += 4)
        _mm256_storeu_pd(out + i, _ZGVdN4v_log10(_mm256_loadu_pd(x + i)));
    if (i == count) return;
    double xt[4] = {1.0, 1.0, 1.0, 1.0}, ot[4];
    std::copy(x + i, x + count, xt);
    _mm256_storeu_pd(ot, _ZGVdN4v_log10(_mm256_loadu_pd(xt)));
    std::copy(ot, ot + (count - i), out + i);
}

void Sse2(const double *x, double *out, int count) {
    int i = 0;
    for (; i + 2 <= count; i += 2)
        _mm_storeu_pd(out + i, _ZGVbN2v_log10(_mm_loadu_pd(x + i)));
    if (i == count) return;
    double ot[2];
    _mm_storeu_pd(ot, _ZGVbN2v_log10(_mm_set_pd(1.0, x[i])));
    out[i] = ot[0];
}

} // namespace

void LOG10ARRAY(const double *x, double *out, int count) {
    static const bool avx2 = VECTORMATHSAVX2();
    if (VECTORMATHS == VectorMaths::Off) {
        for (int i = 0; i < count; ++i)
            out[i] = std::log10(x[i]);
    } else if (VECTORMATHS == VectorMaths::Widest && avx2) {
        Avx2(x, out, count);
    } else {
        Sse2(x, out, count);
    }
}
