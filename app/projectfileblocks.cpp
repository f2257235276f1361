/*
 * Lays out the project for saving as blocks in one reused buffer: first the header, the settings
 * and the record count, then one block per record. Each block goes to put before the buffer is
 * overwritten, and values are copied in at fixed offsets in native little-endian order.
 */
#include "app/projectfileblocks.h"
#include "app/projectfileheader.h"
#include "data/projectfilelayout.h"
#include "data/recordsettings.h"
#include "data/variables.h"

#include <bit>
#include <cstring>
#include <memory>

static_assert(std::endian::native == std::endian::little, "the project file is little-endian");

namespace {

struct Bytes {
    std::unique_ptr<char[]> data;
    size_t size = 0;
};

template <typename T> void PutAt(Bytes &b, size_t at, const T &value) {
    std::memcpy(b.data.get() + at, &value, sizeof value);
}

// A setting marked all is written as an 8-byte double, and any other as a 4-byte int truncated
// toward zero, so 2.7 becomes 2.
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
    PutAt(b, PROJECTCOUNTOFFSET, CPTFILENUM);
}

void PutRecord(Bytes &b, int i) {
    int p = CPTLINEALL(i);
    b.size = RecordBlockSize(p);
    std::memcpy(b.data.get(), CPTFILENAME(i).c, PROJECTTEXTWIDTH);
    PutAt(b, RECORDCOUNTOFFSET, p);
    char *point = b.data.get() + RECORDPOINTSOFFSET;
    // Depth, qc, fs and fu go at bytes 0, 8, 16 and 24 of each point.
    for (int j = 1; j <= p; ++j, point += RECORDPOINTWIDTH) {
        std::memcpy(point, &CPTDEPTHALL(j, i), 8);
        std::memcpy(point + 8, &CPTQCALL(j, i), 8);
        std::memcpy(point + 16, &CPTFSALL(j, i), 8);
        std::memcpy(point + 24, &CPTFUALL(j, i), 8);
    }
    // The settings follow the last point, so for 100 points they start 100 point widths after
    // RECORDPOINTSOFFSET.
    size_t settings = RECORDPOINTSOFFSET + RECORDPOINTWIDTH * size_t(p);
    for (const RecordSetting &s : RECORDSETTINGS)
        PutSetting(b, settings + s.blockOffset, s, s.stored(i));
}

} // namespace

bool PROJECTFILEBLOCKS(const std::function<bool(const char *data, size_t size)> &put) {
    Bytes b;
    // The buffer is sized for a record of MAXPOINTS points, so every block must fit in it.
    b.data = std::make_unique_for_overwrite<char[]>(RecordBlockSize(MAXPOINTS));
    PutProject(b);
    if (!put(b.data.get(), b.size)) return false;
    for (int i = 1; i <= CPTFILENUM; ++i) {
        PutRecord(b, i);
        if (!put(b.data.get(), b.size)) return false;
    }
    return true;
}
