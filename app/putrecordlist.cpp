/*
 * Builds one label per record and refreshes the multiple-record plot's list, then fills the
 * record-list dialog's menu.
 */
#include "app/putrecordlist.h"
#include "app/recordlistlabel.h"
#include "data/variables.h"
#include "multiplot/refillmultiplotrecords.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"

#include <string>
#include <vector>

void PUTRECORDLIST(int selected) {
    std::vector<std::string> labels;
    for (int i = 1; i <= CPTFILENUM; ++i)
        labels.push_back(RECORDLISTLABEL(i));
    REFILLMULTIPLOTRECORDS();
    WDialogSelect(IDD_RECORDLIST);
    WDialogPutMenu(IDF_RECORDLIST, labels, selected);
}
