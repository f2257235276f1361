/*
 * Binds the flow liquefaction tool to the shared profile-page description: the flow tool dialog
 * and its plot field, the flow plot types and ranges, the liquefaction clip, bands and CSR curve
 * overlay, and the flow tool title. The chosen panel is kept in
 * LIQUEFACTIONSTATE.selectedFlowPanel.
 */
#include "liquefaction/staticliquefactionpage.h"
#include "data/variables.h"
#include "liquefaction/drawcsrcurve.h"
#include "liquefaction/drawliquefactionbands.h"
#include "liquefaction/liquefactionaxistitle.h"
#include "liquefaction/liquefactionclip.h"
#include "liquefaction/liquefactionstate.h"
#include "liquefaction/liquefactiontooltitles.h"
#include "plotdata/liquefactionranges.h"
#include "plots/drawtoolpaneltitles.h"
#include "plots/toolpanel.h"
#include "resources/resourceids.h"

namespace {

// Each panel's x-axis title is chosen by that panel's own plot id.
void Titles(const PanelFrame &f) {
    DRAWTOOLPANELTITLES(f, LIQUEFACTIONAXISTITLE(f.PLOTID));
}

} // namespace

constinit const ProfilePage STATICLIQUEFACTIONPAGE{
    .dialog = IDD_FLOWTOOL,
    .field = IDF_FLOWPLOT,
    .plotIds = STATICLIQUEFACTIONPLOTTYPE,
    .selected = LIQUEFACTIONSTATE.selectedFlowPanel,
    .ranges = STATICLIQUEFACTIONRANGES,
    .rectangle = TOOLPANELRECTANGLE,
    .drillOut = true,
    .clip = LIQUEFACTIONCLIP,
    .bands = DRAWLIQUEFACTIONBANDS,
    .titles = Titles,
    .tickMode = TOOLPANELTICKS,
    .overlay = DRAWCSRCURVE,
    .labels = nullptr,
    .toolTitle = FLOWTOOLTITLE,
};
