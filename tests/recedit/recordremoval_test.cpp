// Removing a record: what moves, what stays with the list position, what becomes current.
#include "app/deletecptfile.h"
#include "data/variables.h"
#include "plots/selectedrecord.h"
#include "recordfixture.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"
#include "ui/menu.h"
#include "ui/window.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each test starts with fresh record windows; ThreeRecords fills them with three distinct records.
class RecordRemoval : public testing::Test {
  protected:
    void SetUp() override { StartRecordWindows(); }
    // Three records whose values and settings tell them apart.
    static void ThreeRecords() {
        for (int k = 1; k <= 3; ++k) {
            std::string name(1, char('A' + k - 1));
            AddRecord(name, {{0.5, 1.0 * k, 10.0 * k, 2.0}, {1.0, 2.0 * k, 20.0 * k, 3.0}});
            NKTALL(k) = 10.0 + k;
            AVERAGEOPTIONALL(k) = k;
            DRILLOUTDEPTHALL(k) = 0.1 * k;
            PLOTINLEVELALL(k) = k == 3;
            CPTCOLOR(k) = 100 * k;
            CPTLINETYPE(k) = k == 2 ? 2 : 0;
        }
    }
    // Makes the window current, because the menu call acts on the current window, then returns the
    // state WMenuGetState reports for MenuGreyed.
    static bool Enabled(int window, int command) {
        WindowMakeCurrent(window);
        return WMenuGetState(command, MenuGreyed);
    }
    static std::string ListText() { return WDialogFieldText(IDD_RECORDLIST, IDF_RECORDLIST); }
};

TEST_F(RecordRemoval, MiddleRecordClosesTheGap) {
    ThreeRecords();
    SelectRecord(3);
    double qtOfC = CPTQT(2);
    SelectRecord(2);
    // Removing B moves C from place 3 to place 2 with its points and its settings.
    DELETECPTFILE();
    ASSERT_EQ(CPTFILENUM, 2);
    EXPECT_EQ(CPTFILENAME(1).str(), "A");
    EXPECT_EQ(CPTFILENAME(2).str(), "C");
    // C's second qc is 2 * 3 = 6.0 and its first fs is 10 * 3 = 30.0.
    EXPECT_EQ(CPTQCALL(2, 2), 6.0);
    EXPECT_EQ(CPTFSALL(1, 2), 30.0);
    EXPECT_EQ(NKTALL(2), 13.0);
    EXPECT_EQ(AVERAGEOPTIONALL(2), 3);
    // 0.1 * 3 in doubles is 0.30000000000000004; it is matched exactly, so the value was moved and
    // not computed again.
    EXPECT_EQ(DRILLOUTDEPTHALL(2), 0.30000000000000004);
    EXPECT_EQ(PLOTINLEVELALL(2), 1);
    // Styles belong to positions.
    EXPECT_EQ(CPTCOLOR(2), 200);
    EXPECT_EQ(CPTLINETYPE(2), 2);
    // C is current: selected, loaded and in the settings panel.
    EXPECT_EQ(SELECTEDRECORD(), 2);
    EXPECT_EQ(ListText(), "2     C");
    // The calculated qt of C is the same before and after it moved.
    EXPECT_EQ(CPTQT(2), qtOfC);
    EXPECT_EQ(NKT, 13.0);
    EXPECT_EQ(AVERAGEOPTION, 3);
    // The vacated place holds no points.
    EXPECT_EQ(CPTQCALL(2, 3), 0.0);
    EXPECT_EQ(CPTDEPTHALL(1, 3), 0.0);
}

TEST_F(RecordRemoval, LastRecordSelectsTheNewLast) {
    ThreeRecords();
    SelectRecord(3);
    DELETECPTFILE();
    EXPECT_EQ(CPTFILENUM, 2);
    EXPECT_EQ(SELECTEDRECORD(), 2);
    EXPECT_EQ(ListText(), "2     B");
    // B's first qc is 1.0 * 2 = 2.0, so B is the record now loaded.
    EXPECT_EQ(CPTQC(1), 2.0);
}

TEST_F(RecordRemoval, ControlStatesFollowTheCount) {
    ThreeRecords();
    SelectRecord(1);
    // Two removals at place 1 leave C alone; with one record left the remove command and its
    // toolbar button are no longer enabled.
    DELETECPTFILE();
    EXPECT_TRUE(Enabled(0, IDC_REMOVECPT));
    SelectRecord(1);
    DELETECPTFILE();
    ASSERT_EQ(CPTFILENUM, 1);
    EXPECT_EQ(CPTFILENAME(1).str(), "C");
    EXPECT_FALSE(Enabled(0, IDC_REMOVECPT));
    EXPECT_FALSE(Enabled(3, IDC_TBDELETECPT));
    WDialogSelect(IDD_RECORDLIST);
    EXPECT_EQ(WDialogFieldText(IDD_RECORDLIST, IDF_RECORDLIST), "1     C");
    // With one record left nothing more is removed.
    DELETECPTFILE();
    EXPECT_EQ(CPTFILENUM, 1);
}

TEST_F(RecordRemoval, FullStoreEnablesAddAgainAndRelabels) {
    // Fills the store to MAXRECORDS; removing place 9 moves R10 into place 9 and relabels that
    // list line.
    for (int k = 1; k <= MAXRECORDS; ++k)
        AddRecord("R" + std::to_string(k), {{0.5, 1.0, 10.0, 2.0}});
    SelectRecord(9);
    DELETECPTFILE();
    EXPECT_EQ(CPTFILENUM, MAXRECORDS - 1);
    EXPECT_EQ(ListText(), "9     R10");
}

} // namespace
