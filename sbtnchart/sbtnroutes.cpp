#include "sbtnchart/sbtnroutes.h"
#include "resources/resourceids.h"
#include "sbtnchart/loadsbtnplot.h"

namespace {

constexpr Route routes[] = {
    {MsgPaint, IDD_SBTNCHART, IDF_SBTNCHART, RouteRun<LOADSBTNPLOT>},
    {MsgMouseUp, IDD_SBTNCHART, IDF_SBTNCHART, RoutePopup<IDM_POPUPSBTN>},
    // The window stays loaded; View > SBTn shows it again.
    {MsgButton, IDD_SBTNCHART, IDF_CLOSE, RouteHide},
};

} // namespace

constinit const RouteTable SBTNROUTES = routes;
