#include "resources/templates.h"

namespace {
const ToolbarButton buttons[] = {
    {40123, "",
     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" viewBox=\"0 0 16 "
     "16\"><circle cx=\"8\" cy=\"8\" r=\"5\" fill=\"#bdbdbd\" stroke=\"#555\" stroke-width=\"2\" "
     "stroke-dasharray=\"2 1.2\"/><circle cx=\"8\" cy=\"8\" r=\"2\" fill=\"#fff\" "
     "stroke=\"#555\"/></svg>"},
    {40102, "Results Table",
     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" viewBox=\"0 0 16 "
     "16\"><rect x=\"1.5\" y=\"2.5\" width=\"13\" height=\"11\" fill=\"#fff\" "
     "stroke=\"#333\"/><path d=\"M1.5 6h13M1.5 9.5h13M6 2.5v11M10 2.5v11\" stroke=\"#333\" "
     "stroke-width=\"0.8\"/></svg>"},
    {40115, "",
     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" viewBox=\"0 0 16 "
     "16\"><path d=\"M2 2v12h12\" fill=\"none\" stroke=\"#333\"/><path d=\"M4 11l3-4 3 2 3-6\" "
     "fill=\"none\" stroke=\"#2f80ed\" stroke-width=\"1.5\"/></svg>"},
};
} // namespace

extern const ToolbarTemplate TOOLBAR_CYCLICTOOL = {30104, buttons,
                                                   int(sizeof buttons / sizeof buttons[0])};
