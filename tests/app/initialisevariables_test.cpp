#include "app/initialisevariables.h"
#include "app/statestructs.h"
#include "data/variables.h"
#include "liquefaction/liquefactionstate.h"
#include "pile/pilestate.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Offset of the first byte where two blocks differ, or -1.
long FirstDifference(const unsigned char *a, const unsigned char *b, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i)
        if (a[i] != b[i]) return long(i);
    return -1;
}

template <typename T, int N> std::vector<T> Values(const Array1<T, N> &a) {
    return std::vector<T>(a.data(), a.data() + N);
}

// Objects that the compiler and the sanitizers add for themselves.
bool Generated(const std::string &name) {
    for (const char *prefix : {"guard variable for ", "DW.ref.", "__odr_asan", "__asan", "___asan",
                               "__ubsan", "__sancov", "__unnamed_"})
        if (name.starts_with(prefix)) return true;
    return false;
}

// Demangled names of the objects in writable sections of an archive's members, a local one's
// after its source file's.
void AddWritableObjects(const std::filesystem::path &archive, std::set<std::string> &names) {
    FILE *out = popen(("objdump -t -C '" + archive.string() + "'").c_str(), "r");
    if (!out) return;
    char buffer[4096];
    std::string source;
    while (fgets(buffer, sizeof buffer, out)) {
        const std::string line(buffer, std::strcspn(buffer, "\n"));
        if (const std::size_t member = line.find(".o:     file format");
            member != std::string::npos)
            source = line.substr(0, member);
        // Address, seven flags (l for local first, O for an object last, none for thread
        // storage, whose sections say what it is), section, tab, size, name.
        const std::size_t tab = line.find('\t', 25);
        if (line.size() < 26 || tab == std::string::npos) continue;
        const std::string section = line.substr(25, tab - 25);
        const bool data = (section.starts_with(".data") && !section.starts_with(".data.rel.ro")) ||
                          section.starts_with(".bss");
        const bool threads = section.starts_with(".tdata") || section.starts_with(".tbss");
        if (!(data && line[23] == 'O') && !(threads && line.compare(22, 2, "  ") == 0)) continue;
        std::string name = line.substr(line.find(' ', tab) + 1);
        for (const char *visibility : {".hidden ", ".protected ", ".internal "})
            if (name.starts_with(visibility)) name.erase(0, std::strlen(visibility));
        // The compilers tag names that hold a string differently.
        for (std::size_t tag; (tag = name.find("[abi:")) != std::string::npos;)
            name.erase(tag, name.find(']', tag) + 1 - tag);
        if (Generated(name)) continue;
        names.insert(line[17] == 'l' ? source + ": " + name : name);
    }
    pclose(out);
}

// Over the program's libraries in the build folder, one above this test's own. The toolkit keeps
// its own state, apart from the program's.
std::set<std::string> WritableObjects() {
    namespace fs = std::filesystem;
    const fs::path build = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    const std::set<std::string> toolkit = {"libtervox_ui.a", "libtervox_resources.a"};
    std::set<std::string> names;
    for (const fs::directory_entry &file : fs::directory_iterator(build))
        if (file.path().extension() == ".a" && !toolkit.count(file.path().filename()))
            AddWritableObjects(file.path(), names);
    return names;
}

} // namespace

// Two patterns, so that every byte differs from its default in one of them at least.
TEST(StartupDefaults, EveryStateStructComesBackWhole) {
    ASSERT_FALSE(STATESTRUCTS.empty());
    for (const StateStruct &s : STATESTRUCTS) {
        SCOPED_TRACE(s.name);
        auto fresh = std::make_unique<unsigned char[]>(s.size);
        s.construct(fresh.get());
        for (unsigned char pattern : {0x5a, 0xa5}) {
            std::memset(s.object, pattern, s.size);
            INITIALISEVARIABLES();
            EXPECT_EQ(FirstDifference(static_cast<unsigned char *>(s.object), fresh.get(), s.size),
                      -1)
                << "byte offset in " << s.name;
        }
    }
}

