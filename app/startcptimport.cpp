#include "app/startcptimport.h"
#include "data/variables.h"
#include "resources/resourceids.h"
#include "ui/commondialog.h"
#include "ui/dialog.h"

void STARTCPTIMPORT() {
    if (CPTFILENUM >= MAXRECORDS) {
        WMessageBox(MessageOk, IconExclamation, 1,
                    "The project already holds 100 CPT records, the most it can hold.\r\n"
                    "Remove a record before importing another one.",
                    "TERVOX");
        return;
    }
    WDialogLoad(IDD_FILETYPE);
    WDialogSelect(IDD_FILETYPE);
    WDialogShow(-1, -1, 0, ShowSemiModeless);
}
