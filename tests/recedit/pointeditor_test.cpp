// The point editor: what comes back from the grid and the name field when it closes.
#include "app/closecptdataeditdialog.h"
#include "app/loadcptdataeditdialog.h"
#include "app/openmycptfile.h"
#include "app/recordlistlabel.h"
#include "app/savemycptinputbinaryfile.h"
#include "data/variables.h"
#include "multiplot/multiplotkeyname.h"
#include "plots/panelrecordname.h"
#include "plots/recordtitle.h"
#include "plots/selectedrecord.h"
#include "recordfixture.h"
#include "resources/resourceids.h"
#include "ui/commondialog.h"
#include "ui/dialog.h"
#include "ui/grid.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Each test starts with fresh record windows; records are added directly and the editor is opened
// on the selected one.
class PointEditor : public testing::Test {
  protected:
    void SetUp() override { StartRecordWindows(); }
    // Puts text into a cell of the edit grid as a user would type it. Column 2 is depth, 3 qc, 4
    // fs and 5 u2; rows are points from 1.
    static void Type(int column, int row, const std::string &text) {
        WDialogSelect(IDD_CPTEDIT);
        WGridPutCellString(IDF_EDITGRID, column, row, text);
    }
    // Hides the dialog, then runs the close handler, which reads the grid and the name field back
    // into the record.
    static void Close() {
        WDialogSelect(IDD_CPTEDIT);
        WDialogHide();
        CLOSECPTDATAEDITDIALOG();
    }
};

// Wraps a plain string in the PathName type that the file functions take.
PathName PathOf(const std::string &s) {
    PathName n;
    n.set(s);
    return n;
}

// Compares the bytes of the two doubles, so -0.0 differs from 0.0 and 0.1 + 0.2 differs from 0.3,
// unlike ==.
bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST_F(PointEditor, UntouchedCellsKeepEveryBit) {
    // The values have more digits than the grid's three decimals show, so reading a shown cell
    // back would change them; -0.0 also tests the sign.
    const std::vector<PointValues> points = {{0.0125, 1.23456789012345, 0.1 + 0.2, -3.00049},
                                             {0.5, 1e-9, 123456789012.5, -0.0},
                                             {1.0, 2.0004999, 17.0, -999.0}};
    // A first record, so the edited record is number 2 and not 1.
    AddRecord("A", {{1.0, 1.0, 1.0, 1.0}});
    int k = AddRecord("  lead", points);
    LOADCPTDATAEDITDIALOG();
    EXPECT_TRUE(WDialogVisible(IDD_CPTEDIT));
    EXPECT_EQ(WDialogFieldText(IDD_CPTEDIT, IDF_EDITNAME), "lead");
    WDialogSelect(IDD_CPTEDIT);
    std::string cell;
    WGridGetCellString(IDF_EDITGRID, 3, 1, cell);
    // qc is shown with three decimals: 1.23456789012345 appears as "1.235".
    EXPECT_EQ(cell, "1.235");
    Close();
    for (int j = 1; j <= 3; ++j) {
        EXPECT_TRUE(SameBits(CPTDEPTHALL(j, k), points[j - 1].depth)) << j;
        EXPECT_TRUE(SameBits(CPTQCALL(j, k), points[j - 1].qc)) << j;
        EXPECT_TRUE(SameBits(CPTFSALL(j, k), points[j - 1].fs)) << j;
        EXPECT_TRUE(SameBits(CPTFUALL(j, k), points[j - 1].u2)) << j;
    }
    // The field shows the name without its leading blanks; left so, the name keeps them.
    EXPECT_EQ(CPTFILENAME(k).str(), "  lead");
    EXPECT_EQ(SELECTEDRECORD(), k);
}

// A record name in a single-byte code page, as older projects hold them, is shown as Latin-1
// and keeps its bytes through Open, the editor and Save; a name typed anew is kept as typed.
TEST_F(PointEditor, CodePageNameKeepsItsBytesUnlessEdited) {
    // The name's bytes are in a single-byte code page: 0xFC and 0xDF each stand alone, which is
    // not valid UTF-8.
    const std::string name = "M\xFCller Stra\xDF"
                             "e";
    AddRecord(name, {{0.5, 2.0, 20.0, 5.0}, {1.0, 3.0, 30.0, 8.0}});
    std::string problem;
    ASSERT_TRUE(SAVEMYCPTINPUTBINARYFILE(PathOf("old.viZIV"), problem)) << problem;
    const std::string old = ReadFile("old.viZIV");
    // The saved file holds the name's raw bytes, followed by a blank, at the offset the test
    // expects.
    ASSERT_EQ(old.substr(476, name.size() + 1), name + " ");
    // Empties the store, so the opened file's record becomes record 1.
    CPTFILENUM = 0;
    ASSERT_TRUE(OPENMYCPTFILE(PathOf("old.viZIV")));
    LOADCPTDATAEDITDIALOG();
    // The field shows those bytes read as Latin-1, in UTF-8.
    EXPECT_EQ(WDialogFieldText(IDD_CPTEDIT, IDF_EDITNAME), "M\u00fcller Stra\u00dfe");
    Close();
    ASSERT_TRUE(SAVEMYCPTINPUTBINARYFILE(PathOf("new.viZIV"), problem)) << problem;
    // Opening, closing the editor unchanged and saving gives a file equal byte for byte to the
    // first one.
    EXPECT_EQ(ReadFile("new.viZIV"), old);

    LOADCPTDATAEDITDIALOG();
    WDialogSelect(IDD_CPTEDIT);
    // Typed text arrives as UTF-8 and is stored as UTF-8, not turned back into the code page.
    WDialogPutString(IDF_EDITNAME, "M\u00fcller Stra\u00dfe 2");
    Close();
    EXPECT_EQ(CPTFILENAME(1).str(), "M\u00fcller Stra\u00dfe 2");
}

