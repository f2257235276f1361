/*
 * Refreshes a shown single plot for the new record with FOLLOW set, so the window is not brought
 * forward.
 */
#include "singleplot/updatesingleplotrecord.h"
#include "data/variables.h"
#include "resources/resourceids.h"
#include "singleplot/loadcptsingleplot.h"
#include "ui/dialog.h"

void UPDATESINGLEPLOTRECORD() {
    if (WDialogVisible(IDD_SINGLEPLOT)) LOADCPTSINGLEPLOT(SINGLEPLOTTYPE, true);
}
