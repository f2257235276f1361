#include "app/savemycptinputbinaryfile.h"
#include "app/projectfileblocks.h"
#include "ui/numbers.h"
#include "ui/system.h"
#include "ui/trace.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <random>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

// What the system said of the call that failed.
std::string Reason(int error) {
    return error ? std::strerror(error) : "the system gave no reason";
}

bool WriteAll(int descriptor, const char *data, size_t size) {
    while (size > 0) {
        ssize_t moved = IOsFileCalls().write(descriptor, data, size);
        if (moved < 0 && errno == EINTR) continue;
        if (moved <= 0) {
            if (moved == 0) errno = EIO;
            return false;
        }
        data += moved;
        size -= size_t(moved);
    }
    return true;
}

// The project's bytes go to the system in whole, aligned megabytes rather than a block at a
// time: the page cache then holds the file in large pieces, which the next open reads faster.
constexpr size_t CHUNK = size_t(1) << 20;

struct Chunk {
    std::unique_ptr<char[]> data = std::make_unique_for_overwrite<char[]>(CHUNK);
    size_t held = 0;
    off_t sent = 0;
};

bool Send(int descriptor, Chunk &chunk) {
    if (!WriteAll(descriptor, chunk.data.get(), chunk.held)) return false;
    chunk.sent += off_t(chunk.held);
    chunk.held = 0;
    return true;
}

bool Hold(int descriptor, Chunk &chunk, const char *data, size_t size) {
    while (size > 0) {
        const size_t taken = std::min(size, CHUNK - chunk.held);
        std::memcpy(chunk.data.get() + chunk.held, data, taken);
        chunk.held += taken;
        data += taken;
        size -= taken;
        if (chunk.held == CHUNK && !Send(descriptor, chunk)) return false;
    }
    return true;
}

// The project's bytes from the start of the file; length tells how many were written.
bool WriteProject(int descriptor, off_t &length) {
    DebugTraceInteger("CPTFileNum = ", CPTFILENUM);
    Chunk chunk;
    const bool written = PROJECTFILEBLOCKS([descriptor, &chunk](const char *data, size_t size) {
                             return Hold(descriptor, chunk, data, size);
                         }) &&
                         Send(descriptor, chunk);
    length = chunk.sent;
    return written;
}

// Synced before it is closed, so that what a rename puts in place is on the disk.
bool SyncAndClose(int descriptor) {
    bool synced = IOsFileCalls().fsync(descriptor) == 0;
    const int error = errno;
    bool closed = close(descriptor) == 0;
    if (!synced) errno = error;
    return synced && closed;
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
// may be as long as the folder allows; it is written through the descriptor that made it.
// Made as any new file is, for the umask to apply.
bool MakeTemporary(const std::filesystem::path &folder, std::string &temporary, int &descriptor) {
    constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    constexpr int TRIES = 100;
    std::random_device random;
    for (int attempt = 0; attempt < TRIES; ++attempt) {
        std::string name = ".tervox-";
        for (int k = 0; k < 8; ++k)
            name += letters[random() % (sizeof letters - 1)];
        temporary = (folder / name).string();
        descriptor =
            IOsFileCalls().open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0) return true;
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
void KeepOwnerAndMode(int descriptor, const struct stat &status) {
    if (fchown(descriptor, status.st_uid, status.st_gid) != 0)
        static_cast<void>(fchown(descriptor, uid_t(-1), status.st_gid));
    fchmod(descriptor, status.st_mode & 07777);
}

// Synced and closed once written; a failure of any step leaves its reason in errno.
bool Finish(int descriptor, bool written) {
    if (written) return SyncAndClose(descriptor);
    const int error = errno;
    close(descriptor);
    errno = error;
    return false;
}

bool WriteTemporary(int descriptor, const struct stat *replaced) {
    off_t length = 0;
    bool written = WriteProject(descriptor, length);
    if (written && replaced) KeepOwnerAndMode(descriptor, *replaced);
    return Finish(descriptor, written);
}

// Where the folder takes no new file, the file itself is written over, as it keeps its mode
// and owner; cut to the project's length only once every byte is written.
bool WriteInPlace(const std::filesystem::path &target, std::string &problem) {
    errno = 0;
    int descriptor = IOsFileCalls().open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0);
    if (descriptor < 0) {
        problem = "the file could not be written (" + Reason(errno) + ")";
        return false;
    }
    off_t length = 0;
    if (!Finish(descriptor,
                WriteProject(descriptor, length) && ftruncate(descriptor, length) == 0)) {
        problem =
            "the file could not be written in place and may be incomplete (" + Reason(errno) + ")";
        return false;
    }
    return true;
}

// The rename is kept by the folder only once the folder is synced too. A file system that
// cannot sync a folder says so with EINVAL; that is no failure of the save.
bool SyncFolder(const std::filesystem::path &folder) {
    int descriptor = IOsFileCalls().open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (descriptor < 0) return false;
    if (SyncAndClose(descriptor) || errno == EINVAL) return true;
    return false;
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
    int descriptor = -1;
    errno = 0;
    if (!MakeTemporary(folder, temporary, descriptor)) {
        const int error = errno;
        if (replaces && (error == EACCES || error == EPERM)) return WriteInPlace(target, problem);
        problem = "the file could not be written (" + Reason(error) + ")";
        return false;
    }
    std::error_code ignored;
    if (!WriteTemporary(descriptor, replaces ? &status : nullptr)) {
        problem = "the file could not be written (" + Reason(errno) + ")";
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    errno = 0;
    if (IOsFileCalls().rename(temporary.c_str(), target.c_str()) != 0) {
        problem = "the file could not be replaced (" + Reason(errno) + ")";
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    errno = 0;
    if (!SyncFolder(folder)) {
        problem = "the file was replaced, but its folder could not be synced to the disk (" +
                  Reason(errno) + ")";
        return false;
    }
    return true;
}
