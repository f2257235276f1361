/*
 * Loads the results table dialog, fills one grid row per stored point of the last run's series,
 * and shows it semi-modeless.
 */
#include "wickdrain/displaywickdraindata.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"
#include "ui/graphics.h"
#include "ui/grid.h"
#include "ui/numbers.h"
#include "wickdrain/wickdrainresults.h"

#include <algorithm>

void DISPLAYWICKDRAINDATA() {
    const char *F133 = "(F13.3)";
    // Clamped so that a negative count gives an empty table and the grid never reads past
    // MAXPOINTS entries of the series.
    const int rows = std::clamp(WICKDRAINNUM, 0, MAXPOINTS);
    WDialogLoad(IDD_WICKDRAINTABLE, IDD_WICKDRAIN);
    WDialogSelect(IDD_WICKDRAINTABLE);
    WGridRows(IDF_WICKTABLEGRID, rows);
    WGridColourLines(IDF_WICKTABLEGRID, GraphicsRGB(246, 246, 246));
    for (int I = 1; I <= rows; ++I) {
        WGridLabelRow(IDF_WICKTABLEGRID, I, IntegerToString(I, "(I4)"));
        WGridPutCellDouble(IDF_WICKTABLEGRID, 1, I, CONSOLTIMEDATA(I), F133);
        // Columns 2 and 3 restate the time in years as months and days; for example 0.5 yr shows
        // as 6.000 and 182.500.
        WGridPutCellDouble(IDF_WICKTABLEGRID, 2, I, CONSOLTIMEDATA(I) * 12.0, F133);
        WGridPutCellDouble(IDF_WICKTABLEGRID, 3, I, CONSOLTIMEDATA(I) * 365.0, F133);
        WGridPutCellDouble(IDF_WICKTABLEGRID, 4, I, NOWICKDRAINDATA(I), F133);
        WGridPutCellDouble(IDF_WICKTABLEGRID, 5, I, WICKDRAINDATA(I), F133);
    }
    // Only the three time columns are tinted, setting them apart from the two degree columns.
    for (int c = 1; c <= 3; ++c)
        WGridColourColumn(IDF_WICKTABLEGRID, c, -1, GraphicsRGB(219, 219, 255));
    WDialogShow(-1, -1, 0, ShowSemiModeless);
}
