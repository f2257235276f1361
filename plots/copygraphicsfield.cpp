/*
 * Shows a semi-modeless notice during a short event pump and then hides it. It then selects the
 * field, sets area a1..a2 on both axes and saves the image with an empty name.
 */
#include "plots/copygraphicsfield.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"
#include "ui/graphics.h"
#include "ui/kit.h"
#include "ui/output.h"

void COPYGRAPHICSFIELD(int dialogId, int fieldId, double a1, double a2, bool keepTitle) {
    WDialogLoad(IDD_COPYING, dialogId);
    WDialogSelect(IDD_COPYING);
    if (!keepTitle) WDialogTitle("", 2005);
    WDialogShow(-1, -1, 0, ShowSemiModeless);
    EventPumpFor(30);
    WDialogHide();
    WDialogSelect(dialogId);
    IGrSelect(GraphicsDialogField, fieldId);
    IGrArea(a1, a1, a2, a2);
    IGrSaveImage("");
}
