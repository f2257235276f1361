/*
 * Shows a results table dialog or refreshes it. It is loaded and shown only when not yet visible;
 * otherwise it is retitled and refilled in place.
 */
#include "plots/showresultstable.h"
#include "ui/dialog.h"

void SHOWRESULTSTABLE(int DIALOG, int OWNER, int GRID, std::span<const ResultsColumn> COLUMNS,
                      int SHADED, const std::string &TITLE) {
    // A table already shown is refilled where it stands.
    const bool shown = WDialogVisible(DIALOG);
    // The dialog is loaded under its owner before it is selected, so the title and grid calls act
    // on it.
    if (!shown) WDialogLoad(DIALOG, OWNER);
    WDialogSelect(DIALOG);
    if (!TITLE.empty()) WDialogTitle(TITLE);
    FILLRESULTSGRID(GRID, COLUMNS, SHADED);
    if (!shown) WDialogShow(-1, -1, 0, ShowSemiModeless);
}
