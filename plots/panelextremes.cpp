#include "plots/panelextremes.h"

#include <limits>

void PANELEXTREMES(PanelFrame &PANEL) {
    PANEL.ylow = std::numeric_limits<float>::max();
    PANEL.yhigh = -std::numeric_limits<float>::max();
    for (int i = 0; i < PANEL.N; ++i) {
        if (PANEL.Y[i] < PANEL.ylow) PANEL.ylow = PANEL.Y[i];
        if (PANEL.Y[i] > PANEL.yhigh) PANEL.yhigh = PANEL.Y[i];
    }
}
