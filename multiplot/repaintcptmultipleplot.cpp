/*
 * Redraws the multiple-record chart from the MULTIPLOTDRAWN snapshot: its records, parameter index
 * and x range, not the dialog controls. This happens only when the plot field's size differs from
 * the recorded one. Data are gathered again for the records still in the store, passed through the
 * zero rule over the kept range, and drawn.
 */
#include "multiplot/repaintcptmultipleplot.h"
#include "data/variables.h"
#include "multiplot/drawmultiplot.h"
#include "multiplot/gathermultiplotdata.h"
#include "multiplot/linenummax.h"
#include "multiplot/multiplotdrawn.h"
#include "multiplot/multiplotzerorule.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"

#include <vector>

void REPAINTCPTMULTIPLEPLOT() {
    const MultiPlotDrawn kept = MULTIPLOTDRAWN;
    WDialogSelect(IDD_MULTIPLOT);
    // At the size it was laid out for, the field replays the drawing by itself.
    if (kept.NSETS == 0 || (DialogFieldInfo(IDF_MULTIPLOT, InfoFieldWidth) == kept.WIDTH &&
                            DialogFieldInfo(IDF_MULTIPLOT, InfoFieldHeight) == kept.HEIGHT))
        return;
    std::vector<int> records;
    for (int i = 1; i <= kept.NSETS; ++i)
        if (kept.RECORD(i) <= CPTFILENUM) records.push_back(kept.RECORD(i));
    if (records.empty()) return;
    MultiPlotData data;
    GATHERMULTIPLOTDATA(records, kept.INDEX, LINENUMMAX(), data);
    MULTIPLOTZERORULE(data, kept.MINX, kept.MAXX);
    DRAWMULTIPLOT(data, kept.MINX, kept.MAXX, kept.INDEX);
}
