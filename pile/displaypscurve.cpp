/*
 * Turns the settlement curve in PILEVTOP and PILEVDISP into display values, draws the chart,
 * titles dialog 144 with the pile length and fills its grid. Loads are multiplied by 1000 for both
 * the chart and the table. Displacements are multiplied by 1000 only in the table, because
 * DRAWPSCURVE scales them itself.
 */
#include "pile/displaypscurve.h"
#include "data/variables.h"
#include "pile/drawpscurve.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"
#include "ui/graphics.h"
#include "ui/grid.h"
#include "ui/numbers.h"
#include "ui/trace.h"
#include "ui/trimmedtext.h"

#include <string>

namespace {

// There is one grid row per curve point: row i holds element i-1, with settlement in column 1 and
// load in column 2.
void Table(const double *LOADHEAD, const double *DISPHEAD) {
    WGridRows(IDF_PSGRID, PSCURVEPOINTS);
    WGridColourLines(IDF_PSGRID, GraphicsRGB(192, 192, 192));
    for (int i = 1; i <= PSCURVEPOINTS; ++i) {
        // A stored displacement of 0.0125 shows as 12.500 in the millimetre column.
        WGridPutCellDouble(IDF_PSGRID, 1, i, DISPHEAD[i - 1] * 1000.0, "(F13.3)");
        WGridPutCellDouble(IDF_PSGRID, 2, i, LOADHEAD[i - 1], "(F13.2)");
    }
    WGridLabelColumn(IDF_PSGRID, 1, "Pile Head Settlement (mm)");
    WGridLabelColumn(IDF_PSGRID, 2, "Pile Head Load (kN)");
}

} // namespace

void DISPLAYPSCURVE(const PsCurve &CURVE) {
    double LOADHEAD[PSCURVEPOINTS], DISPHEAD[PSCURVEPOINTS];
    for (int i = 1; i <= PSCURVEPOINTS; ++i) {
        // A stored 0.25 becomes 250, the value the chart and load column show.
        LOADHEAD[i - 1] = PILEVTOP(i) * 1000.0;
        DISPHEAD[i - 1] = PILEVDISP(i);
        DebugTraceDouble("LoadHead = ", LOADHEAD[i - 1]);
        DebugTraceDouble("DispHead = ", DISPHEAD[i - 1]);
    }
    // DRAWPSCURVE selects IDD_PSCURVE itself, and the selection below makes it current again for
    // the title and grid.
    DRAWPSCURVE(LOADHEAD, DISPHEAD, PSCURVEPOINTS, CURVE.US, CURVE.UB, CURVE.L);
    WDialogSelect(IDD_PSCURVE);
    WDialogTitle("Pile settlement analysis for Pile Length (m) = " +
                 TRIMMEDTEXT(IDoubleToString(CURVE.L, "(F10.2)")));
    Table(LOADHEAD, DISPHEAD);
}
