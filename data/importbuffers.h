#pragma once
// The lines of the text file being imported and the numbers read from them.
#include "data/fixedarray.h"

// The lines of a file that an import reads at the most.
inline constexpr int MAXIMPORTLINES = 10000;

// All zero, so that its 3 MB stay in untouched zero pages until a file is previewed.
struct ImportBuffers {
    Array1<Text<256>, MAXIMPORTLINES> CPTLINETXT{};
    Array2<double, MAXIMPORTLINES, 8> CPTDATAALL{};
};
extern ImportBuffers IMPORTBUFFERS;

inline constexpr Array1<Text<256>, MAXIMPORTLINES> &CPTLINETXT = IMPORTBUFFERS.CPTLINETXT;
inline constexpr Array2<double, MAXIMPORTLINES, 8> &CPTDATAALL = IMPORTBUFFERS.CPTDATAALL;
