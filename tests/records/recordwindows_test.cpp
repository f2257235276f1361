// Import, the settings panel and the recent-file list through the real dialogs.
#include "../support/programwindows.h"
#include "../support/storefixturerecord.h"
#include "app/checkimportpoints.h"
#include "app/getrecenttervoxfilesfromregistry.h"
#include "app/importcptfile.h"
#include "app/importunitfactor.h"
#include "app/loadcptoptiondialog.h"
#include "app/open.h"
#include "app/opencptfile.h"
#include "app/putrecenttervoxfilestoregistry.h"
#include "app/readcptdatafile.h"
#include "app/readcptdataline.h"
#include "app/recentfileskey.h"
#include "app/save.h"
#include "app/savecptoptiondialog.h"
#include "app/showimporterror.h"
#include "app/startcptimport.h"
#include "data/inputpara.h"
#include "data/variables.h"
#include "resources/resourceids.h"
#include "ui/commondialog.h"
#include "ui/dialog.h"
#include "ui/grid.h"
#include "ui/menu.h"
#include "ui/numbers.h"
#include "ui/system.h"
#include "ui/window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

class RecordWindows : public testing::Test {
  protected:
    void SetUp() override { StartProgramWindows(); }
    // Imports text with the start line and the units (1 MPa, 2 kPa) of qc, fs and u2.
    void Import(const std::string &text, int start, int qc, int fs, int u2) {
        std::ofstream("line.txt", std::ios::binary) << text;
        CommonDialogQueueFile("line.txt");
        OPENCPTFILE(1);
        WDialogSelect(IDD_LOADCPTFILE);
        WDialogPutInteger(IDF_STARTLINE, start);
        WDialogPutOption(IDF_QCUNIT, qc);
        WDialogPutOption(IDF_FSUNIT, fs);
        WDialogPutOption(IDF_U2UNIT, u2);
        IMPORTCPTFILE();
    }
};

TEST_F(RecordWindows, UnitsConvertToMpaAndKpa) {
    struct Case {
        int qc, fs, u2;
        double wantQc, wantFs, wantU2;
    };
    const Case cases[] = {
        {1, 1, 1, 2.5, 30000, -4000},
        {2, 2, 2, 0.0025, 30, -4},
        {2, 1, 2, 0.0025, 30000, -4},
    };
    int n = 0;
    for (const Case &c : cases) {
        Import("1.0;2.5;30;-4\n", 1, c.qc, c.fs, c.u2);
        ASSERT_EQ(CPTFILENUM, ++n);
        EXPECT_EQ(CPTDEPTHALL(1, n), 1.0);
        EXPECT_DOUBLE_EQ(CPTQCALL(1, n), c.wantQc);
        EXPECT_DOUBLE_EQ(CPTFSALL(1, n), c.wantFs);
        EXPECT_DOUBLE_EQ(CPTFUALL(1, n), c.wantU2);
        EXPECT_EQ(CPTFILENAME(n).str(), "line");
    }
    // Three values with u2 in column 4: u2 is 0 and the line is accepted.
    Import("0.5 1 2\n", 1, 1, 2, 2);
    EXPECT_EQ(CPTFILENUM, 4);
    EXPECT_EQ(CPTFUALL(1, 4), 0.0);
}

TEST_F(RecordWindows, PreviewAndImportSplitTheSameLines) {
    std::ofstream("cr.txt", std::ios::binary) << "\xEF\xBB\xBF"
                                                 "Depth qc fs u2\r1 2 3 4\r2 3 4 5\r";
    CommonDialogQueueFile("cr.txt");
    OPENCPTFILE(1);
    WDialogSelect(IDD_LOADCPTFILE);
    int lines = 0;
    WDialogGetInteger(IDF_LINECOUNT, lines);
    EXPECT_EQ(lines, 3);
    EXPECT_EQ(CPTLINETXT(1).str(), "Depth qc fs u2");
    WDialogPutInteger(IDF_STARTLINE, 2);
    IMPORTCPTFILE();
    ASSERT_EQ(CPTFILENUM, 1);
    EXPECT_EQ(CPTDEPTHALL(2, 1), 2.0);
}

// The preview refuses what is not a regular file it may read, saying why, and so does the
// import when the file stopped being one after the preview; the records stay as they were.
TEST_F(RecordWindows, UnreadableFilesAreRefusedWithTheirReasonAndChangeNothing) {
    Import("1 2 3 4\n", 1, 1, 1, 1);
    ASSERT_EQ(CPTFILENUM, 1);
    const std::string kept = IMPORTFILEPATH.str();
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::create_directory("folder.txt");
    ASSERT_EQ(mkfifo("pipe.txt", 0600), 0);
    const std::pair<std::string, std::string> cases[] = {
        {(here / "folder.txt").string(), "Is a directory"},
        {(here / "pipe.txt").string(), "it is not a regular file"},
        {(here / "missing.txt").string(), "No such file or directory"},
        {"/dev/zero", "it is not a regular file"},
    };
    for (const auto &[path, why] : cases) {
        SCOPED_TRACE(path);
        CommonDialogQueueFile(path);
        OPENCPTFILE(1);
        const std::string message = CommonDialogLastMessage();
        EXPECT_TRUE(message.ends_with(path + " cannot be read: " + why + ".")) << message;
        EXPECT_EQ(IMPORTFILEPATH.str(), kept);
        EXPECT_EQ(CPTFILENUM, 1);
    }

    // The picker made the folder of each file chosen the current one.
    std::filesystem::current_path(here);
    std::ofstream("later.txt") << "5 6 7 8\n";
    CommonDialogQueueFile("later.txt");
    OPENCPTFILE(1);
    ASSERT_EQ(IMPORTFILEPATH.str(), (here / "later.txt").string());
    std::filesystem::remove("later.txt");
    std::filesystem::create_directory("later.txt");
    IMPORTCPTFILE();
    EXPECT_EQ(IMPORTERROR, IMPORTREADERROR);
    SHOWIMPORTERROR();
    EXPECT_EQ(CommonDialogLastMessage(), IMPORTFILEPATH.str() + " cannot be read: Is a directory.");
    EXPECT_EQ(CPTFILENUM, 1);
    EXPECT_EQ(CPTQCALL(1, 1), 2.0);
}

