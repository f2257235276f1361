#include "resources/resourceids.h"
#include "resources/templates.h"

namespace {
// Column template 118.
const GridColumn columns[] = {
    {ColumnDouble, 47, "Pile Head Settlement (mm)", "(F13.3)"},
    {ColumnDouble, 47, "Pile Head Load (kN)", "(F13.2)"},
};
const FieldTemplate fields[] = {
    // The plot's height keeps the window and its title bar within a screen 640 pixels high.
    {IDF_PSCURVEPLOT, KindGraphics, 4, 4, 270, 342, nullptr},
    {IDF_PSCOPY, KindButton, 4, 352, 54, 16, "Copy Graph"},
    {IDF_PSPRINT, KindButton, 86, 352, 54, 16, "Print Graph"},
    {IDF_PSTOGGLE, KindButton, 194, 352, 80, 16, "Results Table"},
    {IDF_PSGRID, KindGrid, 287, 2, 192, 344, nullptr, nullptr, 0, 51, 0, nullptr, 0, nullptr,
     columns, int(sizeof columns / sizeof columns[0])},
};
} // namespace

extern const DialogTemplate DIALOG_PSCURVE = {
    IDD_PSCURVE, "Load Settlement Curve at Pile Head", 484, 374, StyleCloseBox,
    fields,      int(sizeof fields / sizeof fields[0])};
