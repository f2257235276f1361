/*
 * Fills the pile options dialog from the stored settings. The factor rows depend on the design
 * approach, and the settlement inputs and unsupported length are always written. The head depth is
 * written only on request.
 */
#include "pile/showpileoptions.h"
#include "data/variables.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"

namespace {

// The label and the field of the total factor row change state together, so the row is never half
// shown.
void TotalRow(int state) {
    WDialogFieldState(IDF_FACTORTOTALLABEL, state);
    WDialogFieldState(IDF_FACTORTOTAL, state);
}

// An approach outside 1 to 3 (read from a project file) writes no factor and shows the row.
void Factors() {
    // Approach 1 uses three factors, including the total. Approaches 2 and 3 reuse the shaft and
    // base fields for their phi values and hide the total row.
    if (DESIGNAPPROACH == 1) {
        WDialogPutDouble(IDF_FACTORSHAFT, FACTORSHAFT);
        WDialogPutDouble(IDF_FACTORBASE, FACTORBASE);
        WDialogPutDouble(IDF_FACTORTOTAL, FACTORTOTAL);
        TotalRow(FieldEnabled);
    } else if (DESIGNAPPROACH == 2 || DESIGNAPPROACH == 3) {
        WDialogPutDouble(IDF_FACTORSHAFT, PHISHAFT);
        WDialogPutDouble(IDF_FACTORBASE, PHIBASE);
        TotalRow(FieldHidden);
    } else {
        TotalRow(FieldEnabled);
    }
}

} // namespace

void SHOWPILEOPTIONS(bool HEADDEPTH) {
    WDialogSelect(IDD_PILEOPTION);
    Factors();
    WDialogPutDouble(IDF_UNSUPPORTEDLENGTH, UNSUPPORTEDLENGTH);
    // When HEADDEPTH is false, the head depth field keeps whatever it already holds.
    if (HEADDEPTH) WDialogPutDouble(IDF_PILEHEADDEPTH, PILEHEADDEPTH);
    WDialogPutDouble(IDF_PILEMS, PILEMS);
    WDialogPutDouble(IDF_PILEKE, PILEKE);
    WDialogPutDouble(IDF_PILEEB, PILEEB);
    WDialogPutDouble(IDF_PILELENGTH, PILELENGTH);
    WDialogPutDouble(IDF_PILEMODULUS, PILEE);
}
