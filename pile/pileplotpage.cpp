/*
 * Describes the pile result page to the shared profile plotting code: its dialog field, the plot
 * ids and selected panel it reads, its ranges and tick mode, and three hooks. The hooks set
 * out-of-range values to 0, draw Ic bands on the Ic panel alone, and title each panel with the
 * pile axis title that follows the design approach.
 */
#include "pile/pileplotpage.h"
#include "data/variables.h"
#include "pile/pileaxistitle.h"
#include "pile/pileplotranges.h"
#include "pile/piletooltitle.h"
#include "plots/drawicbands.h"
#include "plots/drawtoolpaneltitles.h"
#include "plots/toolpanel.h"
#include "resources/resourceids.h"

namespace {

// Values outside the range are drawn at 0, not at the panel's edge; NaN stays.
void ZeroOutside(std::span<float> X, double XMIN, double XMAX, int) {
    // Both comparisons are false for NaN, so NaN passes unchanged; with a range of 0 to 10, a
    // value of 12 becomes 0.
    for (float &x : X)
        if (x > XMAX || x < XMIN) x = 0.0f;
}

void Bands(const PanelFrame &f) {
    if (f.PLOTID == PlotIc) DRAWICBANDS(f);
}

void Titles(const PanelFrame &f) {
    DRAWTOOLPANELTITLES(f, PILEAXISTITLE(f.PLOTID));
}

} // namespace

constinit const ProfilePage PILEPLOTPAGE{
    .dialog = IDD_PILETOOL,
    .field = IDF_PILEPLOT,
    .plotIds = PILEPLOTTYPE,
    .selected = FIGID,
    .ranges = PILEPLOTRANGES,
    .rectangle = TOOLPANELRECTANGLE,
    .drillOut = false,
    .clip = ZeroOutside,
    .bands = Bands,
    .titles = Titles,
    .tickMode = TOOLPANELTICKS,
    .overlay = nullptr,
    .labels = nullptr,
    .toolTitle = PILETOOLTITLE,
};
