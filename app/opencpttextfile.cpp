/*
 * Opens a path for binary reading only when stat shows a regular file, returning empty or the
 * reason it cannot be read.
 */
#include "app/opencpttextfile.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

std::string Kind(const struct stat &status) {
    if (S_ISREG(status.st_mode)) return std::string();
    // A directory is reported in the system's words for EISDIR.
    if (S_ISDIR(status.st_mode)) return std::strerror(EISDIR);
    return "it is not a regular file";
}

} // namespace

std::string OPENCPTTEXTFILE(const std::string &path, std::ifstream &in) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return std::strerror(errno);
    const std::string problem = Kind(status);
    if (!problem.empty()) return problem;
    // Opened in binary, so CR bytes reach the line reader untranslated.
    in.open(path, std::ios::binary);
    return in.is_open() ? std::string() : std::strerror(errno);
}
