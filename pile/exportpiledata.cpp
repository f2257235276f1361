#include "pile/exportpiledata.h"
#include "data/variables.h"
#include "pile/loadpiledata.h"
#include "plots/reportunwrittenfile.h"
#include "resources/resourceids.h"
#include "ui/commondialog.h"
#include "ui/dialog.h"
#include "ui/grid.h"

#include <string>

void EXPORTPILEDATA() {
    std::string name = EXPORTFILENAME.str();
    WSelectFile("CSV file|*.CSV|",
                SelectFileSave | SelectFileAskReplace | SelectFileAnyName | SelectFileFollow, name,
                "Save file");
    if (DialogInfo(InfoCommonExit) != CommonConfirmed) return;
    EXPORTFILENAME.set(name);
    LOADPILEDATA();
    WDialogSelect(IDD_PILERESULTS);
    std::string problem;
    if (!WGridSave(IDF_PILERESULTSGRID, name, 2, problem)) REPORTUNWRITTENFILE(name, problem);
}
