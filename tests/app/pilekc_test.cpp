// The pile table's kc is the one its fb was computed with, whatever tool ran the engine since;
// the main page's kc is the engine's, from qc, before and after a pile run.
#include "../support/importsounding.h"
#include "../support/programwindows.h"
#include "data/variables.h"
#include "liquefaction/loadliquefactiontool.h"
#include "liquefaction/loadstaticliquefactiontool.h"
#include "liquefaction/updateliquefactiontool.h"
#include "liquefaction/updatestaticliquefactiontool.h"
#include "pile/calculatepilecapacity.h"
#include "pile/exportpiledata.h"
#include "pile/loadpileanalysis.h"
#include "pile/pileplotseries.h"
#include "plotdata/calculatecptplotdata.h"
#include "plotdata/plotcatalogue.h"
#include "resources/resourceids.h"
#include "ui/commondialog.h"
#include "ui/dialog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string FileText(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Exported(const std::string &path) {
    CommonDialogQueueFile(path);
    EXPORTPILEDATA();
    return FileText(path);
}

// The values of one CSV data line; the table's cells hold no commas.
std::vector<double> Values(const std::string &line) {
    std::vector<double> values;
    std::stringstream in(line);
    for (std::string cell; std::getline(in, cell, ',');)
        values.push_back(std::stod(cell));
    return values;
}

std::vector<float> Series(int n, bool pile) {
    std::vector<float> x(size_t(n), -1.0f);
    if (pile)
        PILEPLOTSERIES(x, n, PlotPileKc);
    else
        CALCULATECPTPLOTDATA(x, n, PlotPileKc);
    return x;
}

} // namespace

// Sand of 20 MPa with one point of 11 MPa at 4 m. A pile of 0.9 m averages over the point
// either side (reach 1.35 m at 1 m spacing): at 3 to 5 m qca = (20 + 20 + 0.7 x 17) / 3 =
// 17.3 MPa, elsewhere 20. Kc group 1 (the engine at import): coarse 0.40 up to 12 MPa, 0.30
// above; group 10: 0.50 up to 12 MPa, 0.40 above.
TEST(PileKc, TableKeepsTheKcOfItsCapacityAndTheMainPageTheEngines) {
    StartProgramWindows();
    ImportSounding("1.0 20 100 10\n2.0 20 100 20\n3.0 20 100 29\n"
                   "4.0 11 60 39\n5.0 20 100 49\n6.0 20 100 59\n");
    ASSERT_EQ(CPTLINE, 6);
    for (int i = 1; i <= 6; ++i)
        ASSERT_LT(CPTIC(i), 2.6) << i;
    const std::vector<float> engine = {0.3f, 0.3f, 0.3f, 0.4f, 0.3f, 0.3f};
    EXPECT_EQ(Series(6, false), engine);

    LOADPILEANALYSIS();
    WDialogSelect(IDD_PILETOOL);
    WDialogPutOption(IDF_PILEKCGROUP, 10);
    CALCULATEPILECAPACITY();
    EXPECT_EQ(Series(6, false), engine);
    EXPECT_EQ(Series(6, true), std::vector<float>(6, 0.4f));
    const std::string calculated = Exported("pile-calculated.csv");

    // Both liquefaction tools run the engine with kc group 10: 0.50 at the 11 MPa point.
    LOADLIQUEFACTIONTOOL();
    UPDATELIQUEFACTIONTOOL();
    EXPECT_EQ(Series(6, false)[3], 0.5f);
    EXPECT_EQ(Exported("pile-cyclic.csv"), calculated);
    LOADSTATICLIQUEFACTIONTOOL();
    UPDATESTATICLIQUEFACTIONTOOL();
    EXPECT_EQ(Exported("pile-flow.csv"), calculated);
    EXPECT_EQ(Series(6, true), std::vector<float>(6, 0.4f));

    // Columns: depth, level, qc, qca, Ic, alpha, kc, fs, fb; fb = kc x qca x 1000 as printed.
    std::stringstream lines(calculated);
    std::string line;
    std::getline(lines, line);
    const double qca[] = {20.0, 20.0, 17.3, 17.3, 17.3, 20.0};
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(std::getline(lines, line));
        const std::vector<double> v = Values(line);
        ASSERT_GE(v.size(), 9u);
        EXPECT_NEAR(v[3], qca[i], 0.005) << i;
        EXPECT_EQ(v[6], 0.4) << i;
        EXPECT_NEAR(v[8], 0.4 * qca[i] * 1000.0, 0.005) << i;
    }
}
