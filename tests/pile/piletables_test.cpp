// The pile results table with its CSV export, and the load-settlement dialog, filled from
// capacities set by hand on the real dialogs.
#include "../support/press.h"
#include "../support/programwindows.h"
#include "app/loadmaingui.h"
#include "app/putrecordlist.h"
#include "data/variables.h"
#include "pile/exportpiledata.h"
#include "pile/loadpileoption.h"
#include "pile/loadpscurvedialog.h"
#include "resources/resourceids.h"
#include "ui/commondialog.h"
#include "ui/dialog.h"
#include "ui/displaylist.h"
#include "ui/grid.h"
#include "ui/internal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Ten points at 1 m from 1 m below a surface at 2 m; capacities grow with the point number.
void Record() {
    StartProgramWindows();
    LOADMAINGUI();
    CPTFILENUM = 1;
    CPTFILENAME(1).set("  pile record  ");
    PUTRECORDLIST(1);
    CPTLINE = 10;
    SURFACELEVEL = 2.0;
    for (int i = 1; i <= 10; ++i) {
        CPTDEPTH(i) = i;
        CPTPILEFSULS(i) = 0.1 * i;
        CPTPILEFBULS(i) = 0.2 * i;
        CPTPILEULS(i) = 0.3 * i;
        CPTPILEFACTORED(i) = 0.15 * i;
        CPTPILEPARTIAL(i) = 0.125 * i;
        CPTPILEOVERALL(i) = 0.11 * i;
        CPTPILEQA(i) = 0.11 * i;
        // The table shows the kc of the capacity run, not the engine's.
        CPTPILEKCA(i) = 0.456;
        CPTPILEKC(i) = 0.5;
    }
}

// Fields of a CSV line: commas outside double quotes split it, the quotes are dropped.
std::vector<std::string> Fields(const std::string &line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (char c : line) {
        if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

std::vector<std::vector<std::string>> ReadCsv(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::vector<std::string>> rows;
    const std::string all = text.str();
    for (size_t from = 0, end; (end = all.find("\r\n", from)) != std::string::npos; from = end + 2)
        rows.push_back(Fields(all.substr(from, end - from)));
    return rows;
}

} // namespace

// Each approach exports its own columns, read back from the file.
TEST(PileTables, ExportFollowsTheDesignApproach) {
    Record();
    struct Case {
        int approach;
        size_t columns;
        std::vector<std::string> last; // headings of columns 10 to the end
        const char *column13;
    };
    const Case cases[] = {
        {1, 15, {"Qs (MN)", "Qb (MN)", "Quls (MN)", "Qa1 (MN)", "Qa2 (MN)", "Qa (MN)"}, "0.3750"},
        {2, 13, {"Qs (MN)", "Qb (MN)", "Rd,ug (MN)", "Rd,g (MN)"}, "0.4500"},
        {3, 13, {"Rsn (MN)", "Rbn (MN)", "Rn (MN)", "Rr (MN)"}, "0.4500"},
    };
    for (const Case &c : cases) {
        DESIGNAPPROACH = c.approach;
        CommonDialogQueueFile("pile.csv");
        EXPORTPILEDATA();
        WDialogSelect(IDD_PILERESULTS);
        EXPECT_EQ(WDialogGetTitle(), "Pile Capacity Analysis Results - pile record");
        const auto rows = ReadCsv("pile.csv");
        ASSERT_EQ(rows.size(), 11u) << c.approach;
        ASSERT_EQ(rows[0].size(), c.columns) << c.approach;
        EXPECT_EQ(rows[0][0], "Depth (m)");
        EXPECT_EQ(rows[0][6], "Kc");
        EXPECT_EQ(std::vector<std::string>(rows[0].begin() + 9, rows[0].end()), c.last);
        EXPECT_EQ(rows[3][0], "3.00");
        EXPECT_EQ(rows[3][1], "-1.00");
        EXPECT_EQ(rows[3][6], "0.46");
        EXPECT_EQ(rows[3][9], "0.3000");
        EXPECT_EQ(rows[3][12], c.column13) << c.approach;
        for (const auto &row : rows)
            EXPECT_EQ(row.size(), c.columns);
    }
    WDialogSelect(IDD_PILERESULTS);
    WDialogHide();
}

// Shaft 1 MN and base 2 MN at the toe (point 9: the length is lowered to the last depth,
// 10 m), a pile of 0.9 m: the curve of the worked example.
TEST(PileTables, SettlementDialog) {
    Record();
    CPTPILEFSULS(9) = 1.0;
    CPTPILEFBULS(9) = 2.0;
    PILERUNDIAMETER = 0.9;
    PILEE = 34.8e6;
    PILELENGTH = 12.0;
    LOADPSCURVEDIALOG();
    WDialogSelect(IDD_PSCURVE);
    EXPECT_TRUE(WDialogVisible(IDD_PSCURVE));
    EXPECT_EQ(WDialogGetTitle(), "Pile settlement analysis for Pile Length (m) = 10.00");
    EXPECT_EQ(WDialogFieldText(IDD_PSCURVE, IDF_PSTOGGLE), "&Display Results >>");
    std::string cell;
    const struct {
        int column, row;
        const char *text;
    } cells[] = {{1, 1, "0.000"}, {2, 1, "0.00"}, {1, 50, "855.455"}, {2, 50, "2850.00"}};
    for (const auto &c : cells) {
        WGridGetCellString(IDF_PSGRID, c.column, c.row, cell);
        EXPECT_EQ(cell, c.text) << c.row;
    }
    const DisplayList &list = *UiGraphicsList(IDD_PSCURVE, IDF_PSCURVEPLOT);
    std::vector<std::string> texts;
    const Primitive *curve = nullptr;
    for (const Primitive &p : list.items) {
        if (p.kind == PrimKind::Text) texts.push_back(p.text.toStdString());
        if (p.kind == PrimKind::Polyline && p.points.size() == 50) curve = &p;
    }
    // Labels and values apart, so that the equals signs line up.
    for (const char *line :
         {"Ultimate Axial Pile Capacity (kN)", "=     3000.0", "Pile Length (m)", "=    10.00",
          "Ultimate End Bearing Resistance (kN)", "=     2000.0", "Ultimate Shaft Resistance (kN)",
          "=     1000.0", "Settlement Analysis Method", "= Fleming's Method"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), line), texts.end()) << line;
    std::vector<double> equals;
    for (const Primitive &p : list.items)
        if (p.kind == PrimKind::Text && p.text.startsWith('=')) equals.push_back(p.points[0].x());
    ASSERT_EQ(equals.size(), 5u);
    for (double x : equals)
        EXPECT_DOUBLE_EQ(x, equals.front());
    // Settlement 0 at the top left of the plot; the last step at 1/1.05 of the load axis
    // and 1/1.2 of the settlement axis below the top.
    ASSERT_NE(curve, nullptr);
    EXPECT_NEAR(curve->points.front().x(), 0.125, 1e-6);
    EXPECT_NEAR(curve->points.front().y(), 0.9, 1e-6);
    EXPECT_NEAR(curve->points.back().x(), 0.125 + 0.85 / 1.05, 1e-6);
    EXPECT_NEAR(curve->points.back().y(), 0.9 - 0.8 / 1.2, 1e-6);
    EXPECT_EQ(PILELENGTH, 10.0);
    WDialogHide();
}

