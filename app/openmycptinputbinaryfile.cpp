#include "app/openmycptinputbinaryfile.h"
#include "app/projectfileheader.h"
#include "data/pointlimits.h"
#include "data/projectfilelayout.h"
#include "data/recordsettingproblem.h"
#include "data/recordsettings.h"
#include "liquefaction/liquefactionlimits.h"
#include "pile/pileoptionlimits.h"
#include "ui/numbers.h"
#include "ui/system.h"
#include "ui/trace.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <emmintrin.h>
#include <memory>
#include <span>
#include <string_view>
#include <sys/stat.h>

static_assert(std::endian::native == std::endian::little, "the project file is little-endian");

namespace {

struct Bytes {
    std::unique_ptr<char[]> data;
    size_t size = 0;
};

// A file the system would not let us read, with the reason it gave.
std::string CannotBeRead(int error) {
    return "it cannot be read (" + std::string(std::strerror(error)) + ")";
}

// The whole file in one buffer sized from its length. Only a regular file no larger than
// the largest project is opened, so a pipe, a device or a huge file cannot stall the read.
bool ReadWholeFile(const std::string &path, Bytes &bytes, std::string &problem) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        problem = CannotBeRead(errno);
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        problem = "it is not a regular file";
        return false;
    }
    uintmax_t length = uintmax_t(status.st_size);
    if (length > MAXPROJECTSIZE) {
        problem = "it is larger than the largest project (" + IntegerToString(int(MAXPROJECTSIZE)) +
                  " bytes)";
        return false;
    }
    int handle = -1;
    errno = 0;
    if (IFileOpen(path, FileReadOnly, handle) != 0 || handle < 0) {
        problem = CannotBeRead(errno);
        return false;
    }
    // One byte more than the length, to see a file that grew since it was measured.
    bytes.data = std::make_unique_for_overwrite<char[]>(length + 1);
    int moved = 0;
    errno = 0;
    // Always short by the byte more; errno tells a failed read from the end of the file.
    IFileRead(handle, bytes.data.get(), int(length + 1), moved);
    const int error = errno;
    FileClose(handle);
    bytes.size = size_t(moved);
    if (error != 0) {
        problem = CannotBeRead(error);
        return false;
    }
    if (bytes.size != length) {
        problem = "the file changed while it was read";
        return false;
    }
    if (bytes.size == 0) {
        problem = "it is empty";
        return false;
    }
    return true;
}

// Every project file begins with these bytes, whatever its version.
bool IsProject(const Bytes &b) {
    constexpr std::string_view MARK = "viZIV Version";
    return b.size >= MARK.size() && std::memcmp(b.data.get(), MARK.data(), MARK.size()) == 0;
}

template <typename T> T ValueAt(const Bytes &b, size_t at) {
    T value;
    std::memcpy(&value, b.data.get() + at, sizeof value);
    return value;
}

double SettingAt(const Bytes &b, size_t at, const RecordSetting &s) {
    return s.all ? ValueAt<double>(b, at) : ValueAt<int>(b, at);
}

std::string RecordText(int i) {
    return "record " + IntegerToString(i);
}

// Whether every byte from at to the end is zero: the room a save in place reserved by
// lengthening the file, left as it was when the save was cut short before its first byte.
bool ZerosFrom(const Bytes &b, size_t at) {
    return std::all_of(b.data.get() + at, b.data.get() + b.size, [](char c) { return c == 0; });
}

// Checks the counts and the length of every record block against the file's size: the
// file must end where its counts say, or go on only with zeros.
bool CheckLayout(const Bytes &b, bool current, std::string &problem) {
    if (b.size < PROJECTBLOCK) {
        problem = "the file is shorter than the project settings";
        return false;
    }
    int n = ValueAt<int>(b, PROJECTCOUNTOFFSET);
    if (n == 0) {
        problem = "the file holds no CPT record";
        return false;
    }
    if (n < 0 || n > MAXRECORDS) {
        problem = "its record count " + IntegerToString(n) + " is outside 0 to 100";
        return false;
    }
    size_t at = PROJECTBLOCK;
    for (int i = 1; i <= n; ++i) {
        std::string where = RecordText(i) + " of " + IntegerToString(n);
        if (b.size < at + RECORDPOINTSOFFSET) {
            problem = "the file ends inside " + where;
            return false;
        }
        int p = ValueAt<int>(b, at + RECORDCOUNTOFFSET);
        if (p < 0 || p > MAXPOINTS) {
            problem = RecordText(i) + " has a point count of " + IntegerToString(p) +
                      ", outside 0 to 10,000";
            return false;
        }
        at += RecordBlockSize(p, current);
        if (b.size < at) {
            problem = "the file ends inside " + where;
            return false;
        }
    }
    if (b.size != at && !ZerosFrom(b, at)) {
        size_t extra = b.size - at;
        problem = "the file goes on for " + IntegerToString(int(extra)) +
                  (extra == 1 ? " byte" : " bytes") + " after its last record";
        return false;
    }
    return true;
}