// Every place that names the record shows such a name as the editor does, its stored bytes
// unchanged; a name cut to a length is cut between letters, not within one.
TEST_F(PointEditor, CodePageNameShowsAlikeWhereverTheRecordIsNamed) {
    // The leading blank shows which views trim the name and which keep it.
    const std::string name = " M\xFCller Stra\xDF"
                             "e";
    const int k = AddRecord(name, {{0.5, 2.0, 20.0, 5.0}});
    const std::string number = std::to_string(k) + "     ";
    // The list label is the number, five blanks and the whole name, leading blank included; the
    // panel name drops that blank.
    EXPECT_EQ(RECORDLISTLABEL(k), number + " M\u00fcller Stra\u00dfe");
    EXPECT_EQ(RECORDTITLE("Title", k), "Title -  M\u00fcller Stra\u00dfe");
    EXPECT_EQ(PANELRECORDNAME(k), "M\u00fcller Stra\u00dfe");
    EXPECT_EQ(MULTIPLOTKEYNAME(k), "M\u00fcller Stra\u00dfe" + std::string(20, ' '));
    EXPECT_EQ(CPTFILENAME(k).str(), name);

    std::string letters;
    // 122 letters of two UTF-8 bytes each, 244 bytes: the list label keeps 122 letters of the 200,
    // so no letter is split.
    for (int i = 0; i < 122; ++i)
        letters += "\u00fc";
    const int l = AddRecord(std::string(200, '\xFC'), {{0.5, 2.0, 20.0, 5.0}});
    EXPECT_EQ(RECORDLISTLABEL(l), std::to_string(l) + "     " + letters);
    // The key name keeps 70 bytes, which is 35 whole letters.
    EXPECT_EQ(MULTIPLOTKEYNAME(l), letters.substr(0, 70));
    EXPECT_EQ(CPTFILENAME(l).str(), std::string(200, '\xFC'));
}

// An emptied cell keeps the stored value, and a typed value in exponent form such as "1e2" is read
// as 100.
TEST_F(PointEditor, TypedValuesStoredEmptiedCellsKept) {
    int k = AddRecord("A", {{0.5, 2.0, 20.0, 5.0}, {1.0, 3.0, 30.0, 8.0}});
    LOADCPTDATAEDITDIALOG();
    Type(3, 1, "4.5");
    Type(4, 1, "-12.25");
    Type(5, 1, "");
    Type(3, 2, "");
    Type(5, 2, "1e2");
    // Depth is shown but not read back, so 7.0 typed here leaves depth 1.0.
    Type(2, 2, "7.0"); // depths are never read back
    Close();
    EXPECT_EQ(CPTQCALL(1, k), 4.5);
    EXPECT_EQ(CPTFSALL(1, k), -12.25);
    EXPECT_EQ(CPTFUALL(1, k), 5.0);
    EXPECT_EQ(CPTQCALL(2, k), 3.0);
    EXPECT_EQ(CPTFUALL(2, k), 100.0);
    EXPECT_EQ(CPTDEPTHALL(2, k), 1.0);
}

// Twelve points: three text cells in rows 1 to 3, one good value in row 4, and "x" in qc for rows
// 5 to 12.
TEST_F(PointEditor, CellsThatAreNoNumberAreNamedAndKeepTheirValue) {
    std::vector<PointValues> points;
    for (int j = 1; j <= 12; ++j)
        points.push_back({0.1 * j, 2.0, 20.0, 5.0});
    int k = AddRecord("A", points);
    LOADCPTDATAEDITDIALOG();
    // A decimal comma is not a number here; the cell is refused and keeps 2.0.
    Type(3, 2, "1,5");
    Type(5, 1, "abc");
    Type(4, 3, "2 3");
    Type(4, 4, "7.5");
    for (int j = 5; j <= 12; ++j)
        Type(3, j, "x");
    Close();
    EXPECT_EQ(CPTQCALL(2, k), 2.0);
    EXPECT_EQ(CPTFUALL(1, k), 5.0);
    EXPECT_EQ(CPTFSALL(3, k), 20.0);
    EXPECT_EQ(CPTFSALL(4, k), 7.5);
    // The message lists refused cells in point order, each with its column name, unit and the text
    // quoted.
    std::string message = CommonDialogLastMessage();
    EXPECT_NE(message.find("Point 1, u2 (kPa): \"abc\""), std::string::npos) << message;
    EXPECT_NE(message.find("Point 2, qc (MPa): \"1,5\""), std::string::npos) << message;
    EXPECT_NE(message.find("Point 3, fs (kPa): \"2 3\""), std::string::npos) << message;
    EXPECT_EQ(message.find("Point 4,"), std::string::npos) << message;
    // Eleven refused cells: ten named, one counted.
    EXPECT_NE(message.find("Point 11, qc (MPa)"), std::string::npos) << message;
    EXPECT_EQ(message.find("Point 12,"), std::string::npos) << message;
    EXPECT_NE(message.find("and 1 more."), std::string::npos) << message;
}

