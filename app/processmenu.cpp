/*
 * Dispatches menu and toolbar command ids through a table built at compile time, with one slot per
 * id from IDC_FIRST to IDC_LAST. Each action takes the quit flag. Small templates adapt routines
 * that take no arguments, put the save question before commands that drop the record store, and
 * bind plot and clipboard arguments. An id with no action, or an id outside the range, does
 * nothing. Exit sets the flag only when the save question lets it.
 */
#include "app/processmenu.h"
#include "app/asktosavechanges.h"
#include "app/deletecptfile.h"
#include "app/exportplaxiscptfile.h"
#include "app/loadcptdataeditdialog.h"
#include "app/newproject.h"
#include "app/open.h"
#include "app/openrecentfile.h"
#include "app/openusermanual.h"
#include "app/save.h"
#include "app/startcptimport.h"
#include "app/velmo.h"
#include "data/variables.h"
#include "liquefaction/displayliquefactioncptdata.h"
#include "liquefaction/displaystaticliquefactioncptdata.h"
#include "liquefaction/loadliquefactiontool.h"
#include "liquefaction/loadstaticliquefactiontool.h"
#include "multiplot/loadcptmultipleplot.h"
#include "pile/calculatepilecapacity.h"
#include "pile/exportpiledata.h"
#include "pile/loadpileanalysis.h"
#include "pile/loadpiledata.h"
#include "pile/loadpileoption.h"
#include "pile/loadpscurvedialog.h"
#include "plotdata/singleplotcodefromviewcommand.h"
#include "plots/copygraphicsfield.h"
#include "plots/exportgeneralcptdata.h"
#include "plots/exportmainplotdxf.h"
#include "plots/exportresultsgrid.h"
#include "resources/resourceids.h"
#include "sbtnchart/showsbtnplot.h"
#include "singleplot/loadcolumnsingleplot.h"
#include "singleplot/loadcptsingleplot.h"
#include "wickdrain/displaywickdraindata.h"
#include "wickdrain/loadwickdraindesigntool.h"

#include <initializer_list>
#include <utility>

