// Captions and titles that the selectors and panels read from the plot-id catalogue.
#include "app/resultscaptions.h"
#include "data/variables.h"
#include "plotdata/plotcatalogue.h"
#include "plots/layoutcaptions.h"
#include "plots/plotaxistitle.h"

#include <gtest/gtest.h>

// The layout and results lists number their items differently. The Ks caption sits at zero-based
// index 43 in one and 28 in the other.
TEST(PlotCatalogue, SelectorsCaptionTheirItemsByTheirOwnNumbering) {
    const std::vector<std::string> &layout = LAYOUTCAPTIONS();
    ASSERT_EQ(layout.size(), 48u);
    EXPECT_EQ(layout[0], "Tip resistance, qc (MPa)");
    EXPECT_EQ(layout[42], "Factor of Safety for Liquefaction");
    EXPECT_EQ(layout[43], "Horizontal Subgrade Modulus, Ks (MN/m^3)");
    EXPECT_EQ(layout[47], "Coefficient of Consolidation, Cv (m^2/yr)");
    const std::vector<std::string> &tree = RESULTSCAPTIONS();
    ASSERT_EQ(tree.size(), 33u);
    EXPECT_EQ(tree[27], "Constrained Modulus, M (MPa)");
    EXPECT_EQ(tree[28], "Horizontal Subgrade Modulus, Ks (MN/m^3)");
    EXPECT_EQ(tree[29], "Pore Pressure Ratio, Bq");
    EXPECT_EQ(tree[32], "Coefficient of Consolidation, Cv (m^2/yr)");
}

TEST(PlotCatalogue, AxisTitlesAndTickModes) {
    // Some titles depend on DESIGNAPPROACH. It is set to 1 before the table and set back to 1
    // after the checks with 3, so the other checks don't depend on test order.
    DESIGNAPPROACH = 1;
    // Ids 0 and 65 lie outside the range these tests treat as valid and get empty titles. Ids 56
    // and 59 also have empty titles.
    const std::pair<int, const char *> titles[] = {
        {1, "qc (MPa)"},         {19, "K (m/s)"}, {22, "Ko"}, {52, "Qa-partial (MN)"},
        {54, "Qa-Overall (MN)"}, {55, "PL"},      {56, ""},   {59, ""},
        {64, "cv' (m^2/yr)"},    {0, ""},         {65, ""}};
    for (const auto &[id, title] : titles)
        EXPECT_EQ(PLOTAXISTITLE(id), title) << id;
    DESIGNAPPROACH = 3;
    EXPECT_EQ(PLOTAXISTITLE(52), "Rd,g (MN)");
    EXPECT_EQ(PLOTAXISTITLE(53), "Qa-overall (MN)");
    DESIGNAPPROACH = 1;

    EXPECT_EQ(PLOTTICKMODE(19), TickMode::Logarithmic);
    for (int id : {1, 12, 15, 30, 33, 42, 54, 60, 64})
        EXPECT_EQ(PLOTTICKMODE(id), TickMode::Explicit) << id;
    // The out-of-range ids 0 and 65 also report Automatic, along with the listed catalogue ids.
    for (int id : {13, 14, 29, 31, 32, 34, 41, 55, 59, 0, 65})
        EXPECT_EQ(PLOTTICKMODE(id), TickMode::Automatic) << id;
}
