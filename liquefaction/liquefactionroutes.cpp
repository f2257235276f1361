/*
 * Maps messages from the cyclic and flow tool pages and their two results tables to handlers.
 * Buttons run a tool or show a table, and each ground-condition button runs the same handler,
 * which reads the whole group. Paints redraw, a mouse-up on a plot opens that page's popup menu,
 * and close buttons hide. The table is exported as LIQUEFACTIONROUTES.
 */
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

// Choosing the method already shown does nothing.
void MethodChosen(const KitMessage &) {
    // The chosen entry is only compared here; this handler never writes LIQUEANALYSISMETHOD.
    int method = 0;
    WDialogSelect(IDD_CYCLICTOOL);
    WDialogGetOption(IDF_LIQMETHOD, method);
    // Picking method 2 while method 1 is stored reruns the whole tool; picking 1 again does
    // nothing.
    if (method != LIQUEANALYSISMETHOD) UPDATELIQUEFACTIONTOOL();
}

// The number fields start nothing: their values count at the next calculation.
constexpr Route routes[] = {
    {MsgButton, IDD_CYCLICTOOL, IDF_LIQCALCULATE, RouteRun<UPDATELIQUEFACTIONTOOL>},
    {MsgButton, IDD_CYCLICTOOL, IDF_LIQTABLE, RouteRun<DISPLAYLIQUEFACTIONCPTDATA>},
    {MsgFieldChange, IDD_CYCLICTOOL, IDF_LIQFLATGROUND, RouteRun<CLICKLIQUEANALYSISOPTION>},
    {MsgFieldChange, IDD_CYCLICTOOL, IDF_LIQEMBANKMENT, RouteRun<CLICKLIQUEANALYSISOPTION>},
    {MsgFieldChange, IDD_CYCLICTOOL, IDF_LIQEXCAVATION, RouteRun<CLICKLIQUEANALYSISOPTION>},
    {MsgFieldChange, IDD_CYCLICTOOL, IDF_LIQMETHOD, MethodChosen},
    {MsgPaint, IDD_CYCLICTOOL, IDF_CYCLICPLOT, RouteRun<REPAINTLIQUEFACTIONTOOL>},
    {MsgMouseUp, IDD_CYCLICTOOL, IDF_CYCLICPLOT, RoutePopup<IDM_POPUPCYCLIC>},
    {MsgButton, IDD_FLOWTOOL, IDF_FLOWPLOTRESULTS, RouteRun<UPDATESTATICLIQUEFACTIONTOOL>},
    {MsgButton, IDD_FLOWTOOL, IDF_FLOWTABLEBUTTON, RouteRun<DISPLAYSTATICLIQUEFACTIONCPTDATA>},
    {MsgPaint, IDD_FLOWTOOL, IDF_FLOWPLOT, RouteRun<REPAINTSTATICLIQUEFACTIONTOOL>},
    {MsgMouseUp, IDD_FLOWTOOL, IDF_FLOWPLOT, RoutePopup<IDM_POPUPFLOW>},
    // Close boxes: the cyclic page hides inside its window; the tables hide.
    {MsgButton, IDD_CYCLICTOOL, IDF_CLOSE, RouteHide},
    {MsgButton, IDD_CYCLICRESULTS, IDF_CLOSE, RouteHide},
    {MsgButton, IDD_FLOWRESULTS, IDF_CLOSE, RouteHide},
};

} // namespace

// The array becomes a RouteTable when the program is built, and constinit keeps it ready before
// any dynamic initialiser runs.
constinit const RouteTable LIQUEFACTIONROUTES = routes;
