// libFuzzer target: a project file as Open reads it.
#include "app/initialisevariables.h"
#include "app/openmycptinputbinaryfile.h"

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
    path = std::string(folder) + "/tervox-fuzz-project-" + std::to_string(getpid());
    INITIALISEVARIABLES();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(data), std::streamsize(size));
    }
    Name name;
    name.set(path);
    std::string problem;
    OPENMYCPTINPUTBINARYFILE(name, problem);
    return 0;
}
