/*
 * Describes the Load CPT File dialog. A top band lets the user choose which file column and unit
 * hold depth, qc, fs and u2, and the first data line to read, and shows the total line count
 * read-only. A file preview grid fills the rest, with Import (the default) and Cancel anchored
 * bottom-right. The column and unit combo boxes sit 60 units apart in columns starting at x 64,
 * each below its heading label. Each row label sits 2 units below its combo's top so the text
 * lines up.
 */
#include "resources/resourceids.h"
#include "resources/templates.h"

namespace {
// The preview grid shows a single text column headed CPT Data.
const GridColumn preview[] = {{ColumnText, 360, "CPT Data", nullptr}};
// The choices sit in one band at the top; the preview takes the whole width below it.
const FieldTemplate fields[] = {
    {1016, KindGroup, 6, 4, 556, 66, "Data Structure", nullptr, 0, 0, OptStretchW},
    {1008, KindLabel, 14, 33, 50, 10, "Input Item"},
    {1009, KindLabel, 14, 49, 50, 10, "Units"},
    {1015, KindLabel, 64, 18, 56, 10, "Depth"},
    {1019, KindLabel, 124, 18, 56, 10, "qc"},
    {1022, KindLabel, 184, 18, 56, 10, "fs"},
    {1025, KindLabel, 244, 18, 56, 10, "u2"},
    {IDF_DEPTHCOLUMN, KindComboBox, 64, 31, 56, 13, nullptr},
    {IDF_QCCOLUMN, KindComboBox, 124, 31, 56, 13, nullptr},
    {IDF_FSCOLUMN, KindComboBox, 184, 31, 56, 13, nullptr},
    {IDF_U2COLUMN, KindComboBox, 244, 31, 56, 13, nullptr},
    {IDF_DEPTHUNIT, KindComboBox, 64, 47, 56, 13, nullptr},
    {IDF_QCUNIT, KindComboBox, 124, 47, 56, 13, nullptr},
    {IDF_FSUNIT, KindComboBox, 184, 47, 56, 13, nullptr},
    {IDF_U2UNIT, KindComboBox, 244, 47, 56, 13, nullptr},
    {1026, KindLabel, 320, 33, 176, 10, "Read the CPT data from the line number:"},
    {IDF_STARTLINE, KindSpin, 498, 31, 56, 13, nullptr, nullptr, 1, 100000},
    {1028, KindLabel, 320, 49, 176, 10, "Total line number of the input data:"},
    {IDF_LINECOUNT, KindInteger, 498, 47, 56, 13, nullptr, nullptr, 0, 0,
     OptReadOnly | OptRightAlign},
    {IDF_FILETYPEGROUP, KindGroup, 6, 74, 556, 230, "File Preview", nullptr, 0, 0, OptStretch},
    {IDF_PREVIEWGRID, KindGrid, 12, 86, 544, 212, nullptr, nullptr, 0, 10000,
     OptStretch | OptFitText, nullptr, 0, nullptr, preview, 1},
    {IDF_IMPORT, KindButton, 448, 310, 54, 16, "Import", nullptr, 0, 0,
     OptDefault | OptAnchorBottom | OptAnchorRight},
    {IDF_IMPORTCANCEL, KindButton, 508, 310, 54, 16, "Cancel", nullptr, 0, 0,
     OptAnchorBottom | OptAnchorRight},
};
} // namespace

// The field count comes from the array, so adding or removing a field needs no other edit; the
// dialog is 568 by 332.
extern const DialogTemplate DIALOG_LOADCPTFILE = {IDD_LOADCPTFILE,
                                                  "Load CPT File",
                                                  568,
                                                  332,
                                                  StyleCloseBox,
                                                  fields,
                                                  int(sizeof fields / sizeof fields[0])};
