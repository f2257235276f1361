/*
 * Lays out a dialog with a spin field, a four-column grid, a display check box and Apply and OK
 * buttons. The field and column tables stay local to this file, and only DIALOG_CUSTOMDATA is
 * exported.
 */
#include "resources/resourceids.h"
#include "resources/templates.h"

namespace {
// Column template 176.
const GridColumn columns[] = {
    {ColumnInteger, 40, "No", nullptr},
    {ColumnDouble, 60, "Top (m)", nullptr, true},
    {ColumnDouble, 60, "Bottom (m)", nullptr, true},
    {ColumnDouble, 60, "Value", nullptr, true},
};
// The grid row points at columns and takes its count from that array, 4 here, so adding a column
// row needs no second edit.
const FieldTemplate fields[] = {
    {1095, KindLabel, 8, 9, 130, 10, "Custom Data Segment Number"},
    {IDF_CUSTOMCOUNT, KindSpin, 142, 7, 50, 13, nullptr, nullptr, 1, 50},
    {IDF_CUSTOMGRID, KindGrid, 8, 26, 364, 196, nullptr, nullptr, 0, 50, 0, nullptr, 0, nullptr,
     columns, int(sizeof columns / sizeof columns[0])},
    {IDF_CUSTOMDISPLAY, KindCheckBox, 8, 229, 110, 12, "Display Data in Plots"},
    {IDF_CUSTOMAPPLY, KindButton, 276, 228, 45, 15, "Apply", nullptr, 0, 0, OptDefault},
    {IDF_CUSTOMOK, KindButton, 327, 228, 45, 15, "OK"},
};
} // namespace

// The field count is worked out in the same way, 6 for this table.
extern const DialogTemplate DIALOG_CUSTOMDATA = {IDD_CUSTOMDATA,
                                                 "Customer Data Compare",
                                                 380,
                                                 250,
                                                 StyleCloseBox,
                                                 fields,
                                                 int(sizeof fields / sizeof fields[0])};
