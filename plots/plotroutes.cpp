#include "plots/plotroutes.h"
#include "plots/clickplotselectionmenu.h"
#include "plots/closeplotselection.h"
#include "plots/openplotselection.h"
#include "plots/pickcolumn.h"
#include "plots/repaintplotcptdatatab1.h"
#include "plots/resetminmax.h"
#include "plots/updateplotcptdatatab1.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"
#include "ui/menu.h"

namespace {

// OK and the close box store the layout and redraw the page; Apply shows the stored
// settings again and redraws nothing. A refused range keeps the dialog as it is.
void LayoutDone(const KitMessage &message) {
    if (!CLOSEPLOTSELECTION()) return;
    RouteHide(message);
    UPDATEPLOTCPTDATATAB1();
}

void LayoutApply(const KitMessage &) {
    if (CLOSEPLOTSELECTION()) OPENPLOTSELECTION();
}

void OpenLayout(const KitMessage &message) {
    PICKCOLUMN(IDD_MAINPLOT, IDF_MAINPLOT, message.X);
    WDialogLoad(IDD_PLOTLAYOUT);
    WDialogSelect(IDD_PLOTLAYOUT);
    OPENPLOTSELECTION();
    WDialogShow(-1, -1, 0, ShowSemiModeless);
}

// The plot fills its dialog, so the pop-up sits at the dialog's corner plus the click; the
// column is picked after the menu call, for the menu's commands to act on.
void MainPlotMenu(const KitMessage &message) {
    WDialogSelect(IDD_MAINPLOT);
    WMenuFloating(IDM_POPUPMAINPLOT, DialogInfo(InfoDialogScreenX) + message.X,
                  DialogInfo(InfoDialogScreenY) + message.Y);
    PICKCOLUMN(IDD_MAINPLOT, IDF_MAINPLOT, message.X);
}

constexpr Route routes[] = {
    {MsgButton, IDD_PLOTLAYOUT, IDF_LAYOUTOK, LayoutDone},
    {MsgButton, IDD_PLOTLAYOUT, IDF_LAYOUTRESET, RouteRun<RESETMINMAX>},
    {MsgButton, IDD_PLOTLAYOUT, IDF_LAYOUTAPPLY, LayoutApply},
    {MsgButton, IDD_PLOTLAYOUT, IDF_CLOSE, LayoutDone},
    {MsgFieldChange, IDD_PLOTLAYOUT, IDF_LAYOUTLIST, RouteRun<CLICKPLOTSELECTIONMENU>},
    {MsgPaint, IDD_MAINPLOT, IDF_MAINPLOT, RouteRun<REPAINTPLOTCPTDATATAB1>},
    {MsgDoubleClick, IDD_MAINPLOT, IDF_MAINPLOT, OpenLayout},
    {MsgMouseUp, IDD_MAINPLOT, IDF_MAINPLOT, MainPlotMenu},
};

} // namespace

constinit const RouteTable PLOTROUTES = routes;
