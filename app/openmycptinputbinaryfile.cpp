#include "app/openmycptinputbinaryfile.h"
#include "app/projectfileheader.h"
#include "ui/numbers.h"
#include "ui/system.h"
#include "ui/trace.h"

#include <bit>
#include <cstring>
#include <vector>

static_assert(std::endian::native == std::endian::little, "the project file is little-endian");

namespace {

constexpr size_t HEADERBLOCK = 476;
constexpr size_t COUNTOFFSET = 472;
constexpr size_t NAMEWIDTH = 256;

bool ReadWholeFile(const std::string &path, std::vector<char> &data) {
    int handle = -1;
    if (IFileOpen(path, FileReadOnly, handle) != 0 || handle < 0) return false;
    constexpr int CHUNK = 1 << 20;
    int moved = CHUNK;
    while (moved == CHUNK) {
        size_t at = data.size();
        data.resize(at + CHUNK);
        moved = 0;
        IFileRead(handle, data.data() + at, CHUNK, moved);
        data.resize(at + size_t(moved));
    }
    FileClose(handle);
    return true;
}

// Reads values in file order from the bytes of a file already checked for length.
class Cursor {
  public:
    explicit Cursor(const std::vector<char> &d) : data(d) {}
    template <typename T> void Get(T &value) {
        std::memcpy(&value, data.data() + at, sizeof value);
        at += sizeof value;
    }
    void Get(Name &text) {
        std::memcpy(text.c, data.data() + at, NAMEWIDTH);
        at += NAMEWIDTH;
    }
    size_t at = 0;

  private:
    const std::vector<char> &data;
};

int IntegerAt(const std::vector<char> &data, size_t at) {
    int value = 0;
    std::memcpy(&value, data.data() + at, sizeof value);
    return value;
}

// Checks the counts and the length of every record block against the file's size.
bool CheckLayout(const std::vector<char> &data, size_t tail, std::string &problem) {
    if (data.size() < HEADERBLOCK) {
        problem = "the file is shorter than the project settings";
        return false;
    }
    int n = IntegerAt(data, COUNTOFFSET);
    if (n == 0) {
        problem = "the file holds no CPT record";
        return false;
    }
    if (n < 0 || n > MAXRECORDS) {
        problem = "its record count " + IntegerToString(n) + " is outside 0 to 100";
        return false;
    }
    size_t at = HEADERBLOCK;
    for (int i = 1; i <= n; ++i) {
        if (data.size() < at + NAMEWIDTH + 4) {
            problem =
                "the file ends inside record " + IntegerToString(i) + " of " + IntegerToString(n);
            return false;
        }
        int p = IntegerAt(data, at + NAMEWIDTH);
        if (p < 0 || p > MAXPOINTS) {
            problem = "record " + IntegerToString(i) + " has a point count of " +
                      IntegerToString(p) + ", outside 0 to 10,000";
            return false;
        }
        at += NAMEWIDTH + 4 + 32 * size_t(p) + 7 * 8 + 2 * 4 + tail;
        if (data.size() < at) {
            problem =
                "the file ends inside record " + IntegerToString(i) + " of " + IntegerToString(n);
            return false;
        }
    }
    return true;
}

void GetProject(Cursor &c) {
    Name header;
    c.Get(header);
    for (double *v : {&SURFACELEVEL, &WATERDEPTH, &GAMMAWATER, &GAMMASOIL, &ARF, &PAPRESSURE, &NKT})
        c.Get(*v);
    c.Get(AVERAGEOPTION);
    c.Get(PLOTINLEVEL);
    c.Get(LIQUEANALYSISOPTION);
    for (double *v : {&MAGNITUDE, &AMAX, &DEFAULTIC, &FILLHEIGHT, &FILLGAMMA, &LIQUECUTDEPTH})
        c.Get(*v);
    c.Get(DESIGNAPPROACH);
    for (double *v :
         {&FACTORSHAFT, &FACTORBASE, &FACTORTOTAL, &PHISHAFT, &PHIBASE, &UNSUPPORTEDLENGTH, &PILEMS,
          &PILEKE, &PILEEB, &PILELENGTH, &PILEE, &PILEHEADDEPTH})
        c.Get(*v);
}

void GetRecord(Cursor &c, int i, bool current) {
    c.Get(CPTFILENAME(i));
    c.Get(CPTLINEALL(i));
    for (int j = 1; j <= CPTLINEALL(i); ++j)
        for (double *v : {&CPTDEPTHALL(j, i), &CPTQCALL(j, i), &CPTFSALL(j, i), &CPTFUALL(j, i)})
            c.Get(*v);
    for (double *v : {&SURFACELEVELALL(i), &WATERDEPTHALL(i), &GAMMAWATERALL(i), &GAMMASOILALL(i),
                      &ARFALL(i), &PAPRESSUREALL(i), &NKTALL(i)})
        c.Get(*v);
    c.Get(AVERAGEOPTIONALL(i));
    c.Get(PLOTINLEVELALL(i));
    // Older files have no drill-out depth; the store keeps what it held at that index.
    if (current) c.Get(DRILLOUTDEPTHALL(i));
}

} // namespace

bool OPENMYCPTINPUTBINARYFILE(const Name &INPUTFILENAME0, std::string &problem) {
    std::vector<char> data;
    if (!ReadWholeFile(INPUTFILENAME0.str(), data)) {
        problem = "the file cannot be opened";
        return false;
    }
    bool current =
        data.size() >= NAMEWIDTH && std::memcmp(data.data(), PROJECTFILEHEADER().c, NAMEWIDTH) == 0;
    if (!CheckLayout(data, current ? 8 : 0, problem)) return false;

    Cursor c(data);
    GetProject(c);
    DebugTraceDouble("PileE = ", PILEE);
    c.Get(CPTFILENUM);
    DebugTraceInteger("CPTFileNum Read = ", CPTFILENUM);
    for (int i = 1; i <= CPTFILENUM; ++i)
        GetRecord(c, i, current);
    return true;
}
