/*
 * Joins the tool's routes with its three menu commands into the record the main program registers.
 */
#include "wickdrain/wickdrainwindow.h"
#include "plots/copygraphicsfield.h"
#include "resources/resourceids.h"
#include "wickdrain/displaywickdraindata.h"
#include "wickdrain/loadwickdraindesigntool.h"
#include "wickdrain/wickdrainroutes.h"

namespace {

// Copy takes the tool page's plot field; the other two open the tool window or show the results
// table.
constexpr MenuCommand commands[] = {
    {IDC_COPYWICKDRAIN, COPYCOMMAND<IDD_WICKDRAIN, IDF_WICKDRAINPLOT, 5, 995>},
    {IDC_WICKDRAINTOOL, CommandRun<LOADWICKDRAINDESIGNTOOL>},
    {IDC_WICKDRAINTABLE, CommandRun<DISPLAYWICKDRAINDATA>},
};

} // namespace

constinit const WindowRecord WICKDRAINWINDOW = {WICKDRAINROUTES, commands};