// The reset walks the registry alone: an instance without its row would keep the last test's
// values unnoticed. Whatever way it is declared, state lies in writable data.
TEST(StartupDefaults, EveryWritableObjectHasItsRow) {
    // Built once, at start-up or at their first use, and constant from then on.
    std::set<std::string> expected = {
        "routetables.cpp: (anonymous namespace)::windows",
        "routetables.cpp: (anonymous namespace)::tables",
        "plotconsolidationdegree.cpp: (anonymous namespace)::curveNames",
        "calculatesbtn.cpp: (anonymous namespace)::LookUp(float, float)::raster",
        "loadcptsingleplot.cpp: (anonymous namespace)::CPTPLOTMENU()::captions",
        "resultscaptions.cpp: RESULTSCAPTIONS()::captions",
        "layoutcaptions.cpp: LAYOUTCAPTIONS()::captions",
        "log10array.cpp: LOG10ARRAY(double const*, double*, int)::avx2",
        "powarray.cpp: POWARRAY(double const*, double const*, double*, int)::avx2",
        // The program never changes it: tests and benchmarks choose a path and put it back.
        "VECTORMATHS",
    };
    for (const StateStruct &s : STATESTRUCTS)
        expected.insert(s.name);
    const std::set<std::string> found = WritableObjects();
    for (const std::string &name : found)
        EXPECT_TRUE(expected.count(name))
            << name << " is writable data without a row in STATESTRUCTS";
    for (const std::string &name : expected)
        EXPECT_TRUE(found.count(name)) << name << " is listed but not found in the libraries";
}

// Start-up values of the global data module as the data model lists them.
TEST(StartupDefaults, ValuesOfTheDataModel) {
    CPTFILENUM = 3;
    INITIALISEVARIABLES();
    struct Default {
        const char *name;
        double actual, expected;
    };
    const Default defaults[] = {
        {"CPTFILENUM", double(CPTFILENUM), 0},
        {"SURFACELEVEL", SURFACELEVEL, 0.0},
        {"WATERDEPTH", WATERDEPTH, 0.0},
        {"GAMMAWATER", GAMMAWATER, 9.81},
        {"GAMMASOIL", GAMMASOIL, 19.0},
        {"ARF", ARF, 0.8},
        {"PAPRESSURE", PAPRESSURE, 100.0},
        {"NKT", NKT, 14.0},
        {"AVERAGEOPTION", double(AVERAGEOPTION), 1},
        {"PLOTINLEVEL", double(PLOTINLEVEL), 0},
        {"DRILLOUTDEPTH", DRILLOUTDEPTH, 0.0},
        {"FIGID", double(FIGID), 1},
        {"SINGLEPLOTTYPE", double(SINGLEPLOTTYPE), 1},
        {"SINGLEPLOTCOLOR", double(SINGLEPLOTCOLOR), 0 + 256 * 0 + 65536 * 255},
        {"SINGLEPLOTLINETHK", double(SINGLEPLOTLINETHK), 1},
        {"LIQUEANALYSISMETHOD", double(LIQUEANALYSISMETHOD), 1},
        {"MAGNITUDE", MAGNITUDE, 7.5},
        {"AMAX", AMAX, 0.09},
        {"DEFAULTIC", DEFAULTIC, 2.6},
        {"LIQUEANALYSISOPTION", double(LIQUEANALYSISOPTION), 1},
        {"PILESECTIONTYPE", double(PILESECTIONTYPE), 1},
        {"PILECATEGORY", double(PILECATEGORY), 1},
        {"PILEKCGROUP", double(PILEKCGROUP), 1},
        {"DESIGNAPPROACH", double(DESIGNAPPROACH), 1},
        {"FACTORSHAFT", FACTORSHAFT, 1.5},
        {"FACTORBASE", FACTORBASE, 3.0},
        {"FACTORTOTAL", FACTORTOTAL, 2.0},
        {"PHISHAFT", PHISHAFT, 0.5},
        {"PHIBASE", PHIBASE, 0.5},
        {"PILEMS", PILEMS, 0.005},
        {"PILEKE", PILEKE, 0.5},
        {"PILEEB", PILEEB, 20000.0},
        {"PILELENGTH", PILELENGTH, 10.0},
        {"PILEE", PILEE, 3.48e7},
        {"NCUSTOM", double(NCUSTOM), 1},
        {"CUSTOMDISPLAY", double(CUSTOMDISPLAY), 0},
        {"CUSTOMTOP(1)", CUSTOMTOP(1), 0.0},
        {"CUSTOMBOT(1)", CUSTOMBOT(1), 1.0},
        {"CUSTOMBOT(2)", CUSTOMBOT(2), 0.0},
        {"PSCURVETABLESHOWN", double(PSCURVETABLESHOWN), 0},
        // Like FIGID on the main page, the first panel of each liquefaction page.
        {"cyclic panel", double(LIQUEFACTIONSTATE.selectedCyclicPanel), 1},
        {"flow panel", double(LIQUEFACTIONSTATE.selectedFlowPanel), 1},
    };
    for (const Default &d : defaults)
        EXPECT_EQ(d.actual, d.expected) << d.name;

    EXPECT_EQ(Values(PLOTTYPE), std::vector<int>({1, 2, 3, 4, 5}));
    EXPECT_EQ(Values(LIQUEFACTIONPLOTTYPE), std::vector<int>({1, 42, 43, 56, 55}));
    EXPECT_EQ(Values(STATICLIQUEFACTIONPLOTTYPE), std::vector<int>({30, 29, 11, 58, 59}));
    EXPECT_EQ(Values(PILEPLOTTYPE), std::vector<int>({1, 44, 45, 46, 51}));
    EXPECT_EQ(Values(PILESECTIONDATA), std::vector<double>({3.48e7, 0.9, 0, 0, 0, 0}));
    EXPECT_EQ(Values(IMPORTCOLUMN), std::vector<int>({1, 2, 3, 4}));
    EXPECT_EQ(LINETYPECAPTION(1).str(), "-----------  Solid Line");
    EXPECT_EQ(LINETYPECAPTION(2).str(), "- - - - - -  Dash Line");
    for (int i = 1; i <= RECENTFILES.size(); ++i)
        EXPECT_TRUE(RECENTFILES(i).blank());
    EXPECT_TRUE(PROJECTPATH.blank());
}

