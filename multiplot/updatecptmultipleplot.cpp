/*
 * Draws the multiple-record chart from the dialog. It reads the parameter, stores and collects the
 * ticked records, gathers their data, and checks the Min/Max range before drawing. With no ticks
 * it warns; a refused range shows its message. In both cases nothing is drawn.
 */
#include "multiplot/updatecptmultipleplot.h"
#include "multiplot/drawmultiplot.h"
#include "multiplot/gathermultiplotdata.h"
#include "multiplot/getmultiplotrange.h"
#include "multiplot/linenummax.h"
#include "multiplot/multiplotzerorule.h"
#include "multiplot/readmultiplotselection.h"
#include "multiplot/showmultiplotrecordstyle.h"
#include "multiplot/warnnomultiplotrecord.h"
#include "resources/resourceids.h"
#include "ui/commondialog.h"
#include "ui/dialog.h"

#include <string>

void UPDATECPTMULTIPLEPLOT() {
    const int rows = LINENUMMAX();
    WDialogSelect(IDD_MULTIPLOT);
    int index = 0;
    WDialogGetOption(IDF_MULTIPARAMETER, index);
    const std::vector<int> ticked = READMULTIPLOTSELECTION();
    // READMULTIPLOTSELECTION has already stored the ticks and line type, so they stay stored even
    // on this return.
    if (ticked.empty()) {
        WARNNOMULTIPLOTRECORD();
        return;
    }
    MultiPlotData data;
    GATHERMULTIPLOTDATA(ticked, index, rows, data);
    float minx = 0.0f, maxx = 0.0f;
    const std::string refusal = GETMULTIPLOTRANGE(minx, maxx);
    // The ticks and line type are already stored when the range is refused here.
    if (!refusal.empty()) {
        WMessageBox(MessageOk, IconExclamation, 1, refusal, "TERVOX");
        return;
    }
    // The style controls are refreshed from the store after the selection has been written to it.
    SHOWMULTIPLOTRECORDSTYLE();
    MULTIPLOTZERORULE(data, minx, maxx);
    DRAWMULTIPLOT(data, minx, maxx, index);
}
