#include "plots/putuserdatarow.h"
#include "data/variables.h"
#include "resources/resourceids.h"
#include "ui/grid.h"

void PUTUSERDATAROW(int I) {
    WGridPutCellInteger(IDF_CUSTOMGRID, 1, I, I);
    WGridPutCellDouble(IDF_CUSTOMGRID, 2, I, CUSTOMTOP(I), "");
    WGridPutCellDouble(IDF_CUSTOMGRID, 3, I, CUSTOMBOT(I), "");
    WGridPutCellDouble(IDF_CUSTOMGRID, 4, I, CUSTOMVAL(I), "");
}
