#include "wickdrain/wickdrainroutes.h"
#include "resources/resourceids.h"
#include "wickdrain/updatewickdraindesigntool.h"

namespace {

void Run(const KitMessage &) {
    UPDATEWICKDRAINDESIGNTOOL();
}

// The number fields start no run: their values count at the next Calculate or choice. The
// plot is drawn by runs alone; the field keeps its drawing for repaints.
constexpr Route routes[] = {
    {MsgButton, IDD_WICKDRAIN, IDF_WICKCALCULATE, Run},
    {MsgFieldChange, IDD_WICKDRAIN, IDF_WICKPATTERN, Run},
    {MsgFieldChange, IDD_WICKDRAIN, IDF_WICKDRAINAGE, Run},
    {MsgFieldChange, IDD_WICKDRAIN, IDF_WICKMAXTIME, Run},
    {MsgMouseUp, IDD_WICKDRAIN, IDF_WICKDRAINPLOT, RoutePopup<IDM_POPUPWICKDRAIN>},
    {MsgButton, IDD_WICKDRAINTABLE, IDF_CLOSE, RouteHide},
};

} // namespace

constinit const RouteTable WICKDRAINROUTES = routes;
