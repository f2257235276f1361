/*
 * Builds the project toolbar IDTB_PROJECT: New, Open, Save and Save As, a separator, Add, Delete
 * and Edit CPT, a separator, then Help. Each button pairs an IDC_TB* command with its tooltip and
 * a complete 16 by 16 SVG document as its icon. The array sits in an unnamed namespace, so every
 * template file can name its own table buttons without a clash, and only TOOLBAR_PROJECT is
 * exported.
 */
#include "resources/resourceids.h"
#include "resources/templates.h"

namespace {
// Ten entries; the two {0, nullptr, nullptr} rows at positions 5 and 9 are separators, which carry
// neither tooltip nor icon.
const ToolbarButton buttons[] = {
    {IDC_TBNEW, "New",
     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" viewBox=\"0 0 16 "
     "16\"><path d=\"M3 1h7l3 3v11H3z\" fill=\"#fff\" stroke=\"#333\"/><path d=\"M10 1v3h3\" "
     "fill=\"none\" stroke=\"#333\"/></svg>"},
    {IDC_TBOPEN, "Open",
     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" viewBox=\"0 0 16 "
     "16\"><path d=\"M1 4h5l1 1h7v9H1z\" fill=\"#f2c94c\" stroke=\"#8a6d1c\"/><path d=\"M1 "
     "14l2-6h12l-1 6z\" fill=\"#f7dc7a\" stroke=\"#8a6d1c\"/></svg>"},
    {IDC_TBSAVE, "Save",
     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" viewBox=\"0 0 16 "
     "16\"><rect x=\"1.5\" y=\"1.5\" width=\"13\" height=\"13\" fill=\"#3b6ea8\" "
     "stroke=\"#1d3d63\"/><rect x=\"4\" y=\"2\" width=\"8\" height=\"5\" fill=\"#fff\"/><rect "
     "x=\"4\" y=\"10\" width=\"8\" height=\"4\" fill=\"#cfd8e3\"/></svg>"},
    {IDC_TBSAVEAS, "Save As",
     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" viewBox=\"0 0 16 "
     "16\"><rect x=\"1.5\" y=\"1.5\" width=\"11\" height=\"11\" fill=\"#3b6ea8\" "
     "stroke=\"#1d3d63\"/><rect x=\"4\" y=\"2\" width=\"6\" height=\"4\" fill=\"#fff\"/><path "
     "d=\"M9 15l1-3 5-5 2 2-5 5z\" fill=\"#f2994a\" stroke=\"#333\" stroke-width=\"0.8\"/></svg>"},
    {0, nullptr, nullptr},
    {IDC_TBADDCPT, "Add CPT",
     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" viewBox=\"0 0 16 "
     "16\"><rect x=\"2\" y=\"1.5\" width=\"10\" height=\"13\" fill=\"#fff\" stroke=\"#333\"/><path "
     "d=\"M7 5v7M3.5 8.5h7\" stroke=\"#1a7f37\" stroke-width=\"2\"/></svg>"},
    {IDC_TBDELETECPT, "Delete CPT",
     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" viewBox=\"0 0 16 "
     "16\"><rect x=\"2\" y=\"1.5\" width=\"10\" height=\"13\" fill=\"#fff\" stroke=\"#333\"/><path "
     "d=\"M4 5l6 7M10 5l-6 7\" stroke=\"#c0392b\" stroke-width=\"2\"/></svg>"},
    {IDC_TBEDITCPT, "Edit CPT",
     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" viewBox=\"0 0 16 "
     "16\"><rect x=\"1.5\" y=\"3.5\" width=\"9\" height=\"11\" fill=\"#fff\" "
     "stroke=\"#333\"/><path d=\"M6 12l1-3 6-6 2 2-6 6z\" fill=\"#f2c94c\" stroke=\"#333\" "
     "stroke-width=\"0.8\"/></svg>"},
    {0, nullptr, nullptr},
    {IDC_TBHELP, "Help",
     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" viewBox=\"0 0 16 "
     "16\"><circle cx=\"8\" cy=\"8\" r=\"6.5\" fill=\"#2f80ed\" stroke=\"#1b4f91\"/><path d=\"M6 "
     "6.2a2 2 0 1 1 2.8 1.8c-.6.3-.8.7-.8 1.4\" fill=\"none\" stroke=\"#fff\" "
     "stroke-width=\"1.6\"/><circle cx=\"8\" cy=\"12\" r=\"1\" fill=\"#fff\"/></svg>"},
};
} // namespace

// extern is required because a const object at namespace scope otherwise has internal linkage, and
// templatetables.cpp could not reach it. The count follows the array through sizeof, so buttons
// can be added without editing it.
extern const ToolbarTemplate TOOLBAR_PROJECT = {IDTB_PROJECT, buttons,
                                                int(sizeof buttons / sizeof buttons[0])};