TEST_F(RecordWindows, NewRecordGetsTheDefaultSettingsNotThoseLeftAtItsIndex) {
    NKTALL(1) = 33;
    DRILLOUTDEPTHALL(1) = 4;
    PLOTINLEVELALL(1) = 1;
    Import("1 2 3 4\n", 1, 1, 1, 1);
    EXPECT_EQ(NKTALL(1), 14.0);
    EXPECT_EQ(DRILLOUTDEPTHALL(1), 0.0);
    EXPECT_EQ(PLOTINLEVELALL(1), 0);
    EXPECT_EQ(GAMMAWATER, 9.81);
    EXPECT_EQ(PAPRESSURE, 100.0);
    EXPECT_EQ(CPTLINE, 1);
}

TEST_F(RecordWindows, FailedImportAddsNothingAndShowsTheExactMessage) {
    Import("1 2 3 4\n", 1, 1, 1, 1);
    Import("1 2 3 4\n  N/A;2, 3  \n", 1, 1, 1, 1);
    EXPECT_EQ(CPTFILENUM, 1);
    ASSERT_GT(IMPORTERROR, 0);
    SHOWIMPORTERROR();
    EXPECT_EQ(CommonDialogLastMessage(),
              "TERVOX Tool\r\n" + std::string(55, '_') +
                  "\r\n \r\nCPT Data importing encountered an error for processing the data "
                  "records at the line of 2 with the line preview as below:\r\n\r\n\r\n"
                  "Line 2 --- [N/A 2  3]\r\n\r\n\r\n\r\n"
                  "Please check the input data file and import settings");
}

