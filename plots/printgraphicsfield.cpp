/*
 * Prints one graphics field after the user confirms the print options, using the field's area
 * inset by 1% on each side; a failed print is reported with its file and problem.
 */
#include "plots/printgraphicsfield.h"
#include "plots/reportunwrittenfile.h"
#include "ui/commondialog.h"
#include "ui/dialog.h"
#include "ui/graphics.h"
#include "ui/output.h"

void PRINTGRAPHICSFIELD(int dialogId, int fieldId, const std::string &title) {
    WPrintImageOptions();
    if (DialogInfo(InfoSetupExit) != CommonConfirmed) return;
    WDialogSelect(dialogId);
    IGrSelect(GraphicsDialogField, fieldId);
    IGrArea(0.01, 0.01, 0.99, 0.99);
    std::string file, problem;
    if (!IGrPrintImage(title, file, problem)) REPORTUNWRITTENFILE(file, problem);
}
