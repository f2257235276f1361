/*
 * Shows the section rows for PILESECTIONTYPE. Each row with a caption in PILESECTIONROWS gets that
 * caption and its stored dimension, and the sketch is drawn last.
 */
#include "pile/displaypilesection.h"
#include "data/variables.h"
#include "pile/drawpilesection.h"
#include "pile/pilesectionrows.h"
#include "pile/showpilesectionrows.h"
#include "ui/dialog.h"

// Hidden rows keep whatever their fields hold.
void DISPLAYPILESECTION() {
    SHOWPILESECTIONROWS();
    // A type outside 1..PILESECTIONTYPES stops after the rows are shown, with no captions, values
    // or sketch.
    if (PILESECTIONTYPE < 1 || PILESECTIONTYPE > PILESECTIONTYPES) return;
    for (int r = 0; r < 4; ++r) {
        const char *caption = PILESECTIONROWS[PILESECTIONTYPE - 1][r];
        if (!caption) continue;
        WDialogPutString(PILEDIMENSIONLABELS[r], caption);
        // Row r shows PILESECTIONDATA(r + 2), so row 0 takes element 2 and row 3 takes element 5.
        WDialogPutDouble(PILEDIMENSIONFIELDS[r], PILESECTIONDATA(r + 2));
    }
    DRAWPILESECTION(PILESECTIONTYPE);
}
