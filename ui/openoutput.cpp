// Every file the program writes for the user, other than the project, is made here.
#include "ui/system.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Never waits on a pipe or takes a terminal, should one be put in the file's place.
constexpr int WRITING = O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

std::string Reason(int error) {
    return error ? std::strerror(error) : "the system gave no reason";
}

// The last name in its folder: created when it does not exist, else opened only once it is
// known to be a regular file, through the process's own table, which opens that same file.
int OpenIn(int folder, const std::string &name, std::string &problem) {
    const int found = openat(folder, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (found < 0 && errno == ENOENT) {
        const int made =
            openat(folder, name.c_str(), WRITING | O_CREAT | O_EXCL | O_NOFOLLOW, 0666);
        if (made < 0) problem = Reason(errno);
        return made;
    }
    struct stat status {};
    if (found < 0 || fstat(found, &status) != 0) {
        problem = Reason(errno);
        if (found >= 0) close(found);
        return -1;
    }
    if (!S_ISREG(status.st_mode)) {
        problem = "it is not a regular file";
        close(found);
        return -1;
    }
    const std::string again = "/proc/self/fd/" + std::to_string(found);
    const int descriptor = open(again.c_str(), WRITING | O_TRUNC);
    const int error = errno;
    close(found);
    if (descriptor < 0) problem = Reason(error);
    return descriptor;
}

} // namespace

int IOsOpenOutput(const std::string &path, std::string &problem) {
    FollowedPath followed;
    problem = IOsFollowLinks(path, followed);
    if (!problem.empty()) return -1;
    if (followed.folder < 0) {
        problem = Reason(errno);
        return -1;
    }
    const int descriptor = OpenIn(followed.folder, followed.name, problem);
    close(followed.folder);
    return descriptor;
}