// Editing qc of point 2 recalculates that point's derived values only; point 1's qt stays exactly
// as it was.
TEST_F(PointEditor, QcEditReinterpretsThatPoint) {
    int k = AddRecord("A", {{0.5, 2.0, 20.0, 5.0}, {1.0, 3.0, 30.0, 8.0}});
    double icBefore = CPTIC(2), qtOther = CPTQT(1);
    LOADCPTDATAEDITDIALOG();
    Type(3, 2, "6");
    Close();
    // qt = qc + (1 - a) u2 / 1000 with a = 0.8.
    EXPECT_DOUBLE_EQ(CPTQT(2), 6.0 + 0.2 * 8.0 * 0.001);
    EXPECT_NE(CPTIC(2), icBefore);
    EXPECT_EQ(CPTQT(1), qtOther);
    EXPECT_EQ(CPTQCALL(2, k), 6.0);
}

// Renaming record 2 keeps it selected and rewrites its list label as the number, five blanks and
// the new name.
TEST_F(PointEditor, RenameRelabelsAndKeepsSelection) {
    AddRecord("A", {{0.5, 2.0, 20.0, 5.0}});
    AddRecord("B", {{0.5, 2.0, 20.0, 5.0}});
    AddRecord("C", {{0.5, 2.0, 20.0, 5.0}});
    SelectRecord(2);
    LOADCPTDATAEDITDIALOG();
    WDialogSelect(IDD_CPTEDIT);
    WDialogPutString(IDF_EDITNAME, "Renamed site");
    Close();
    EXPECT_EQ(CPTFILENAME(2).str(), "Renamed site");
    EXPECT_EQ(SELECTEDRECORD(), 2);
    EXPECT_EQ(WDialogFieldText(IDD_RECORDLIST, IDF_RECORDLIST), "2     Renamed site");
}

// A blank name is refused by name, as a cell is, and the record keeps its name; its points
// are taken all the same. A record that has no name keeps none without a word.
TEST_F(PointEditor, BlankNameRefusedAndOldNameKept) {
    AddRecord("A", {{0.5, 2.0, 20.0, 5.0}});
    AddRecord("Site B", {{0.5, 2.0, 20.0, 5.0}});
    // Both an empty name and one of blanks alone are refused.
    for (const char *blank : {"", "   "}) {
        SCOPED_TRACE(std::string("\"") + blank + "\"");
        SelectRecord(2);
        LOADCPTDATAEDITDIALOG();
        WDialogSelect(IDD_CPTEDIT);
        WDialogPutString(IDF_EDITNAME, blank);
        // A qc is typed too, to show that the points are taken even though the name is refused.
        Type(3, 1, "3.5");
        Close();
        EXPECT_EQ(CPTFILENAME(2).str(), "Site B");
        EXPECT_EQ(CPTQCALL(1, 2), 3.5);
        EXPECT_EQ(SELECTEDRECORD(), 2);
        EXPECT_EQ(WDialogFieldText(IDD_RECORDLIST, IDF_RECORDLIST), "2     Site B");
        EXPECT_EQ(CommonDialogLastMessage(),
                  "CPT File Name must not be blank; the record keeps its name \"Site B\".");
    }
    // A record created with no name; closing the editor without typing keeps it nameless.
    int k = AddRecord("", {{0.5, 2.0, 20.0, 5.0}});
    SelectRecord(k);
    // Shows a message first, so the check below proves that closing the editor showed none.
    WMessageBox(MessageOk, IconNone, 1, "before", "TERVOX");
    LOADCPTDATAEDITDIALOG();
    Close();
    EXPECT_TRUE(CPTFILENAME(k).blank());
    EXPECT_EQ(CommonDialogLastMessage(), "before");
}

// With no points the grid has no rows; closing changes the name and leaves the point count at 0.
TEST_F(PointEditor, RecordWithoutPointsChangesOnlyItsName) {
    int k = AddRecord("Empty", {});
    LOADCPTDATAEDITDIALOG();
    WDialogSelect(IDD_CPTEDIT);
    EXPECT_EQ(WGridRowCount(IDF_EDITGRID), 0);
    WDialogPutString(IDF_EDITNAME, "Still empty");
    Close();
    EXPECT_EQ(CPTFILENAME(k).str(), "Still empty");
    EXPECT_EQ(CPTLINEALL(k), 0);
}

} // namespace
