/*
 * Maps messages of the multiple-record plot window to handlers. Style edits act on the record
 * chosen in the record combo and change the shared per-record arrays CPTCOLOR, MULTIPLOTLINETHK
 * and CPTLINETYPE. They then redraw through UPDATECPTMULTIPLEPLOT. A parameter change redraws with
 * a fresh automatic range.
 */
#include "multiplot/multiplotroutes.h"
#include "data/variables.h"
#include "multiplot/clickcptmultipleplot.h"
#include "multiplot/repaintcptmultipleplot.h"
#include "multiplot/showmultiplotrecordstyle.h"
#include "multiplot/updatecptmultipleplot.h"
#include "plots/loaduserdatacomparison.h"
#include "resources/resourceids.h"
#include "ui/commondialog.h"
#include "ui/dialog.h"
#include "ui/grid.h"
#include "ui/trace.h"

namespace {

// The record chosen in the record combo, 0 when none.
int ChosenRecord() {
    WDialogSelect(IDD_MULTIPLOT);
    int n = 0;
    WDialogGetOption(IDF_MULTIRECORD, n);
    // A combo position outside 1 to CPTFILENUM gives 0, and each style handler takes 0 as nothing
    // to change.
    return n >= 1 && n <= CPTFILENUM ? n : 0;
}

void Redraw(const KitMessage &) {
    UPDATECPTMULTIPLEPLOT();
}

void PickColour(const KitMessage &) {
    const int n = ChosenRecord();
    DebugTraceInteger("Num = ", n);
    if (n == 0) return;
    // Nothing is redrawn and the swatch keeps its colour unless the choice is confirmed.
    if (WSelectColour(CPTCOLOR(n), "Select Plot colour") != CommonConfirmed) return;
    WDialogSelect(IDD_MULTIPLOT);
    WDialogColour(IDF_MULTISWATCH, CPTCOLOR(n));
    UPDATECPTMULTIPLEPLOT();
}

void ThicknessChanged(const KitMessage &) {
    const int n = ChosenRecord();
    if (n == 0) return;
    // The field's integer is written straight into the chosen record's thickness.
    WDialogGetInteger(IDF_MULTITHICKNESS, MULTIPLOTLINETHK(n));
    UPDATECPTMULTIPLEPLOT();
}

void LineTypeChanged(const KitMessage &) {
    const int n = ChosenRecord();
    if (n == 0) return;
    int item = 0;
    WDialogGetOption(IDF_MULTILINETYPE, item);
    // Item 1 gives line type 0 and any other item gives 2; item 3, for example, also gives 2.
    CPTLINETYPE(n) = item == 1 ? 0 : 2;
    UPDATECPTMULTIPLEPLOT();
}

// Choosing the parameter already shown draws nothing.
void ParameterChanged(const KitMessage &) {
    WDialogSelect(IDD_MULTIPLOT);
    int index = 0;
    WDialogGetOption(IDF_MULTIPARAMETER, index);
    // MULTIPLOTID is stored by CLICKCPTMULTIPLEPLOT, so the comparison is against the parameter
    // last drawn.
    if (index != MULTIPLOTID) CLICKCPTMULTIPLEPLOT();
}

// A STATE of 1 ticks and 0 unticks column 2 of every record row. CPTPLOTSELECT is set to match, so
// the grid and the selection agree. Nothing is redrawn here.
template <int STATE> void SelectEvery(const KitMessage &) {
    WDialogSelect(IDD_MULTIPLOT);
    for (int k = 1; k <= CPTFILENUM; ++k)
        WGridPutCellCheckBox(IDF_MULTIGRID, 2, k, STATE);
    CPTPLOTSELECT.fill(STATE);
}

// Each route pairs a message kind with its dialog and field. OK and the close box both hide the
// window, and a mouse-up on the plot opens its pop-up menu.
constexpr Route routes[] = {
    {MsgPaint, IDD_MULTIPLOT, IDF_MULTIPLOT, RouteRun<REPAINTCPTMULTIPLEPLOT>},
    {MsgButton, IDD_MULTIPLOT, IDF_MULTIAPPLY, Redraw},
    {MsgButton, IDD_MULTIPLOT, IDF_MULTICOLOUR, PickColour},
    {MsgButton, IDD_MULTIPLOT, IDF_MULTISELECTALL, SelectEvery<1>},
    {MsgButton, IDD_MULTIPLOT, IDF_MULTISELECTNONE, SelectEvery<0>},
    {MsgButton, IDD_MULTIPLOT, IDF_MULTIOK, RouteHide},
    {MsgButton, IDD_MULTIPLOT, IDF_CLOSE, RouteHide},
    {MsgButton, IDD_MULTIPLOT, IDF_MULTICUSTOMERDATA, RouteRun<LOADUSERDATACOMPARISON>},
    {MsgFieldChange, IDD_MULTIPLOT, IDF_MULTITHICKNESS, ThicknessChanged},
    {MsgFieldChange, IDD_MULTIPLOT, IDF_MULTILINETYPE, LineTypeChanged},
    {MsgFieldChange, IDD_MULTIPLOT, IDF_MULTIPARAMETER, ParameterChanged},
    {MsgFieldChange, IDD_MULTIPLOT, IDF_MULTIRECORD, RouteRun<SHOWMULTIPLOTRECORDSTYLE>},
    {MsgMouseUp, IDD_MULTIPLOT, IDF_MULTIPLOT, RoutePopup<IDM_POPUPMULTIPLE>},
};

} // namespace

constinit const RouteTable MULTIPLOTROUTES = routes;
