#pragma once
// What the panels of the tool pages (liquefaction and pile results) share beyond the
// profile page: their rectangle and six explicit x ticks for every plot id.
#include "plots/profilepage.h"

constexpr PanelRectangle TOOLPANELRECTANGLE{0.045f, 0.02f, 0.075f, 0.975f};

inline TickMode TOOLPANELTICKS(int) {
    return TickMode::Explicit;
}
