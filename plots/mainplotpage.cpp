#include "plots/mainplotpage.h"
#include "data/variables.h"
#include "plotdata/mainplotranges.h"
#include "plots/applyzerorule.h"
#include "plots/depthaxistitle.h"
#include "plots/drawdrilloutband.h"
#include "plots/drawdrilloutlabel.h"
#include "plots/drawicbands.h"
#include "plots/drawsbtnbars.h"
#include "plots/drawwatertable.h"
#include "plots/panelrecordname.h"
#include "plots/plotaxistitle.h"
#include "plots/recorddrilloutdepth.h"
#include "resources/resourceids.h"
#include "ui/chart.h"
#include "ui/graphics.h"

#include <string>

namespace {

void ZeroRule(std::span<float> X, double XMIN, double XMAX, int) {
    APPLYZERORULE(X, XMIN, XMAX);
}

// Every column reloads the selected record's drill-out depth before it draws the band.
void Bands(const PanelFrame &f) {
    if (f.PLOTID == PlotIc) DRAWICBANDS(f);
    if (f.PLOTID == PlotSbtn) DRAWSBTNBARS(f.X, f.Y, f.N);
    DRILLOUTDEPTH = RECORDDRILLOUTDEPTH(f.record);
    DRAWDRILLOUTBAND(f);
}

// The record's name above the middle column only, a line above it so that it may take the page's
// width clear of the depth numbers.
void Titles(const PanelFrame &f) {
    GraphicsTextLayout({}, 0.0);
    ChartTitleGap(1.0);
    if (f.J == 3 && f.record >= 1 && f.record <= MAXRECORDS)
        ChartTitle(PANELRECORDNAME(f.record), "C");
    ChartXTitleGap(0.7);
    const std::string title = PLOTAXISTITLE(f.PLOTID);
    if (!title.empty()) ChartXTitle(title, "C");
    ChartYTitleGap(0.15 / ((f.J - 1) + 0.2));
    ChartYTitle(DEPTHAXISTITLE(f.levels), "C9");
}

void DrillOutLabel(const PanelFrame &f) {
    DRAWDRILLOUTLABEL(f);
}

void WaterTable(const PanelFrame &f) {
    if (f.PLOTID == PlotU0 || f.PLOTID == PlotSve) DRAWWATERTABLE(f);
}

} // namespace

constinit const ProfilePage MAINPLOTPAGE{
    .dialog = IDD_MAINPLOT,
    .field = IDF_MAINPLOT,
    .plotIds = PLOTTYPE,
    .selected = FIGID,
    .ranges = MAINPLOTRANGES,
    .rectangle = {0.045f, 0.02f, 0.075f, 0.95f},
    .drillOut = true,
    .clip = ZeroRule,
    .bands = Bands,
    .titles = Titles,
    .tickMode = PLOTTICKMODE,
    .overlay = WaterTable,
    .labels = DrillOutLabel,
    .named = true,
};
