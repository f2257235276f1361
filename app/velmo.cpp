// The main program and its internal procedures: start-up, the message loop and the
// chains that route every message to its handler.
#include "app/velmo.h"
#include "app/calculatedisplaycptdata.h"
#include "app/closecptdataeditdialog.h"
#include "app/closecptoptiondialog.h"
#include "app/deletecptfile.h"
#include "app/importcptfile.h"
#include "app/initialisevariables.h"
#include "app/loadaboutinfo.h"
#include "app/loadcptdataeditdialog.h"
#include "app/loadcptoptiondialog.h"
#include "app/open.h"
#include "app/opencptfile.h"
#include "app/processmenu.h"
#include "app/savecptoptiondialog.h"
#include "app/showimporterror.h"
#include "app/startcptimport.h"
#include "data/inputpara.h"
#include "data/variables.h"
#include "plots/clickplotselectionmenu.h"
#include "plots/closeplotselection.h"
#include "plots/copygraphicsfield.h"
#include "plots/openplotselection.h"
#include "plots/plotcptdatatab1.h"
#include "plots/printgraphicsfield.h"
#include "plots/repaintplotcptdatatab1.h"
#include "plots/resetminmax.h"
#include "plots/selectedrecord.h"
#include "plots/updateplotcptdatatab1.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"
#include "ui/kit.h"
#include "ui/menu.h"
#include "ui/trace.h"
#include "ui/window.h"

