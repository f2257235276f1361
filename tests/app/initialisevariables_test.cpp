#include "app/initialisevariables.h"
#include "data/variables.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(StartupDefaults, RecordSettingSlotsIncludingUnusedOnes) {
    INITIALISEVARIABLES();
    for (int k : {1, 100, 101, 10000}) {
        EXPECT_EQ(SURFACELEVELALL(k), 0.0);
        EXPECT_EQ(WATERDEPTHALL(k), 0.0);
        EXPECT_EQ(GAMMAWATERALL(k), 9.81);
        EXPECT_EQ(GAMMASOILALL(k), 19.0);
        EXPECT_EQ(ARFALL(k), 0.8);
        EXPECT_EQ(PAPRESSUREALL(k), 100.0);
        EXPECT_EQ(NKTALL(k), 14.0);
        EXPECT_EQ(AVERAGEOPTIONALL(k), 1);
        EXPECT_EQ(PLOTINLEVELALL(k), 0);
        EXPECT_EQ(DRILLOUTDEPTHALL(k), 0.0);
        EXPECT_EQ(CPTPLOTSELECT(k), 1);
        EXPECT_EQ(CPTLINETYPE(k), 0);
    }
}

TEST(StartupDefaults, PlotsSegmentsAndToolInputs) {
    CPTFILENUM = 7;
    CPTQT(3) = 5.0;
    CUSTOMBOT(2) = 4.0;
    INITIALISEVARIABLES();
    EXPECT_EQ(CPTFILENUM, 0);
    EXPECT_EQ(CPTQT(3), 0.0);
    for (int j = 1; j <= 5; ++j)
        EXPECT_EQ(PLOTTYPE(j), j);
    EXPECT_EQ(FIGID, 1);
    EXPECT_EQ(NCUSTOM, 1);
    EXPECT_EQ(CUSTOMDISPLAY, 0);
    EXPECT_EQ(CUSTOMTOP(1), 0.0);
    EXPECT_EQ(CUSTOMBOT(1), 1.0);
    EXPECT_EQ(CUSTOMBOT(2), 0.0);
    EXPECT_EQ(LIQUEFACTIONPLOTTYPE(4), 56);
    EXPECT_EQ(STATICLIQUEFACTIONPLOTTYPE(1), 30);
    EXPECT_EQ(PILEPLOTTYPE(5), 51);
    EXPECT_EQ(SINGLEPLOTCOLOR, 255 * 65536);
    EXPECT_EQ(PILESECTIONDATA(1), 3.48e7);
    EXPECT_EQ(PILEE, 3.28e7);
    EXPECT_EQ(IMPORTCOLUMN(4), 4);
    EXPECT_EQ(LINETYPECAPTION(2).str(), "- - - - - -  Dash Line");
    EXPECT_TRUE(PROJECTPATH.blank());
}

// Only the first call of a run takes the arrays as zero; any later one must find every written
// value, wherever it lies, including a negative zero.
TEST(StartupDefaults, ASecondCallClearsWhatTheFirstLeftZero) {
    INITIALISEVARIABLES();
    CPTQCALL(MAXPOINTS, MAXRECORDS) = 1.5;
    CPTFUALL(1, 50) = -0.0;
    CPTSBTN(MAXPOINTS) = 9;
    CPTDATAALL(10000, 8) = 2.0;
    INITIALISEVARIABLES();
    EXPECT_EQ(CPTQCALL(MAXPOINTS, MAXRECORDS), 0.0);
    EXPECT_FALSE(std::signbit(CPTFUALL(1, 50)));
    EXPECT_EQ(CPTSBTN(MAXPOINTS), 0);
    EXPECT_EQ(CPTDATAALL(10000, 8), 0.0);
}
