#include "pile/pileroutes.h"
#include "data/variables.h"
#include "pile/calculatepilecapacity.h"
#include "pile/clickdesignapproach.h"
#include "pile/clickpileplotselectionmenu.h"
#include "pile/closepileplotselection.h"
#include "pile/drawpilesection.h"
#include "pile/loadpiledata.h"
#include "pile/loadpileinfo.h"
#include "pile/loadpileoption.h"
#include "pile/openpileplotselection.h"
#include "pile/pilesectiondefaults.h"
#include "pile/pilestate.h"
#include "pile/plotcptpileresults.h"
#include "pile/readpilepage.h"
#include "pile/resetpileminmax.h"
#include "pile/savepileoption.h"
#include "pile/showpscurvetable.h"
#include "plotdata/calculatemaxminxdata.h"
#include "plots/copygraphicsfield.h"
#include "plots/pickcolumn.h"
#include "plots/printgraphicsfield.h"
#include "resources/resourceids.h"
#include "ui/dialog.h"

namespace {

void Calculate(const KitMessage &) {
    CALCULATEPILECAPACITY();
}

// The new type's defaults fill the section group, whose fill ends with a calculation.
void SectionChanged(const KitMessage &) {
    WDialogSelect(IDD_PILETOOL);
    WDialogGetOption(IDF_PILESECTIONTYPE, PILESECTIONTYPE);
    PILESECTIONDEFAULTS(PILESECTIONTYPE);
    LOADPILEINFO();
}

void SketchOfTheList() {
    WDialogSelect(IDD_PILETOOL);
    int item = 0;
    WDialogGetOption(IDF_PILESECTIONTYPE, item);
    DRAWPILESECTION(item);
}

// A repaint recalculates, restoring the automatic ranges; dimensions that cannot be used
// redraw the results as they stand, without a message at every repaint.
void PlotPainted(const KitMessage &) {
    PilePage page;
    if (READPILEPAGE(page).empty())
        CALCULATEPILECAPACITY();
    else
        PLOTCPTPILERESULTS();
    SketchOfTheList();
}

// Esc on the page hides it; the tool window stays.
void PageCancelled(const KitMessage &message) {
    RouteHide(message);
    CALCULATEMAXMINXDATA(PLOTTYPE);
}

// A dialog already shown is refilled in place, so the next OK reads the one the user sees.
void OpenLayout(const KitMessage &message) {
    PICKCOLUMN(IDD_PILETOOL, IDF_PILEPLOT, message.X);
    if (!WDialogVisible(IDD_PILELAYOUT)) WDialogLoad(IDD_PILELAYOUT, IDD_PILETOOL);
    WDialogSelect(IDD_PILELAYOUT);
    OPENPILEPLOTSELECTION();
    WDialogShow(-1, -1, 0, ShowSemiModeless);
}

// A refused range keeps the dialog open.
void LayoutDone(const KitMessage &message) {
    if (!CLOSEPILEPLOTSELECTION()) return;
    RouteHide(message);
    PLOTCPTPILERESULTS();
}

// OK and the close box store the options and recalculate the page when it is shown; a
// refused value keeps the dialog open and stores nothing.
void OptionsDone(const KitMessage &) {
    if (!SAVEPILEOPTION()) return;
    WDialogSelect(IDD_PILEOPTION);
    WDialogHide();
    if (WDialogVisible(IDD_PILETOOL)) CALCULATEPILECAPACITY();
}

void OptionsApplied(const KitMessage &) {
    if (SAVEPILEOPTION()) LOADPILEOPTION();
}

void TableToggled(const KitMessage &) {
    PSCURVETABLESHOWN = 1 - PSCURVETABLESHOWN;
    SHOWPSCURVETABLE();
}

constexpr Route routes[] = {
    {MsgButton, IDD_PILETOOL, IDF_PILECALCULATE, Calculate},
    {MsgButton, IDD_PILETOOL, IDF_CLOSE, PageCancelled},
    {MsgFieldChange, IDD_PILETOOL, IDF_PILESECTIONTYPE, SectionChanged},
    {MsgFieldChange, IDD_PILETOOL, IDF_PILECATEGORY, Calculate},
    {MsgFieldChange, IDD_PILETOOL, IDF_PILEKCGROUP, Calculate},
    {MsgPaint, IDD_PILETOOL, IDF_PILEPLOT, PlotPainted},
    {MsgPaint, IDD_PILETOOL, IDF_PILESKETCH, RouteRun<SketchOfTheList>},
    {MsgDoubleClick, IDD_PILETOOL, IDF_PILEPLOT, OpenLayout},
    {MsgMouseUp, IDD_PILETOOL, IDF_PILEPLOT, RoutePopup<IDM_POPUPPILE>},
    {MsgFieldChange, IDD_PILELAYOUT, IDF_PILELAYOUTLIST, RouteRun<CLICKPILEPLOTSELECTIONMENU>},
    {MsgButton, IDD_PILELAYOUT, IDF_PILELAYOUTRESET, RouteRun<RESETPILEMINMAX>},
    {MsgButton, IDD_PILELAYOUT, IDF_PILELAYOUTAPPLY, RouteRun<OPENPILEPLOTSELECTION>},
    {MsgButton, IDD_PILELAYOUT, IDF_PILELAYOUTOK, LayoutDone},
    {MsgButton, IDD_PILELAYOUT, IDF_CLOSE, LayoutDone},
    {MsgButton, IDD_PILETOOL, IDF_PILETABLE, RouteRun<LOADPILEDATA>},
    {MsgFieldChange, IDD_PILEOPTION, IDF_DESIGNAPPROACH, RouteRun<CLICKDESIGNAPPROACH>},
    {MsgButton, IDD_PILEOPTION, IDF_PILEOPTIONOK, OptionsDone},
    {MsgButton, IDD_PILEOPTION, IDF_CLOSE, OptionsDone},
    {MsgButton, IDD_PILEOPTION, IDF_PILEOPTIONAPPLY, OptionsApplied},
    {MsgButton, IDD_PILERESULTS, IDF_CLOSE, RouteHide},
    {MsgButton, IDD_PSCURVE, IDF_PSTOGGLE, TableToggled},
    {MsgButton, IDD_PSCURVE, IDF_PSCOPY,
     [](const KitMessage &) { COPYGRAPHICSFIELD(IDD_PSCURVE, IDF_PSCURVEPLOT, 0.01, 0.99, true); }},
    {MsgButton, IDD_PSCURVE, IDF_PSPRINT,
     [](const KitMessage &) {
         PRINTGRAPHICSFIELD(IDD_PSCURVE, IDF_PSCURVEPLOT, "Pile Settlement Curve Plot");
     }},
    {MsgButton, IDD_PSCURVE, IDF_CLOSE, RouteHide},
};

} // namespace

constinit const RouteTable PILEROUTES = routes;
