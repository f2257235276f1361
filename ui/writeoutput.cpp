#include "ui/system.h"

#include <cerrno>
#include <unistd.h>

bool IOsWriteOutput(const std::string &path, const std::string &bytes) {
    std::string problem;
    const int descriptor = IOsOpenOutput(path, problem);
    if (descriptor < 0) return false;
    const char *data = bytes.data();
    size_t size = bytes.size();
    while (size > 0) {
        const ssize_t moved = write(descriptor, data, size);
        if (moved < 0 && errno == EINTR) continue;
        if (moved <= 0) break;
        data += moved;
        size -= size_t(moved);
    }
    return close(descriptor) == 0 && size == 0;
}
