/*
 * Redraws the multiple-record plot for a newly chosen parameter. It reads the ticked records,
 * gathers their values, takes an automatic range widened when flat, writes that range into the Min
 * and Max fields and draws.
 */
#include "multiplot/clickcptmultipleplot.h"
#include "data/variables.h"
#include "multiplot/drawmultiplot.h"
#include "multiplot/gathermultiplotdata.h"
#include "multiplot/linenummax.h"
#include "multiplot/putmultiplotrange.h"
#include "multiplot/readmultiplotselection.h"
#include "multiplot/showmultiplotrecordstyle.h"
#include "multiplot/warnnomultiplotrecord.h"
#include "plotdata/seriesextremes.h"
#include "plotdata/widenflatrange.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"

void CLICKCPTMULTIPLEPLOT() {
    // This only scans the stored point counts, so it can run before the dialog is selected.
    const int rows = LINENUMMAX();
    WDialogSelect(IDD_MULTIPLOT);
    // The parameter is stored before the check, so it stays current even when nothing is drawn.
    WDialogGetOption(IDF_MULTIPARAMETER, MULTIPLOTID);
    const std::vector<int> ticked = READMULTIPLOTSELECTION();
    if (ticked.empty()) {
        WARNNOMULTIPLOTRECORD();
        return;
    }
    MultiPlotData data;
    GATHERMULTIPLOTDATA(ticked, MULTIPLOTID, rows, data);
    float minx = 0.0f, maxx = 0.0f;
    SERIESEXTREMES(data.XDATA, minx, maxx);
    // The range is widened before it is written, so the fields show the widened values.
    WIDENFLATRANGE(minx, maxx);
    PUTMULTIPLOTRANGE(minx, maxx);
    SHOWMULTIPLOTRECORDSTYLE();
    DRAWMULTIPLOT(data, minx, maxx, MULTIPLOTID);
}
