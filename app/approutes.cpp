#include "app/approutes.h"
#include "app/calculatedisplaycptdata.h"
#include "app/closecptdataeditdialog.h"
#include "app/closecptoptiondialog.h"
#include "app/deletecptfile.h"
#include "app/importcptfile.h"
#include "app/loadcptdataeditdialog.h"
#include "app/loadcptoptiondialog.h"
#include "app/open.h"
#include "app/opencptfile.h"
#include "app/savecptoptiondialog.h"
#include "app/showimporterror.h"
#include "app/startcptimport.h"
#include "data/inputpara.h"
#include "data/variables.h"
#include "plots/plotcptdatatab1.h"
#include "plots/selectedrecord.h"
#include "plots/updateplotcptdatatab1.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"
#include "ui/trace.h"

namespace {

void ImportPressed(const KitMessage &message) {
    DebugTraceInteger("IFlag = ", IMPORTERROR);
    RouteHide(message);
    IMPORTCPTFILE();
    if (IMPORTERROR > 0) SHOWIMPORTERROR();
}

void FileTypeChosen(const KitMessage &) {
    WDialogSelect(IDD_FILETYPE);
    WDialogGetRadioButton(IDF_FILETYPETXT, IMPORTFILEKIND);
    WDialogHide();
    OPENCPTFILE(IMPORTFILEKIND);
}

// Apply and the levels check box of the record settings panel; a refused value stops here.
void ApplyRecordSettings(const KitMessage &) {
    if (!SAVECPTOPTIONDIALOG()) return;
    LOADCPTOPTIONDIALOG();
    CLOSECPTOPTIONDIALOG();
}

// Loads the record selected in the list as the working set; false when none is selected.
bool LoadSelectedRecord() {
    int k = SELECTEDRECORD();
    if (k < 1 || k > CPTFILENUM) return false;
    CALCULATEDISPLAYCPTDATA(k);
    return true;
}

// A record picked in the list keeps the user's column ranges and refills the settings panel;
// Display CPT computes the ranges afresh and leaves the panel as it is.
void RecordSelected(const KitMessage &) {
    if (!LoadSelectedRecord()) return;
    UPDATEPLOTCPTDATATAB1();
    LOADCPTOPTIONDIALOG();
}

void DisplayRecord(const KitMessage &) {
    if (LoadSelectedRecord()) PLOTCPTDATATAB1();
}

void QuickImport(const KitMessage &message) {
    RouteHide(message);
    STARTCPTIMPORT();
}

void QuickOpen(const KitMessage &message) {
    RouteHide(message);
    OPEN();
}

void EditorClosed(const KitMessage &message) {
    RouteHide(message);
    CLOSECPTDATAEDITDIALOG();
}

constexpr Route routes[] = {
    {MsgButton, IDD_LOADCPTFILE, IDF_IMPORTCANCEL, RouteHide},
    {MsgButton, IDD_LOADCPTFILE, IDF_IMPORT, ImportPressed},
    {MsgButton, IDD_RECORDLIST, IDF_ADDCPT, RouteRun<STARTCPTIMPORT>},
    {MsgButton, IDD_RECORDLIST, IDF_DISPLAYCPT, DisplayRecord},
    {MsgButton, IDD_RECORDLIST, IDF_REMOVECPT, RouteRun<DELETECPTFILE>},
    {MsgButton, IDD_RECORDLIST, IDF_EDITCPT, RouteRun<LOADCPTDATAEDITDIALOG>},
    {MsgButton, IDD_RECORDSETTINGS, IDF_APPLYSETTINGS, ApplyRecordSettings},
    {MsgButton, IDD_FILETYPE, IDF_FILETYPENEXT, FileTypeChosen},
    {MsgButton, IDD_FILETYPE, IDF_FILETYPECANCEL, RouteHide},
    {MsgButton, IDD_QUICKSTART, IDF_QUICKIMPORT, QuickImport},
    {MsgButton, IDD_QUICKSTART, IDF_QUICKOPEN, QuickOpen},
    {MsgButton, IDD_ABOUT, IDF_ABOUTOK, RouteHide},
    // Close boxes; the preview, the record panels and Quick Start stay open.
    {MsgButton, IDD_ABOUT, IDF_CLOSE, RouteHide},
    {MsgButton, IDD_FILETYPE, IDF_CLOSE, RouteHide},
    {MsgButton, IDD_CPTEDIT, IDF_CLOSE, EditorClosed},
    {MsgFieldChange, IDD_RECORDLIST, IDF_RECORDLIST, RecordSelected},
    {MsgFieldChange, IDD_RECORDSETTINGS, IDF_PLOTINLEVEL, ApplyRecordSettings},
};

} // namespace

constinit const RouteTable APPROUTES = routes;
