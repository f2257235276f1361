/*
 * Registers the main plot page with its routes and three menu commands: copy the main plot field,
 * export the grid data, and export the plot as DXF.
 */
#include "plots/plotwindow.h"
#include "plots/copygraphicsfield.h"
#include "plots/exportgeneralcptdata.h"
#include "plots/exportmainplotdxf.h"
#include "plots/plotroutes.h"
#include "resources/resourceids.h"

namespace {

constexpr MenuCommand commands[] = {
    {IDC_COPYMAINPLOT, COPYCOMMAND<IDD_MAINPLOT, IDF_MAINPLOT, 0, 1000>},
    {IDC_EXPORTGRID, CommandRun<EXPORTGENERALCPTDATA>},
    {IDC_EXPORTDXF, CommandRun<EXPORTMAINPLOTDXF>},
};

} // namespace

constinit const WindowRecord PLOTWINDOW = {PLOTROUTES, commands};
