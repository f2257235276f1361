#include "singleplot/singleplotroutes.h"
#include "data/variables.h"
#include "plotdata/singleplotcodefromtreeitem.h"
#include "plots/applyuserdatacomparison.h"
#include "plots/clickuserdatacomparisonnum.h"
#include "plots/copygraphicsfield.h"
#include "plots/loaduserdatacomparison.h"
#include "plots/saveuserdatacomparison.h"
#include "resources/resourceids.h"
#include "singleplot/exportsingleplotdxf.h"
#include "singleplot/loadcptsingleplot.h"
#include "singleplot/repaintcptsingleplot.h"
#include "singleplot/updateloadcptsingleplot.h"
#include "ui/commondialog.h"
#include "ui/dialog.h"

namespace {

// The root item and no item name no parameter; the window stays as it is.
void TreePlot(const KitMessage &) {
    int item = 0;
    WDialogSelect(IDD_RESULTSTREE);
    WDialogGetTreeView(IDF_RESULTSTREE, item);
    const int code = SINGLEPLOTCODEFROMTREEITEM(item);
    if (code == 0) return;
    SINGLEPLOTTYPE = code;
    LOADCPTSINGLEPLOT(SINGLEPLOTTYPE);
}

void Apply(const KitMessage &) {
    UPDATELOADCPTSINGLEPLOT(SINGLEPLOTTYPE);
}

// A new style redraws the plot as it stands: the range in force and whatever the range
// fields hold are kept.
void Thickness(const KitMessage &) {
    WDialogSelect(IDD_SINGLEPLOT);
    WDialogGetInteger(IDF_SINGLETHICKNESS, SINGLEPLOTLINETHK);
    REPAINTCPTSINGLEPLOT();
}

void Colour(const KitMessage &) {
    if (WSelectColour(SINGLEPLOTCOLOR, "Select Plot colour") != CommonConfirmed) return;
    WDialogSelect(IDD_SINGLEPLOT);
    WDialogColour(IDF_SINGLECOLOUR, SINGLEPLOTCOLOR);
    REPAINTCPTSINGLEPLOT();
}

void SegmentsApply(const KitMessage &) {
    if (SAVEUSERDATACOMPARISON()) APPLYUSERDATACOMPARISON();
}

// Without a shown single plot there is nothing to redraw the segments on. A refused cell
// keeps the dialog open.
void SegmentsDone(const KitMessage &message) {
    if (!SAVEUSERDATACOMPARISON()) return;
    RouteHide(message);
    if (WDialogVisible(IDD_SINGLEPLOT)) UPDATELOADCPTSINGLEPLOT(SINGLEPLOTTYPE);
}

constexpr Route routes[] = {
    {MsgButton, IDD_RESULTSTREE, IDF_PLOTSINGLE, TreePlot},
    {MsgPaint, IDD_SINGLEPLOT, IDF_SINGLEPLOT, RouteRun<REPAINTCPTSINGLEPLOT>},
    {MsgFieldChange, IDD_SINGLEPLOT, IDF_SINGLETHICKNESS, Thickness},
    {MsgButton, IDD_SINGLEPLOT, IDF_SINGLECOLOURPICK, Colour},
    {MsgButton, IDD_SINGLEPLOT, IDF_SINGLEAPPLY, Apply},
    {MsgButton, IDD_SINGLEPLOT, IDF_SINGLEOK, RouteHide},
    {MsgButton, IDD_SINGLEPLOT, IDF_CLOSE, RouteHide},
    {MsgButton, IDD_SINGLEPLOT, IDF_CUSTOMERDATA, RouteRun<LOADUSERDATACOMPARISON>},
    {MsgButton, IDD_SINGLEPLOT, IDF_SINGLEEXPORT, RouteRun<EXPORTSINGLEPLOTDXF>},
    {MsgButton, IDD_SINGLEPLOT, IDF_SINGLECOPY,
     [](const KitMessage &) { COPYGRAPHICSFIELD(IDD_SINGLEPLOT, IDF_SINGLEPLOT, 0.005, 0.995); }},
    {MsgMouseUp, IDD_SINGLEPLOT, IDF_SINGLEPLOT, RoutePopup<IDM_POPUPSINGLE>},
    {MsgButton, IDD_CUSTOMDATA, IDF_CUSTOMAPPLY, SegmentsApply},
    {MsgButton, IDD_CUSTOMDATA, IDF_CUSTOMOK, SegmentsDone},
    {MsgButton, IDD_CUSTOMDATA, IDF_CLOSE, SegmentsDone},
    {MsgFieldChange, IDD_CUSTOMDATA, IDF_CUSTOMCOUNT, RouteRun<CLICKUSERDATACOMPARISONNUM>},
};

} // namespace

constinit const RouteTable SINGLEPLOTROUTES = routes;
