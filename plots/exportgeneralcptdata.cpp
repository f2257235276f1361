#include "plots/exportgeneralcptdata.h"
#include "data/variables.h"
#include "plots/reportunwrittenfile.h"
#include "resources/resourceids.h"
#include "ui/commondialog.h"
#include "ui/dialog.h"
#include "ui/grid.h"

#include <string>

void EXPORTGENERALCPTDATA() {
    std::string name = EXPORTFILENAME.str();
    WSelectFile("CSV file|*.CSV|", SelectFileSave | SelectFileAskReplace | SelectFileAnyName, name,
                "Save file");
    if (DialogInfo(InfoCommonExit) != CommonConfirmed) return;
    EXPORTFILENAME.set(name);
    WDialogSelect(IDD_GENERALRESULTS);
    if (!WGridSave(IDF_GENERALGRID, name, 2)) REPORTUNWRITTENFILE(name);
}
