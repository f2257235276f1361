#pragma once
// Toolkit layer: system calls (registry, paths, documents, raw binary files).
#include <cstdio>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>

// Registry values are strings under keys such as "HKEY_CURRENT_USER\Software\ZRM\TERVOX".
// Per-user keys live in the user's settings, per-machine keys in the system settings.
// Both return 0 on success and a negative status when the value cannot be read or written.
int IOsRegistryGet(const std::string &key, const std::string &name, std::string &value);
int IOsRegistryPut(const std::string &key, const std::string &name, const std::string &value);

// The name completed with the current directory. Blanks are part of a name, as everywhere.
std::string IOsFullPathname(const std::string &name);
// Opens the document with the program the system associates with its type; 0 on success,
// -1 with errno the system's reason when the document cannot be read, -1 with errno 0 when
// no program opens it. In scripted runs (CommonDialogsScripted) nothing is launched: the
// path is recorded and the document only checked.
int IOsOpenDocument(const std::string &path);
// The path last passed to IOsOpenDocument.
std::string IOsLastDocument();

// The system's words for an errno value; a failure that left errno 0 says so.
std::string IOsSystemReason(int error);

// A folder other users share: sticky, and others or its group may write it. Another user may
// put a link or a file there under a name the program writes, but may not remove the user's.
bool IOsSharedFolder(const struct stat &folder);
// Why the program may not write into the existing file of that folder; empty when it may. In a
// shared folder only the user's own file with no other link is written: another user's file
// would keep the user's data where that user reads and changes it, and a hard link another user
// made would carry the write to one of the user's files elsewhere.
std::string IOsSharedFileRefusal(const struct stat &folder, const struct stat &file);

// Where a path leads once every symbolic link along it is followed, folder links included.
// A link in a shared folder is followed only when it belongs to the user or to the folder's
// owner, as a system that protects such links follows it: another user may have planted it to
// send a write onto one of the user's own files.
struct FollowedPath {
    std::string path; // the last name's path with no link left in it
    int folder = -1;  // the last name's folder (an O_PATH descriptor the caller closes)
    std::string name; // the last name, not a link; it may not exist
};
// Why the path may not be followed; empty when it may. A look-up that ends before the last
// name for any other reason leaves folder -1, errno the system's reason, and the rest of the
// path as it was given, so that the caller's own open meets that reason.
std::string IOsFollowLinks(const std::string &path, FollowedPath &followed);
// Creates the file, or truncates it when it is a regular file, for writing; only the path's
// links IOsFollowLinks allows are followed, nothing but a regular file is written, nor an
// existing file IOsSharedFileRefusal refuses, and a pipe or device never holds the program up.
// The descriptor, or -1 and why.
int IOsOpenOutput(const std::string &path, std::string &problem);
// The same as a stream of the C library; null when it cannot be opened so.
std::FILE *IOsCreateOutput(const std::string &path);

// A file made through IOsOpenOutput and written as its bytes come: they are held and handed to
// the system in large pieces, so that the whole file is never held at once.
struct OutputStream {
    int descriptor = -1;
    std::string held;
    std::string problem; // why the file is not written; empty while it is
    OutputStream() = default;
    OutputStream(const OutputStream &) = delete;
    OutputStream &operator=(const OutputStream &) = delete;
    ~OutputStream();
};
// Opens the file; false, with the problem, when it cannot be.
bool IOsOutputOpen(OutputStream &file, const std::string &path);
// Adds the bytes; the first failed write is kept in problem and nothing more is written.
void IOsOutputPut(OutputStream &file, std::string_view bytes);
// Writes what is held and closes the file; false, with the problem, when any step failed.
bool IOsOutputClose(OutputStream &file);
// The bytes as the whole of the file; false, with the problem, when any step fails.
bool IOsWriteOutput(const std::string &path, std::string_view bytes, std::string &problem);

// Raw binary files. Modes of IFileOpen.
constexpr int FileReadOnly = 0;
constexpr int FileCreate = 1; // replaces an existing file
// handle is -1 when the file cannot be opened. Every call returns 0 on success and -1 on
// failure; a read that meets the end of the file before count bytes fails with errno 0, one
// the system refuses with errno its reason, and moved tells how many bytes came.
int IFileOpen(const std::string &path, int mode, int &handle);
int IFileRead(int handle, void *data, int count, int &moved);
int IFileReadChar(int handle, char *text, int count, int &moved);
int IFileWrite(int handle, const void *data, int count, int &moved);
int IFileWriteChar(int handle, const char *text, int count, int &moved);
// Flushes and closes; a failed flush of earlier writes is reported here.
int FileClose(int handle);

// The system calls through which a project file is saved: the system's own, or those a test
// puts in their place to see the order of the calls or make one fail. The toolkit's reset
// puts the system's own back.
struct OsFileCalls {
    int (*open)(const char *path, int flags, mode_t mode);
    ssize_t (*write)(int descriptor, const void *data, size_t size);
    int (*fsync)(int descriptor);
    int (*rename)(const char *from, const char *to);
    int (*fchown)(int descriptor, uid_t owner, gid_t group);
    // As posix_fallocate: 0 once the bytes are reserved, else the system's reason. The file
    // keeps its length where the file system can reserve room; elsewhere it is lengthened
    // with zeros.
    int (*allocate)(int descriptor, off_t offset, off_t length);
    int (*fsetxattr)(int descriptor, const char *name, const void *value, size_t size, int flags);
    int (*fremovexattr)(int descriptor, const char *name);
};
OsFileCalls &IOsFileCalls();
