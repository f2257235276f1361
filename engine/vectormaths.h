#pragma once
// Array forms of pow and log10 for the engine's iterations. They run through glibc's vector
// maths library, whose results lie within a few units in the last place of the scalar calls,
// 4 lanes at a time where the processor has AVX2 and FMA and 2 elsewhere; Off gives the scalar
// calls themselves, bit for bit, against which the vector paths are held.
enum class VectorMaths { Off, TwoLanes, Widest };
inline VectorMaths VECTORMATHS = VectorMaths::Widest;

// out[i] = pow(x[i], y[i]) for i below count.
void POWARRAY(const double *x, const double *y, double *out, int count);
// out[i] = log10(x[i]) for i below count.
void LOG10ARRAY(const double *x, double *out, int count);

// The 4-lane forms of the two, for a processor that can run them.
void POWARRAYAVX2(const double *x, const double *y, double *out, int count);
void LOG10ARRAYAVX2(const double *x, double *out, int count);

// The processor can run the 4-lane routines.
inline bool VECTORMATHSAVX2() {
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
}
