#pragma once
// Import staging buffers.
#include "data/fixedarray.h"

extern Array1<Text<256>, 10000> CPTLINETXT;
extern Array2<double, 10000, 8> CPTDATAALL;
extern int IMPORTFILEKIND;
// As long as a path may be, so that the import reads the file chosen.
extern Text<4096> IMPORTFILEPATH;
extern Array1<int, 4> IMPORTCOLUMN;
extern int IMPORTQCUNIT, IMPORTFSUNIT, IMPORTU2UNIT;
extern int IMPORTSTARTLINE, IMPORTERROR, IMPORTERRORLINE;
extern Text<256> IMPORTERRORTEXT;
