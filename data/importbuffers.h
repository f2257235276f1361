#pragma once
// The lines of the text file being imported and the numbers read from them.
#include "data/fixedarray.h"

// All zero, so that its 3 MB stay in untouched zero pages until a file is previewed.
struct ImportBuffers {
    Array1<Text<256>, 10000> CPTLINETXT{};
    Array2<double, 10000, 8> CPTDATAALL{};
};
extern ImportBuffers IMPORTBUFFERS;

inline constexpr Array1<Text<256>, 10000> &CPTLINETXT = IMPORTBUFFERS.CPTLINETXT;
inline constexpr Array2<double, 10000, 8> &CPTDATAALL = IMPORTBUFFERS.CPTDATAALL;
