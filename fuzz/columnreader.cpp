// libFuzzer target: a CPT column text file, read from a start line taken from the first byte,
// and the check of its values with the units and qc column that byte also gives.
#include "app/checkimportpoints.h"
#include "app/initialisevariables.h"
#include "app/readcptdatafile.h"
#include "data/inputpara.h"
#include "fuzz/fuzzinputfile.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    INITIALISEVARIABLES();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0) return 0;
    IMPORTFILEPATH.set(FuzzInputFile(data + 1, size - 1));
    IMPORTSTARTLINE = 1 + data[0] % 4;
    IMPORTQCUNIT = 1 + (data[0] >> 2) % 2;
    IMPORTFSUNIT = IMPORTU2UNIT = 1 + (data[0] >> 3) % 2;
    IMPORTCOLUMN(2) = 1 + (data[0] >> 4) % 8;
    std::string first;
    CHECKIMPORTPOINTS(READCPTDATAFILE(), first);
    return 0;
}
