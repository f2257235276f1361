#include "liquefaction/liquefactionroutes.h"
#include "data/variables.h"
#include "liquefaction/clickliqueanalysisoption.h"
#include "liquefaction/displayliquefactioncptdata.h"
#include "liquefaction/displaystaticliquefactioncptdata.h"
#include "liquefaction/repaintliquefactiontool.h"
#include "liquefaction/repaintstaticliquefactiontool.h"
#include "liquefaction/updateliquefactiontool.h"
#include "liquefaction/updatestaticliquefactiontool.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"

namespace {

void Calculate(const KitMessage &) {
    UPDATELIQUEFACTIONTOOL();
}
void CyclicTable(const KitMessage &) {
    DISPLAYLIQUEFACTIONCPTDATA();
}
void GroundCondition(const KitMessage &) {
    CLICKLIQUEANALYSISOPTION();
}
void FlowPlot(const KitMessage &) {
    UPDATESTATICLIQUEFACTIONTOOL();
}
void FlowTable(const KitMessage &) {
    DISPLAYSTATICLIQUEFACTIONCPTDATA();
}

// Choosing the method already shown does nothing.
void MethodChosen(const KitMessage &) {
    int method = 0;
    WDialogSelect(IDD_CYCLICTOOL);
    WDialogGetOption(IDF_LIQMETHOD, method);
    if (method != LIQUEANALYSISMETHOD) UPDATELIQUEFACTIONTOOL();
}

// The number fields start nothing: their values count at the next calculation.
constexpr Route routes[] = {
    {MsgButton, IDD_CYCLICTOOL, IDF_LIQCALCULATE, Calculate},
    {MsgButton, IDD_CYCLICTOOL, IDF_LIQTABLE, CyclicTable},
    {MsgFieldChange, IDD_CYCLICTOOL, IDF_LIQFLATGROUND, GroundCondition},
    {MsgFieldChange, IDD_CYCLICTOOL, IDF_LIQEMBANKMENT, GroundCondition},
    {MsgFieldChange, IDD_CYCLICTOOL, IDF_LIQEXCAVATION, GroundCondition},
    {MsgFieldChange, IDD_CYCLICTOOL, IDF_LIQMETHOD, MethodChosen},
    {MsgPaint, IDD_CYCLICTOOL, IDF_CYCLICPLOT,
     [](const KitMessage &) { REPAINTLIQUEFACTIONTOOL(); }},
    {MsgMouseUp, IDD_CYCLICTOOL, IDF_CYCLICPLOT, RoutePopup<IDM_POPUPCYCLIC>},
    {MsgButton, IDD_FLOWTOOL, IDF_FLOWPLOTRESULTS, FlowPlot},
    {MsgButton, IDD_FLOWTOOL, IDF_FLOWTABLEBUTTON, FlowTable},
    {MsgPaint, IDD_FLOWTOOL, IDF_FLOWPLOT,
     [](const KitMessage &) { REPAINTSTATICLIQUEFACTIONTOOL(); }},
    {MsgMouseUp, IDD_FLOWTOOL, IDF_FLOWPLOT, RoutePopup<IDM_POPUPFLOW>},
    // Close boxes: the cyclic page hides inside its window; the tables hide.
    {MsgButton, IDD_CYCLICTOOL, IDF_CLOSE, RouteHide},
    {MsgButton, IDD_CYCLICRESULTS, IDF_CLOSE, RouteHide},
    {MsgButton, IDD_FLOWRESULTS, IDF_CLOSE, RouteHide},
};

} // namespace

constinit const RouteTable LIQUEFACTIONROUTES = routes;
