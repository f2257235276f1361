// Every file the program writes for the user, other than the project, is made here.
#include "ui/system.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Never waits on a pipe or takes a terminal, should one be put in the file's place.
constexpr int WRITING = O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// Why the file found in the folder may not be written; empty when it may.
std::string Unwritable(const struct stat &folder, const struct stat &file) {
    if (!S_ISREG(file.st_mode)) return "it is not a regular file";
    return IOsSharedFileRefusal(folder, file);
}

// The last name in its folder, looked at before it is opened, so that a pipe or device there
// is never opened and a file that may not be written is refused with its reason. It is opened
// as the system opens a new file, keeping the system's own protection of shared folders, and
// checked again before it is cut: something put in its place since is opened without waiting
// and let go unwritten.
int OpenIn(int folder, const std::string &name, std::string &problem) {
    struct stat holder {};
    if (fstat(folder, &holder) != 0) {
        problem = IOsSystemReason(errno);
        return -1;
    }
    struct stat status {};
    if (fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
        problem = Unwritable(holder, status);
        if (!problem.empty()) return -1;
    }
    const int descriptor = openat(folder, name.c_str(), WRITING | O_CREAT | O_NOFOLLOW, 0666);
    if (descriptor < 0) {
        problem = IOsSystemReason(errno);
        return -1;
    }
    problem = fstat(descriptor, &status) != 0 ? IOsSystemReason(errno) : Unwritable(holder, status);
    if (!problem.empty()) {
        close(descriptor);
        return -1;
    }
    if (ftruncate(descriptor, 0) != 0) {
        problem = IOsSystemReason(errno);
        close(descriptor);
        return -1;
    }
    return descriptor;
}

} // namespace

int IOsOpenOutput(const std::string &path, std::string &problem) {
    FollowedPath followed;
    problem = IOsFollowLinks(path, followed);
    if (!problem.empty()) return -1;
    if (followed.folder < 0) {
        problem = IOsSystemReason(errno);
        return -1;
    }
    const int descriptor = OpenIn(followed.folder, followed.name, problem);
    close(followed.folder);
    return descriptor;
}

std::FILE *IOsCreateOutput(const std::string &path) {
    std::string refused;
    const int descriptor = IOsOpenOutput(path, refused);
    if (descriptor < 0) return nullptr;
    std::FILE *file = fdopen(descriptor, "wb");
    if (!file) close(descriptor);
    return file;
}
