#include "plotdata/layoutindexfromplotid.h"
#include "plotdata/pileitemfromplotid.h"
#include "plotdata/plotidfromlayoutindex.h"
#include "plotdata/plotidfrompileitem.h"
#include "plotdata/plotidfromsingleplotcode.h"
#include "plotdata/singleplotcodefromplotid.h"
#include "plotdata/singleplotcodefromtreeitem.h"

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
