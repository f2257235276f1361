// The numbering schemes that lead to a plot id, checked against the captions each list shows
// for a number, so that a wrong row in any converter or in the catalogue names the wrong
// parameter.
#include "plotdata/layoutindexfromplotid.h"
#include "plotdata/pileitemfromplotid.h"
#include "plotdata/plotcatalogue.h"
#include "plotdata/plotidfromlayoutindex.h"
#include "plotdata/plotidfrompileitem.h"
#include "plotdata/plotidfromsingleplotcode.h"
#include "plotdata/singleplotcodefromplotid.h"
#include "plotdata/singleplotcodefromtreeitem.h"
#include "resources/resourceids.h"
#include "resources/templates.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

// Returns a marker text for an id with no entry, so a converter that yields an unknown id fails
// the caption check instead of dereferencing null.
std::string Caption(int plotId) {
    const PlotIdEntry *entry = PLOTIDENTRY(plotId);
    return entry ? entry->caption : "(no plot id)";
}

// The single-plot code a View command opens, 0 for any other command.
int ViewCode(int command) {
    // Scans IDC_VIEWSINGLE in order and returns the code of the first entry with this command.
    for (const ViewCommand &view : IDC_VIEWSINGLE)
        if (view.command == command) return view.code;
    return 0;
}

} // namespace

