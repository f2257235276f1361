#include "wickdrain/wickdrainroutes.h"
#include "resources/resourceids.h"
#include "wickdrain/drawwickdrainplot.h"
#include "wickdrain/updatewickdraindesigntool.h"

namespace {

void Run(const KitMessage &) {
    UPDATEWICKDRAINDESIGNTOOL();
}

// The number fields start no run: their values count at the next Calculate or choice. A
// repaint draws the last run's series again at the field's new size, never the fields' values.
constexpr Route routes[] = {
    {MsgButton, IDD_WICKDRAIN, IDF_WICKCALCULATE, Run},
    {MsgFieldChange, IDD_WICKDRAIN, IDF_WICKPATTERN, Run},
    {MsgFieldChange, IDD_WICKDRAIN, IDF_WICKDRAINAGE, Run},
    {MsgFieldChange, IDD_WICKDRAIN, IDF_WICKMAXTIME, Run},
    {MsgPaint, IDD_WICKDRAIN, IDF_WICKDRAINPLOT, RouteRun<DRAWWICKDRAINPLOT>},
    {MsgMouseUp, IDD_WICKDRAIN, IDF_WICKDRAINPLOT, RoutePopup<IDM_POPUPWICKDRAIN>},
    {MsgButton, IDD_WICKDRAINTABLE, IDF_CLOSE, RouteHide},
};

} // namespace

constinit const RouteTable WICKDRAINROUTES = routes;
