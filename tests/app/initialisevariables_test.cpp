#include "app/initialisevariables.h"
#include "app/statestructs.h"
#include "data/variables.h"
#include "liquefaction/liquefactionstate.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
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
