#include "pile/pileplotpage.h"
#include "data/variables.h"
#include "pile/pileaxistitle.h"
#include "pile/pileplotranges.h"
#include "plots/drawicbands.h"
#include "resources/resourceids.h"
#include "ui/chart.h"
#include "ui/graphics.h"

#include <string>

namespace {

// Values outside the range are drawn at 0, not at the panel's edge; NaN stays.
void ZeroOutside(std::span<float> X, double XMIN, double XMAX, int) {
    for (float &x : X)
        if (x > XMAX || x < XMIN) x = 0.0f;
}

void Bands(const PanelFrame &f) {
    if (f.PLOTID == PlotIc) DRAWICBANDS(f);
}

void Titles(const PanelFrame &f) {
    ChartXTitleGap(0.7);
    const std::string title = PILEAXISTITLE(f.PLOTID, DESIGNAPPROACH);
    if (!title.empty()) ChartXTitle(title, "C");
    ChartYTitleGap(0.175 / ((f.J - 1) + 0.2));
    std::string name;
    if (f.record >= 1 && f.record <= MAXRECORDS) name = CPTFILENAME(f.record).str();
    name.erase(0, name.find_first_not_of(' '));
    ChartYTitle((f.levels ? "Level (m) - " : "Depth (m) - ") + name, "C9");
}

} // namespace

constinit const ProfilePage PILEPLOTPAGE{
    .dialog = IDD_PILETOOL,
    .field = IDF_PILEPLOT,
    .plotIds = PILEPLOTTYPE,
    .selected = FIGID,
    .ranges = PILEPLOTRANGES,
    .ymode = ProfileYMode::Record,
    .rectangle = {0.045f, 0.02f, 0.075f, 0.975f},
    .drillOut = false,
    .clip = ZeroOutside,
    .bands = Bands,
    .titles = Titles,
    .tickMode = [](int) { return TickMode::Explicit; },
    .overlay = nullptr,
};
