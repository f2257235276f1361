#include "resources/resourceids.h"
#include "resources/templates.h"

namespace {
const GridColumn preview[] = {{ColumnText, 190, "CPT Data", nullptr}};
const FieldTemplate fields[] = {
    {IDF_FILETYPEGROUP, KindGroup, 6, 4, 248, 250, "File Preview"},
    {IDF_PREVIEWGRID, KindGrid, 12, 16, 236, 232, nullptr, nullptr, 0, 10000, 0, nullptr, 0,
     nullptr, preview, 1},
    {1016, KindGroup, 260, 4, 224, 104, "Data Structure"},
    {1008, KindLabel, 268, 33, 40, 10, "Input Item"},
    {1009, KindLabel, 268, 49, 40, 10, "Units"},
    {1015, KindLabel, 310, 18, 40, 10, "Depth"},
    {1019, KindLabel, 353, 18, 40, 10, "qc"},
    {1022, KindLabel, 396, 18, 40, 10, "fs"},
    {1025, KindLabel, 439, 18, 40, 10, "u2"},
    {IDF_DEPTHCOLUMN, KindComboBox, 310, 31, 40, 13, nullptr},
    {IDF_QCCOLUMN, KindComboBox, 353, 31, 40, 13, nullptr},
    {IDF_FSCOLUMN, KindComboBox, 396, 31, 40, 13, nullptr},
    {IDF_U2COLUMN, KindComboBox, 439, 31, 40, 13, nullptr},
    {IDF_DEPTHUNIT, KindComboBox, 310, 47, 40, 13, nullptr},
    {IDF_QCUNIT, KindComboBox, 353, 47, 40, 13, nullptr},
    {IDF_FSUNIT, KindComboBox, 396, 47, 40, 13, nullptr},
    {IDF_U2UNIT, KindComboBox, 439, 47, 40, 13, nullptr},
    {1026, KindLabel, 268, 70, 160, 10, "Read the CPT data from the line number:"},
    {IDF_STARTLINE, KindSpin, 430, 68, 49, 13, nullptr, nullptr, 1, 100000},
    {1028, KindLabel, 268, 88, 160, 10, "Total line number of the input data:"},
    {IDF_LINECOUNT, KindInteger, 430, 86, 49, 13, nullptr, nullptr, 0, 0,
     OptReadOnly | OptRightAlign},
    {IDF_IMPORT, KindButton, 370, 238, 54, 16, "Import", nullptr, 0, 0, OptDefault},
    {IDF_IMPORTCANCEL, KindButton, 430, 238, 54, 16, "Cancel"},
};
} // namespace

extern const DialogTemplate DIALOG_LOADCPTFILE = {IDD_LOADCPTFILE,
                                                  "Load CPT File",
                                                  490,
                                                  260,
                                                  StyleCloseBox,
                                                  fields,
                                                  int(sizeof fields / sizeof fields[0])};
