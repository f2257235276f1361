#include "app/showstorefull.h"
#include "ui/commondialog.h"

void SHOWSTOREFULL() {
    WMessageBox(MessageOk, IconExclamation, 1,
                "The project already holds 100 CPT records, the most it can hold.\r\n"
                "Remove a record before importing another one.",
                "TERVOX");
}
