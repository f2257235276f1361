/*
 * Builds the cyclic tool toolbar IDTB_CYCLICTOOL from three buttons, with IDC_TBCYCLIC3 first,
 * IDC_TBCYCLICTABLE second and IDC_TBCYCLIC1 last, without separators.
 */
#include "resources/resourceids.h"
#include "resources/templates.h"

namespace {
// A blue tick, a green table and a red arrow pointing right.
const ToolbarButton buttons[] = {
    {IDC_TBCYCLIC3, "",
     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" viewBox=\"0 0 16 "
     "16\"><path d=\"M2.5 8.5l3.5 3.5 7.5-8\" fill=\"none\" stroke=\"#1f5fd6\" "
     "stroke-width=\"2.2\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/></svg>"},
    {IDC_TBCYCLICTABLE, "Results Table",
     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" viewBox=\"0 0 16 "
     "16\"><rect x=\"1.5\" y=\"2.5\" width=\"13\" height=\"11\" fill=\"#e3f5e3\" "
     "stroke=\"#1e8a2e\"/><path d=\"M1.5 6h13M1.5 9.5h13M6 2.5v11M10 2.5v11\" "
     "stroke=\"#1e8a2e\" stroke-width=\"0.8\"/></svg>"},
    {IDC_TBCYCLIC1, "",
     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" viewBox=\"0 0 16 "
     "16\"><path d=\"M2 8h9\" stroke=\"#d62828\" stroke-width=\"2.2\"/><path d=\"M9 3.5l5 "
     "4.5-5 4.5z\" fill=\"#d62828\"/></svg>"},
};
} // namespace

// Two of the buttons carry an empty tooltip string rather than nullptr, so no tooltip pointer in
// this toolbar is null; the count of 3 comes from the array size.
extern const ToolbarTemplate TOOLBAR_CYCLICTOOL = {IDTB_CYCLICTOOL, buttons,
                                                   int(sizeof buttons / sizeof buttons[0])};
