/*
 * Builds the pile tool toolbar IDTB_PILETOOL from four buttons with no separator: options, results
 * table, settlement analysis and capacity run, each with its tooltip and a 16 by 16 SVG icon.
 */
#include "resources/resourceids.h"
#include "resources/templates.h"

namespace {
// Every entry here is a real command; none uses the command-0 separator form, so each has a
// tooltip and an icon.
const ToolbarButton buttons[] = {
    {IDC_TBPILEOPTION, "Option",
     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" viewBox=\"0 0 16 "
     "16\"><path d=\"M2.5 8.5l3.5 3.5 7.5-8.5\" fill=\"none\" stroke=\"#1f5fd1\" "
     "stroke-width=\"2.4\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/></svg>"},
    {IDC_TBPILETABLE, "Results Table",
     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" viewBox=\"0 0 16 "
     "16\"><rect x=\"1.5\" y=\"2.5\" width=\"13\" height=\"11\" fill=\"#e6f4e6\" "
     "stroke=\"#1e7a34\"/><rect x=\"1.5\" y=\"2.5\" width=\"13\" height=\"3\" "
     "fill=\"#2e9e4a\"/><path d=\"M1.5 9h13M6 5.5v8M10 5.5v8\" stroke=\"#1e7a34\" "
     "stroke-width=\"0.8\"/></svg>"},
    {IDC_TBSETTLEMENT, "Pile Settlement Analysis",
     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" viewBox=\"0 0 16 "
     "16\"><path d=\"M2 1.5v13h13\" fill=\"none\" stroke=\"#333\"/><path d=\"M3 3c4 .5 7 3 "
     "10 10\" fill=\"none\" stroke=\"#d22\" stroke-width=\"1.6\"/><text x=\"3.5\" y=\"12.5\" "
     "font-family=\"sans-serif\" font-size=\"7\" font-weight=\"bold\" "
     "fill=\"#1f5fd1\">S</text></svg>"},
    {IDC_TBRUNPILE, "Run Pile Capacity Analysis",
     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" viewBox=\"0 0 16 "
     "16\"><path d=\"M1.5 6h7V2.5L14.5 8l-6 5.5V10h-7z\" fill=\"#9b1c1c\" "
     "stroke=\"#5e0f0f\" stroke-linejoin=\"round\"/></svg>"},
};
} // namespace

// Exported as TOOLBAR_PILETOOL for the toolbar table, with the count of 4 taken from the array
// size.
extern const ToolbarTemplate TOOLBAR_PILETOOL = {IDTB_PILETOOL, buttons,
                                                 int(sizeof buttons / sizeof buttons[0])};