std::string Bytes(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Soundings written with depths that step back import in file order, without a word; the
// stresses stay the unit weights times the depth of each point.
TEST_F(RecordWindows, DepthsThatStepBackImportInFileOrder) {
    const std::string text = Bytes(FixturePath("cpt-steps-back.csv"));
    ASSERT_FALSE(text.empty());
    Import(text, 2, 1, 2, 2);
    ASSERT_EQ(IMPORTERROR, 0);
    ASSERT_EQ(CPTFILENUM, 1);
    ASSERT_EQ(CPTLINE, 40);
    EXPECT_EQ(CPTDEPTH(5), 1.275);
    EXPECT_EQ(CPTDEPTH(6), 1.27);
    EXPECT_EQ(CPTQC(6), 3.308);
    for (int i = 1; i <= CPTLINE; ++i) {
        EXPECT_NEAR(CPTSV(i), 19.0 * CPTDEPTH(i), 1e-9) << i;
        EXPECT_NEAR(CPTWU0(i), 9.81 * CPTDEPTH(i), 1e-9) << i;
        EXPECT_NEAR(CPTSVE(i), 9.19 * CPTDEPTH(i), 1e-9) << i;
    }
}

// A file none of whose lines a point may hold is refused, saying how many lines it held and
// naming the first value and its limits in the unit chosen for it, a depth in m.
TEST_F(RecordWindows, ValuesNoPointMayHoldAreRefusedNamingLineAndValue) {
    Import("0 1\n1 2\n", 1, 1, 1, 1);
    struct Case {
        const char *what;
        const char *text;
        int start, column, qcUnit;
        const char *says;
    };
    const char *NEGATIVE = ": depths must be zero or positive, measured downward from the surface.";
    const Case cases[] = {
        {"negative depth, as a GEF file writes it", "-5.0000E-03 0.1 1\n", 1, 1, 1,
         "The one data line cannot be imported. The depth at line 1 is -0.005 m"},
        {"written upward", "Depth\n-0.01 1\n-0.02 1\n", 2, 1, 1,
         "None of the 2 data lines can be imported. The depth at line 2 is -0.01 m"},
        {"the chosen column", "-5 -2 1\n6 -1 1\n", 1, 2, 1,
         "None of the 2 data lines can be imported. The depth at line 1 is -2 m"},
        {"below any sounding", "1e300 1\n", 1, 1, 1,
         "The one data line cannot be imported. The depth at line 1 is 1e+300 m: depths must lie "
         "between 0 and 10000 m."},
        {"qc beyond any soil", "0.5 1e308\n0.6 1e308\n", 1, 1, 1,
         "None of the 2 data lines can be imported. The qc at line 1 is 1e+308 MPa: qc must lie "
         "between -1000 and 1000 MPa."},
        {"qc in kPa", "0.5 1000001\n", 1, 1, 2,
         "The one data line cannot be imported. The qc at line 1 is 1000001 kPa: qc must lie "
         "between -1000000 and 1000000 kPa."},
        {"fs in MPa, as a GEF file marks it missing", "0.5 1 -999999\n", 1, 1, 1,
         "The one data line cannot be imported. The fs at line 1 is -999999 MPa: fs must lie "
         "between -1000 and 1000 MPa."},
        {"u2 in MPa, multiplied past any number", "0.5 1 0 1e306\n", 1, 1, 1,
         "The one data line cannot be imported. The u2 at line 1 is 1e+306 MPa: u2 must lie "
         "between -1000 and 1000 MPa."},
        {"a depth marker within the limits", "9999 1\n9.999e+003 2\n", 1, 1, 1,
         "None of the 2 data lines can be imported. The depth at line 1 is 9999 m, a marker for "
         "a missing value."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream("line.txt", std::ios::binary) << c.text;
        CommonDialogQueueFile("line.txt");
        OPENCPTFILE(1);
        WDialogSelect(IDD_LOADCPTFILE);
        WDialogPutInteger(IDF_STARTLINE, c.start);
        WDialogPutOption(IDF_DEPTHCOLUMN, c.column);
        WDialogPutOption(IDF_QCUNIT, c.qcUnit);
        IMPORTCPTFILE();
        EXPECT_EQ(CPTFILENUM, 1);
        EXPECT_EQ(CPTLINE, 2);
        ASSERT_EQ(IMPORTERROR, IMPORTVALUEERROR);
        SHOWIMPORTERROR();
        const std::string says = c.says;
        EXPECT_EQ(CommonDialogLastMessage(), says.back() == '.' ? says : says + NEGATIVE);
    }
}

// A missing-value marker is told by the number the file wrote, before any unit factor: in
// every chosen column and unit it marks its line, whatever its number form, but for a qc of
// 9999 kPa, which is 9.999 MPa; numbers next to it, which a point may hold, do not.
TEST_F(RecordWindows, MissingValueMarkersInEveryColumnAndUnit) {
    const char *markers[] = {"9999",    "-9999",      "99999",     "-99999",     "999999",
                             "-999999", "9.999e+003", "+9999.000", "-9.99999D5", "0999999"};
    const char *near[] = {"9998", "9999.5", "9999.0001", "10000", "999.9", "99.999"};
    IMPORTSTARTLINE = 5;
    for (int kind = POINTDEPTH; kind < POINTVALUES; ++kind) {
        for (int unit : {IMPORTMPA, IMPORTKPA}) {
            IMPORTQCUNIT = IMPORTFSUNIT = IMPORTU2UNIT = unit;
            for (const char *marker : markers) {
                SCOPED_TRACE(std::to_string(kind) + " " + std::to_string(unit) + " " + marker);
                for (int row = 1; row <= 3; ++row) {
                    double values[8];
                    const std::string text = "1.5 2.5 30 40";
                    ASSERT_EQ(READCPTDATALINE(row == 2 ? text + " " + marker : text, false, values),
                              0);
                    for (int k = 1; k <= 4; ++k)
                        CPTDATAALL(row, k) = k == kind + 1 && row == 2 ? values[4] : values[k - 1];
                }
                std::string first;
                if (kind == POINTQC && unit == IMPORTKPA && CPTDATAALL(2, kind + 1) == 9999.0) {
                    EXPECT_TRUE(CHECKIMPORTPOINTS(3, first).empty()) << first;
                    continue;
                }
                EXPECT_EQ(CHECKIMPORTPOINTS(3, first), std::vector<int>{2});
                EXPECT_NE(first.find(" at line 6 is " + IDoubleToString(CPTDATAALL(2, kind + 1))),
                          std::string::npos)
                    << first;
            }
        }
        // In kPa and as a depth these stay within the limits, and a sounding may hold them.
        IMPORTQCUNIT = IMPORTFSUNIT = IMPORTU2UNIT = IMPORTKPA;
        for (const char *value : near) {
            SCOPED_TRACE(std::to_string(kind) + " " + value);
            double values[8];
            ASSERT_EQ(READCPTDATALINE(std::string("1.5 2.5 30 40 ") + value, false, values), 0);
            for (int k = 1; k <= 4; ++k)
                CPTDATAALL(1, k) = k == kind + 1 ? values[4] : values[k - 1];
            std::string first;
            EXPECT_TRUE(CHECKIMPORTPOINTS(1, first).empty()) << first;
        }
    }
}

// A file none of whose lines may be imported says how many it held, and that only the first
// 10,000 lines were read when the file goes on: its good lines may lie after them.
TEST_F(RecordWindows, EveryLineRefusedSaysHowManyAndWhereTheReadingStopped) {
    std::string markers;
    for (int i = 1; i <= 40; ++i)
        markers += std::to_string(0.02 * i) + " -999999 -999999 -999999\n";
    Import(markers, 1, 2, 2, 2);
    ASSERT_EQ(IMPORTERROR, IMPORTVALUEERROR);
    SHOWIMPORTERROR();
    EXPECT_EQ(CommonDialogLastMessage(), "None of the 40 data lines can be imported. The qc at "
                                         "line 1 is -999999 kPa, a marker for a missing value.");

    std::string cut = "Depth qc\n";
    for (int i = 2; i <= 12000; ++i)
        cut += std::to_string(0.01 * i) + (i <= 10000 ? " 9999\n" : " 1.5\n");
    Import(cut, 2, 1, 1, 1);
    ASSERT_EQ(IMPORTERROR, IMPORTVALUEERROR);
    SHOWIMPORTERROR();
    EXPECT_EQ(CommonDialogLastMessage(),
              "None of the 9999 data lines can be imported. The qc at line 2 is 9999 MPa: qc must "
              "lie between -1000 and 1000 MPa.\nOnly the first 10,000 lines of the file were "
              "read.");

    // The longest refusal still says it all: a number of 17 digits at line 10,000.
    std::string last;
    for (int i = 1; i < 10000; ++i)
        last += "#\n";
    Import(last + "-1.2345678901234567e-300 1\n1 1\n", 10000, 1, 1, 1);
    ASSERT_EQ(IMPORTERROR, IMPORTVALUEERROR);
    SHOWIMPORTERROR();
    const std::string message = CommonDialogLastMessage();
    EXPECT_EQ(
        message.rfind("The one data line cannot be imported. The depth at line 10000 is -1.", 0),
        0u)
        << message;
    EXPECT_TRUE(message.ends_with(
        " m: depths must be zero or positive, measured downward from the surface.\nOnly the "
        "first 10,000 lines of the file were read."))
        << message;
    EXPECT_EQ(CPTFILENUM, 0);
}

// The text without the given lines (counted from 1), each line kept with its own end.
std::string WithoutLines(const std::string &text, const std::vector<int> &lines) {
    std::string kept;
    int line = 1;
    for (size_t at = 0; at < text.size(); ++line) {
        size_t end = text.find('\n', at);
        end = end == std::string::npos ? text.size() : end + 1;
        if (std::find(lines.begin(), lines.end(), line) == lines.end())
            kept += text.substr(at, end - at);
        at = end;
    }
    return kept;
}

std::string ResultsGridCsv(const std::string &path) {
    WDialogSelect(IDD_GENERALRESULTS);
    std::string problem;
    EXPECT_TRUE(WGridSave(IDF_GENERALGRID, path, 2, problem)) << problem;
    return Bytes(path);
}

// Soundings mark missing values with a marker, GEF files one from their header: the lines
// that hold one are left out after the user's Yes, in MPa or kPa, and the record is the one
// the file without those lines gives, point for point and in every cell of the results grid.
TEST_F(RecordWindows, MissingValueMarkersLeftOutAfterYes) {
    struct Case {
        const char *file;
        int start, data;
        std::vector<int> leftOut;
        const char *first, *listed;
        int unit = 1;
    };
    const Case cases[] = {
        {"cpt-gef-voids.gef",
         21,
         60,
         {21, 22, 51, 78, 79, 80},
         "The qc at line 21 is -999999 MPa: qc must lie between -1000 and 1000 MPa.",
         "Lines left out: 21, 22, 51, 78, 79, 80."},
        {"cpt-gef-void99999.gef",
         17,
         80,
         {17, 18, 29, 30, 50, 64, 65, 83, 96},
         "The qc at line 17 is -99999 MPa: qc must lie between -1000 and 1000 MPa.",
         "Lines left out: 17, 18, 29, 30, 50, 64, 65, 83, 96."},
        {"cpt-gef-void9999.gef",
         13,
         30,
         {13, 14},
         "The qc at line 13 is 9999 MPa: qc must lie between -1000 and 1000 MPa.",
         "Lines left out: 13, 14."},
        // Within the limits once converted: -999.999 MPa, plausible kPa, a 9999 m depth.
        {"cpt-kpa-markers.txt",
         2,
         24,
         {4, 9, 13, 18, 22},
         "The qc at line 4 is -999999 kPa, a marker for a missing value.",
         "Lines left out: 4, 9, 13, 18, 22.",
         2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        StartProgramWindows();
        const std::string text = Bytes(FixturePath(c.file));
        ASSERT_FALSE(text.empty());
        const int kept = c.data - int(c.leftOut.size());
        CommonDialogQueueMessage(1);
        Import(text, c.start, c.unit, c.unit, c.unit);
        ASSERT_EQ(IMPORTERROR, 0);
        ASSERT_EQ(CPTFILENUM, 1);
        const std::string question = CommonDialogLastMessage();
        EXPECT_EQ(question.rfind(std::to_string(c.leftOut.size()) + " of the " +
                                     std::to_string(c.data) + " data lines hold a value",
                                 0),
                  0u)
            << question;
        EXPECT_NE(question.find(std::string("\n") + c.first + "\n" + c.listed + "\n"),
                  std::string::npos)
            << question;
        EXPECT_NE(question.find("Import the other " + std::to_string(kept) +
                                " lines in file order, leaving out these " +
                                std::to_string(c.leftOut.size()) + " lines?"),
                  std::string::npos)
            << question;
        ASSERT_EQ(CPTLINE, kept);
        const std::string grid = ResultsGridCsv("with.csv");

        Import(WithoutLines(text, c.leftOut), c.start, c.unit, c.unit, c.unit);
        ASSERT_EQ(IMPORTERROR, 0);
        ASSERT_EQ(CPTFILENUM, 2);
        EXPECT_EQ(CommonDialogLastMessage(), question);
        ASSERT_EQ(CPTLINEALL(2), kept);
        for (int j = 1; j <= kept; ++j) {
            EXPECT_EQ(CPTDEPTHALL(j, 1), CPTDEPTHALL(j, 2)) << j;
            EXPECT_EQ(CPTQCALL(j, 1), CPTQCALL(j, 2)) << j;
            EXPECT_EQ(CPTFSALL(j, 1), CPTFSALL(j, 2)) << j;
            EXPECT_EQ(CPTFUALL(j, 1), CPTFUALL(j, 2)) << j;
        }
        EXPECT_EQ(ResultsGridCsv("without.csv"), grid);
    }
}

// Worked by hand from the fixture, whose first two data lines hold the marker: the record
// starts at line 23 (0.15 m; qc 1.240572 MPa, fs 0.009925 MPa, u2 0.000583 MPa) and jumps from
// line 50 (1.5 m) to line 52 (1.6 m); the hand-edited file without the six lines gives the
// same results grid.
TEST_F(RecordWindows, GefMarkersLeftOutGiveTheHandWorkedPoints) {
    CommonDialogQueueMessage(1);
    Import(Bytes(FixturePath("cpt-gef-voids.gef")), 21, 1, 1, 1);
    ASSERT_EQ(CPTFILENUM, 1);
    ASSERT_EQ(CPTLINE, 54);
    EXPECT_EQ(CPTDEPTH(1), 0.15);
    EXPECT_EQ(CPTQC(1), 1.240572);
    EXPECT_DOUBLE_EQ(CPTFS(1), 9.925);
    EXPECT_DOUBLE_EQ(CPTFU(1), 0.583);
    // qt = qc + u2 (1 - a) in MPa; stresses 19 and 9.81 kN/m^3 times the depth.
    EXPECT_NEAR(CPTQT(1), 1.240572 + 0.2 * 0.583 * 0.001, 1e-12);
    EXPECT_DOUBLE_EQ(CPTSV(1), 2.85);
    EXPECT_EQ(CPTDEPTH(28), 1.5);
    EXPECT_EQ(CPTDEPTH(29), 1.6);
    EXPECT_NEAR(CPTSVE(29), 1.6 * 9.19, 1e-9);
    EXPECT_EQ(CPTDEPTH(54), 2.85);
    const std::string grid = ResultsGridCsv("with.csv");
    Import(Bytes(FixturePath("cpt-gef-voids-kept.gef")), 21, 1, 1, 1);
    ASSERT_EQ(CPTFILENUM, 2);
    EXPECT_EQ(ResultsGridCsv("kept.csv"), grid);
}

TEST_F(RecordWindows, NoToLeavingLinesOutAddsNothing) {
    Import("1 2 3 4\n", 1, 1, 1, 1);
    const std::string text = "0.1;-999999;0.01;0\r\n0.2;2.5;0.02;0.001\r\n\r\n";
    CommonDialogQueueMessage(0);
    Import(text, 1, 1, 1, 1);
    EXPECT_EQ(CPTFILENUM, 1);
    EXPECT_EQ(IMPORTERROR, IMPORTDECLINED);
    EXPECT_EQ(CommonDialogLastMessage(),
              "1 of the 2 data lines holds a value that no point of a sounding may take, or a "
              "missing value.\n"
              "The qc at line 1 is -999999 MPa: qc must lie between -1000 and 1000 MPa.\n"
              "Line left out: 1.\n\n"
              "Import the other 1 line in file order, leaving out this line?");
    // The declined import has nothing more to say.
    SHOWIMPORTERROR();
    EXPECT_EQ(CommonDialogLastMessage().rfind("1 of the 2", 0), 0u);
    EXPECT_EQ(CPTLINE, 1);
    EXPECT_EQ(CPTQCALL(1, 1), 2.0);
}

// Many lines left out: the first ten are named, the rest counted, and lines past line 10,000
// are told in the question; without a question, in a message after the import.
TEST_F(RecordWindows, LinesPastTenThousandAreTold) {
    std::string text;
    for (int i = 1; i <= 10001; ++i)
        text += std::to_string(0.01 * i) + (i % 2 == 0 ? " 1e6\n" : " 1\n");
    CommonDialogQueueMessage(1);
    Import(text, 1, 1, 1, 1);
    ASSERT_EQ(CPTFILENUM, 1);
    EXPECT_EQ(CPTLINE, 5000);
    const std::string question = CommonDialogLastMessage();
    EXPECT_NE(question.find("Lines left out: 2, 4, 6, 8, 10, 12, 14, 16, 18, 20 and 4990 more.\n"
                            "Only the first 10,000 lines of the file were read.\n"),
              std::string::npos)
        << question;

    text.clear();
    for (int i = 1; i <= 10000; ++i)
        text += std::to_string(0.01 * i) + " 1\n";
    for (int blanks : {0, 3}) {
        SCOPED_TRACE(blanks);
        const std::string before = CommonDialogLastMessage();
        Import(text + std::string(blanks, '\n'), 1, 1, 1, 1);
        EXPECT_EQ(CPTLINE, 10000);
        EXPECT_EQ(CommonDialogLastMessage(), before);
        Import(text + std::string(blanks, '\n') + "100.01 1\n", 1, 1, 1, 1);
        EXPECT_EQ(CPTLINE, 10000);
        EXPECT_EQ(CommonDialogLastMessage(),
                  "Only the first 10,000 lines of the file were read; the lines after line 10,000 "
                  "are not part of the record.");
    }
}

// A UTF-16 file is read as bytes, and so is a line of NUL bytes: the line that cannot be read
// is shown to its end in the file, with its control and non-text bytes escaped.
TEST_F(RecordWindows, UnreadableLineShownPrintable) {
    std::string utf16 = "\xFF\xFE";
    for (char c : std::string("#GEFID= 1\r\n0.1 2\r\n"))
        utf16 += std::string(1, c) + '\0';
    std::string nuls;
    for (int i = 0; i < 64; ++i)
        nuls += "\\x00";
    const std::pair<std::string, std::string> cases[] = {
        {utf16, "Line 1 --- [\\xFF\\xFE#\\x00G\\x00E\\x00F\\x00I\\x00D\\x00=\\x00 "
                "\\x001\\x00]"},
        {"0.1 1\n" + std::string(64, '\0') + "\n0.2 1\n", "Line 2 --- [" + nuls + "]"},
    };
    for (const auto &[text, shown] : cases) {
        Import(text, 1, 1, 1, 1);
        ASSERT_EQ(IMPORTERROR, 12);
        SHOWIMPORTERROR();
        const std::string message = CommonDialogLastMessage();
        EXPECT_NE(message.find(shown), std::string::npos) << message;
        for (char c : message)
            EXPECT_TRUE(c == '\r' || c == '\n' || (c >= ' ' && c < 127)) << int(c);
    }
}

// The 101st record is refused by the import itself, with the words of the commands.
TEST_F(RecordWindows, FullStoreRefusesTheImportItself) {
    Import("1 2 3 4\n", 1, 1, 1, 1);
    ASSERT_EQ(CPTFILENUM, 1);
    CPTFILENUM = 100;
    STARTCPTIMPORT();
    const std::string command = CommonDialogLastMessage();
    Import("1 2 3 4\n", 1, 1, 1, 1);
    EXPECT_EQ(CPTFILENUM, 100);
    EXPECT_EQ(IMPORTERROR, IMPORTSTOREFULL);
    CommonDialogQueueMessage(1);
    WMessageBox(MessageOk, IconNone, 1, "other", "other");
    SHOWIMPORTERROR();
    EXPECT_EQ(CommonDialogLastMessage(), command);
}

TEST_F(RecordWindows, SettingsPanelRefusesValuesTheEngineDividesBy) {
    Import("1 2 3 4\n", 1, 1, 1, 1);
    LOADCPTOPTIONDIALOG();
    struct Case {
        int field;
        const char *text;
        const char *says;
    };
    const Case cases[] = {
        {IDF_GAMMAWATER, "0", "Water Unit Weight (kN/m^3)"},
        {IDF_GAMMAWATER, "-9.81", "Water Unit Weight (kN/m^3)"},
        {IDF_PAPRESSURE, "0", "Atmosphere Pressure, Pa (kPa)"},
        {IDF_NKT, "0", "Cone Factor, Nkt"},
        {IDF_NKT, "50.5", "Cone Factor, Nkt"},
        {IDF_DRILLOUTDEPTH, "-1", "Drill Out Depth (m)"},
        {IDF_SURFACELEVEL, "", "Ground Surface Level (m) must be a number."},
        {IDF_WATERDEPTH, "abc", "Groundwater Depth (m) must be a number."},
        {IDF_GAMMASOIL, "19,5", "Soil Unit Weight (kN/m^3) must be a number."},
        {IDF_ARF, "0.8 0.9", "Cone Area Ratio must be a number."},
        {IDF_ARF, "nan", "Cone Area Ratio must be a number."},
        {IDF_GAMMASOIL, "1e400", "Soil Unit Weight (kN/m^3) must be a number."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        LOADCPTOPTIONDIALOG();
        WDialogPutDouble(IDF_NKT, 20.0);
        WDialogPutString(c.field, c.text);
        WDialogPutCheckBox(IDF_PLOTINLEVEL, 1);
        EXPECT_FALSE(SAVECPTOPTIONDIALOG());
        int box = -1;
        WDialogSelect(IDD_RECORDSETTINGS);
        WDialogGetCheckBox(IDF_PLOTINLEVEL, box);
        EXPECT_EQ(box, 0);
        EXPECT_EQ(NKTALL(1), 14.0);
        EXPECT_EQ(PLOTINLEVELALL(1), 0);
        EXPECT_NE(CommonDialogLastMessage().find(c.says), std::string::npos);
        EXPECT_EQ(NKT, 14.0);
    }
    LOADCPTOPTIONDIALOG();
    WDialogPutDouble(IDF_NKT, 50);
    WDialogPutDouble(IDF_SURFACELEVEL, -2.5);
    WDialogPutOption(IDF_AVERAGEOPTION, 3);
    EXPECT_TRUE(SAVECPTOPTIONDIALOG());
    EXPECT_EQ(NKTALL(1), 50.0);
    EXPECT_EQ(SURFACELEVELALL(1), -2.5);
    EXPECT_EQ(AVERAGEOPTIONALL(1), 3);
}

TEST_F(RecordWindows, SettingsPanelStoresUntouchedValuesUnchanged) {
    Import("1 2 3 4\n", 1, 1, 1, 1);
    const double values[] = {1234.5678, 0.1 + 0.2, 1.0 / 3.0, 9.80665, 1e-300, 0.8, 101.325, 14.5};
    int i = 0;
    for (double *v : {&SURFACELEVELALL(1), &WATERDEPTHALL(1), &GAMMASOILALL(1), &GAMMAWATERALL(1),
                      &ARFALL(1), &DRILLOUTDEPTHALL(1), &PAPRESSUREALL(1), &NKTALL(1)})
        *v = values[i++];
    LOADCPTOPTIONDIALOG();
    EXPECT_EQ(WDialogFieldText(IDD_RECORDSETTINGS, IDF_SURFACELEVEL), "1234.5678");
    EXPECT_EQ(WDialogFieldText(IDD_RECORDSETTINGS, IDF_ARF), "1e-300");
    WDialogPutCheckBox(IDF_PLOTINLEVEL, 1);
    ASSERT_TRUE(SAVECPTOPTIONDIALOG());
    i = 0;
    for (double v : {SURFACELEVELALL(1), WATERDEPTHALL(1), GAMMASOILALL(1), GAMMAWATERALL(1),
                     ARFALL(1), DRILLOUTDEPTHALL(1), PAPRESSUREALL(1), NKTALL(1)})
        EXPECT_EQ(v, values[i++]);
    EXPECT_EQ(PLOTINLEVELALL(1), 1);
}

TEST_F(RecordWindows, FullStoreOpensNoImport) {
    CPTFILENUM = 100;
    STARTCPTIMPORT();
    EXPECT_NE(CommonDialogLastMessage().find("already holds 100 CPT records"), std::string::npos);
    EXPECT_FALSE(WDialogVisible(IDD_FILETYPE));
    CPTFILENUM = 99;
    STARTCPTIMPORT();
    EXPECT_TRUE(WDialogVisible(IDD_FILETYPE));
    WDialogSelect(IDD_FILETYPE);
    WDialogHide();
}

std::string Entry(int k) {
    std::string value;
    IOsRegistryGet(RECENTFILESKEY, RECENTFILEVALUE(k), value);
    return value;
}

// A picked name is used as the picker returns it: a blank after it names another file, for
// Save As, Save, Open and the import alike.
TEST_F(RecordWindows, PickedNamesKeepTheirBlanks) {
    Import("1.0 2.5 30 -4\n", 1, 1, 1, 1);
    const std::filesystem::path here = std::filesystem::current_path();
    const std::string plain = (here / "b.viZIV").string(), blank = plain + " ";
    CommonDialogQueueFile(plain);
    ASSERT_TRUE(SAVE(1));
    const std::string kept = Bytes(plain);
    ASSERT_EQ(kept.size(), 476u + 332 + 32);

    CPTFILENAME(1).set("renamed");
    CommonDialogQueueFile(blank);
    ASSERT_TRUE(SAVE(1));
    EXPECT_EQ(Bytes(plain), kept);
    EXPECT_EQ(Bytes(blank).substr(476, 8), "renamed ");
    EXPECT_EQ(PROJECTPATH.str(), blank);
    EXPECT_EQ(WindowGetTitle(0), "TERVOX - [" + blank + "]");
    EXPECT_EQ(Entry(1), blank);
    EXPECT_EQ(Entry(2), plain);

    CPTFILENAME(1).set("again");
    ASSERT_TRUE(SAVE(0));
    EXPECT_EQ(Bytes(plain), kept);
    EXPECT_EQ(Bytes(blank).substr(476, 6), "again ");
    CommonDialogQueueFile(plain);
    OPEN();
    EXPECT_EQ(CPTFILENAME(CPTFILENUM).str(), "line");
    EXPECT_EQ(PROJECTPATH.str(), plain);

    // A file whose name ends in a blank is imported; its namesake without the blank is not
    // read in its place.
    std::ofstream("x.txt ") << "1.0 7.5 30 -4\n";
    CommonDialogQueueFile("x.txt ");
    OPENCPTFILE(1);
    ASSERT_EQ(IMPORTFILEPATH.str(), (here / "x.txt ").string());
    IMPORTCPTFILE();
    EXPECT_EQ(CPTFILENUM, 2);
    EXPECT_EQ(CPTQCALL(1, 2), 7.5);
    std::ofstream("data.txt") << "1.0 1.5 30 -4\n";
    CommonDialogQueueFile("data.txt ");
    OPENCPTFILE(1);
    EXPECT_EQ(CommonDialogLastMessage(),
              (here / "data.txt ").string() + " cannot be read: No such file or directory.");
}

PathName PathOf(const std::string &s) {
    PathName n;
    n.set(s);
    return n;
}

TEST_F(RecordWindows, RecentFilesMoveToTheFront) {
    for (int k = 1; k <= 4; ++k)
        IOsRegistryPut(RECENTFILESKEY, RECENTFILEVALUE(k), "");
    for (const char *p : {"A", "B", "C", "D", "E"})
        PUTRECENTTERVOXFILESTOREGISTRY(PathOf(p));
    EXPECT_EQ(Entry(1) + Entry(2) + Entry(3) + Entry(4), "EDCB");
    PUTRECENTTERVOXFILESTOREGISTRY(PathOf("C"));
    EXPECT_EQ(Entry(1) + Entry(2) + Entry(3) + Entry(4), "CEDB");
    PUTRECENTTERVOXFILESTOREGISTRY(PathOf("C"));
    EXPECT_EQ(Entry(1) + Entry(2) + Entry(3) + Entry(4), "CEDB");
    PUTRECENTTERVOXFILESTOREGISTRY(PathOf("c"));
    EXPECT_EQ(Entry(1) + Entry(2) + Entry(3) + Entry(4), "cCED");
    PUTRECENTTERVOXFILESTOREGISTRY(PathOf(""));
    EXPECT_EQ(Entry(1) + Entry(2) + Entry(3) + Entry(4), "cCED");
    // Two equal entries stay; only the first moves.
    IOsRegistryPut(RECENTFILESKEY, RECENTFILEVALUE(4), "E");
    PUTRECENTTERVOXFILESTOREGISTRY(PathOf("E"));
    EXPECT_EQ(Entry(1) + Entry(2) + Entry(3) + Entry(4), "EcCE");
}

TEST_F(RecordWindows, RecentFilesMenuShowsEveryStoredEntry) {
    IOsRegistryPut(RECENTFILESKEY, RECENTFILEVALUE(1), "/p/one.viZIV");
    IOsRegistryPut(RECENTFILESKEY, RECENTFILEVALUE(2), "");
    IOsRegistryPut(RECENTFILESKEY, RECENTFILEVALUE(3), "/p/three.viZIV");
    IOsRegistryPut(RECENTFILESKEY, RECENTFILEVALUE(4), "");
    WindowMakeCurrent(0);
    WMenu(IDM_WORKING);
    WindowMakeCurrent(3);
    GETRECENTTERVOXFILESFROMREGISTRY();
    EXPECT_EQ(RECENTFILES(3).str(), "/p/three.viZIV");
    WindowMakeCurrent(0);
    EXPECT_EQ(WMenuGetString(IDC_RECENT1), "&1 /p/one.viZIV");
    // An entry without a path opens nothing and reads as the template names it.
    EXPECT_EQ(WMenuGetString(IDC_RECENT2), "empty");
    EXPECT_EQ(WMenuGetString(IDC_RECENT3), "&3 /p/three.viZIV");
    EXPECT_TRUE(WMenuGetState(IDC_RECENT1, MenuChecked));
    EXPECT_FALSE(WMenuGetState(IDC_RECENT3, MenuChecked));
}

// A path longer than the record names' 256 characters is saved, opened, shown and listed
// whole; one longer than any path the system allows is refused without writing anything.
TEST_F(RecordWindows, LongProjectPathsAreKeptWholeOrRefused) {
    std::filesystem::path folder = std::filesystem::current_path();
    for (char c : {'a', 'b', 'c'})
        folder /= std::string(100, c);
    std::filesystem::create_directories(folder);
    // The sounding itself sits deep down: the import reads the file chosen.
    std::filesystem::current_path(folder);
    Import("1.0;2.5;30;-4\n", 1, 1, 1, 1);
    std::filesystem::current_path(folder.parent_path().parent_path().parent_path());
    ASSERT_EQ(CPTFILENUM, 1);
    EXPECT_EQ(CPTQCALL(1, 1), 2.5);
    const std::string path = (folder / "project.viZIV").string();
    ASSERT_GT(path.size(), 300u);

    CommonDialogQueueFile(path);
    EXPECT_TRUE(SAVE(1));
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(PROJECTPATH.str(), path);
    EXPECT_EQ(WindowGetTitle(0), "TERVOX - [" + path + "]");
    // The menu shows the path's start and its file name; the entry keeps it whole.
    EXPECT_EQ(WMenuGetString(IDC_RECENT1),
              "&1 " + path.substr(0, 30) + "..." + path.substr(path.size() - 47));
    EXPECT_EQ(Entry(1), path);

    CPTFILENUM = 0;
    CommonDialogQueueFile(path);
    OPEN();
    EXPECT_EQ(CPTFILENUM, 1);
    EXPECT_EQ(PROJECTPATH.str(), path);

    const std::string tooLong = (folder / std::string(4000, 'd')).string();
    CommonDialogQueueFile(tooLong);
    EXPECT_FALSE(SAVE(1));
    EXPECT_EQ(CommonDialogLastMessage(), "The project was not saved to " + tooLong +
                                             ": its path is longer than 4096 characters.");
    EXPECT_EQ(PROJECTPATH.str(), path);
    EXPECT_EQ(Entry(1), path);

    CommonDialogQueueFile(tooLong);
    OPEN();
    EXPECT_EQ(CommonDialogLastMessage(), "The project file " + tooLong +
                                             " was not opened: its path is longer than 4096 "
                                             "characters.");
    EXPECT_EQ(PROJECTPATH.str(), path);
}

} // namespace
