/*
 * Shows or hides each label and field pair: fill height for embankment, cut depth for excavation,
 * and fill unit weight for embankment and also for excavation when opening.
 */
#include "liquefaction/setliquefactionrows.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"

namespace {

void Row(int label, int field, bool shown) {
    const int state = shown ? FieldEnabled : FieldHidden;
    WDialogFieldState(label, state);
    WDialogFieldState(field, state);
}

} // namespace

void SETLIQUEFACTIONROWS(int OPTION, bool OPENING) {
    // Options outside 1 to 3 leave every row as it is.
    if (OPTION < 1 || OPTION > 3) return;
    Row(IDF_LIQFILLHEIGHTLABEL, IDF_LIQFILLHEIGHT, OPTION == 2);
    Row(IDF_LIQFILLGAMMALABEL, IDF_LIQFILLGAMMA, OPTION == 2 || (OPTION == 3 && OPENING));
    Row(IDF_LIQCUTDEPTHLABEL, IDF_LIQCUTDEPTH, OPTION == 3);
}
