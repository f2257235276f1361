/*
 * Shows one OK box whose text gives the MAXRECORDS limit and asks for a record to be removed
 * first.
 */
#include "app/showstorefull.h"
#include "data/recordstore.h"
#include "ui/commondialog.h"
#include "ui/numbers.h"

void SHOWSTOREFULL() {
    WMessageBox(MessageOk, IconExclamation, 1,
                "The project already holds " + IntegerToString(MAXRECORDS) +
                    " CPT records, the most it can hold.\r\n"
                    "Remove a record before importing another one.",
                "TERVOX");
}
