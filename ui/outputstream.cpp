// An output file written as it is made, a large piece at a time.
#include "ui/system.h"

#include <cerrno>
#include <unistd.h>

namespace {

constexpr size_t PIECE = size_t(1) << 16;

// Hands the bytes to the system; a failure is kept as the file's problem.
void Send(OutputStream &file, std::string_view bytes) {
    const char *data = bytes.data();
    size_t size = bytes.size();
    while (size > 0 && file.problem.empty()) {
        const ssize_t moved = write(file.descriptor, data, size);
        if (moved < 0 && errno == EINTR) continue;
        if (moved <= 0) {
            file.problem = IOsSystemReason(moved == 0 ? EIO : errno);
            return;
        }
        data += moved;
        size -= size_t(moved);
    }
}

} // namespace

OutputStream::~OutputStream() {
    if (descriptor >= 0) close(descriptor);
}

bool IOsOutputOpen(OutputStream &file, const std::string &path) {
    file.held.clear();
    file.descriptor = IOsOpenOutput(path, file.problem);
    if (file.descriptor < 0) return false;
    file.held.reserve(2 * PIECE);
    return true;
}

void IOsOutputPut(OutputStream &file, std::string_view bytes) {
    if (file.descriptor < 0 || !file.problem.empty()) return;
    if (bytes.size() < PIECE) {
        file.held.append(bytes);
        if (file.held.size() < PIECE) return;
        Send(file, file.held);
        file.held.clear();
        return;
    }
    // A large piece goes on as it is, after what is held.
    Send(file, file.held);
    file.held.clear();
    Send(file, bytes);
}

bool IOsOutputClose(OutputStream &file) {
    if (file.descriptor < 0) return false;
    Send(file, file.held);
    file.held.clear();
    const int descriptor = file.descriptor;
    file.descriptor = -1;
    if (close(descriptor) != 0 && file.problem.empty()) file.problem = IOsSystemReason(errno);
    return file.problem.empty();
}
