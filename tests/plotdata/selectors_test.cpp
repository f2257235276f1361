#include "plotdata/layoutindexfromplotid.h"
#include "plotdata/pileitemfromplotid.h"
#include "plotdata/plotidfromlayoutindex.h"
#include "plotdata/plotidfrompileitem.h"
#include "plotdata/plotidfromsingleplotcode.h"
#include "plotdata/singleplotcodefromplotid.h"
#include "plotdata/singleplotcodefromtreeitem.h"
#include "plotdata/singleplotcodefromviewcommand.h"

#include <gtest/gtest.h>

#include <set>

TEST(PlotSelectors, LayoutIndexRoundTrip) {
    std::set<int> ids;
    for (int m = 1; m <= 48; ++m) {
        const int id = PLOTIDFROMLAYOUTINDEX(m);
        EXPECT_EQ(LAYOUTINDEXFROMPLOTID(id), m) << m;
        ids.insert(id);
    }
    EXPECT_EQ(PLOTIDFROMLAYOUTINDEX(43), 43);
    EXPECT_EQ(PLOTIDFROMLAYOUTINDEX(44), 60);
    EXPECT_EQ(PLOTIDFROMLAYOUTINDEX(48), 64);
    for (int id = 44; id <= 59; ++id)
        EXPECT_EQ(LAYOUTINDEXFROMPLOTID(id), 0) << id;
    EXPECT_EQ(ids.size(), 48u);
    EXPECT_EQ(*ids.rbegin(), 64);
    for (int bad : {0, 49, -1})
        EXPECT_EQ(PLOTIDFROMLAYOUTINDEX(bad), 0);
    for (int bad : {0, 65})
        EXPECT_EQ(LAYOUTINDEXFROMPLOTID(bad), 0);
}

TEST(PlotSelectors, SinglePlotCodeRoundTrip) {
    for (int code = 1; code <= 43; ++code)
        EXPECT_EQ(SINGLEPLOTCODEFROMPLOTID(PLOTIDFROMSINGLEPLOTCODE(code)), code) << code;
    const int pairs[][2] = {{1, 1}, {28, 28}, {29, 60}, {33, 64}, {34, 34}, {43, 43}};
    for (const auto &p : pairs)
        EXPECT_EQ(PLOTIDFROMSINGLEPLOTCODE(p[0]), p[1]);
    for (int id : {29, 30, 31, 32, 33, 44, 50, 59, 65, 0})
        EXPECT_EQ(SINGLEPLOTCODEFROMPLOTID(id), 0) << id;
    for (int bad : {0, 44})
        EXPECT_EQ(PLOTIDFROMSINGLEPLOTCODE(bad), 0);
}

TEST(PlotSelectors, ResultsTreeItems) {
    EXPECT_EQ(SINGLEPLOTCODEFROMTREEITEM(10002), 1);
    EXPECT_EQ(SINGLEPLOTCODEFROMTREEITEM(10034), 33);
    EXPECT_EQ(PLOTIDFROMSINGLEPLOTCODE(SINGLEPLOTCODEFROMTREEITEM(10030)), 60);
    for (int bad : {10001, 10035, 0})
        EXPECT_EQ(SINGLEPLOTCODEFROMTREEITEM(bad), 0) << bad;
}

TEST(PlotSelectors, ViewMenuCommands) {
    const int table[][2] = {{40028, 1},  {40033, 2},  {40034, 3},  {40035, 4},  {40036, 5},
                            {40037, 9},  {40041, 10}, {40040, 11}, {40038, 12}, {40039, 13},
                            {40056, 14}, {40054, 15}, {40043, 16}, {40055, 17}, {40049, 18},
                            {40052, 19}, {40042, 20}, {40053, 21}, {40050, 22}, {40045, 23},
                            {40029, 24}, {40051, 26}, {40030, 27}, {40047, 28}, {40089, 29},
                            {40085, 30}, {40086, 31}, {40084, 32}, {40087, 33}};
    for (const auto &row : table)
        EXPECT_EQ(SINGLEPLOTCODEFROMVIEWCOMMAND(row[0]), row[1]) << row[0];
    for (int other : {40002, 40031, 40057, 40088, 40092, 0})
        EXPECT_EQ(SINGLEPLOTCODEFROMVIEWCOMMAND(other), 0) << other;
}

TEST(PlotSelectors, PileItemRoundTrip) {
    for (int p = 1; p <= 12; ++p)
        EXPECT_EQ(PILEITEMFROMPLOTID(PLOTIDFROMPILEITEM(p)), p) << p;
    const int pairs[][2] = {{1, 1}, {2, 11}, {3, 44}, {8, 49}, {12, 53}};
    for (const auto &p : pairs)
        EXPECT_EQ(PLOTIDFROMPILEITEM(p[0]), p[1]);
    for (int id : {2, 43, 54, 60, 0})
        EXPECT_EQ(PILEITEMFROMPLOTID(id), 0) << id;
    for (int bad : {0, 13})
        EXPECT_EQ(PLOTIDFROMPILEITEM(bad), 0);
}