namespace {

void HideDialog(int dialogId) {
    WDialogSelect(dialogId);
    WDialogHide();
}

// The column of the main plot or the pile plot under a click: fifths of the field width,
// with the single-precision thresholds widened to double.
void PickColumn(int dialogId, int fieldId, int x) {
    WDialogSelect(dialogId);
    int w = DialogFieldInfo(fieldId, 3);
    double r = w > 0 ? double(x) / double(w) : 0.0;
    if (r <= double(0.2f))
        FIGID = 1;
    else if (r <= double(0.4f))
        FIGID = 2;
    else if (r <= double(0.6f))
        FIGID = 3;
    else if (r <= double(0.8f))
        FIGID = 4;
    else
        FIGID = 5;
    DebugTraceInteger("Width = ", w);
    DebugTraceInteger("IXPOS = ", x);
    DebugTraceDouble("DX = ", r);
}

// OK and the close box of the plot layout dialog store it and redraw the page.
void LayoutDone() {
    HideDialog(IDD_PLOTLAYOUT);
    CLOSEPLOTSELECTION();
    UPDATEPLOTCPTDATATAB1();
}

void DialogClosed(int dialogId) {
    switch (dialogId) {
    case IDD_ABOUT:
        HideDialog(IDD_ABOUT);
        break;
    case IDD_FILETYPE:
        HideDialog(IDD_FILETYPE);
        break;
    case IDD_PLOTLAYOUT:
        LayoutDone();
        break;
    case IDD_CPTEDIT:
        HideDialog(IDD_CPTEDIT);
        CLOSECPTDATAEDITDIALOG();
        break;
    default:
        break;
    }
}

void ImportPressed() {
    DebugTraceInteger("IFlag = ", IMPORTERROR);
    HideDialog(IDD_LOADCPTFILE);
    IMPORTCPTFILE();
    if (IMPORTERROR > 0) SHOWIMPORTERROR();
}

void FileTypeChosen() {
    WDialogSelect(IDD_FILETYPE);
    WDialogGetRadioButton(IDF_FILETYPETXT, IMPORTFILEKIND);
    WDialogHide();
    OPENCPTFILE(IMPORTFILEKIND);
}

// Apply and the levels check box of the record settings panel; a refused value stops here.
void ApplyRecordSettings() {
    if (!SAVECPTOPTIONDIALOG()) return;
    LOADCPTOPTIONDIALOG();
    CLOSECPTOPTIONDIALOG();
}

void RecordSelected() {
    int k = SELECTEDRECORD();
    if (k < 1 || k > CPTFILENUM) return;
    CALCULATEDISPLAYCPTDATA(k);
    UPDATEPLOTCPTDATATAB1();
    LOADCPTOPTIONDIALOG();
}

void DisplayRecord() {
    int k = SELECTEDRECORD();
    if (k < 1 || k > CPTFILENUM) return;
    CALCULATEDISPLAYCPTDATA(k);
    PLOTCPTDATATAB1();
}

void ButtonPressed(const KitMessage &message) {
    switch (message.Value1) {
    case IDF_IMPORTCANCEL:
        HideDialog(IDD_LOADCPTFILE);
        break;
    case IDF_IMPORT:
        ImportPressed();
        break;
    case IDF_ADDCPT:
        STARTCPTIMPORT();
        break;
    case IDF_DISPLAYCPT:
        DisplayRecord();
        break;
    case IDF_REMOVECPT:
        DELETECPTFILE();
        break;
    case IDF_EDITCPT:
        LOADCPTDATAEDITDIALOG();
        break;
    case IDF_APPLYSETTINGS:
        ApplyRecordSettings();
        break;
    case IDF_FILETYPENEXT:
        FileTypeChosen();
        break;
    case IDF_FILETYPECANCEL:
        HideDialog(IDD_FILETYPE);
        break;
    case IDF_QUICKIMPORT:
        HideDialog(IDD_QUICKSTART);
        STARTCPTIMPORT();
        break;
    case IDF_QUICKOPEN:
        HideDialog(IDD_QUICKSTART);
        OPEN();
        break;
    case IDF_PSCOPY:
        COPYGRAPHICSFIELD(IDD_PSCURVE, IDF_PSCURVEPLOT, 0.01, 0.99, true);
        break;
    case IDF_PSPRINT:
        PRINTGRAPHICSFIELD(IDD_PSCURVE, IDF_PSCURVEPLOT, "Pile Settlement Curve Plot");
        break;
    case IDF_SINGLECOPY:
        COPYGRAPHICSFIELD(IDD_SINGLEPLOT, IDF_SINGLEPLOT, 0.005, 0.995);
        break;
    case IDF_LAYOUTOK:
        LayoutDone();
        break;
    case IDF_LAYOUTAPPLY:
        CLOSEPLOTSELECTION();
        OPENPLOTSELECTION();
        break;
    case IDF_LAYOUTRESET:
        RESETMINMAX();
        break;
    case IDF_ABOUTOK:
        HideDialog(IDD_ABOUT);
        break;
    case IDF_CLOSE:
        DialogClosed(message.SourceId);
        break;
    default:
        break;
    }
}

void FieldChanged(const KitMessage &message) {
    switch (message.Value2) {
    case IDF_RECORDLIST:
        RecordSelected();
        break;
    case IDF_LAYOUTLIST:
        CLICKPLOTSELECTIONMENU();
        break;
    case IDF_PLOTINLEVEL:
        ApplyRecordSettings();
        break;
    default:
        break;
    }
}

struct PopupEntry {
    int field;
    int dialog;
    int menu;
};

constexpr PopupEntry popups[] = {
    {IDF_MAINPLOT, IDD_MAINPLOT, IDM_POPUPMAINPLOT},
    {IDF_PILEPLOT, IDD_PILETOOL, IDM_POPUPPILE},
    {IDF_CYCLICPLOT, IDD_CYCLICTOOL, IDM_POPUPCYCLIC},
    {IDF_FLOWPLOT, IDD_FLOWTOOL, IDM_POPUPFLOW},
    {IDF_SINGLEPLOT, IDD_SINGLEPLOT, IDM_POPUPSINGLE},
    {IDF_WICKDRAINPLOT, IDD_WICKDRAIN, IDM_POPUPWICKDRAIN},
    {IDF_MULTIPLOT, IDD_MULTIPLOT, IDM_POPUPMULTIPLE},
    {IDF_SBTNCHART, IDD_SBTNCHART, IDM_POPUPSBTN},
};

void RightClick(const KitMessage &message) {
    if (message.Value1 != 3) return;
    for (const PopupEntry &p : popups) {
        if (p.field != message.FieldId) continue;
        WDialogSelect(p.dialog);
        int fx = p.field == IDF_MAINPLOT ? 0 : DialogFieldInfo(p.field, 1);
        int fy = p.field == IDF_MAINPLOT ? 0 : DialogFieldInfo(p.field, 2);
        WMenuFloating(p.menu, DialogInfo(16) + fx + message.X, DialogInfo(17) + fy + message.Y);
        if (p.field == IDF_MAINPLOT) PickColumn(IDD_MAINPLOT, IDF_MAINPLOT, message.X);
        return;
    }
}

void Repaint(const KitMessage &message) {
    if (message.FieldId == IDF_MAINPLOT) REPAINTPLOTCPTDATATAB1();
}

void DoubleClick(const KitMessage &message) {
    if (message.FieldId != IDF_MAINPLOT || message.SourceId != IDD_MAINPLOT) return;
    PickColumn(IDD_MAINPLOT, IDF_MAINPLOT, message.X);
    WDialogLoad(IDD_PLOTLAYOUT);
    WDialogSelect(IDD_PLOTLAYOUT);
    OPENPLOTSELECTION();
    WDialogShow(-1, -1, 0, ShowSemiModeless);
}

void CloseRequest(const KitMessage &message) {
    if (message.SourceId == 0) {
        QUITFLAG = -1;
        return;
    }
    // Every tool window closes on its close box, however many are open.
    if (message.SourceId >= 7) WindowCloseChild(message.SourceId);
}

void TabChanged(const KitMessage &message) {
    DebugTraceText("------------Tab Changed----------------------");
    DebugTraceInteger("TabInfo = ", message.Value2);
}

void Dispatch(int kind, const KitMessage &message) {
    switch (kind) {
    case MsgCommand:
        PROCESSMENU(message.Value1, QUITFLAG);
        break;
    case MsgButton:
        ButtonPressed(message);
        break;
    case MsgMouseUp:
        RightClick(message);
        break;
    case MsgPaint:
    case MsgResize:
        Repaint(message);
        break;
    case MsgDoubleClick:
        DoubleClick(message);
        break;
    case MsgFieldChange:
        FieldChanged(message);
        break;
    case MsgWindowClose:
        CloseRequest(message);
        break;
    case MsgTabChange:
        TabChanged(message);
        break;
    default:
        break;
    }
}

} // namespace

void VELMOSTARTUP() {
    INITIALISEVARIABLES();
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
            KitClose();
            return;
        }
        int kind = 0;
        KitMessage message;
        EventWait(kind, message);
        Dispatch(kind, message);
    }
}
