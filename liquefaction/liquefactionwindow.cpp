/*
 * Puts the liquefaction tools' menu commands, routes and record-update handler into one window
 * record. The commands copy each plot, open each tool, show each table and export each table as
 * CSV.
 */
#include "liquefaction/liquefactionwindow.h"
#include "data/variables.h"
#include "liquefaction/displayliquefactioncptdata.h"
#include "liquefaction/displaystaticliquefactioncptdata.h"
#include "liquefaction/liquefactionroutes.h"
#include "liquefaction/loadliquefactiontool.h"
#include "liquefaction/loadstaticliquefactiontool.h"
#include "liquefaction/updateliquefactionrecord.h"
#include "plotdata/liquefactionranges.h"
#include "plots/copygraphicsfield.h"
#include "plots/exportresultsgrid.h"
#include "resources/resourceids.h"

namespace {

// The command's int is ignored. The export gets the table's dialog, its grid and the routine that
// fills it.
void CyclicCsv(int &) {
    EXPORTRESULTSGRID(IDD_CYCLICRESULTS, IDF_CYCLICGRID, DISPLAYLIQUEFACTIONCPTDATA);
}
void FlowCsv(int &) {
    EXPORTRESULTSGRID(IDD_FLOWRESULTS, IDF_FLOWGRID, DISPLAYSTATICLIQUEFACTIONCPTDATA);
}

// The menu and toolbar table commands both show the same cyclic table.
constexpr MenuCommand commands[] = {
    {IDC_COPYCYCLIC, COPYCOMMAND<IDD_CYCLICTOOL, IDF_CYCLICPLOT, 1, 995>},
    {IDC_COPYFLOW, COPYCOMMAND<IDD_FLOWTOOL, IDF_FLOWPLOT, 5, 995>},
    {IDC_CYCLICTOOL, CommandRun<LOADLIQUEFACTIONTOOL>},
    {IDC_CYCLICTABLE, CommandRun<DISPLAYLIQUEFACTIONCPTDATA>},
    {IDC_TBCYCLICTABLE, CommandRun<DISPLAYLIQUEFACTIONCPTDATA>},
    {IDC_CYCLICCSV, CyclicCsv},
    {IDC_FLOWTOOL, CommandRun<LOADSTATICLIQUEFACTIONTOOL>},
    {IDC_FLOWTABLE, CommandRun<DISPLAYSTATICLIQUEFACTIONCPTDATA>},
    {IDC_FLOWCSV, FlowCsv},
};

} // namespace

constinit const WindowRecord LIQUEFACTIONWINDOW = {LIQUEFACTIONROUTES, commands,
                                                   UPDATELIQUEFACTIONRECORD};