// Ms and Ke typed into the options as 0, then a pile of 0.5 m with shaft 0.6 MN and base
// 0.4 MN at its toe, Eb 20,000 kPa, E 30,000,000 kPa, L 10 m. Worked apart: a rigid shaft
// leaves the rigid settlement 0 up to the shaft capacity (row 31), and beyond it the base
// hyperbola takes the excess; at Ms 0.005 the rigid settlement is found by bisection on the
// load balance. With Ke 0 there is no shortening while the shaft alone carries the load.
TEST(PileTables, RigidShaftAndNoEffectiveLengthFromTheOptions) {
    struct Step {
        int row;
        double metres;
        const char *cell;
    };
    struct Case {
        const char *ms, *ke;
        Step steps[4];
    };
    const Case cases[] = {
        {"0",
         "0.5",
         {{2, 1.645683744653342e-05, "0.016"},
          {31, 4.937051233960026e-04, "0.494"},
          {32, 5.724087231334979e-04, "0.572"},
          {50, 1.691034284755097e-01, "169.103"}}},
        {"0.005",
         "0",
         {{2, 7.774557638998592e-05, "0.078"},
          {31, 9.149028284496243e-03, "9.149"},
          {32, 1.019216392649540e-02, "10.192"},
          {50, 2.017610608388944e-01, "201.761"}}},
        {"0",
         "0",
         {{2, 0.0, "0.000"},
          {31, 0.0, "0.000"},
          {32, 6.311290523943291e-05, "0.063"},
          {50, 1.685941326576156e-01, "168.594"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("Ms ") + c.ms + ", Ke " + c.ke);
        Record();
        LOADPILEOPTION();
        const std::pair<int, const char *> typed[] = {{IDF_PILEMS, c.ms},
                                                      {IDF_PILEKE, c.ke},
                                                      {IDF_PILEEB, "20000"},
                                                      {IDF_PILELENGTH, "12"},
                                                      {IDF_PILEMODULUS, "30000000"}};
        for (const auto &[field, text] : typed)
            WDialogPutString(field, text);
        Press(IDD_PILEOPTION, IDF_PILEOPTIONOK);
        ASSERT_FALSE(WDialogVisible(IDD_PILEOPTION)) << CommonDialogLastMessage();
        CPTPILEFSULS(9) = 0.6;
        CPTPILEFBULS(9) = 0.4;
        PILERUNDIAMETER = 0.5;
        LOADPSCURVEDIALOG();
        WDialogSelect(IDD_PSCURVE);
        std::string cell;
        for (const Step &s : c.steps) {
            EXPECT_NEAR(PILEVDISP(s.row), s.metres, 1e-9 * s.metres) << s.row;
            WGridGetCellString(IDF_PSGRID, 1, s.row, cell);
            EXPECT_EQ(cell, s.cell) << s.row;
        }
        WDialogHide();
    }
}
