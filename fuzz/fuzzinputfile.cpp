/*
 * Writes each fuzz input over one file named by the process id, under /dev/shm when that directory
 * exists and /tmp otherwise, and returns that path.
 */
#include "fuzz/fuzzinputfile.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

std::string FuzzInputFile(const std::uint8_t *data, std::size_t size) {
    // The path is built once per process, so every run overwrites the same file.
    static const std::string path =
        std::string(std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp") +
        "/tervox-fuzz-" + std::to_string(getpid());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(data), std::streamsize(size));
    return path;
}
