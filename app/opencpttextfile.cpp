#include "app/opencpttextfile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Kind(const struct stat &status) {
    if (S_ISREG(status.st_mode)) return std::string();
    if (S_ISDIR(status.st_mode)) return std::strerror(EISDIR);
    return "it is not a regular file";
}

std::string Problem(const std::string &path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return std::strerror(errno);
    std::string kind = Kind(status);
    if (!kind.empty()) return kind;
    // Opened without waiting, in case the name was given to a pipe since it was looked at.
    int handle = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0) return std::strerror(errno);
    kind = fstat(handle, &status) == 0 ? Kind(status) : std::strerror(errno);
    close(handle);
    return kind;
}

} // namespace

std::string OPENCPTTEXTFILE(const std::string &path, std::ifstream &in) {
    std::string problem = Problem(path);
    if (!problem.empty()) return problem;
    in.open(path, std::ios::binary);
    return in.is_open() ? std::string() : std::strerror(errno);
}
