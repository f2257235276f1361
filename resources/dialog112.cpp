/*
 * Describes the Edit CPT Data dialog: a file name field above a grid of points, both stretching as
 * the dialog is resized.
 */
#include "resources/resourceids.h"
#include "resources/templates.h"

namespace {
// All four number columns use the (F13.3) format. The fifth member is set only for the qc, fs and
// u2 columns, not for depth or number.
const GridColumn points[] = {
    {ColumnInteger, 24, "No", nullptr},
    {ColumnDouble, 38, "Depth (m)", "(F13.3)"},
    {ColumnDouble, 38, "qc (MPa)", "(F13.3)", true},
    {ColumnDouble, 38, "fs (kPa)", "(F13.3)", true},
    {ColumnDouble, 38, "u2 (kPa)", "(F13.3)", true},
};
// The grid fits its columns to its width and shows no row labels; the No column holds each point's
// number.
const FieldTemplate fields[] = {
    {IDF_EDITNAMELABEL, KindLabel, 8, 8, 60, 10, "CPT File Name"},
    {IDF_EDITNAME, KindString, 70, 6, 232, 13, nullptr, nullptr, 0, 0, OptStretchW},
    {IDF_EDITGRID, KindGrid, 8, 26, 294, 236, nullptr, nullptr, 0, 10000,
     OptStretch | OptFitColumns | OptNoRowLabels, nullptr, 0, nullptr, points,
     int(sizeof points / sizeof points[0])},
};
} // namespace

// The field count comes from the array; the dialog is 310 by 270.
extern const DialogTemplate DIALOG_CPTEDIT = {IDD_CPTEDIT,
                                              "Edit CPT Data",
                                              310,
                                              270,
                                              StyleCloseBox,
                                              fields,
                                              int(sizeof fields / sizeof fields[0])};
