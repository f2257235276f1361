#include "plots/putrangefield.h"
#include "plots/shownnumbers.h"
#include "ui/dialog.h"

void PUTRANGEFIELD(int field, double value) {
    WDialogPutDouble(field, value);
    ShownNumber &shown = SHOWNNUMBERS[{WDialogCurrent(), field}];
    shown.value = value;
    WDialogGetString(field, shown.text);
}