// What the tool dialogs accept for a real project setting; null for none.
const FieldLimits *ToolLimits(const double *setting) {
    const std::span<const SettingField> tables[] = {LIQUEFACTIONLIMITS, PILEOPTIONLIMITS};
    for (std::span<const SettingField> table : tables)
        for (const SettingField &f : table)
            if (f.setting == setting) return &f.limits;
    return nullptr;
}

// The tool dialogs' refusal of a real project setting, named as the file names it.
std::string ToolSettingProblem(const ProjectSetting &s, double value) {
    const FieldLimits *limits = ToolLimits(s.real);
    if (!limits) return std::string();
    const std::string label = "the " + std::string(s.label);
    FieldLimits named = *limits;
    named.label = label.c_str();
    std::string refusal = FieldRefusal(named, value);
    if (!refusal.empty()) refusal.pop_back();
    return refusal;
}

static_assert(POINTVALUES == 4 && RECORDPOINTWIDTH == POINTVALUES * sizeof(double),
              "a point is its four values side by side, read as two pairs");

// All ones in each lane whose pair of values at v lies within [lo, hi]; a NaN compares false.
__m128d Within(const double *v, __m128d lo, __m128d hi) {
    const __m128d x = _mm_loadu_pd(v);
    return _mm_and_pd(_mm_cmpge_pd(x, lo), _mm_cmple_pd(x, hi));
}

// Whether import and the point editor take every value of the p points from first. A point's
// four values are two pairs compared at once and without a branch, so that the check keeps
// pace with the memory it reads; two points a step keep two chains of ands apart.
bool AllAccepted(const char *first, int p) {
    const __m128d lo01 = _mm_setr_pd(POINTLIMITS[0].minimum, POINTLIMITS[1].minimum),
                  lo23 = _mm_setr_pd(POINTLIMITS[2].minimum, POINTLIMITS[3].minimum),
                  hi01 = _mm_setr_pd(POINTLIMITS[0].maximum, POINTLIMITS[1].maximum),
                  hi23 = _mm_setr_pd(POINTLIMITS[2].maximum, POINTLIMITS[3].maximum);
    const auto point = [&](const double *v) {
        return _mm_and_pd(Within(v, lo01, hi01), Within(v + 2, lo23, hi23));
    };
    __m128d a = _mm_cmpeq_pd(lo01, lo01), b = a;
    const double *v = reinterpret_cast<const double *>(first);
    int j = 0;
    for (; j + 1 < p; j += 2, v += 2 * POINTVALUES) {
        a = _mm_and_pd(a, point(v));
        b = _mm_and_pd(b, point(v + POINTVALUES));
    }
    if (j < p) a = _mm_and_pd(a, point(v));
    return _mm_movemask_pd(_mm_and_pd(a, b)) == 3;
}

// The values that import and the point editor would refuse, in the points of the record
// block at; depths that step back are taken in file order, as import takes them.
bool CheckPoints(const Bytes &b, size_t at, int p, const std::string &where, std::string &problem) {
    if (AllAccepted(b.data.get() + at + RECORDPOINTSOFFSET, p)) return true;
    for (int j = 1; j <= p; ++j) {
        const size_t point = at + RECORDPOINTSOFFSET + RECORDPOINTWIDTH * size_t(j - 1);
        for (int kind = POINTDEPTH; kind < POINTVALUES; ++kind) {
            const double value = ValueAt<double>(b, point + 8 * size_t(kind));
            if (POINTVALUEACCEPTED(PointValue(kind), value)) continue;
            const std::string why = POINTVALUEPROBLEM(PointValue(kind), value);
            problem = "in " + where + ", point " + IntegerToString(j) + " has " +
                      POINTLIMITS[kind].label + " " + IDoubleToString(value) + ", which " + why;
            return false;
        }
    }
    return true;
}

