/*
 * Reads and checks every cell of the custom-data segment grid, and only when all cells are
 * accepted copies the count, display flag and segments into the stored arrays.
 */
#include "plots/saveuserdatacomparison.h"
#include "data/variables.h"
#include "plots/plotrangelimits.h"
#include "resources/resourceids.h"
#include "ui/commondialog.h"
#include "ui/dialog.h"
#include "ui/grid.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The grid's number columns; the segments are drawn over the plot, so any value it can
// draw is taken.
const char *const HEADINGS[] = {"Top (m)", "Bottom (m)", "Value"};

// Reads one number cell, labelled with its column heading and segment so that a refusal names the
// failing cell; an empty result means the cell was accepted. Column must be 2, 3 or 4.
std::string ReadCell(int column, int row, double &value) {
    const std::string label =
        std::string(HEADINGS[column - 2]) + " of segment " + std::to_string(row);
    return WGridReadCellDouble(IDF_CUSTOMGRID, column, row,
                               PlotRangeField(IDF_CUSTOMGRID, label.c_str()), value);
}

} // namespace

bool SAVEUSERDATACOMPARISON() {
    WDialogSelect(IDD_CUSTOMDATA);
    int count = 0, display = 0;
    WDialogGetInteger(IDF_CUSTOMCOUNT, count);
    // The count is kept between 1 and the store's size, so an entered 0 still saves one segment.
    count = std::clamp(count, 1, CUSTOMTOP.size());
    WDialogGetCheckBox(IDF_CUSTOMDISPLAY, display);
    // Index 0 is unused, so the vectors follow the 1-based segment numbers.
    std::vector<double> top(count + 1), bottom(count + 1), value(count + 1);
    // Only segment 1's top is read from the grid. Each later top is copied from the bottom above,
    // so segment 2's top equals segment 1's bottom.
    std::string refusal = ReadCell(2, 1, top[1]);
    for (int i = 1; i <= count && refusal.empty(); ++i) {
        if (i > 1) top[i] = bottom[i - 1];
        refusal = ReadCell(3, i, bottom[i]);
        if (refusal.empty()) refusal = ReadCell(4, i, value[i]);
    }
    // The loop stops at the first refused cell. In that case nothing is stored.
    if (!refusal.empty()) {
        WMessageBox(MessageOk, IconExclamation, 1, refusal, "TERVOX");
        return false;
    }
    // This point is reached only when every cell was accepted, so the stored segments are never
    // partly overwritten.
    NCUSTOM = count;
    CUSTOMDISPLAY = display;
    for (int i = 1; i <= count; ++i) {
        CUSTOMTOP(i) = top[i];
        CUSTOMBOT(i) = bottom[i];
        CUSTOMVAL(i) = value[i];
    }
    return true;
}
