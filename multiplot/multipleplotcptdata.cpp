#include "multiplot/multipleplotcptdata.h"
#include "multiplot/multiplotparameter.h"
#include "plots/depthaxistitle.h"
#include "plots/drawpanelxaxis.h"
#include "plots/panelleftmargin.h"
#include "plots/setupyaxis.h"
#include "ui/chart.h"
#include "ui/graphics.h"
#include "ui/trace.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double CHHGT = 0.036666665;
constexpr double CHWID = 0.013333;
// Half the scale of the other plots: this field is narrow, and the key must hold the names.
constexpr double FONTSIZERATIO = 0.65;
constexpr int PERMEABILITY = 18;
// The depth numbers take the decimals the chart's own ticks need.
constexpr int DEPTHDECIMALS = -1;

void Font(double heightScale) {
    WGrTextFont(100, 0, FONTSIZERATIO * CHWID, heightScale * FONTSIZERATIO * CHHGT, "Arial");
}

void Titles(int INDEX) {
    Font(1.1);
    GraphicsColourModel(ColourModelRGB);
    IGrColourN(0);
    ChartXTitleGap(0.7);
    if (const MultiPlotParameter *p = MULTIPLOTPARAMETER(INDEX))
        ChartXTitle(PLOTIDENTRY(p->plotId)->axisTitle, "C");
    ChartYTitleGap(0.8);
    ChartYTitle(DEPTHAXISTITLE(false), "C9");
}

void YAxis(float xleft) {
    SETUPYAXIS(xleft, DEPTHDECIMALS);
    const int grey = GraphicsRGB(192, 192, 192);
    IGrColourN(grey);
    ChartDrawYAxis(0, grey);
    IGrColourN(0);
    ChartDrawBorder();
}

// A log axis cannot start at 0: it starts at the decade of the smallest positive value drawn,
// never below the 1e-10 m/s that the single plot of K starts at.
float LogAxisMinimum(const MultiPlotData &DATA, float MINX) {
    if (MINX > 0.0f) return MINX;
    float smallest = std::numeric_limits<float>::max();
    for (int i = 1; i <= DATA.NSETS; ++i) {
        const size_t s = static_cast<size_t>(i - 1);
        const int n = std::clamp(DATA.PLOTNUM[s], 0, DATA.LINENUMMAX);
        const size_t from = s * static_cast<size_t>(DATA.LINENUMMAX);
        for (size_t j = from; j < from + static_cast<size_t>(n); ++j)
            if (DATA.XDATA[j] > 0.0f) smallest = std::min(smallest, DATA.XDATA[j]);
    }
    if (smallest == std::numeric_limits<float>::max()) return MINX;
    const double decade = std::pow(10.0, std::floor(std::log10(double(smallest))));
    return static_cast<float>(std::max(decade, 1e-10));
}

// The key takes the room its longest name needs at the key's font, leaving the chart at
// least half the field.
double KeyLeft(const MultiPlotData &DATA) {
    Font(1.0);
    return std::clamp(0.995 - ChartKeyWidth(DATA.NAME), 0.5, 0.65);
}

// The x title's line ends below the numbers, which on a low field stand taller at the legible
// floor than the fixed margin allows for.
double BottomMargin() {
    Font(1.0);
    const double number = GraphicsTextHeight();
    Font(1.1);
    const double title = GraphicsTextHeight();
    return std::max(0.075, 1.4 * number + 1.3 * title);
}

} // namespace

void MULTIPLEPLOTCPTDATA(const MultiPlotData &DATA, float MINX, float MAXX, int INDEX) {
    const int savedAttribute = GraphicsInfo(InfoTextAttribute3);
    GraphicsTextAttribute(3, 3);
    ChartNewGraph(6, DATA.NSETS, DATA.LINENUMMAX, 0, 1);
    ChartGraphOption("G", 1);
    for (int i = 1; i <= DATA.NSETS; ++i) {
        const size_t s = static_cast<size_t>(i - 1);
        ChartSetStyle(i, DATA.LINETYPE[s], 0, 0, DATA.COLOUR[s], DATA.COLOUR[s], DATA.LINETHK[s]);
    }
    float ylower = -std::numeric_limits<float>::max();
    for (float y : DATA.YDATA)
        if (y > ylower) ylower = y;
    if (INDEX == PERMEABILITY) MINX = LogAxisMinimum(DATA, MINX);
    DebugTraceReal("XRight = ", MAXX);
    DebugTraceReal("YLower = ", ylower);
    ChartUnits(MINX, ylower, MAXX, 0.0);
    const double right = KeyLeft(DATA);
    const double bottom = BottomMargin();
    const double left = PANELLEFTMARGIN(0.1, ylower, 0.0f, DEPTHDECIMALS, Font, 1.1, 1.0);
    ChartArea(left, bottom, right, 0.975);
    Titles(INDEX);
    Font(1.0);
    IGrColourN(0);
    ChartDrawBorder();
    DRAWPANELXAXIS(INDEX == PERMEABILITY ? TickMode::Logarithmic : TickMode::Automatic, nullptr,
                   ylower, 0.28);
    YAxis(MINX);
    for (int i = 1; i <= DATA.NSETS; ++i) {
        const size_t s = static_cast<size_t>(i - 1);
        const int n = std::clamp(DATA.PLOTNUM[s], 0, DATA.LINENUMMAX);
        const size_t from = s * static_cast<size_t>(DATA.LINENUMMAX);
        ChartPlotData(DATA.XDATA.data() + from, DATA.YDATA.data() + from, n);
    }
    ChartKeyArea(right, bottom, 0.995, 0.975);
    ChartDrawKey(DATA.NAME, "");
    GraphicsTextAttribute(3, savedAttribute);
}
