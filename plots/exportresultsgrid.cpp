/*
 * Opens a CSV save picker starting from the last export name and keeps the confirmed name for next
 * time. It fills the grid if asked, saves it, and reports a failed write.
 */
#include "plots/exportresultsgrid.h"
#include "data/variables.h"
#include "plots/reportunwrittenfile.h"
#include "ui/commondialog.h"
#include "ui/dialog.h"
#include "ui/grid.h"

#include <string>

void EXPORTRESULTSGRID(int DIALOG, int GRID, void (*FILL)()) {
    std::string name = EXPORTFILENAME.str();
    WSelectFile("CSV file|*.CSV|",
                SelectFileSave | SelectFileAskReplace | SelectFileAnyName | SelectFileFollow, name,
                "Save file");
    if (DialogInfo(InfoCommonExit) != CommonConfirmed) return;
    EXPORTFILENAME.set(name);
    if (FILL) FILL();
    WDialogSelect(DIALOG);
    std::string problem;
    if (!WGridSave(GRID, name, 2, problem)) REPORTUNWRITTENFILE(name, problem);
}
