#include "app/initialisevariables.h"
#include "app/statestructs.h"
#include "data/variables.h"
#include "liquefaction/liquefactionstate.h"
#include "pile/pilestate.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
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

// Adds the type names of the instances a header declares "extern T NAME;", constants aside.
void AddDeclaredTypes(const std::filesystem::path &header, std::set<std::string> &types) {
    std::ifstream in(header);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string extern_, type, name;
        if (!(words >> extern_ >> type >> name) || extern_ != "extern" || type == "const") continue;
        if (name.ends_with(';')) types.insert(type);
    }
}

// Over the program's headers. The toolkit keeps its own state, apart from the program's.
std::set<std::string> DeclaredStateTypes() {
    namespace fs = std::filesystem;
    const std::set<std::string> skipped = {"ui", "resources", "tests", "bench", "fuzz"};
    std::set<std::string> types;
    for (const fs::directory_entry &folder : fs::directory_iterator(TERVOX_SOURCE_DIR)) {
        const std::string name = folder.path().filename().string();
        if (!folder.is_directory() || name.starts_with('.') || name.starts_with("build") ||
            skipped.count(name))
            continue;
        for (const fs::directory_entry &file : fs::recursive_directory_iterator(folder))
            if (file.path().extension() == ".h") AddDeclaredTypes(file.path(), types);
    }
    return types;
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
// values unnoticed.
TEST(StartupDefaults, EveryDeclaredStateInstanceHasItsRow) {
    std::set<std::string> listed;
    for (const StateStruct &s : STATESTRUCTS)
        listed.insert(s.name);
    const std::set<std::string> declared = DeclaredStateTypes();
    for (const std::string &type : declared)
        EXPECT_TRUE(listed.count(type)) << type << " has no row in STATESTRUCTS";
    EXPECT_EQ(declared, listed);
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
