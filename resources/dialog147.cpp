#include "resources/resourceids.h"
#include "resources/templates.h"

namespace {
// The columns are laid out anew at every display.
const FieldTemplate fields[] = {
    {IDF_FLOWGRID, KindGrid, 0, 0, 595, 337, nullptr, nullptr, 0, 10000, OptStretch},
};
} // namespace

extern const DialogTemplate DIALOG_FLOWRESULTS = {
    IDD_FLOWRESULTS, "Flow liquefaction analysis results", 600, 341, StyleCloseBox,
    fields,          int(sizeof fields / sizeof fields[0])};
