/*
 * Registers the single-parameter plot window: its routes, the record-change hook and a command
 * table built at compile time, holding copy, the column pop-up and one View command per
 * IDC_VIEWSINGLE entry.
 */
#include "singleplot/singleplotwindow.h"
#include "data/variables.h"
#include "plots/copygraphicsfield.h"
#include "resources/resourceids.h"
#include "singleplot/loadcolumnsingleplot.h"
#include "singleplot/loadcptsingleplot.h"
#include "singleplot/singleplotroutes.h"
#include "singleplot/updatesingleplotrecord.h"

#include <array>
#include <utility>

namespace {

// Each View command stores its entry's code in SINGLEPLOTTYPE before opening, so later repaints
// and record changes draw that parameter.
template <size_t I> void ViewSingle(int &) {
    SINGLEPLOTTYPE = IDC_VIEWSINGLE[I].code;
    LOADCPTSINGLEPLOT(SINGLEPLOTTYPE);
}

constexpr size_t VIEWS = std::size(IDC_VIEWSINGLE);

template <size_t... I> constexpr auto MakeCommands(std::index_sequence<I...>) {
    // Holds two fixed commands plus one per view entry; the pack expansion keeps the view commands
    // in IDC_VIEWSINGLE's order.
    return std::array<MenuCommand, VIEWS + 2>{{
        {IDC_COPYSINGLE, COPYCOMMAND<IDD_SINGLEPLOT, IDF_SINGLEPLOT, 5, 995>},
        {IDC_POPUPSINGLE, CommandRun<LOADCOLUMNSINGLEPLOT>},
        {IDC_VIEWSINGLE[I].command, ViewSingle<I>}...,
    }};
}

constexpr auto commands = MakeCommands(std::make_index_sequence<VIEWS>());

} // namespace

constinit const WindowRecord SINGLEPLOTWINDOW = {SINGLEPLOTROUTES, commands,
                                                 UPDATESINGLEPLOTRECORD};
