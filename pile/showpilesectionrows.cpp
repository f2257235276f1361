/*
 * Refills the section combo from the name table. It then turns each dimension row's caption and
 * value field on or off, according to whether the stored type captions that row.
 */
#include "pile/showpilesectionrows.h"
#include "data/variables.h"
#include "pile/pilesectionrows.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"

#include <iterator>
#include <string>
#include <vector>

void SHOWPILESECTIONROWS() {
    WDialogSelect(IDD_PILETOOL);
    WDialogPutMenu(
        IDF_PILESECTIONTYPE,
        std::vector<std::string>(std::begin(PILESECTIONNAMES), std::end(PILESECTIONNAMES)),
        PILESECTIONTYPE);
    // A stored type outside 1 to 6 still fills the combo, but the row visibility is left as it
    // was, because PILESECTIONROWS has no entry to index for it.
    if (PILESECTIONTYPE < 1 || PILESECTIONTYPE > PILESECTIONTYPES) return;
    for (int r = 0; r < 4; ++r) {
        const int state = PILESECTIONROWS[PILESECTIONTYPE - 1][r] ? FieldEnabled : FieldHidden;
        WDialogFieldState(PILEDIMENSIONLABELS[r], state);
        WDialogFieldState(PILEDIMENSIONFIELDS[r], state);
    }
}