namespace {

using Action = void (*)(int &quitFlag);

// A command that needs neither an argument nor the quit flag.
template <void (*ROUTINE)()> void Run(int &) {
    ROUTINE();
}

// Commands that drop the record store ask first whether to save it.
template <void (*ROUTINE)()> void AskFirst(int &) {
    // When ASKTOSAVECHANGES returns false the routine does not run and the project stays as it is.
    if (ASKTOSAVECHANGES()) ROUTINE();
}

void Exit(int &quitFlag) {
    // -1 tells the caller to quit; otherwise quitFlag is left untouched.
    if (ASKTOSAVECHANGES()) quitFlag = -1;
}
void Save(int &) {
    // Mode 0 saves to the current project path and asks for a file only when there is none.
    SAVE(0);
}
void SaveAs(int &) {
    // Mode 1 always shows the save picker.
    SAVE(1);
}
void CyclicCsv(int &) {
    EXPORTRESULTSGRID(IDD_CYCLICRESULTS, IDF_CYCLICGRID, DISPLAYLIQUEFACTIONCPTDATA);
}
void FlowCsv(int &) {
    EXPORTRESULTSGRID(IDD_FLOWRESULTS, IDF_FLOWGRID, DISPLAYSTATICLIQUEFACTIONCPTDATA);
}
template <int COMMAND> void ViewSingle(int &) {
    // The chosen plot type is kept in SINGLEPLOTTYPE before loading, so it outlasts the command.
    SINGLEPLOTTYPE = SINGLEPLOTCODEFROMVIEWCOMMAND(COMMAND);
    LOADCPTSINGLEPLOT(SINGLEPLOTTYPE);
}
template <int K> void Recent(int &) {
    // A blank entry skips the save question, since OPENRECENTFILE does nothing with it; otherwise
    // the file opens only if ASKTOSAVECHANGES returns true.
    if (RECENTFILES(K).blank() || ASKTOSAVECHANGES()) OPENRECENTFILE(K);
}

// Clipboard copy of a field's area, its ends in thousandths of the field.
template <int DIALOG, int FIELD, int LOW, int HIGH> void Copy(int &) {
    // Example: LOW 5 and HIGH 995 pass 0.005 and 0.995, a margin of half a percent at each end;
    // the main plot passes 0 and 1, the whole field.
    COPYGRAPHICSFIELD(DIALOG, FIELD, LOW / 1000.0, HIGH / 1000.0);
}

// One slot for each id in IDC_FIRST..IDC_LAST inclusive, so a command indexes the table once
// IDC_FIRST is taken from it.
constexpr int SLOTS = IDC_LAST - IDC_FIRST + 1;

struct Table {
    // Value-initialised to null, so PROCESSMENU skips an id that has no action.
    Action slot[SLOTS] = {};
    // An id set twice keeps its last action; an id outside the range fails constant evaluation,
    // because the table is built at compile time.
    constexpr void Set(int command, Action action) { slot[command - IDC_FIRST] = action; }
};

// The fold expands to one Set per entry of IDC_VIEWSINGLE, each binding ViewSingle to that entry's
// id, because a template argument must be a constant.
template <size_t... I> constexpr void SetViews(Table &t, std::index_sequence<I...>) {
    (t.Set(IDC_VIEWSINGLE[I], ViewSingle<IDC_VIEWSINGLE[I]>), ...);
}

// Menu, start-page, toolbar and popup ids for the same task map to the same routine.
constexpr Table MakeTable() {
    Table t;
    t.Set(IDC_EXIT, Exit);
    t.Set(IDC_STARTEXIT, Exit);
    t.Set(IDC_NEW, AskFirst<NEWPROJECT>);
    t.Set(IDC_TBNEW, AskFirst<NEWPROJECT>);
    t.Set(IDC_ABOUT, Run<ABOUT>);
    t.Set(IDC_STARTABOUT, Run<ABOUT>);
    t.Set(IDC_TBHELP, Run<ABOUT>);
    t.Set(IDC_COPYMAINPLOT, Copy<IDD_MAINPLOT, IDF_MAINPLOT, 0, 1000>);
    t.Set(IDC_COPYCYCLIC, Copy<IDD_CYCLICTOOL, IDF_CYCLICPLOT, 1, 995>);
    t.Set(IDC_COPYFLOW, Copy<IDD_FLOWTOOL, IDF_FLOWPLOT, 5, 995>);
    t.Set(IDC_COPYPILE, Copy<IDD_PILETOOL, IDF_PILEPLOT, 5, 995>);
    t.Set(IDC_COPYSINGLE, Copy<IDD_SINGLEPLOT, IDF_SINGLEPLOT, 5, 995>);
    t.Set(IDC_COPYWICKDRAIN, Copy<IDD_WICKDRAIN, IDF_WICKDRAINPLOT, 5, 995>);
    t.Set(IDC_COPYMULTIPLE, Copy<IDD_MULTIPLOT, IDF_MULTIPLOT, 5, 995>);
    t.Set(IDC_COPYSBTN, Copy<IDD_SBTNCHART, IDF_SBTNCHART, 5, 995>);
    for (int command : {IDC_IMPORT, IDC_ADDCPT, IDC_STARTIMPORT, IDC_POPUPADDCPT, IDC_TBADDCPT})
        t.Set(command, Run<STARTCPTIMPORT>);
    for (int command : {IDC_OPEN, IDC_STARTOPEN, IDC_TBOPEN})
        t.Set(command, AskFirst<OPEN>);
    t.Set(IDC_SAVE, Save);
    t.Set(IDC_TBSAVE, Save);
    t.Set(IDC_SAVEAS, SaveAs);
    t.Set(IDC_TBSAVEAS, SaveAs);
    t.Set(IDC_EDITCPT, Run<LOADCPTDATAEDITDIALOG>);
    t.Set(IDC_TBEDITCPT, Run<LOADCPTDATAEDITDIALOG>);
    t.Set(IDC_REMOVECPT, Run<DELETECPTFILE>);
    t.Set(IDC_TBDELETECPT, Run<DELETECPTFILE>);
    t.Set(IDC_PLAXIS, Run<EXPORTPLAXISCPTFILE>);
    t.Set(IDC_MANUAL, Run<OPENUSERMANUAL>);
    t.Set(IDC_PILETOOL, Run<LOADPILEANALYSIS>);
    t.Set(IDC_TBRUNPILE, Run<CALCULATEPILECAPACITY>);
    t.Set(IDC_PILEOPTION, Run<LOADPILEOPTION>);
    t.Set(IDC_TBPILEOPTION, Run<LOADPILEOPTION>);
    t.Set(IDC_PILETABLE, Run<LOADPILEDATA>);
    t.Set(IDC_TBPILETABLE, Run<LOADPILEDATA>);
    t.Set(IDC_PILECSV, Run<EXPORTPILEDATA>);
    t.Set(IDC_TBSETTLEMENT, Run<LOADPSCURVEDIALOG>);
    t.Set(IDC_EXPORTGRID, Run<EXPORTGENERALCPTDATA>);
    t.Set(IDC_EXPORTDXF, Run<EXPORTMAINPLOTDXF>);
    t.Set(IDC_WICKDRAINTOOL, Run<LOADWICKDRAINDESIGNTOOL>);
    t.Set(IDC_WICKDRAINTABLE, Run<DISPLAYWICKDRAINDATA>);
    t.Set(IDC_VIEWSBTN, Run<SHOWSBTNPLOT>);
    SetViews(t, std::make_index_sequence<std::size(IDC_VIEWSINGLE)>());
    t.Set(IDC_POPUPSINGLE, Run<LOADCOLUMNSINGLEPLOT>);
    t.Set(IDC_CYCLICTOOL, Run<LOADLIQUEFACTIONTOOL>);
    t.Set(IDC_CYCLICTABLE, Run<DISPLAYLIQUEFACTIONCPTDATA>);
    t.Set(IDC_TBCYCLICTABLE, Run<DISPLAYLIQUEFACTIONCPTDATA>);
    t.Set(IDC_CYCLICCSV, CyclicCsv);
    t.Set(IDC_FLOWTOOL, Run<LOADSTATICLIQUEFACTIONTOOL>);
    t.Set(IDC_FLOWTABLE, Run<DISPLAYSTATICLIQUEFACTIONCPTDATA>);
    t.Set(IDC_FLOWCSV, FlowCsv);
    t.Set(IDC_MULTIPLEPLOT, Run<LOADCPTMULTIPLEPLOT>);
    t.Set(IDC_RECENT1, Recent<1>);
    t.Set(IDC_RECENT2, Recent<2>);
    t.Set(IDC_RECENT3, Recent<3>);
    t.Set(IDC_RECENT4, Recent<4>);
    return t;
}

// Being constexpr, the table is complete at compile time and needs no start-up code.
constexpr Table table = MakeTable();

} // namespace

void PROCESSMENU(int command, int &quitFlag) {
    // Ids outside the table's range return before it is indexed.
    if (command < IDC_FIRST || command > IDC_LAST) return;
    if (Action action = table.slot[command - IDC_FIRST]) action(quitFlag);
}
