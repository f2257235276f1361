/*
 * Copies the stored colour, thickness and line type of the combo's record into the style controls.
 * A choice outside 1..CPTFILENUM leaves them unchanged.
 */
#include "multiplot/showmultiplotrecordstyle.h"
#include "data/variables.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"

#include <string>
#include <vector>

void SHOWMULTIPLOTRECORDSTYLE() {
    WDialogSelect(IDD_MULTIPLOT);
    int n = 0;
    WDialogGetOption(IDF_MULTIRECORD, n);
    if (n < 1 || n > CPTFILENUM) return;
    WDialogColour(IDF_MULTISWATCH, CPTCOLOR(n));
    WDialogPutInteger(IDF_MULTITHICKNESS, MULTIPLOTLINETHK(n));
    const std::vector<std::string> types = {LINETYPECAPTION(1).str(), LINETYPECAPTION(2).str()};
    // Type 0 shows as item 1 and any other type as item 2.
    WDialogPutMenu(IDF_MULTILINETYPE, types, CPTLINETYPE(n) == 0 ? 1 : 2);
}
