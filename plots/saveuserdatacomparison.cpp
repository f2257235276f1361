#include "plots/saveuserdatacomparison.h"
#include "data/variables.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"
#include "ui/grid.h"

#include <algorithm>

void SAVEUSERDATACOMPARISON() {
    WDialogSelect(IDD_CUSTOMDATA);
    WDialogGetInteger(IDF_CUSTOMCOUNT, NCUSTOM);
    NCUSTOM = std::clamp(NCUSTOM, 1, CUSTOMTOP.size());
    WDialogGetCheckBox(IDF_CUSTOMDISPLAY, CUSTOMDISPLAY);
    for (int i = 1; i <= NCUSTOM; ++i) {
        if (i == 1)
            WGridGetCellDouble(IDF_CUSTOMGRID, 2, 1, CUSTOMTOP(1));
        else
            CUSTOMTOP(i) = CUSTOMBOT(i - 1);
        WGridGetCellDouble(IDF_CUSTOMGRID, 3, i, CUSTOMBOT(i));
        WGridGetCellDouble(IDF_CUSTOMGRID, 4, i, CUSTOMVAL(i));
    }
}
