/*
 * Greys or enables the record list's Add and Remove buttons and the matching menu and toolbar
 * entries from CPTFILENUM.
 */
#include "app/setrecordcontrolstates.h"
#include "data/variables.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"
#include "ui/menu.h"
#include "ui/window.h"

namespace {
// Window 3 holds the IDC_TBDELETECPT entry that mirrors the Remove menu item.
constexpr int PROJECTPANE = 3;
} // namespace

void SETRECORDCONTROLSTATES() {
    // Remove stays off until there are at least two records.
    int removable = CPTFILENUM > 1 ? 1 : 0;
    WDialogSelect(IDD_RECORDLIST);
    WDialogFieldState(IDF_ADDCPT, CPTFILENUM < MAXRECORDS ? FieldEnabled : FieldDisabled);
    WDialogFieldState(IDF_REMOVECPT, removable ? FieldEnabled : FieldDisabled);
    WindowMakeCurrent(0);
    WMenuSetState(IDC_REMOVECPT, MenuGreyed, removable);
    WindowMakeCurrent(PROJECTPANE);
    WMenuSetState(IDC_TBDELETECPT, MenuGreyed, removable);
}
