// libFuzzer target: a CPT column text file, read from a start line taken from the first byte.
#include "app/initialisevariables.h"
#include "app/readcptdatafile.h"
#include "data/inputpara.h"
#include "fuzz/fuzzinputfile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    INITIALISEVARIABLES();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0) return 0;
    IMPORTFILEPATH.set(FuzzInputFile(data + 1, size - 1));
    IMPORTSTARTLINE = 1 + data[0] % 4;
    READCPTDATAFILE();
    return 0;
}
