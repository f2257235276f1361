// The main program and its internal procedures: start-up, and the message loop that hands
// commands to PROCESSMENU and looks every other message up in the route tables.
#include "app/velmo.h"
#include "app/asktosavechanges.h"
#include "app/loadaboutinfo.h"
#include "app/processmenu.h"
#include "app/routetables.h"
#include "data/variables.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"
#include "ui/kit.h"
#include "ui/route.h"
#include "ui/trace.h"
#include "ui/window.h"

namespace {

// Window 0 is the main window. Every tool window closes on its close box, also one opened
// before the panes exist, which takes a low number; panes never close.
void CloseRequest(const KitMessage &message) {
    if (message.SourceId == 0) {
        if (ASKTOSAVECHANGES()) QUITFLAG = -1;
        return;
    }
    WindowCloseChild(message.SourceId);
}

void TabChanged(const KitMessage &message) {
    DebugTraceText("------------Tab Changed----------------------");
    DebugTraceInteger("TabInfo = ", message.Value2);
}

// A resize runs the paint routes; a mouse-up reaches the right-click routes only for the
// right button.
void Routed(int kind, const KitMessage &message) {
    if (kind == MsgResize) kind = MsgPaint;
    if (kind == MsgMouseUp && message.Value1 != MouseRight) return;
    if (const Route *route = RouteFind(ROUTETABLES, kind, message)) route->handler(message);
}

void Dispatch(int kind, const KitMessage &message) {
    switch (kind) {
    case MsgCommand:
        PROCESSMENU(message.Value1, QUITFLAG);
        break;
    case MsgWindowClose:
        CloseRequest(message);
        break;
    case MsgTabChange:
        TabChanged(message);
        break;
    default:
        Routed(kind, message);
        break;
    }
}

} // namespace

// The state structs start with their defaults, so start-up sets none.
void VELMOSTARTUP() {
    KitInit();
    WindowOpen(39, 1366, 768, IDM_START, "TERVOX");
    EventMode(0);
    DebugTraceText("Start from here----------------");
    EventEnable(MsgDoubleClick, 1);
    EventEnable(MsgFieldChange, 1);
    EventEnable(MsgTabChange, 1);
    EventEnable(MsgMouseUp, 1);
    WDialogLoad(IDD_QUICKSTART);
    WDialogSelect(IDD_QUICKSTART);
    WDialogPutImage(IDF_QUICKLOGO, IDB_LOGO);
    WDialogShow(-1, -1, 0, ShowModeless);
}

void ABOUT() {
    LOADABOUTINFO();
}

void VELMO() {
    VELMOSTARTUP();
    for (;;) {
        if (QUITFLAG & 1) {
            // The request is taken, so that a later run of the loop does not end at once.
            QUITFLAG = 0;
            KitClose();
            return;
        }
        int kind = 0;
        KitMessage message;
        EventWait(kind, message);
        Dispatch(kind, message);
    }
}
