#include "engine/vectormaths.h"

#include <immintrin.h>

#include <cmath>

// glibc's 2-lane SSE form by its vector-ABI name; the 4-lane AVX2 one has a file of its own.
extern "C" __m128d _ZGVbN2vv_pow(__m128d, __m128d);

namespace {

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
        POWARRAYAVX2(x, y, out, count);
    } else {
        Sse2(x, y, out, count);
    }
}
