#include "app/savemycptinputbinaryfile.h"
#include "app/projectfileblocks.h"
#include "data/projectfilelayout.h"
#include "data/recordstore.h"
#include "ui/numbers.h"
#include "ui/system.h"
#include "ui/trace.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <linux/magic.h>
#include <memory>
#include <random>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <system_error>
#include <unistd.h>

namespace {

std::string NotWritten(int error) {
    return "the file could not be written (" + IOsSystemReason(error) + ")";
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

// The file that a save replaces: the path with every symbolic link along it followed, so that
// saving through a link writes the link's target and keeps the link. Why the path may not be
// followed; empty when it may.
std::string SaveTarget(const std::string &path, std::filesystem::path &target) {
    FollowedPath followed;
    const std::string refusal = IOsFollowLinks(path, followed);
    if (followed.folder >= 0) close(followed.folder);
    target = followed.path;
    return refusal;
}

// The longest file name the target's folder takes; 0 when the folder cannot tell.
long NameLimit(const std::filesystem::path &folder) {
    long limit = pathconf(folder.c_str(), _PC_NAME_MAX);
    return limit > 0 ? limit : 0;
}

// A new empty file of a short name of its own beside the target, so that the target's name
// may be as long as the folder allows; it is written through the descriptor that made it.
bool MakeTemporary(const std::filesystem::path &folder, mode_t mode, std::string &temporary,
                   int &descriptor) {
    constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    constexpr int TRIES = 100;
    std::random_device random;
    for (int attempt = 0; attempt < TRIES; ++attempt) {
        std::string name = ".tervox-";
        for (int k = 0; k < 8; ++k)
            name += letters[random() % (sizeof letters - 1)];
        temporary = (folder / name).string();
        descriptor =
            IOsFileCalls().open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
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

// A file system mounted read-only refuses every file, whatever the file's mode says.
bool OnReadOnlyDisk(const std::filesystem::path &target) {
    struct statvfs status {};
    return statvfs(target.c_str(), &status) == 0 && (status.f_flag & ST_RDONLY);
}

// Synced and closed once written; a failure of any step leaves its reason in errno.
bool Finish(int descriptor, bool written) {
    if (written) return SyncAndClose(descriptor);
    const int error = errno;
    close(descriptor);
    errno = error;
    return false;
}

// The replaced file's mode goes on only once the project is written: a write clears the
// set-user and set-group bits.
bool WriteTemporary(int descriptor, const struct stat *replaced) {
    off_t length = 0;
    bool written = WriteProject(descriptor, length);
    if (written && replaced) written = fchmod(descriptor, replaced->st_mode & 07777) == 0;
    return Finish(descriptor, written);
}

// The project's length, from the file layout's block sizes.
off_t ProjectLength() {
    size_t length = PROJECTBLOCK;
    for (int i = 1; i <= CPTFILENUM; ++i)
        length += RecordBlockSize(CPTLINEALL(i));
    return off_t(length);
}

// Room the file system takes for its own records when a file is written over: the new
// places of its blocks and their checksums.
constexpr unsigned long long COPYMARGIN = 1ULL << 20;

// A copy-on-write file system writes every block written over to a new place before it lets
// the old one go, so reserving the file's length finds no full disk there: the free room must
// hold the whole length written.
bool RoomToWriteOver(int descriptor, off_t length) {
    struct statfs status {};
    if (fstatfs(descriptor, &status) != 0 || status.f_type != BTRFS_SUPER_MAGIC) return true;
    const unsigned long long room = static_cast<unsigned long long>(status.f_bavail) *
                                    static_cast<unsigned long long>(status.f_bsize);
    return room >= static_cast<unsigned long long>(length) + COPYMARGIN;
}

// Room for the whole project before the first old byte is written over, so that a full disk
// leaves the old project as it was. Where the file system cannot reserve room, the system
// library writes a zero into every block that may be a hole, reading it first, and lengthens
// the file with zeros, which Open reads past; the sync brings out a full disk that such writes
// would only meet on their way to it. A reservation that fails part way may have lengthened
// the file; it is cut back.
bool Reserve(int descriptor, const struct stat &status, bool readable, std::string &problem) {
    const off_t length = ProjectLength();
    int error = RoomToWriteOver(descriptor, length) ? IOsFileCalls().allocate(descriptor, 0, length)
                                                    : ENOSPC;
    if (error == 0 && IOsFileCalls().fsync(descriptor) != 0) error = errno;
    if (error == 0) return true;
    static_cast<void>(ftruncate(descriptor, status.st_size));
    problem = error == EBADF && !readable
                  ? "the file could not be written (its disk makes room for a file only by "
                    "reading it, and the file may not be read)"
                  : NotWritten(error);
    return false;
}

// The file checked by its name, opened for writing only once it is known to be that same
// regular file: a pipe or another file put in its place is never opened for writing, and
// nothing waits on it. The path descriptor is opened again through the process's own table.
int OpenChecked(const std::filesystem::path &target, const struct stat &checked, bool &readable,
                std::string &problem) {
    errno = 0;
    const int found = IOsFileCalls().open(target.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC, 0);
    struct stat status {};
    if (found < 0 || fstat(found, &status) != 0) {
        problem = NotWritten(errno);
        if (found >= 0) close(found);
        return -1;
    }
    if (!S_ISREG(status.st_mode) || status.st_dev != checked.st_dev ||
        status.st_ino != checked.st_ino) {
        problem = S_ISREG(status.st_mode) ? "another file took its place while it was saved"
                                          : "it is not a regular file";
        close(found);
        return -1;
    }
    const std::string again = "/proc/self/fd/" + std::to_string(found);
    readable = true;
    int descriptor = IOsFileCalls().open(again.c_str(), O_RDWR | O_CLOEXEC, 0);
    // A file the user may write but not read.
    if (descriptor < 0 && errno == EACCES) {
        readable = false;
        descriptor = IOsFileCalls().open(again.c_str(), O_WRONLY | O_CLOEXEC, 0);
    }
    const int error = errno;
    close(found);
    if (descriptor < 0) problem = NotWritten(error);
    return descriptor;
}

// The file itself is written over, as it keeps its mode, owner and ACL; cut to the project's
// length only once every byte is written.
bool WriteInPlace(const std::filesystem::path &target, const struct stat &checked,
                  std::string &problem) {
    problem.clear();
    bool readable = true;
    const int descriptor = OpenChecked(target, checked, readable, problem);
    if (descriptor < 0) return false;
    if (!Reserve(descriptor, checked, readable, problem)) {
        Finish(descriptor, false);
        return false;
    }
    off_t length = 0;
    if (!Finish(descriptor,
                WriteProject(descriptor, length) && ftruncate(descriptor, length) == 0)) {
        problem = "the file could not be written in place and may be incomplete (" +
                  IOsSystemReason(errno) + ")";
        return false;
    }
    return true;
}

// The rename is kept by the folder only once the folder is synced too. A file system that
// cannot sync a folder says so with EINVAL, and a folder the user may write but not read
// cannot be opened to sync it; neither is a failure of the save, whose file is whole.
bool SyncFolder(const std::filesystem::path &folder) {
    int descriptor = IOsFileCalls().open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (descriptor < 0) return errno == EACCES;
    if (SyncAndClose(descriptor) || errno == EINVAL) return true;
    return false;
}

// Why the existing file may not take the project in its folder; empty when it may. In a
// shared folder the replace beside would fail and the write in place would leave the user's
// project in another user's file, or write it through a link to another of the user's files.
std::string SharedRefusal(const std::filesystem::path &folder, const struct stat &existing) {
    struct stat holder {};
    if (stat(folder.c_str(), &holder) != 0) return NotWritten(errno);
    return IOsSharedFileRefusal(holder, existing);
}

// Why the target may not be saved; empty when it may.
std::string Refusal(const std::filesystem::path &target, const std::filesystem::path &folder,
                    const struct stat *existing) {
    // A pipe, device or socket would be swapped for a file; a folder the rename refuses.
    if (existing && !S_ISREG(existing->st_mode) && !S_ISDIR(existing->st_mode))
        return "it is not a regular file";
    if (existing && S_ISREG(existing->st_mode)) {
        const std::string shared = SharedRefusal(folder, *existing);
        if (!shared.empty()) return shared;
    }
    if (existing && S_ISREG(existing->st_mode) && OnReadOnlyDisk(target)) return NotWritten(EROFS);
    if (existing && S_ISREG(existing->st_mode) && !MayWrite(target, *existing))
        return "the file is read-only";
    const long limit = NameLimit(folder);
    if (limit > 0 && long(target.filename().string().size()) > limit)
        return "its name is longer than the " + IntegerToString(int(limit)) +
               " bytes a file name may have there";
    return std::string();
}

constexpr char ACCESSACL[] = "system.posix_acl_access";

// The replaced file's access ACL, empty where it has none; false when it cannot be read.
bool AccessAcl(const std::filesystem::path &target, std::string &acl) {
    acl.clear();
    const ssize_t size = lgetxattr(target.c_str(), ACCESSACL, nullptr, 0);
    if (size < 0) return errno == ENODATA || errno == EOPNOTSUPP;
    acl.resize(size_t(size));
    const ssize_t read = lgetxattr(target.c_str(), ACCESSACL, acl.data(), acl.size());
    if (read < 0) return false;
    acl.resize(size_t(read));
    return true;
}

// The new file lets in whom the replaced one let in: the old file's ACL, or none where it had
// none, whatever ACL the folder gives a new file.
bool CarryAcl(const std::filesystem::path &target, int descriptor) {
    std::string acl;
    if (!AccessAcl(target, acl)) return false;
    if (!acl.empty())
        return IOsFileCalls().fsetxattr(descriptor, ACCESSACL, acl.data(), acl.size(), 0) == 0;
    return IOsFileCalls().fremovexattr(descriptor, ACCESSACL) == 0 || errno == ENODATA ||
           errno == EOPNOTSUPP;
}

enum class Beside { Saved, Failed, Refused };

// The project written to a temporary file that then replaces the target. Refused where the
// folder takes no new file or refuses the rename, or the replaced file's owner cannot be
// given to the new one, nor its ACL: a file that exists is then written in place, which keeps
// them.
Beside SaveBeside(const std::filesystem::path &target, const std::filesystem::path &folder,
                  const struct stat *replaced, std::string &problem) {
    // No other user may read the temporary while the project goes into it.
    const mode_t mode = replaced ? replaced->st_mode & 0600 : 0666;
    std::string temporary;
    int descriptor = -1;
    errno = 0;
    if (!MakeTemporary(folder, mode, temporary, descriptor)) {
        const int error = errno;
        problem = NotWritten(error);
        return error == EACCES || error == EPERM ? Beside::Refused : Beside::Failed;
    }
    std::error_code ignored;
    if (replaced && (IOsFileCalls().fchown(descriptor, replaced->st_uid, replaced->st_gid) != 0 ||
                     !CarryAcl(target, descriptor))) {
        close(descriptor);
        std::filesystem::remove(temporary, ignored);
        return Beside::Refused;
    }
    if (!WriteTemporary(descriptor, replaced)) {
        problem = NotWritten(errno);
        std::filesystem::remove(temporary, ignored);
        return Beside::Failed;
    }
    errno = 0;
    if (IOsFileCalls().rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        problem = "the file could not be replaced (" + IOsSystemReason(error) + ")";
        std::filesystem::remove(temporary, ignored);
        // A sticky folder refuses to replace another user's file that it lets be written.
        return error == EACCES || error == EPERM ? Beside::Refused : Beside::Failed;
    }
    return Beside::Saved;
}

} // namespace

bool SAVEMYCPTINPUTBINARYFILE(const PathName &INPUTFILENAME0, std::string &problem) {
    std::filesystem::path target;
    problem = SaveTarget(IOsFullPathname(INPUTFILENAME0.str()), target);
    if (!problem.empty()) return false;
    struct stat status {};
    const bool exists = stat(target.c_str(), &status) == 0;
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    problem = Refusal(target, folder, exists ? &status : nullptr);
    if (!problem.empty()) return false;
    const bool replaces = exists && S_ISREG(status.st_mode);
    const Beside beside = SaveBeside(target, folder, replaces ? &status : nullptr, problem);
    if (beside == Beside::Refused && replaces) return WriteInPlace(target, status, problem);
    if (beside != Beside::Saved) return false;
    errno = 0;
    if (!SyncFolder(folder)) {
        problem = "the file was replaced, but its folder could not be synced to the disk (" +
                  IOsSystemReason(errno) + ")";
        return false;
    }
    return true;
}
