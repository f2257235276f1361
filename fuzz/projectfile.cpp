// libFuzzer target: a project file as Open reads it.
#include "app/initialisevariables.h"
#include "app/openmycptinputbinaryfile.h"
#include "fuzz/fuzzinputfile.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Sets up the program's variables once per process; the runs below do not reset them.
extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    INITIALISEVARIABLES();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    PathName name;
    name.set(FuzzInputFile(data, size));
    std::string problem;
    // Only the reading itself is exercised; the problem text is dropped.
    OPENMYCPTINPUTBINARYFILE(name, problem);
    return 0;
}
