#include "app/savemycptinputbinaryfile.h"
#include "app/projectfileblocks.h"
#include "ui/system.h"
#include "ui/trace.h"

#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

bool WriteFile(const std::string &path) {
    int handle = -1;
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
    std::string temporary = target.string() + ".saving";
    if (!WriteFile(temporary)) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        problem = "the file could not be written";
        return false;
    }
    if (replaces) KeepOwnerAndMode(temporary, status);
    std::error_code ec;
    std::filesystem::rename(temporary, target, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        problem = "the file could not be replaced";
        return false;
    }
    return true;
}
