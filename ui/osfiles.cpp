#include "ui/internal.h"
#include "ui/system.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace {

// Open raw binary files; a handle is an index into this table.
struct RawFile {
    std::FILE *file = nullptr;
    // Left as it is allocated: the stream fills it before it reads it.
    std::unique_ptr<char[]> buffer;
    bool failed = false;
};
std::vector<RawFile> files;

constexpr size_t BufferSize = 1 << 20;

int SystemOpen(const char *path, int flags, mode_t mode) {
    return open(path, flags, mode);
}

// Room reserved without lengthening the file where the file system can, so that a save cut
// short before its first byte leaves the file as it was. Elsewhere the system library makes
// the room, writing zeros past the file's end.
int ReserveRoom(int descriptor, off_t offset, off_t length) {
    if (fallocate(descriptor, FALLOC_FL_KEEP_SIZE, offset, length) == 0) return 0;
    if (errno != EOPNOTSUPP) return errno;
    return posix_fallocate(descriptor, offset, length);
}

constexpr OsFileCalls systemCalls = {SystemOpen, write,       fsync,     std::rename,
                                     fchown,     ReserveRoom, fsetxattr, fremovexattr};
OsFileCalls fileCalls = systemCalls;

RawFile *Find(int handle) {
    if (handle < 0 || handle >= int(files.size()) || !files[handle].file) return nullptr;
    return &files[handle];
}

int NewHandle() {
    for (size_t i = 0; i < files.size(); ++i)
        if (!files[i].file) return int(i);
    files.emplace_back();
    return int(files.size()) - 1;
}

int Read(int handle, void *data, int count, int &moved) {
    moved = 0;
    RawFile *raw = Find(handle);
    if (!raw || count < 0) return -1;
    moved = int(std::fread(data, 1, size_t(count), raw->file));
    if (moved == count) return 0;
    // The end of the file is no error of the system's: only a failed read leaves its reason.
    if (!std::ferror(raw->file)) errno = 0;
    return -1;
}

int Write(int handle, const void *data, int count, int &moved) {
    moved = 0;
    RawFile *raw = Find(handle);
    if (!raw || count < 0) return -1;
    moved = int(std::fwrite(data, 1, size_t(count), raw->file));
    if (moved == count) return 0;
    raw->failed = true;
    return -1;
}

} // namespace

std::string IOsFullPathname(const std::string &name) {
    std::error_code ec;
    std::filesystem::path path = std::filesystem::absolute(name, ec);
    if (ec) return name;
    return path.lexically_normal().string();
}

int IFileOpen(const std::string &path, int mode, int &handle) {
    handle = -1;
    if (mode != FileReadOnly && mode != FileCreate) return -1;
    std::FILE *file = mode == FileCreate ? IOsCreateOutput(path) : std::fopen(path.c_str(), "rb");
    if (!file) return -1;
    handle = NewHandle();
    RawFile &raw = files[handle];
    raw.file = file;
    raw.failed = false;
    raw.buffer = std::make_unique_for_overwrite<char[]>(BufferSize);
    std::setvbuf(file, raw.buffer.get(), _IOFBF, BufferSize);
    return 0;
}

int IFileRead(int handle, void *data, int count, int &moved) {
    return Read(handle, data, count, moved);
}

int IFileReadChar(int handle, char *text, int count, int &moved) {
    return Read(handle, text, count, moved);
}

int IFileWrite(int handle, const void *data, int count, int &moved) {
    return Write(handle, data, count, moved);
}

int IFileWriteChar(int handle, const char *text, int count, int &moved) {
    return Write(handle, text, count, moved);
}

int FileClose(int handle) {
    RawFile *raw = Find(handle);
    if (!raw) return -1;
    bool failed = std::fclose(raw->file) != 0 || raw->failed;
    raw->file = nullptr;
    raw->buffer.reset();
    return failed ? -1 : 0;
}

OsFileCalls &IOsFileCalls() {
    return fileCalls;
}

// Files a caller left open are closed, and the system's own calls come back.
void UiResetFiles() {
    fileCalls = systemCalls;
    for (RawFile &raw : files)
        if (raw.file) std::fclose(raw.file);
    files.clear();
}
