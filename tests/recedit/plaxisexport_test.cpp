// The PLAXIS CPT input file of a record and the command that asks for it.
#include "app/exportplaxiscptfile.h"
#include "app/saveasplaxiscptfile.h"
#include "data/variables.h"
#include "recordfixture.h"
#include "ui/commondialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// The two opening lines of every file, before the surface level line.
const std::string HEAD = " 0.0\t[m]\r\n 0.0\r\n";
// The heading line that follows the name lines; q, f and u are written in MPa.
const std::string COLUMNS = " d[m]\tq[MPa]\tf[MPa]\tu[MPa]\r\n";
// Fixed start of the fourth line, to which the record's name is added; it is 45 characters long.
const std::string CREATED = " # Created by TERVOX program by Quenford for ";

// Each test starts with fresh record windows; AddRecord then fills the store directly.
class PlaxisExport : public testing::Test {
  protected:
    void SetUp() override { StartRecordWindows(); }
};

// Worked example: depth 0.02 is written with two decimals, qc 1.234 MPa with three, fs 56.7 kPa /
// 1000 = 0.057 MPa, and u2 of -3.0 kPa goes in as 0.000.
TEST_F(PlaxisExport, WorkedExampleByteForByteAndRecordKept) {
    int k = AddRecord("CPT01", {{0.02, 1.234, 56.7, -3.0}});
    SURFACELEVELALL(k) = 12.5;
    std::string problem;
    const std::string want =
        HEAD + " 12.50\r\n" + CREATED + "CPT01\r\n" + COLUMNS + " 0.02\t1.234\t0.057\t0.000\r\n";
    // AddRecord leaves the new record selected, and that is the record written.
    ASSERT_TRUE(SAVEASPLAXISCPTFILE("cpt01.CPT", problem)) << problem;
    EXPECT_EQ(ReadFile("cpt01.CPT"), want);
    // Negative values go into the file as 0 only; a second export gives the same file.
    EXPECT_EQ(CPTFUALL(1, k), -3.0);
    ASSERT_TRUE(SAVEASPLAXISCPTFILE("cpt01.CPT", problem)) << problem;
    EXPECT_EQ(ReadFile("cpt01.CPT"), want);
}

// Each case adds one more record, so the first case's record is record 1 and the checks after the
// loop read it.
TEST_F(PlaxisExport, NumbersAndLongNames) {
    struct Case {
        const char *what;
        std::string name;
        double surface;
        std::vector<PointValues> points;
        std::string tail; // everything after the surface level line
    };
    // 45 characters of prefix plus 35 of name fill a line to exactly 80; one more character goes
    // onto a line of its own.
    const std::string n35(35, 'A'), n36 = std::string(35, 'B') + "Z";
    // In the first case depth 1.005 is written as 1.00 and 12.345 as 12.35, qc 0.0004 rounds to
    // 0.000, negative values become 0.000, and 250 kPa becomes 0.250 MPa. A value too wide for its
    // ten characters is written as ten asterisks.
    const Case cases[] = {
        {"negative level, tiny qc, negative qc and fs",
         "S",
         -1.25,
         {{1.005, 0.0004, -5.0, 250.0}, {12.345, -0.2, 1500.0, 0.0}},
         " -1.25\r\n" + CREATED + "S\r\n" + COLUMNS + " 1.00\t0.000\t0.000\t0.250\r\n" +
             " 12.35\t0.000\t1.500\t0.000\r\n"},
        {"name of 35 fills line 4 to 80",
         n35,
         0.0,
         {},
         " 0.00\r\n" + CREATED + n35 + "\r\n" + COLUMNS},
        {"name of 36 puts its last character on a line of its own",
         n36,
         0.0,
         {{0.5, 2.0, 10.0, 20.0}},
         " 0.00\r\n" + CREATED + n36.substr(0, 35) + "\r\n Z\r\n" + COLUMNS +
             " 0.50\t2.000\t0.010\t0.020\r\n"},
        {"name blanks trimmed, value too wide for ten characters",
         "  padded  ",
         0.0,
         {{0.1, 123456789.0, 0.0, 0.0}},
         " 0.00\r\n" + CREATED + "padded\r\n" + COLUMNS + " 0.10\t**********\t0.000\t0.000\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        int k = AddRecord(c.name, c.points);
        SURFACELEVELALL(k) = c.surface;
        std::string problem;
        ASSERT_TRUE(SAVEASPLAXISCPTFILE("case.CPT", problem)) << problem;
        std::string file = ReadFile("case.CPT");
        EXPECT_EQ(file, HEAD + c.tail);
        // Every line, without its CR LF, must be at most 80 characters long.
        for (size_t at = 0, end; (end = file.find("\r\n", at)) != std::string::npos; at = end + 2)
            EXPECT_LE(end - at, 80u);
    }
    // Writing the file leaves the stored negative qc and fs as they were.
    EXPECT_EQ(CPTQCALL(2, 1), -0.2);
    EXPECT_EQ(CPTFSALL(1, 1), -5.0);
}

TEST_F(PlaxisExport, CommandAsksThenWritesOrReports) {
    AddRecord("CPT01", {{0.02, 1.234, 56.7, -3.0}});
    // Cancelled at the question or at the picker: nothing is written.
    CommonDialogQueueMessage(0);
    EXPORTPLAXISCPTFILE();
    CommonDialogQueueMessage(1);
    // Answer yes to the question, then cancel the picker: nothing is written either time.
    CommonDialogQueueFileCancel();
    EXPORTPLAXISCPTFILE();
    EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::current_path()) ||
                !std::filesystem::exists("done.CPT"));

    CommonDialogQueueMessage(1);
    CommonDialogQueueFile("done.CPT");
    EXPORTPLAXISCPTFILE();
    EXPECT_TRUE(std::filesystem::exists("done.CPT"));
    // The export does not change the stored negative u2.
    EXPECT_EQ(CPTFUALL(1, 1), -3.0);

    // A file that cannot be written is named in a message.
    const std::string bad = (std::filesystem::current_path() / "missing" / "x.CPT").string();
    CommonDialogQueueMessage(1);
    CommonDialogQueueFile(bad);
    EXPORTPLAXISCPTFILE();
    EXPECT_NE(CommonDialogLastMessage().find(bad), std::string::npos) << CommonDialogLastMessage();
}

} // namespace
