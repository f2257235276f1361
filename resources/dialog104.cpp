#include "resources/resourceids.h"
#include "resources/templates.h"

namespace {
const GridColumn preview[] = {{ColumnText, 190, "CPT Data", nullptr}};
const FieldTemplate fields[] = {
    {IDF_FILETYPEGROUP, KindGroup, 6, 4, 248, 250, "File Preview"},
    {IDF_PREVIEWGRID, KindGrid, 12, 16, 236, 232, nullptr, nullptr, 0, 10000, 0, nullptr, 0,
     nullptr, preview, 1},
    {1016, KindGroup, 260, 4, 302, 104, "Data Structure"},
    {1008, KindLabel, 268, 33, 50, 10, "Input Item"},
    {1009, KindLabel, 268, 49, 50, 10, "Units"},
    {1015, KindLabel, 318, 18, 56, 10, "Depth"},
    {1019, KindLabel, 378, 18, 56, 10, "qc"},
    {1022, KindLabel, 438, 18, 56, 10, "fs"},
    {1025, KindLabel, 498, 18, 56, 10, "u2"},
    {IDF_DEPTHCOLUMN, KindComboBox, 318, 31, 56, 13, nullptr},
    {IDF_QCCOLUMN, KindComboBox, 378, 31, 56, 13, nullptr},
    {IDF_FSCOLUMN, KindComboBox, 438, 31, 56, 13, nullptr},
    {IDF_U2COLUMN, KindComboBox, 498, 31, 56, 13, nullptr},
    {IDF_DEPTHUNIT, KindComboBox, 318, 47, 56, 13, nullptr},
    {IDF_QCUNIT, KindComboBox, 378, 47, 56, 13, nullptr},
    {IDF_FSUNIT, KindComboBox, 438, 47, 56, 13, nullptr},
    {IDF_U2UNIT, KindComboBox, 498, 47, 56, 13, nullptr},
    {1026, KindLabel, 268, 70, 200, 10, "Read the CPT data from the line number:"},
    {IDF_STARTLINE, KindSpin, 498, 68, 56, 13, nullptr, nullptr, 1, 100000},
    {1028, KindLabel, 268, 88, 200, 10, "Total line number of the input data:"},
    {IDF_LINECOUNT, KindInteger, 498, 86, 56, 13, nullptr, nullptr, 0, 0,
     OptReadOnly | OptRightAlign},
    {IDF_IMPORT, KindButton, 448, 238, 54, 16, "Import", nullptr, 0, 0, OptDefault},
    {IDF_IMPORTCANCEL, KindButton, 508, 238, 54, 16, "Cancel"},
};
} // namespace

extern const DialogTemplate DIALOG_LOADCPTFILE = {IDD_LOADCPTFILE,
                                                  "Load CPT File",
                                                  568,
                                                  260,
                                                  StyleCloseBox,
                                                  fields,
                                                  int(sizeof fields / sizeof fields[0])};
