#include "app/savemycptinputbinaryfile.h"
#include "app/projectfileblocks.h"
#include "ui/numbers.h"
#include "ui/system.h"
#include "ui/trace.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

// What the system said of the last call that failed.
std::string Reason() {
    return errno ? std::strerror(errno) : "the system gave no reason";
}

bool WriteFile(const std::string &path) {
    int handle = -1;
    errno = 0;
    if (IFileOpen(path, FileCreate, handle) != 0 || handle < 0) return false;
    DebugTraceInteger("CPTFileNum = ", CPTFILENUM);
    bool written = PROJECTFILEBLOCKS([handle](const char *data, size_t size) {
        int moved = 0;
        return IFileWrite(handle, data, int(size), moved) == 0 && moved == int(size);
    });
    bool closed = FileClose(handle) == 0;
    return written && closed;
}

// The file that a save replaces: the path itself, or the file its chain of symbolic links
// ends at, so that saving through a link writes the link's target and keeps the link.
bool SaveTarget(const std::string &path, std::filesystem::path &target) {
    constexpr int MAXLINKS = 40;
    target = path;
    for (int hop = 0; hop < MAXLINKS; ++hop) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(target, ec)) return true;
        std::filesystem::path next = std::filesystem::read_symlink(target, ec);
        if (ec) return false;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return false;
}

// The longest file name the target's folder takes; 0 when the folder cannot tell.
long NameLimit(const std::filesystem::path &folder) {
    long limit = pathconf(folder.c_str(), _PC_NAME_MAX);
    return limit > 0 ? limit : 0;
}

// A new empty file of a short name of its own beside the target, so that the target's name
// may be as long as the folder allows. Made as any new file is, for the umask to apply.
bool MakeTemporary(const std::filesystem::path &folder, std::string &temporary) {
    constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    constexpr int TRIES = 100;
    std::random_device random;
    for (int attempt = 0; attempt < TRIES; ++attempt) {
        std::string name = ".tervox-";
        for (int k = 0; k < 8; ++k)
            name += letters[random() % (sizeof letters - 1)];
        temporary = (folder / name).string();
        int handle = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (handle >= 0) return close(handle) == 0;
        if (errno != EEXIST) return false;
    }
    return false;
}

// Whether the user may write the file in place. Root may write any file, so for root a file
// without its owner's write permission counts as marked read-only.
bool MayWrite(const std::filesystem::path &target, const struct stat &status) {
    if (geteuid() == 0) return status.st_mode & S_IWUSR;
    return access(target.c_str(), W_OK) == 0;
}

// The new file takes the replaced file's owner where the user may give it, then its mode,
// which a change of owner could clear in part.
void KeepOwnerAndMode(const std::string &temporary, const struct stat &status) {
    if (chown(temporary.c_str(), status.st_uid, status.st_gid) != 0)
        static_cast<void>(chown(temporary.c_str(), uid_t(-1), status.st_gid));
    chmod(temporary.c_str(), status.st_mode & 07777);
}

} // namespace

bool SAVEMYCPTINPUTBINARYFILE(const PathName &INPUTFILENAME0, std::string &problem) {
    std::filesystem::path target;
    if (!SaveTarget(IOsFullPathname(INPUTFILENAME0.str()), target)) {
        problem = "its symbolic link cannot be followed";
        return false;
    }
    struct stat status {};
    bool replaces = stat(target.c_str(), &status) == 0 && S_ISREG(status.st_mode);
    if (replaces && !MayWrite(target, status)) {
        problem = "the file is read-only";
        return false;
    }
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    const long limit = NameLimit(folder);
    if (limit > 0 && long(target.filename().string().size()) > limit) {
        problem = "its name is longer than the " + IntegerToString(int(limit)) +
                  " bytes a file name may have there";
        return false;
    }
    std::string temporary;
    errno = 0;
    if (!MakeTemporary(folder, temporary)) {
        problem = "the file could not be written (" + Reason() + ")";
        return false;
    }
    if (!WriteFile(temporary)) {
        problem = "the file could not be written (" + Reason() + ")";
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    if (replaces) KeepOwnerAndMode(temporary, status);
    if (rename(temporary.c_str(), target.c_str()) != 0) {
        problem = "the file could not be replaced (" + Reason() + ")";
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    return true;
}
