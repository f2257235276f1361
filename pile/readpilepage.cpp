#include "pile/readpilepage.h"
#include "pile/pilesectionrows.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"

std::string READPILEPAGE(PilePage &PAGE) {
    WDialogSelect(IDD_PILETOOL);
    WDialogGetOption(IDF_PILECATEGORY, PAGE.category);
    WDialogGetOption(IDF_PILEKCGROUP, PAGE.group);
    WDialogGetOption(IDF_PILESECTIONTYPE, PAGE.section);
    for (int r = 0; r < 4; ++r)
        WDialogGetDouble(PILEDIMENSIONFIELDS[r], PAGE.dimension[r]);
    if (PAGE.section < 1 || PAGE.section > PILESECTIONTYPES) return std::string();
    for (int r = 0; r < 4; ++r) {
        const char *caption = PILESECTIONROWS[PAGE.section - 1][r];
        if (caption && !(PAGE.dimension[r] >= 0.0))
            return std::string(caption) + " must be a number of 0 or more.";
    }
    return std::string();
}
