/*
 * Loads the chart dialog only when it is not already shown, so an open window is reused rather
 * than built again, then shows and draws it.
 */
#include "sbtnchart/showsbtnplot.h"
#include "resources/resourceids.h"
#include "sbtnchart/loadsbtnplot.h"
#include "ui/dialog.h"

void SHOWSBTNPLOT() {
    if (!WDialogVisible(IDD_SBTNCHART)) WDialogLoad(IDD_SBTNCHART);
    WDialogSelect(IDD_SBTNCHART);
    WDialogShow(-1, -1, 0, ShowSemiModeless);
    LOADSBTNPLOT();
}
