/*
 * Describes the cyclic liquefaction page to the shared profile-page drawer. It gives the dialog
 * field, plot ids, ranges and selected panel, plus hooks for clipping, bands, titles and the CSR
 * overlay. The drawer calls Titles for each panel, and only panel 1 also gets the line with
 * magnitude, PGA, method and record name.
 */
#include "liquefaction/liquefactionpage.h"
#include "data/variables.h"
#include "liquefaction/drawcsrcurve.h"
#include "liquefaction/drawliquefactionbands.h"
#include "liquefaction/liquefactionaxistitle.h"
#include "liquefaction/liquefactionclip.h"
#include "liquefaction/liquefactionstate.h"
#include "liquefaction/liquefactiontooltitles.h"
#include "plotdata/liquefactionranges.h"
#include "plots/drawtoolpaneltitles.h"
#include "plots/panelfont.h"
#include "plots/panelrecordname.h"
#include "plots/toolpanel.h"
#include "resources/resourceids.h"
#include "ui/chart.h"
#include "ui/graphics.h"
#include "ui/numbers.h"
#include "ui/trimmedtext.h"

#include <string>

namespace {

// Magnitude, acceleration, method and record at the top left of the field.
void Annotation(const PanelFrame &f) {
    // The method is read when drawing, so the text follows the method stored last.
    const char *method =
        LIQUEANALYSISMETHOD == 1 ? "Boulanger and Idriss (2014)" : "Robertson (2009)";
    std::string line = "MAG = " + TRIMMEDTEXT(IDoubleToString(MAGNITUDE, "(F6.3)")) +
                       "  PGA = " + TRIMMEDTEXT(IDoubleToString(AMAX, "(F6.3)")) +
                       "  Liquefaction assessment method = " + method + " - " +
                       PANELRECORDNAME(f.record);
    // The line is cut to at most 256 characters before it is fitted.
    line = TRIMMEDTEXT(line.substr(0, 256));
    PANELFONT(1.05);
    GraphicsTextLayout(0);
    // No smaller than the panels' numbers; what is still too long loses its middle.
    GraphicsTextFitted(0.05, 0.98, line, 0.94, 0.95 / 1.05);
    // The font goes back to 1.1 for the panel titles drawn next.
    PANELFONT(1.1);
}

void Titles(const PanelFrame &f) {
    ChartTitleGap(0.5);
    if (f.J == 1) Annotation(f);
    DRAWTOOLPANELTITLES(f, LIQUEFACTIONAXISTITLE(f.PLOTID));
}

} // namespace

// constinit makes this table constant-initialised, so it is already filled before any dynamic
// initialiser reads it. The top of 0.95 leaves room above the panels for the annotation line.
constinit const ProfilePage LIQUEFACTIONPAGE{
    .dialog = IDD_CYCLICTOOL,
    .field = IDF_CYCLICPLOT,
    .plotIds = LIQUEFACTIONPLOTTYPE,
    .selected = LIQUEFACTIONSTATE.selectedCyclicPanel,
    .ranges = LIQUEFACTIONRANGES,
    .rectangle = {TOOLPANELRECTANGLE.left, TOOLPANELRECTANGLE.right, TOOLPANELRECTANGLE.bottom,
                  0.95f},
    .drillOut = true,
    .clip = LIQUEFACTIONCLIP,
    .bands = DRAWLIQUEFACTIONBANDS,
    .titles = Titles,
    .tickMode = TOOLPANELTICKS,
    .overlay = DRAWCSRCURVE,
    .labels = nullptr,
    .toolTitle = CYCLICTOOLTITLE,
};
