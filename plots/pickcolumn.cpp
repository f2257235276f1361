#include "plots/pickcolumn.h"
#include "data/variables.h"
#include "ui/dialog.h"
#include "ui/trace.h"

// The single-precision thresholds widened to double: a click on a boundary belongs to the
// column on its left.
void PICKCOLUMN(int dialogId, int fieldId, int x) {
    WDialogSelect(dialogId);
    int w = DialogFieldInfo(fieldId, InfoFieldWidth);
    double r = w > 0 ? double(x) / double(w) : 0.0;
    if (r <= double(0.2f))
        FIGID = 1;
    else if (r <= double(0.4f))
        FIGID = 2;
    else if (r <= double(0.6f))
        FIGID = 3;
    else if (r <= double(0.8f))
        FIGID = 4;
    else
        FIGID = 5;
    DebugTraceInteger("Width = ", w);
    DebugTraceInteger("IXPOS = ", x);
    DebugTraceDouble("DX = ", r);
}