// The values the settings panel and the tools would refuse, in a file of sound layout.
bool CheckSettings(const Bytes &b, bool current, std::string &problem) {
    for (const RecordSetting &s : RECORDSETTINGS) {
        if (!s.projectOffset) continue;
        std::string why = RECORDSETTINGPROBLEM(s, SettingAt(b, s.projectOffset, s));
        if (why.empty()) continue;
        problem = "in the project settings, " + std::string(s.label) + " " + why;
        return false;
    }
    for (const ProjectSetting &s : PROJECTSETTINGS) {
        if (!s.real) continue;
        std::string why = ToolSettingProblem(s, ValueAt<double>(b, s.offset));
        if (why.empty()) continue;
        problem = "in the project settings, " + why;
        return false;
    }
    for (const ProjectSetting &s : PROJECTSETTINGS) {
        if (!s.integer) continue;
        int value = ValueAt<int>(b, s.offset);
        if (value >= s.low && value <= s.high) continue;
        problem = "in the project settings, the " + std::string(s.label) + " " +
                  IntegerToString(value) + " is outside " + IntegerToString(s.low) + " to " +
                  IntegerToString(s.high);
        return false;
    }
    size_t at = PROJECTBLOCK;
    for (int i = 1; i <= ValueAt<int>(b, PROJECTCOUNTOFFSET); ++i) {
        Name name;
        std::memcpy(name.c, b.data.get() + at, PROJECTTEXTWIDTH);
        std::string where = RecordText(i) + " (" + name.str() + ")";
        int p = ValueAt<int>(b, at + RECORDCOUNTOFFSET);
        if (!CheckPoints(b, at, p, where, problem)) return false;
        size_t settings = at + RECORDPOINTSOFFSET + RECORDPOINTWIDTH * size_t(p);
        for (const RecordSetting &s : RECORDSETTINGS) {
            if (!current && s.blockOffset >= int(OLDRECORDSETTINGSWIDTH)) continue;
            std::string why = RECORDSETTINGPROBLEM(s, SettingAt(b, settings + s.blockOffset, s));
            if (why.empty()) continue;
            problem = "in " + where + ", " + s.label + " " + why;
            return false;
        }
        at += RecordBlockSize(p, current);
    }
    return true;
}

void GetProject(const Bytes &b) {
    for (const RecordSetting &s : RECORDSETTINGS)
        if (s.projectOffset) s.setCurrent(SettingAt(b, s.projectOffset, s));
    for (const ProjectSetting &s : PROJECTSETTINGS) {
        if (s.real)
            *s.real = ValueAt<double>(b, s.offset);
        else
            *s.integer = ValueAt<int>(b, s.offset);
    }
    // The modulus the project holds is the one in force: the pile tool's section takes it.
    PILESECTIONDATA(1) = PILEE;
}

// Record i from its block at; returns the offset of the next block.
size_t GetRecord(const Bytes &b, size_t at, int i, bool current) {
    std::memcpy(CPTFILENAME(i).c, b.data.get() + at, PROJECTTEXTWIDTH);
    int p = ValueAt<int>(b, at + RECORDCOUNTOFFSET);
    CPTLINEALL(i) = p;
    const char *point = b.data.get() + at + RECORDPOINTSOFFSET;
    for (int j = 1; j <= p; ++j, point += RECORDPOINTWIDTH) {
        std::memcpy(&CPTDEPTHALL(j, i), point, 8);
        std::memcpy(&CPTQCALL(j, i), point + 8, 8);
        std::memcpy(&CPTFSALL(j, i), point + 16, 8);
        std::memcpy(&CPTFUALL(j, i), point + 24, 8);
    }
    size_t settings = at + RECORDPOINTSOFFSET + RECORDPOINTWIDTH * size_t(p);
    // Older files have no drill-out depth; the store keeps what it held at that index.
    for (const RecordSetting &s : RECORDSETTINGS)
        if (current || s.blockOffset < int(OLDRECORDSETTINGSWIDTH))
            s.store(i, SettingAt(b, settings + s.blockOffset, s));
    return at + RecordBlockSize(p, current);
}

} // namespace

bool OPENMYCPTINPUTBINARYFILE(const PathName &INPUTFILENAME0, std::string &problem) {
    Bytes b;
    if (!ReadWholeFile(IOsFullPathname(INPUTFILENAME0.str()), b, problem)) return false;
    if (!IsProject(b)) {
        problem = "it is not a TERVOX project file";
        return false;
    }
    bool current = b.size >= PROJECTTEXTWIDTH &&
                   std::memcmp(b.data.get(), PROJECTFILEHEADER().c, PROJECTTEXTWIDTH) == 0;
    if (!CheckLayout(b, current, problem)) return false;
    if (!CheckSettings(b, current, problem)) return false;

    GetProject(b);
    DebugTraceDouble("PileE = ", PILEE);
    CPTFILENUM = ValueAt<int>(b, PROJECTCOUNTOFFSET);
    DebugTraceInteger("CPTFileNum Read = ", CPTFILENUM);
    size_t at = PROJECTBLOCK;
    for (int i = 1; i <= CPTFILENUM; ++i)
        at = GetRecord(b, at, i, current);
    return true;
}