TEST(PlotSelectors, EachListNamesTheParameterOfItsNumber) {
    // Each case pairs a converter with a number in its list's own numbering and the caption that
    // list shows for it. The list name only labels a failure.
    struct Case {
        const char *list;
        int (*plotIdOf)(int);
        int number;
        const char *caption;
    };
    // Some parameters appear under different numbers in different lists, such as Ks at layout 44
    // and single code 29. A shifted row in any converter then yields a neighbour's caption.
    const Case cases[] = {
        {"layout", PLOTIDFROMLAYOUTINDEX, 1, "Tip resistance, qc (MPa)"},
        {"layout", PLOTIDFROMLAYOUTINDEX, 43, "Factor of Safety for Liquefaction"},
        {"layout", PLOTIDFROMLAYOUTINDEX, 44, "Horizontal Subgrade Modulus, Ks (MN/m^3)"},
        {"layout", PLOTIDFROMLAYOUTINDEX, 48, "Coefficient of Consolidation, Cv (m^2/yr)"},
        {"single", PLOTIDFROMSINGLEPLOTCODE, 28, "Constrained Modulus, M (MPa)"},
        {"single", PLOTIDFROMSINGLEPLOTCODE, 29, "Horizontal Subgrade Modulus, Ks (MN/m^3)"},
        {"single", PLOTIDFROMSINGLEPLOTCODE, 30, "Pore Pressure Ratio, Bq"},
        {"single", PLOTIDFROMSINGLEPLOTCODE, 33, "Coefficient of Consolidation, Cv (m^2/yr)"},
        {"single", PLOTIDFROMSINGLEPLOTCODE, 34, "Overburden Correction Ratio, CN"},
        {"single", PLOTIDFROMSINGLEPLOTCODE, 43, "Factor of Safety for Liquefaction"},
        {"pile", PLOTIDFROMPILEITEM, 1, "Tip resistance, qc (MPa)"},
        {"pile", PLOTIDFROMPILEITEM, 2, "Soil Behaviour Type Index, Ic"},
        {"pile", PLOTIDFROMPILEITEM, 3, "Average Tip resistance, qca (MPa)"},
        {"pile", PLOTIDFROMPILEITEM, 7, "Unit End bearing Resistance, fb (kPa)"},
        // The pile results are held, and so named, in MN.
        {"pile", PLOTIDFROMPILEITEM, 12, "Factored Axial Capacity, Qa2 (MN)"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Caption(c.plotIdOf(c.number)), c.caption) << c.list << " " << c.number;
}

// Walks the View menu as the user sees it: every parameter item opens the parameter its text
// names, each a different one, and none of the four codes that have no item.
TEST(PlotSelectors, ViewMenuItemsOpenTheParameterTheyName) {
    // The keys are the menu item texts, whose wording and units can differ from the catalogue
    // captions they must lead to.
    const std::map<std::string, std::string> named = {
        {"qc (MPa)", "Tip resistance, qc (MPa)"},
        {"fs (kPa)", "Friction resistance, fs (kPa)"},
        {"u2 (kPa)", "Pore water pressure, u2 (kPa)"},
        {"qt (MPa)", "Corrected tip resistance, qt (MPa)"},
        {"Rf(%)", "Friction Ratio, Rf (%)"},
        {"Fr (%)", "Normalised Friction Ratio, Fr (%)"},
        {"Bq", "Pore Pressure Ratio, Bq"},
        {"Qt1", "Normalised Cone Resistance, Qt1"},
        {"Qtn", "Normalised Cone Resistance, Qtn"},
        {"n", "Stress exponent, n"},
        {"Ic", "Soil Behaviour Type Index, Ic"},
        {"SBTn", "Normalised Soil Behaviour Type, SBTn"},
        {"c' (kPa)", "Effective Cohesion, c' (kPa)"},
        {"Su (kPa)", "Undrained Shear Strength, su (kPa)"},
        {"Effective Friction Angle, Phi' (Deg)", "Effective Friction Angle, Phi' (deg)"},
        {"N60", "SPT-N60 (blows/30cm)"},
        {"Dr(%)", "Relative Density, Dr (%)"},
        {"Young's Modulus, Es (MPa)", "Young's Modulus, Es (MPa)"},
        {"M (MPa)", "Constrained Modulus, M (MPa)"},
        {"Gmax (MPa)", "Small strain Shear Modulus, G0 (MPa)"},
        {"Ks (kN/m^3)", "Horizontal Subgrade Modulus, Ks (MN/m^3)"},
        {"K0", "In-Situ Stress Ratio, Ko"},
        {"Fines Content (%)", "Fines Content, Fc (%)"},
        {"K (m/s)", "Coefficient of Permeability, K (m/s)"},
        {"OCR", "Overconsolidation Ratio, OCR"},
        {"Vs (m/s)", "Shear wave velocity, Vs (m/s)"},
        {"Unit Weight (kN/m^3)", "Total Soil Unit Weight, Gamma (kN/m^3)"},
        {"Preconsolidation Pressure, Pc' (kPa)", "Preconsolidation Pressure, Pc' (kPa)"},
        {"Cv (m^2/yr)", "Coefficient of Consolidation, Cv (m^2/yr)"},
    };
    // The menu is a flat array of items with depths. Depth 0 items are the top-level menus.
    const MenuTemplate *menu = FindMenuTemplate(IDM_WORKING);
    ASSERT_NE(menu, nullptr);
    bool inView = false;
    std::set<std::string> seen;
    std::set<int> codes;
    for (int k = 0; k < menu->count; ++k) {
        const MenuItem &item = menu->items[k];
        // inView is recomputed at each top-level item. It is true only from "&View" up to the next
        // top-level menu.
        if (item.depth == 0) inView = item.caption == std::string("&View");
        const int code = ViewCode(item.command);
        // A view command found anywhere else, or at another depth within View, fails here.
        if (!inView || item.depth != 2) {
            EXPECT_EQ(code, 0) << "command " << item.command << " outside the View parameters";
            continue;
        }
        SCOPED_TRACE(item.caption);
        const auto it = named.find(item.caption);
        // Stops at the first parameter item whose text is missing from the table, before
        // named.end() would be dereferenced.
        ASSERT_NE(it, named.end());
        EXPECT_EQ(Caption(PLOTIDFROMSINGLEPLOTCODE(code)), it->second);
        seen.insert(item.caption);
        codes.insert(code);
    }
    // Equal sizes show that every table entry was met, and that no two items share a code.
    EXPECT_EQ(seen.size(), named.size());
    EXPECT_EQ(codes.size(), named.size());
    // These four codes must be reachable from no View item.
    for (int none : {6, 7, 8, 25})
        EXPECT_EQ(codes.count(none), 0u) << none;
}

// The tree's items 10002 to 10034 stand for codes 1 to 33, which name 33 different ids.
TEST(PlotSelectors, ResultsTreeItems) {
    std::set<int> ids;
    // Each tree item is its code plus 10001, from item 10002 for code 1 to item 10034 for code 33.
    for (int item = 10002; item <= 10034; ++item) {
        const int code = SINGLEPLOTCODEFROMTREEITEM(item);
        EXPECT_EQ(code, item - 10001);
        ids.insert(PLOTIDFROMSINGLEPLOTCODE(code));
    }
    EXPECT_EQ(ids.size(), 33u);
    // Counting 33 ids and finding no 0 among them shows that every code leads to a real id and
    // that no two codes share one.
    EXPECT_EQ(ids.count(0), 0u);
    EXPECT_EQ(Caption(PLOTIDFROMSINGLEPLOTCODE(SINGLEPLOTCODEFROMTREEITEM(10030))),
              "Horizontal Subgrade Modulus, Ks (MN/m^3)");
    // 10001 and 10035 are one step outside each end of the item range.
    for (int bad : {10001, 10035, 0})
        EXPECT_EQ(SINGLEPLOTCODEFROMTREEITEM(bad), 0) << bad;
}

TEST(PlotSelectors, LayoutIndexRoundTrip) {
    std::set<int> ids;
    // Every index must come back through the reverse converter. The ids are collected to show that
    // they are distinct.
    for (int m = 1; m <= 48; ++m) {
        const int id = PLOTIDFROMLAYOUTINDEX(m);
        EXPECT_EQ(LAYOUTINDEXFROMPLOTID(id), m) << m;
        ids.insert(id);
    }
    // The reverse converter returns 0 for each of these ids, so none of them can be among the 48
    // collected ones.
    for (int id = 44; id <= 59; ++id)
        EXPECT_EQ(LAYOUTINDEXFROMPLOTID(id), 0) << id;
    EXPECT_EQ(ids.size(), 48u);
    // The largest layout id is 64, so the inverse rejects 65 below.
    EXPECT_EQ(*ids.rbegin(), 64);
    for (int bad : {0, 49, -1})
        EXPECT_EQ(PLOTIDFROMLAYOUTINDEX(bad), 0);
    for (int bad : {0, 65})
        EXPECT_EQ(LAYOUTINDEXFROMPLOTID(bad), 0);
}

TEST(PlotSelectors, SinglePlotCodeRoundTrip) {
    // Codes 1 to 43 all make the round trip.
    for (int code = 1; code <= 43; ++code)
        EXPECT_EQ(SINGLEPLOTCODEFROMPLOTID(PLOTIDFROMSINGLEPLOTCODE(code)), code) << code;
    // These ids have no single-plot code, so the reverse lookup gives 0 for them.
    for (int id : {29, 30, 31, 32, 33, 44, 50, 59, 65, 0})
        EXPECT_EQ(SINGLEPLOTCODEFROMPLOTID(id), 0) << id;
    for (int bad : {0, 44})
        EXPECT_EQ(PLOTIDFROMSINGLEPLOTCODE(bad), 0);
}

TEST(PlotSelectors, PileItemRoundTrip) {
    // Pile items 1 to 12 all make the round trip.
    for (int p = 1; p <= 12; ++p)
        EXPECT_EQ(PILEITEMFROMPLOTID(PLOTIDFROMPILEITEM(p)), p) << p;
    // These ids belong to no pile item, so the reverse lookup gives 0 for them.
    for (int id : {2, 43, 54, 60, 0})
        EXPECT_EQ(PILEITEMFROMPLOTID(id), 0) << id;
    for (int bad : {0, 13})
        EXPECT_EQ(PLOTIDFROMPILEITEM(bad), 0);
}
