/*
 * Lays out the flow tool panel: two stacked buttons, with Plot Results as the default, and a
 * stretching plot from x 94.
 */
#include "resources/resourceids.h"
#include "resources/templates.h"

namespace {
const FieldTemplate fields[] = {
    {IDF_FLOWPLOTRESULTS, KindButton, 5, 6, 80, 14, "Plot Results", nullptr, 0, 0, OptDefault},
    {IDF_FLOWTABLEBUTTON, KindButton, 5, 28, 80, 14, "Tabulated Results"},
    {IDF_FLOWPLOT, KindGraphics, 94, 5, 620, 360, nullptr, nullptr, 0, 0, OptStretch},
};
} // namespace

// The plot ends at 714 by 365, inside the 719 by 370 size.
extern const DialogTemplate DIALOG_FLOWTOOL = {
    IDD_FLOWTOOL, "", 719, 370, StyleChild, fields, int(sizeof fields / sizeof fields[0])};
