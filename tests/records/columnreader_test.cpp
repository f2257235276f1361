// The column reader of CPT text files: number grammar, separators, lines and record names.
#include "app/blankseparators.h"
#include "app/checkimportpoints.h"
#include "app/cptrecordname.h"
#include "app/importunitfactor.h"
#include "app/initialisevariables.h"
#include "app/nextcptfileline.h"
#include "app/printabletext.h"
#include "app/readcptdatafile.h"
#include "app/readcptdataline.h"
#include "app/recordlistlabel.h"
#include "data/inputpara.h"
#include "data/variables.h"
#include "ui/numbers.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <ios>
#include <istream>
#include <span>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <vector>

namespace {

TEST(ColumnReader, NumberGrammar) {
    struct Case {
        const char *line;
        int error;
        double first, second;
    };
    const double text = std::nan("");
    const Case cases[] = {
        {"1.0 2.5 30 -4", 0, 1.0, 2.5},
        {"+1 -2.", 0, 1.0, -2.0},
        {".5 7", 0, 0.5, 7.0},
        {"1E2 1e-2", 0, 100.0, 0.01},
        {"1D2 2d+1", 0, 100.0, 20.0},
        {"1.5 N/A 3", 0, 1.5, text},
        {"1.5", 0, 1.5, 0.0},
        {"N/A 2", 12, 0.0, 2.0},
        {"", 10, 0.0, 0.0},
        {"1.2.3 4", 11, 0.0, 4.0},
        {"1 2.3.4", 11, 1.0, 0.0},
        {"1e400 2", 4, 0.0, 2.0},
        {"1 -1e309", 4, 1.0, 0.0},
        {"1.5e2.0 3", 12, 0.0, 3.0},
        {"1 2 3 4 5 6 7 8 x.y.z", 0, 1.0, 2.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        double v[8];
        EXPECT_EQ(READCPTDATALINE(c.line, false, v), c.error);
        EXPECT_EQ(v[0], c.first);
        EXPECT_TRUE(std::isnan(c.second) ? std::isnan(v[1]) : v[1] == c.second) << v[1];
    }
}

TEST(ColumnReader, SeparatorsBecomeBlanks) {
    EXPECT_EQ(BLANKSEPARATORS("1.5;2,30\t45"), "1.5 2 30 45");
    EXPECT_EQ(BLANKSEPARATORS("1,5;;\t  "), "1 5");
    EXPECT_EQ(BLANKSEPARATORS(""), "");
    double a[8], b[8];
    READCPTDATALINE(BLANKSEPARATORS("1.0;2.5;30;-4"), false, a);
    READCPTDATALINE(BLANKSEPARATORS("1.0, 2.5,\t30 -4"), false, b);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(a[k], b[k]);
    EXPECT_EQ(a[3], -4.0);
}

// A comma or a semicolon parts two values once: nothing before the first of them, between two
// of them, or after the last, is an empty value, and the values after it keep their columns.
// Blanks and tabs part values however many there are. An empty first value is missing as any
// other; text there still makes the line unreadable.
TEST(ColumnReader, EmptyFieldsKeepTheirColumns) {
    const double e = std::nan("");
    struct Case {
        const char *line;
        int error;
        std::vector<double> values; // the first ones; the rest of the eight read 0
    };
    const Case cases[] = {
        {"0.04,1.6,,0.006,2", 0, {0.04, 1.6, e, 0.006, 2}},
        {"0.08;1.8;;0.008;3", 0, {0.08, 1.8, e, 0.008, 3}},
        {"1,2,3,", 0, {1, 2, 3, e, 0}},
        {"1;2;3;  ", 0, {1, 2, 3, e, 0}},
        {"1;;", 0, {1, e, e, 0}},
        {"1; ;3", 0, {1, e, 3}},
        {"1,\t,3", 0, {1, e, 3}},
        {"1 , 2 ,, 4", 0, {1, 2, e, 4}},
        {"1, 2 ;3\t, 4", 0, {1, 2, 3, 4}},
        {",,1,2", 0, {e, e, 1, 2, 0}},
        {" ; ;\t1;2", 0, {e, e, 1, 2, 0}},
        {",1.7,0.022,0.007", 0, {e, 1.7, 0.022, 0.007, 0}},
        {";1.7;0.022;0.007", 0, {e, 1.7, 0.022, 0.007, 0}},
        {"  ,1.7,0.022,0.007", 0, {e, 1.7, 0.022, 0.007, 0}},
        {"\t;1 2", 0, {e, 1, 2, 0}},
        {",x,2", 0, {e, e, 2, 0}},
        {",1.2.3", 11, {e, 0}},
        {"x,,2", 12, {0, e, 2, 0}},
        {",,,,,,,,,,9", 0, {e, e, e, e, e, e, e, e}},
        {"1\t\t2    3\t", 0, {1, 2, 3, 0}},
        {"  1  2  3", 0, {1, 2, 3, 0}},
        {"1,,,,,,,,,9", 0, {1, e, e, e, e, e, e, e}},
        {"1,2,3,4,5,6,7,8,", 0, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"1,nan,,inf", 0, {1, e, e, e, 0}},
        {"1,,1e400", 4, {1, e, 0}},
        {"1.2.3,,4", 11, {0, e, 4}},
        {",,,", 0, {e, e, e, e, 0}},
        {"", 10, {0, 0}},
        {" \t ", 10, {0, 0}},
    };
    // In a file whose every data line ends with a separator, that last separator ends the
    // line's last value and opens no empty one.
    const Case ended[] = {
        {"1,2,3,", 0, {1, 2, 3, 0}},    {"1;2;3;  ", 0, {1, 2, 3, 0}},
        {"1;;", 0, {1, e, 0}},          {"1 , 2 ,, 4 ;", 0, {1, 2, e, 4, 0}},
        {",,1,2,", 0, {e, e, 1, 2, 0}}, {"1,2,3,4,5,6,7,8,9,", 0, {1, 2, 3, 4, 5, 6, 7, 8}},
        {";0.5;", 0, {e, 0.5, 0}},      {",,,,", 0, {e, e, e, e, 0}},
        {"1\t2\t3", 0, {1, 2, 3, 0}},
    };
    for (const bool end : {false, true}) {
        for (const Case &c : end ? std::span<const Case>(ended) : std::span<const Case>(cases)) {
            SCOPED_TRACE(c.line);
            double v[8];
            EXPECT_EQ(READCPTDATALINE(c.line, end, v), c.error);
            for (size_t k = 0; k < 8; ++k) {
                const double want = k < c.values.size() ? c.values[k] : 0.0;
                EXPECT_TRUE(std::isnan(want) ? std::isnan(v[k]) : v[k] == want)
                    << "value " << k + 1 << " " << v[k];
            }
        }
    }
    // Whole lines of one character: no more than eight values, and numbers as long as a line.
    double v[8];
    EXPECT_EQ(READCPTDATALINE(std::string(256, ','), false, v), 0);
    EXPECT_TRUE(std::isnan(v[7]));
    EXPECT_EQ(READCPTDATALINE(std::string(256, ';'), true, v), 0);
    EXPECT_TRUE(std::isnan(v[7]));
    EXPECT_EQ(READCPTDATALINE(std::string(256, '9'), false, v), 0);
    EXPECT_DOUBLE_EQ(v[0], 1e256);
    EXPECT_EQ(READCPTDATALINE("1e" + std::string(254, '9'), false, v), ErrOverflow);
    EXPECT_EQ(READCPTDATALINE("1e-" + std::string(253, '9'), false, v), 0);
    EXPECT_EQ(v[0], 0.0);
    EXPECT_EQ(READCPTDATALINE(std::string(256, '-'), false, v), ErrBadCharacter);
}

TEST(ColumnReader, RecordNamesAndListLabels) {
    EXPECT_EQ(CPTRECORDNAME("C:\\data\\CPT01.txt"), "CPT01");
    EXPECT_EQ(CPTRECORDNAME("C:\\data\\a.jpeg"), "a.");
    EXPECT_EQ(CPTRECORDNAME("C:\\data\\abc"), "");
    EXPECT_EQ(CPTRECORDNAME("/home/u/site/CPT-7.GEF   "), "CPT-7");
    EXPECT_EQ(CPTRECORDNAME("/mixed\\dir/x\\B12.csv"), "B12");

    INITIALISEVARIABLES();
    CPTFILENAME(9).set("nine");
    CPTFILENAME(100).set(std::string(200, 'n'));
    EXPECT_EQ(RECORDLISTLABEL(9), "9     nine");
    EXPECT_EQ(RECORDLISTLABEL(10), "10   ");
    EXPECT_EQ(RECORDLISTLABEL(100).substr(0, 7), "100   n");
    EXPECT_EQ(RECORDLISTLABEL(100).size(), 128u);
}

class DataFile : public testing::Test {
  protected:
    int Read(const std::string &text, int start) {
        std::ofstream("data.txt", std::ios::binary) << text;
        IMPORTFILEPATH.set("data.txt");
        IMPORTSTARTLINE = start;
        return READCPTDATAFILE();
    }
};

TEST_F(DataFile, HeaderLinesSkippedAndCrLfReadLikeLf) {
    EXPECT_EQ(Read("Depth qc fs u2\r\n0.1 1 2 3\r\n0.2;4;5;6\r\n", 2), 2);
    EXPECT_EQ(IMPORTERROR, 0);
    EXPECT_EQ(CPTDATAALL(2, 1), 0.2);
    EXPECT_EQ(CPTDATAALL(2, 4), 6.0);
    EXPECT_EQ(CPTDATAALL(1, 5), 0.0);
}

TEST_F(DataFile, LineEndsOfCommonEditorsAndAByteOrderMark) {
    const std::string mark = "\xEF\xBB\xBF";
    struct Case {
        const char *what;
        std::string text;
        int start;
    };
    const Case cases[] = {
        {"CR only", "Depth qc\r0.1 1\r0.2 4\r", 2},
        {"CR only, no last end", "Depth qc\r0.1 1\r0.2 4", 2},
        {"mixed ends", "Depth qc\n0.1 1\r\n0.2 4\r", 2},
        {"mark before data", mark + "0.1 1\r\n0.2 4\r\n", 1},
        {"mark before a header", mark + "Depth qc\r0.1 1\r0.2 4\r", 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Read(c.text, c.start), 2);
        EXPECT_EQ(IMPORTERROR, 0);
        EXPECT_EQ(CPTDATAALL(1, 1), 0.1);
        EXPECT_EQ(CPTDATAALL(2, 2), 4.0);
    }
    // Only a mark at the start of the file is skipped; CR CR is a blank line between.
    EXPECT_EQ(Read("0.1 1\n" + mark + "0.2 4\n", 1), 0);
    EXPECT_EQ(IMPORTERRORLINE, 2);
    EXPECT_EQ(Read("0.1 1\r\r0.2 4\r", 1), 0);
    EXPECT_EQ(IMPORTERRORLINE, 2);
    // The mark does not count in the 256 characters of a line.
    EXPECT_EQ(Read(mark + "1" + std::string(254, ' ') + "2 3\n", 1), 1);
    EXPECT_EQ(CPTDATAALL(1, 2), 2.0);
}

TEST_F(DataFile, UnreadableLinesNameTheirLine) {
    struct Case {
        const char *what;
        std::string text;
        int start, line;
        std::string shown;
    };
    const std::string nuls(64, '\0');
    const Case cases[] = {
        {"header at the start line", "Depth qc\n1 2\n", 1, 1, "Depth qc"},
        {"blank last data line", "1 2\n3 4\n\n5 6\n", 1, 3, ""},
        {"start line past the end", "1 2\n3 4\n", 3, 3, "ends at line 2, before the start line 3"},
        {"start line past the end, no last line end", "1 2\n3 4", 500, 500,
         "ends at line 2, before the start line 500"},
        {"start line past 10,000", "1 2\n", 10001, 10001,
         "ends at line 1, before the start line 10001"},
        {"separators shown as blanks", "1;2\n3;x.y.z;1.2.3\n", 1, 2, "3 x.y.z 1.2.3"},
        {"NUL bytes to the line's end", "1 2\n" + nuls + "\r\n", 1, 2, nuls},
        {"NUL bytes after a value", "1 2\nx" + nuls + "  \n", 1, 2, "x" + nuls},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Read(c.text, c.start), 0);
        EXPECT_GT(IMPORTERROR, 0);
        EXPECT_EQ(IMPORTERRORLINE, c.line);
        EXPECT_EQ(IMPORTERRORTEXT.str(), c.shown);
    }
}

// What a chosen column's text stands for, with qc, fs and u2 in one unit: a number, a value no
// point may take, a missing-value marker, text in place of a number (quoted as written, its
// control bytes escaped), or a line that cannot be read. Text in a column that is not chosen,
// and a line that ends before a chosen column, leave the line as it is.
TEST_F(DataFile, ValuesOfTheChosenColumns) {
    INITIALISEVARIABLES();
    constexpr int MPA = IMPORTMPA, KPA = IMPORTKPA;
    struct Case {
        std::string line;
        int unit, error;
        std::string says; // empty when the line is kept
    };
    const std::string x254(254, 'x');
    const Case cases[] = {
        {"1.5 9999 30 40", KPA, 0, ""},
        {"1.5 +9.999E3 30 40", KPA, 0, ""},
        {"1.5 -9999 30 40", KPA, 0, "The qc at line 1 is -9999 kPa, a marker for a missing value."},
        {"1.5 99999 30 40", KPA, 0, "The qc at line 1 is 99999 kPa, a marker for a missing value."},
        {"1.5 9999 30 40", MPA, 0, "The qc at line 1 is 9999 MPa: qc must lie between"},
        {"9999 2.5 30 40", KPA, 0, "The depth at line 1 is 9999 m, a marker for a missing value."},
        {"1.5 2.5 9999 40", KPA, 0, "The fs at line 1 is 9999 kPa, a marker for a missing value."},
        {"1.5 2.5 30 9999", KPA, 0, "The u2 at line 1 is 9999 kPa, a marker for a missing value."},
        {"1.5 nan 30 40", MPA, 0, "The qc at line 1 is \"nan\", not a number: a missing value."},
        {"1.5 NaN 30 40", KPA, 0, "The qc at line 1 is \"NaN\", not a number"},
        {"1.5 n/a 30 40", MPA, 0, "The qc at line 1 is \"n/a\", not a number"},
        {"1.5 #N/A 30 40", MPA, 0, "The qc at line 1 is \"#N/A\", not a number"},
        {"1.5 inf 30 40", MPA, 0, "The qc at line 1 is \"inf\", not a number"},
        {"1.5 -Infinity 30 40", MPA, 0, "The qc at line 1 is \"-Infinity\", not a number"},
        {"1.5 1.#INF 30 40", MPA, 0, "The qc at line 1 is \"1.#INF\", not a number"},
        {"1.5 1e 30 40", MPA, 0, "The qc at line 1 is \"1e\", not a number"},
        {"1.5 2.5 - 40", KPA, 0, "The fs at line 1 is \"-\", not a number"},
        {"1.5 2.5 30 abc", KPA, 0, "The u2 at line 1 is \"abc\", not a number"},
        {"1.5 n\x01\xFF"
         "a 30 40",
         MPA, 0, "The qc at line 1 is \"n\\x01\\xFFa\", not a number"},
        {"1 " + x254 + "yz", MPA, 0, "The qc at line 1 is \"" + x254 + "\", not"},
        {"1.5 2.5 30 40 CLAY n/a", MPA, 0, ""},
        {"1.5 2.5", MPA, 0, ""},
        {"1.5 1e-999 30 40", MPA, 0, ""},
        {"1.5 1e308 30 40", MPA, 0, "The qc at line 1 is 1e+308 MPa: qc must lie between"},
        {"1.5 1e999 30 40", MPA, ErrOverflow, ""},
        {"1.5 1.2.3 30 40", MPA, ErrTwoPoints, ""},
        {"nan 2.5 30 40", MPA, ErrBadCharacter, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        IMPORTQCUNIT = IMPORTFSUNIT = IMPORTU2UNIT = c.unit;
        const int n = Read(c.line + "\n", 1);
        ASSERT_EQ(IMPORTERROR, c.error);
        if (c.error > 0) continue;
        std::string first;
        EXPECT_EQ(CHECKIMPORTPOINTS(n, first),
                  c.says.empty() ? std::vector<int>{} : std::vector<int>{1});
        EXPECT_EQ(first.rfind(c.says, 0), 0u) << first;
    }
    // The first value refused in a chosen column is the one quoted, in file order.
    IMPORTQCUNIT = IMPORTFSUNIT = IMPORTU2UNIT = MPA;
    std::string first;
    ASSERT_EQ(Read("1 2 3 4 clay\n2 2 - 4 sand\n3 nan 3 4\n", 1), 3);
    EXPECT_EQ(CHECKIMPORTPOINTS(3, first), (std::vector<int>{2, 3}));
    EXPECT_EQ(first, "The fs at line 2 is \"-\", not a number: a missing value.");
    IMPORTCOLUMN(1) = 5;
    ASSERT_EQ(Read("1 2 3 4 0.5\n2 2 3 4 x\n", 1), 2);
    EXPECT_EQ(CHECKIMPORTPOINTS(2, first), std::vector<int>{2});
    EXPECT_EQ(first, "The depth at line 2 is \"x\", not a number: a missing value.");
    IMPORTCOLUMN(1) = 1;
}

// An empty field in a chosen column is a missing value, named as empty; one in a column not
// chosen changes nothing. A file cut short after a separator ends in an empty field.
TEST_F(DataFile, EmptyFieldsOfTheChosenColumnsAreMissingValues) {
    INITIALISEVARIABLES();
    IMPORTQCUNIT = IMPORTFSUNIT = IMPORTU2UNIT = IMPORTMPA;
    std::string first;
    ASSERT_EQ(Read("depth,qc,fs,u2,n\n0.02,1.5,0.005,0.001,1\n0.04,1.6,,0.006,2\n"
                   "0.06;1.7;0.007;0.007;\n0.08;1.8;;0.008;3\n0.1,1.9,0.009,",
                   2),
              5);
    EXPECT_EQ(CHECKIMPORTPOINTS(5, first), (std::vector<int>{2, 4, 5}));
    EXPECT_EQ(first, "The fs at line 3 is empty: a missing value.");
    EXPECT_EQ(CPTDATAALL(2, 4), 0.006);
    EXPECT_EQ(CPTDATAALL(2, 5), 2.0);
    EXPECT_EQ(CPTDATAALL(3, 4), 0.007);
    EXPECT_TRUE(std::isnan(CPTDATAALL(5, 4)));

    // Text before an empty field is quoted; an empty field before text is called empty.
    ASSERT_EQ(Read("1,2,x,4\n2,2,,4\n", 1), 2);
    CHECKIMPORTPOINTS(2, first);
    EXPECT_EQ(first, "The fs at line 1 is \"x\", not a number: a missing value.");
    ASSERT_EQ(Read("1,,3,4\n2,y,3,4\n", 1), 2);
    CHECKIMPORTPOINTS(2, first);
    EXPECT_EQ(first, "The qc at line 1 is empty: a missing value.");

    // The same file with fs taken from column 5: its empty fields are in no chosen column.
    IMPORTCOLUMN(3) = 5;
    ASSERT_EQ(Read("1;2;;4;30\n2;2;;4;31\n", 1), 2);
    EXPECT_EQ(CHECKIMPORTPOINTS(2, first), std::vector<int>{});
    EXPECT_EQ(CPTDATAALL(2, 5), 31.0);
    IMPORTCOLUMN(3) = 3;

    // A separator before the first value closes an empty depth, and a line of separators alone
    // before more data is one of empty fields.
    ASSERT_EQ(Read("depth,qc,fs,u2\n0.02,1.5,0.005,0.001\n,1.7,0.022,0.007\n;1.7;0.022;0.007\n"
                   "  ,1.7,0.022,0.007\n,,,,\n0.1,1.9,0.009,0.009\n",
                   2),
              6);
    EXPECT_EQ(CHECKIMPORTPOINTS(6, first), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(first, "The depth at line 3 is empty: a missing value.");
    EXPECT_EQ(CPTDATAALL(3, 2), 1.7);
    EXPECT_EQ(CPTDATAALL(4, 4), 0.007);
    EXPECT_EQ(CPTDATAALL(6, 1), 0.1);

    // An Id column left empty but on one line, not chosen: every value stays in its column.
    for (int kind = 1; kind <= 4; ++kind)
        IMPORTCOLUMN(kind) = kind + 1;
    ASSERT_EQ(Read("Id,Depth,qc,fs,u2\n,0.02,1.5,0.005,0.001\n7,0.04,1.6,0.006,0.002\n"
                   ",0.06,1.7,0.007,0.003\n",
                   2),
              3);
    EXPECT_EQ(CHECKIMPORTPOINTS(3, first), std::vector<int>{});
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(CPTDATAALL(row, 2), 0.02 * row);
        EXPECT_EQ(CPTDATAALL(row, 5), 0.001 * row);
    }
    for (int kind = 1; kind <= 4; ++kind)
        IMPORTCOLUMN(kind) = kind;
}

// Loggers and GEF files end every value with its separator, the last one too. A comma or a
// semicolon that ends every data line therefore ends the last value: a file of depth, qc and
// fs alone reads u2 from column 4 as 0, as it does without that separator. Where only some
// lines end with one, it leaves an empty last value, which is missing.
TEST_F(DataFile, ASeparatorEndingEveryDataLineEndsItsLastValue) {
    INITIALISEVARIABLES();
    IMPORTQCUNIT = IMPORTFSUNIT = IMPORTU2UNIT = IMPORTMPA;
    struct Case {
        const char *what;
        std::string text;
        int start;
        std::vector<int> refused;
    };
    const Case cases[] = {
        {"semicolons, CR LF and a blank last line",
         "#COLUMN= 3\r\n#EOH=\r\n0.02;1.5;0.010;\r\n0.04;1.6;0.011;\r\n\r\n",
         3,
         {}},
        {"commas with blanks after", "d,qc,fs\n0.02, 1.5, 0.010,  \n0.04,1.6,0.011,\t\n", 2, {}},
        {"one line without", "0.02;1.5;0.010;\n0.04;1.6;0.011\n0.06;1.7;0.012;\n", 1, {1, 3}},
        {"an empty value before the last separator", "0.02;1.5;;\n0.04;1.6;0.011;\n", 1, {1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const int n = Read(c.text, c.start);
        ASSERT_EQ(IMPORTERROR, 0);
        std::string first;
        EXPECT_EQ(CHECKIMPORTPOINTS(n, first), c.refused) << first;
    }
    ASSERT_EQ(Read(cases[0].text, cases[0].start), 2);
    EXPECT_EQ(CPTDATAALL(2, 3), 0.011);
    EXPECT_EQ(CPTDATAALL(2, 4), 0.0);
    std::string first;
    ASSERT_EQ(Read(cases[2].text, 1), 3);
    CHECKIMPORTPOINTS(3, first);
    EXPECT_EQ(first, "The u2 at line 1 is empty: a missing value.");
}

// Editors and loggers end a file with blank lines; only a blank line with data after it is
// a blank data line, which cannot be read.
TEST_F(DataFile, BlankLinesAtTheEndAreNoDataLines) {
    struct Case {
        const char *what;
        std::string text;
        int points, error, line;
    };
    const Case cases[] = {
        {"one blank last line", "1 2\n3 4\n\n", 2, 0, 0},
        {"CR LF and several", "1 2\r\n3 4\r\n\r\n  \r\n\r\n", 2, 0, 0},
        {"only separators, as a spreadsheet writes an empty row", "1;2\r\n3;4\r\n;;;\r\n", 2, 0, 0},
        {"a blank line before more data", "1 2\n\n\n3 4\n\n", 0, 10, 2},
        {"only separators before more data", "1;2\r\n;;;\r\n3;4\r\n;\r\n", 3, 0, 0},
        {"a blank line after separators before more data", "1,2\n,,\n\n3,4\n", 0, 10, 3},
        {"nothing but blank lines", "Depth\n\n\n", 0, 10, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Read(c.text, c.text[0] == 'D' ? 2 : 1), c.points);
        EXPECT_EQ(IMPORTERROR, c.error);
        if (c.error > 0) {
            EXPECT_EQ(IMPORTERRORLINE, c.line);
        }
        EXPECT_FALSE(IMPORTPASTLIMIT);
    }
}

TEST_F(DataFile, OnlyTheFirst10000LinesAnd256CharactersCount) {
    std::string text;
    for (int i = 1; i <= 10000; ++i)
        text += std::to_string(i) + " 1\n";
    // The file goes on past line 10,000 only with a line that holds something.
    struct Case {
        const char *what, *after;
        bool past;
    };
    for (const Case &c :
         {Case{"nothing after", "", false}, Case{"blank lines after", "\n \r\n;\n", false},
          Case{"data after", "10001 1\n", true},
          Case{"data after blank lines", "\n\n10003 1", true}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Read(text + c.after, 1), 10000);
        EXPECT_EQ(IMPORTERROR, 0);
        EXPECT_EQ(IMPORTPASTLIMIT, c.past);
    }
    EXPECT_EQ(CPTDATAALL(10000, 1), 10000.0);
    // A blank line 10,000 with data after it is a blank data line, as before; one of separators
    // alone is one of empty fields.
    const std::string upTo9999 = text.substr(0, text.rfind("10000 1\n"));
    EXPECT_EQ(Read(upTo9999 + "\n10001 1\n", 1), 0);
    EXPECT_EQ(IMPORTERRORLINE, 10000);
    EXPECT_EQ(Read(upTo9999 + ",,\n10001 1\n", 1), 10000);
    EXPECT_TRUE(IMPORTPASTLIMIT);
    EXPECT_TRUE(std::isnan(CPTDATAALL(10000, 1)));

    text.clear();
    for (int i = 1; i < 10000; ++i)
        text += "1 1\n";
    EXPECT_EQ(Read(text + "bad\n", 1), 0);
    EXPECT_EQ(IMPORTERRORLINE, 10000);

    // A start line after line 10,000: where the file ends, or that it was read no further.
    EXPECT_EQ(Read(text + "1 1\n", 10001), 0);
    EXPECT_EQ(IMPORTERROR, IMPORTREADERROR);
    EXPECT_EQ(IMPORTERRORTEXT.str(), "ends at line 10000, before the start line 10001");
    EXPECT_EQ(Read(text + "1 1\n\n1 1\n", 10005), 0);
    EXPECT_EQ(IMPORTERROR, IMPORTREADERROR);
    EXPECT_EQ(IMPORTERRORTEXT.str(),
              "is read only as far as line 10,000, before the start line 10005");

    // A value that starts after character 256 is not read.
    EXPECT_EQ(Read("1" + std::string(254, ' ') + "2 3\n", 1), 1);
    EXPECT_EQ(CPTDATAALL(1, 2), 2.0);
    EXPECT_EQ(CPTDATAALL(1, 3), 0.0);
}

// A stream whose reads fail after its text, as a file buffer's do on a failing disk: the
// system's reason goes out in an exception from inside the buffer.
class FailingBuffer : public std::streambuf {
  public:
    explicit FailingBuffer(std::string text) : text_(std::move(text)) {
        setg(text_.data(), text_.data(), text_.data() + text_.size());
    }

  protected:
    int_type underflow() override {
        throw std::ios_base::failure("read", std::error_code(EIO, std::generic_category()));
    }

  private:
    std::string text_;
};

TEST(LineReader, AReadErrorEndsTheLinesAsAnErrorNotAnEnd) {
    struct Case {
        const char *text;
        int lines; // before the failing read; a line it cuts short is not one of them
    };
    for (const Case &c : {Case{"1 2\n3 4\n", 2}, Case{"1 2\n3 4", 1}, Case{"", 0}}) {
        SCOPED_TRACE(c.text);
        FailingBuffer buffer(c.text);
        std::istream in(&buffer);
        std::string line, problem;
        int lines = 0;
        while (NEXTCPTFILELINE(in, line, problem))
            ++lines;
        EXPECT_EQ(lines, c.lines);
        EXPECT_TRUE(in.bad());
        EXPECT_EQ(problem, "Input/output error");
    }
    std::istringstream whole("1 2\n3 4");
    std::string line, problem;
    while (NEXTCPTFILELINE(whole, line, problem)) {
    }
    EXPECT_FALSE(whole.bad());
    EXPECT_EQ(problem, "");
}

// Nothing but a regular file is read, and each refusal says why without reading on: a pipe
// that no one writes to or a device that never ends must not stall the import.
TEST_F(DataFile, FilesThatCannotBeReadAreRefusedSayingWhy) {
    std::filesystem::create_directory("folder.txt");
    std::filesystem::remove("pipe.txt");
    ASSERT_EQ(mkfifo("pipe.txt", 0600), 0);
    std::ofstream("empty.txt").close();
    struct Case {
        const char *path, *says;
        int line;
    };
    const Case cases[] = {
        {"folder.txt", "cannot be read: Is a directory", 0},
        {"pipe.txt", "cannot be read: it is not a regular file", 0},
        {"/dev/zero", "cannot be read: it is not a regular file", 0},
        {"/dev/null", "cannot be read: it is not a regular file", 0},
        {"missing.txt", "cannot be read: No such file or directory", 0},
        {"empty.txt", "is empty", 0},
        // Listed as a regular file, but every read of it fails.
        {"/proc/self/mem", "cannot be read at line 1: Input/output error", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        CPTDATAALL(1, 1) = 7.5;
        IMPORTFILEPATH.set(c.path);
        IMPORTSTARTLINE = 1;
        EXPECT_EQ(READCPTDATAFILE(), 0);
        EXPECT_EQ(IMPORTERROR, IMPORTREADERROR);
        EXPECT_EQ(IMPORTERRORLINE, c.line);
        EXPECT_EQ(IMPORTERRORTEXT.str(), c.says);
        EXPECT_EQ(CPTDATAALL(1, 1), 7.5);
    }
}

TEST(PrintableText, ControlAndNonTextBytesEscaped) {
    const std::pair<std::string, std::string> cases[] = {
        {"0.1 2.5 kPa", "0.1 2.5 kPa"},
        {"Z\xC3\xBCrich \xE2\x80\x93 \xF0\x9F\x98\x80",
         "Z\xC3\xBCrich \xE2\x80\x93 \xF0\x9F\x98\x80"},
        {std::string("a\0b\x01\x7F", 5), "a\\x00b\\x01\\x7F"},
        {"\xFF\xFE#", "\\xFF\\xFE#"},
        {"Z\xFCrich", "Z\\xFCrich"},         // Latin-1, not UTF-8
        {"\xC3", "\\xC3"},                   // cut short at the end
        {"\xC0\x80", "\\xC0\\x80"},          // overlong
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"}, // a surrogate
        {"\xC2\x85", "\\xC2\\x85"},          // a C1 control
    };
    for (const auto &[text, shown] : cases)
        EXPECT_EQ(PRINTABLETEXT(text), shown) << text;
}

} // namespace