// Every slot, 101 to 10000 included, whether a record uses it or not.
TEST(StartupDefaults, EveryRecordSlotHasTheDefaultSettingsAndStyle) {
    INITIALISEVARIABLES();
    int wrong = 0;
    for (int k = 1; k <= MAXPOINTS; ++k) {
        const bool right =
            SURFACELEVELALL(k) == 0.0 && WATERDEPTHALL(k) == 0.0 && GAMMAWATERALL(k) == 9.81 &&
            GAMMASOILALL(k) == 19.0 && ARFALL(k) == 0.8 && PAPRESSUREALL(k) == 100.0 &&
            NKTALL(k) == 14.0 && AVERAGEOPTIONALL(k) == 1 && PLOTINLEVELALL(k) == 0 &&
            DRILLOUTDEPTHALL(k) == 0.0 && CPTPLOTSELECT(k) == 1 && CPTLINETYPE(k) == 0;
        if (!right && wrong++ < 3) ADD_FAILURE() << "slot " << k;
    }
    EXPECT_EQ(wrong, 0);
}

// A reset puts back each window's own start-up values, also after a run changed them.
TEST(StartupDefaults, InitialiseRunsEveryWindowReset) {
    PILELENGTH = 3;
    AMAX = 0.4;
    SINGLEPLOTTYPE = 9;
    LINETYPECAPTION(2).clear();
    INITIALISEVARIABLES();
    EXPECT_EQ(PILELENGTH, 10.0);
    EXPECT_EQ(AMAX, 0.09);
    EXPECT_EQ(SINGLEPLOTTYPE, 1);
    EXPECT_FALSE(LINETYPECAPTION(2).blank());
}
