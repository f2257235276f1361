#include "app/savemycptinputbinaryfile.h"
#include "app/projectfileheader.h"
#include "ui/system.h"
#include "ui/trace.h"

#include <bit>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

static_assert(std::endian::native == std::endian::little, "the project file is little-endian");

namespace {

// The whole file is built in memory and written in one call.
class Bytes {
  public:
    template <typename T> void Put(const T &value) {
        const char *p = reinterpret_cast<const char *>(&value);
        data.insert(data.end(), p, p + sizeof value);
    }
    void Put(const Name &text) { data.insert(data.end(), text.c, text.c + Name::size()); }
    std::vector<char> data;
};

void PutProject(Bytes &b) {
    b.Put(PROJECTFILEHEADER());
    for (double v : {SURFACELEVEL, WATERDEPTH, GAMMAWATER, GAMMASOIL, ARF, PAPRESSURE, NKT})
        b.Put(v);
    b.Put(AVERAGEOPTION);
    b.Put(PLOTINLEVEL);
    b.Put(LIQUEANALYSISOPTION);
    for (double v : {MAGNITUDE, AMAX, DEFAULTIC, FILLHEIGHT, FILLGAMMA, LIQUECUTDEPTH})
        b.Put(v);
    b.Put(DESIGNAPPROACH);
    for (double v : {FACTORSHAFT, FACTORBASE, FACTORTOTAL, PHISHAFT, PHIBASE, UNSUPPORTEDLENGTH,
                     PILEMS, PILEKE, PILEEB, PILELENGTH, PILEE, PILEHEADDEPTH})
        b.Put(v);
}

void PutRecord(Bytes &b, int i) {
    b.Put(CPTFILENAME(i));
    int p = CPTLINEALL(i);
    b.Put(p);
    for (int j = 1; j <= p; ++j)
        for (double v : {CPTDEPTHALL(j, i), CPTQCALL(j, i), CPTFSALL(j, i), CPTFUALL(j, i)})
            b.Put(v);
    for (double v : {SURFACELEVELALL(i), WATERDEPTHALL(i), GAMMAWATERALL(i), GAMMASOILALL(i),
                     ARFALL(i), PAPRESSUREALL(i), NKTALL(i)})
        b.Put(v);
    b.Put(AVERAGEOPTIONALL(i));
    b.Put(PLOTINLEVELALL(i));
    b.Put(DRILLOUTDEPTHALL(i));
}

bool WriteFile(const std::string &path, const std::vector<char> &data) {
    int handle = -1, moved = 0;
    if (IFileOpen(path, FileCreate, handle) != 0 || handle < 0) return false;
    bool written =
        IFileWrite(handle, data.data(), int(data.size()), moved) == 0 && moved == int(data.size());
    bool closed = FileClose(handle) == 0;
    return written && closed;
}

} // namespace

bool SAVEMYCPTINPUTBINARYFILE(const Name &INPUTFILENAME0, std::string &problem) {
    Bytes b;
    size_t size = 476;
    for (int i = 1; i <= CPTFILENUM; ++i)
        size += 332 + 32 * size_t(CPTLINEALL(i));
    b.data.reserve(size);
    PutProject(b);
    DebugTraceInteger("CPTFileNum = ", CPTFILENUM);
    b.Put(CPTFILENUM);
    for (int i = 1; i <= CPTFILENUM; ++i)
        PutRecord(b, i);

    std::string target = IOsFullPathname(INPUTFILENAME0.str());
    std::string temporary = target + ".saving";
    if (!WriteFile(temporary, b.data)) {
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
