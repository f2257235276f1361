/*
 * Updates the layout dialog's title and list to item M. An M outside the captions leaves the title
 * unchanged, but the list is still refilled.
 */
#include "plots/showlayoutparameter.h"
#include "plots/layoutcaptions.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"

void SHOWLAYOUTPARAMETER(int M) {
    const std::vector<std::string> &captions = LAYOUTCAPTIONS();
    if (M >= 1 && M <= int(captions.size())) WDialogTitle(captions[size_t(M - 1)]);
    WDialogPutMenu(IDF_LAYOUTLIST, captions, M);
}
