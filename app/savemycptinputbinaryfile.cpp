#include "app/savemycptinputbinaryfile.h"
#include "app/projectfileheader.h"
#include "data/projectfilelayout.h"
#include "data/recordsettings.h"
#include "ui/system.h"
#include "ui/trace.h"

#include <bit>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

static_assert(std::endian::native == std::endian::little, "the project file is little-endian");

namespace {

// One block at a time is laid out in memory: the project block, then each record's.
struct Bytes {
    std::unique_ptr<char[]> data;
    size_t size = 0;
};

template <typename T> void PutAt(Bytes &b, size_t at, const T &value) {
    std::memcpy(b.data.get() + at, &value, sizeof value);
}

void PutSetting(Bytes &b, size_t at, const RecordSetting &s, double value) {
    if (s.all)
        PutAt(b, at, value);
    else
        PutAt(b, at, static_cast<int>(value));
}

void PutProject(Bytes &b) {
    b.size = PROJECTBLOCK;
    std::memcpy(b.data.get(), PROJECTFILEHEADER().c, PROJECTTEXTWIDTH);
    for (const RecordSetting &s : RECORDSETTINGS)
        if (s.projectOffset) PutSetting(b, s.projectOffset, s, s.current());
    for (const ProjectSetting &s : PROJECTSETTINGS) {
        if (s.real)
            PutAt(b, s.offset, *s.real);
        else
            PutAt(b, s.offset, *s.integer);
    }
    DebugTraceInteger("CPTFileNum = ", CPTFILENUM);
    PutAt(b, PROJECTCOUNTOFFSET, CPTFILENUM);
}

void PutRecord(Bytes &b, int i) {
    int p = CPTLINEALL(i);
    b.size = RecordBlockSize(p);
    std::memcpy(b.data.get(), CPTFILENAME(i).c, PROJECTTEXTWIDTH);
    PutAt(b, RECORDCOUNTOFFSET, p);
    char *point = b.data.get() + RECORDPOINTSOFFSET;
    for (int j = 1; j <= p; ++j, point += RECORDPOINTWIDTH) {
        std::memcpy(point, &CPTDEPTHALL(j, i), 8);
        std::memcpy(point + 8, &CPTQCALL(j, i), 8);
        std::memcpy(point + 16, &CPTFSALL(j, i), 8);
        std::memcpy(point + 24, &CPTFUALL(j, i), 8);
    }
    size_t settings = RECORDPOINTSOFFSET + RECORDPOINTWIDTH * size_t(p);
    for (const RecordSetting &s : RECORDSETTINGS)
        PutSetting(b, settings + s.blockOffset, s, s.stored(i));
}

bool WriteBlock(int handle, const Bytes &b) {
    int moved = 0;
    return IFileWrite(handle, b.data.get(), int(b.size), moved) == 0 && moved == int(b.size);
}

bool WriteFile(const std::string &path) {
    int handle = -1;
    if (IFileOpen(path, FileCreate, handle) != 0 || handle < 0) return false;
    Bytes b;
    b.data = std::make_unique_for_overwrite<char[]>(RecordBlockSize(MAXPOINTS));
    PutProject(b);
    bool written = WriteBlock(handle, b);
    for (int i = 1; written && i <= CPTFILENUM; ++i) {
        PutRecord(b, i);
        written = WriteBlock(handle, b);
    }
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

} // namespace

bool SAVEMYCPTINPUTBINARYFILE(const Name &INPUTFILENAME0, std::string &problem) {
    std::filesystem::path target;
    if (!SaveTarget(IOsFullPathname(INPUTFILENAME0.str()), target)) {
        problem = "its symbolic link cannot be followed";
        return false;
    }
    std::string temporary = target.string() + ".saving";
    if (!WriteFile(temporary)) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        problem = "the file could not be written";
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(temporary, target, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        problem = "the file could not be replaced";
        return false;
    }
    return true;
}
