/*
 * Reads the chosen option of the record list; the record-list dialog is left selected.
 */
#include "plots/selectedrecord.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"

int SELECTEDRECORD() {
    int k = 0;
    WDialogSelect(IDD_RECORDLIST);
    WDialogGetOption(IDF_RECORDLIST, k);
    return k;
}
