/*
 * Switches the load-settlement dialog between the layout with its table and the chart alone; any
 * value of PSCURVETABLESHOWN other than 1 counts as hidden.
 */
#include "pile/showpscurvetable.h"
#include "data/variables.h"
#include "pile/pilestate.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"

void SHOWPSCURVETABLE() {
    WDialogSelect(IDD_PSCURVE);
    const bool shown = PSCURVETABLESHOWN == 1;
    WDialogSizePos(shown ? 484 : 279, -1, -1, -1);
    WDialogPutString(IDF_PSTOGGLE, shown ? "&Hide Results <<" : "&Display Results >>");
}
