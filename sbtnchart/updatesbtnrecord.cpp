/*
 * Redraws the SBTn chart for the new record, but only while its window is shown.
 */
#include "sbtnchart/updatesbtnrecord.h"
#include "resources/resourceids.h"
#include "sbtnchart/loadsbtnplot.h"
#include "ui/dialog.h"

void UPDATESBTNRECORD() {
    if (WDialogVisible(IDD_SBTNCHART)) LOADSBTNPLOT();
}
