/*
 * Loads, selects and shows the about dialog semi-modeless, then places the logo image in it.
 */
#include "app/loadaboutinfo.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"

void LOADABOUTINFO() {
    WDialogLoad(IDD_ABOUT);
    WDialogSelect(IDD_ABOUT);
    WDialogShow(-1, -1, 0, ShowSemiModeless);
    WDialogPutImage(IDF_ABOUTLOGO, IDB_LOGO);
}
