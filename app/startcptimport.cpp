/*
 * Checks CPTFILENUM against MAXRECORDS before loading the file type dialog, so a full store never
 * opens it.
 */
#include "app/startcptimport.h"
#include "app/showstorefull.h"
#include "data/variables.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"

void STARTCPTIMPORT() {
    if (CPTFILENUM >= MAXRECORDS) {
        SHOWSTOREFULL();
        return;
    }
    WDialogLoad(IDD_FILETYPE);
    WDialogSelect(IDD_FILETYPE);
    WDialogShow(-1, -1, 0, ShowSemiModeless);
}
