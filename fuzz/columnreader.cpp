// libFuzzer target: a CPT column text file, read from a start line taken from the first byte.
#include "app/initialisevariables.h"
#include "app/readcptdatafile.h"
#include "data/inputpara.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

std::string path;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    // Memory, not disk: the file is written on every run.
    const char *folder = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    path = std::string(folder) + "/tervox-fuzz-column-" + std::to_string(getpid());
    INITIALISEVARIABLES();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const int start = size > 0 ? 1 + data[0] % 4 : 1;
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        if (size > 1)
            out.write(reinterpret_cast<const char *>(data + 1), std::streamsize(size - 1));
    }
    IMPORTFILEPATH.set(path);
    IMPORTSTARTLINE = start;
    READCPTDATAFILE();
    return 0;
}
