// The general results grid and the two file exports of the main page, including files that
// cannot be written.
#include "../support/programwindows.h"
#include "app/loadmaingui.h"
#include "data/variables.h"
#include "plots/displaygeneralcptdata.h"
#include "plots/exportgeneralcptdata.h"
#include "plots/exportmainplotdxf.h"
#include "resources/resourceids.h"
#include "ui/commondialog.h"
#include "ui/dialog.h"
#include "ui/grid.h"
#include "ui/window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Each test starts the program windows and loads the main GUI, so the general results dialog and
// its grid exist before DISPLAYGENERALCPTDATA fills them.
class ResultsGrid : public testing::Test {
  protected:
    void SetUp() override {
        StartProgramWindows();
        LOADMAINGUI();
    }
    // Selects the results dialog first because the grid calls act on the selected dialog, then
    // returns one cell's text; columns and rows count from 1.
    static std::string Cell(int column, int row) {
        std::string text;
        WDialogSelect(IDD_GENERALRESULTS);
        WGridGetCellString(IDF_GENERALGRID, column, row, text);
        return text;
    }
};

TEST_F(ResultsGrid, RowsFollowTheRecordWithTheirFormats) {
    // Only row 2 is given values; the grid still gets CPTLINE rows, so row 1 shows whatever the
    // store holds there.
    CPTLINE = 2;
    SURFACELEVEL = 5.0;
    CPTDEPTH(2) = 1.25;
    CPTQCIN(2) = 3.0;
    CPTQC(2) = 9.0; // averaged: not shown
    CPTSBTN(2) = 0;
    CPTN60(2) = 17;
    CPTKS(2) = 1.234e-5;
    DISPLAYGENERALCPTDATA();
    WDialogSelect(IDD_GENERALRESULTS);
    EXPECT_EQ(WGridRowCount(IDF_GENERALGRID), 2);
    EXPECT_EQ(Cell(1, 2), "1.250");
    // The level column is the surface level less the depth: 5.0 - 1.25 = 3.75, shown with three
    // decimals.
    EXPECT_EQ(Cell(2, 2), "3.750");
    // Column 3 shows the input qc (3.0), not the averaged CPTQC of 9.0.
    EXPECT_EQ(Cell(3, 2), "3.000");
    EXPECT_EQ(Cell(16, 2), "0");
    EXPECT_EQ(Cell(18, 2), "17");
    // Column 21 shows its value in exponent form with two decimals: 1.234e-5 becomes "1.23E-05".
    EXPECT_EQ(Cell(21, 2), "1.23E-05");
    // With no points the grid is emptied, not left holding the earlier rows.
    CPTLINE = 0;
    DISPLAYGENERALCPTDATA();
    EXPECT_EQ(WGridRowCount(IDF_GENERALGRID), 0);
}

TEST_F(ResultsGrid, ExportWritesHeadingsOnlyForAnEmptyRecordAndNamesAFileItCannotWrite) {
    CPTLINE = 0;
    DISPLAYGENERALCPTDATA();
    const std::string path = (std::filesystem::current_path() / "empty.csv").string();
    // The queued path answers the next file picker that EXPORTGENERALCPTDATA opens.
    CommonDialogQueueFile(path);
    EXPORTGENERALCPTDATA();
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.rfind("\"Depth (m)\",\"Level (m)\",", 0), 0u);
    // The file ends with the last heading and CR LF, so an empty record gives the heading row and
    // no data rows.
    EXPECT_EQ(bytes.substr(bytes.size() - 15), "\"Cv (m^2/yr)\"\r\n");
    // A file in a folder that does not exist cannot be created; the message names the path and the
    // system's reason.
    const std::string bad = (std::filesystem::current_path() / "no-such-folder" / "x.csv").string();
    CommonDialogQueueFile(bad);
    EXPORTGENERALCPTDATA();
    EXPECT_EQ(CommonDialogLastMessage(),
              "The file " + bad + " could not be written (No such file or directory).");
}

TEST_F(ResultsGrid, DxfExportNamesItsFileWhenItCannotWriteIt) {
    // A directory in the place of the default file makes the export refuse it as not a regular
    // file.
    std::filesystem::create_directory("export_default.dxf");
    EXPORTMAINPLOTDXF();
    EXPECT_EQ(CommonDialogLastMessage(),
              "The file export_default.dxf could not be written (it is not a regular file).");
    // Once the directory is gone, the same export writes a regular file under that default name.
    std::filesystem::remove("export_default.dxf");
    EXPORTMAINPLOTDXF();
    EXPECT_TRUE(std::filesystem::is_regular_file("export_default.dxf"));
}

} // namespace
