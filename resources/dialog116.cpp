/*
 * Describes the single-parameter plot dialog. A graphics field stretches with the window, and a
 * depth/value grid beside it stretches in height only. A settings panel holds line colour,
 * thickness, min and max, with Apply (the default), OK, and buttons for customer data, copy and
 * export. Right-anchored fields keep their place against the right edge while the plot takes any
 * change in width.
 */
#include "resources/resourceids.h"
#include "resources/templates.h"

namespace {
// Column template 113.
const GridColumn columns[] = {
    {ColumnDouble, 31, "Depth (m)", "(F13.3)"},
    {ColumnDouble, 31, "Value", "(F13.3)"},
};
// Thickness is a spin field bounded by 1 and 20. Min and max show four decimals in (F13.4), and
// UPDATELOADCPTSINGLEPLOT compares the field text against that same format to detect a field left
// unchanged.
const FieldTemplate fields[] = {
    {IDF_SINGLEPLOT, KindGraphics, 4, 4, 238, 358, nullptr, nullptr, 0, 0, OptStretch},
    {IDF_SINGLEGRID, KindGrid, 246, 4, 132, 358, nullptr, nullptr, 0, 10000,
     OptStretchH | OptAnchorRight, nullptr, 0, nullptr, columns,
     int(sizeof columns / sizeof columns[0])},
    {IDF_SINGLEGROUP, KindGroup, 382, 1, 93, 181, "Plot Setting", nullptr, 0, 0, OptAnchorRight},
    {1013, KindLabel, 388, 14, 80, 10, "Line Color", nullptr, 0, 0, OptAnchorRight},
    {IDF_SINGLECOLOUR, KindColour, 388, 26, 40, 13, nullptr, nullptr, 0, 0, OptAnchorRight},
    {IDF_SINGLECOLOURPICK, KindButton, 432, 25, 36, 15, "Color", nullptr, 0, 0, OptAnchorRight},
    {1014, KindLabel, 388, 45, 80, 10, "Line Thickness", nullptr, 0, 0, OptAnchorRight},
    {IDF_SINGLETHICKNESS, KindSpin, 388, 56, 80, 13, nullptr, nullptr, 1, 20, OptAnchorRight},
    {1015, KindLabel, 388, 75, 80, 10, "Min Value", nullptr, 0, 0, OptAnchorRight},
    {IDF_SINGLEMIN, KindDouble, 388, 86, 80, 13, "0.0000", "(F13.4)", 0, 0, OptAnchorRight},
    {1016, KindLabel, 388, 105, 80, 10, "Max Value", nullptr, 0, 0, OptAnchorRight},
    {IDF_SINGLEMAX, KindDouble, 388, 116, 80, 13, "0.0000", "(F13.4)", 0, 0, OptAnchorRight},
    {IDF_SINGLEAPPLY, KindButton, 388, 139, 80, 15, "Apply", nullptr, 0, 0,
     OptDefault | OptAnchorRight},
    {IDF_SINGLEOK, KindButton, 388, 159, 80, 15, "OK", nullptr, 0, 0, OptAnchorRight},
    {IDF_CUSTOMERDATA, KindButton, 382, 192, 93, 15, "Customer Data", nullptr, 0, 0,
     OptAnchorRight},
    {IDF_SINGLECOPY, KindButton, 382, 212, 93, 15, "Copy", nullptr, 0, 0, OptAnchorRight},
    {IDF_SINGLEEXPORT, KindButton, 382, 232, 93, 15, "Export", nullptr, 0, 0, OptAnchorRight},
};
} // namespace

// The field count comes from the array; the dialog is 479 by 366.
extern const DialogTemplate DIALOG_SINGLEPLOT = {IDD_SINGLEPLOT,
                                                 "CPT Plot",
                                                 479,
                                                 366,
                                                 StyleCloseBox,
                                                 fields,
                                                 int(sizeof fields / sizeof fields[0])};
