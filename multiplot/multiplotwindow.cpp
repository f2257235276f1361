/*
 * Registers the multiple-record plot window with its routes and two menu commands: one copies the
 * plot field and the other opens the window.
 */
#include "multiplot/multiplotwindow.h"
#include "data/variables.h"
#include "multiplot/loadcptmultipleplot.h"
#include "multiplot/multiplotroutes.h"
#include "plots/copygraphicsfield.h"
#include "resources/resourceids.h"

namespace {

constexpr MenuCommand commands[] = {
    {IDC_COPYMULTIPLE, COPYCOMMAND<IDD_MULTIPLOT, IDF_MULTIPLOT, 5, 995>},
    {IDC_MULTIPLEPLOT, CommandRun<LOADCPTMULTIPLEPLOT>},
};

} // namespace

constinit const WindowRecord MULTIPLOTWINDOW = {MULTIPLOTROUTES, commands};
