#include "wickdrain/runwickdraindesigntool.h"
#include "data/variables.h"
#include "resources/resourceids.h"
#include "ui/commondialog.h"
#include "ui/dialog.h"
#include "ui/graphics.h"
#include "ui/numbers.h"
#include "ui/trace.h"
#include "wickdrain/getwickdrainconsolratio.h"
#include "wickdrain/plotconsolidationdegree.h"
#include "wickdrain/wickdraingeometry.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace {

struct Inputs {
    double AA = 0, BB = 0, SS = 0, LAYERTHK = 0, CVDATA = 0, CHDATA = 0;
    int PATTERNOPT = 1, DRAINOPT = 1, CONSOLTIMEMAX = 1;
};

Inputs ReadPage() {
    Inputs p;
    WDialogGetDouble(IDF_WICKWIDTH, p.AA);
    WDialogGetDouble(IDF_WICKTHICKNESS, p.BB);
    WDialogGetDouble(IDF_WICKSPACING, p.SS);
    WDialogGetOption(IDF_WICKPATTERN, p.PATTERNOPT);
    WDialogGetDouble(IDF_LAYERTHICKNESS, p.LAYERTHK);
    WDialogGetOption(IDF_WICKDRAINAGE, p.DRAINOPT);
    WDialogGetDouble(IDF_WICKCV, p.CVDATA);
    WDialogGetDouble(IDF_WICKCH, p.CHDATA);
    WDialogGetInteger(IDF_WICKMAXTIME, p.CONSOLTIMEMAX);
    return p;
}

struct Minimum {
    const double Inputs::*value;
    double least;
    const char *field;
};

const Minimum minimums[] = {
    {&Inputs::AA, 1.0, "Wick drain width, a (mm) must be at least 1.0."},
    {&Inputs::BB, 0.1, "Wick drain thickness, b (mm) must be at least 0.1."},
    {&Inputs::SS, 0.1, "Wick drain spacing, S (m) must be at least 0.1."},
    {&Inputs::LAYERTHK, 0.05, "Layer thickness, H (m) must be at least 0.05."},
    {&Inputs::CVDATA, 0.01,
     "Vertical Coefficient of Consolidation, Cv (m^2/yr) must be at least 0.01."},
    {&Inputs::CHDATA, 0.01,
     "Horizontal Coefficient of Consolidation, Ch (m^2/yr) must be at least 0.01."},
};

// The series hold 10,000 points: 99 years at the step of 0.01 year is the most they take.
constexpr int MAXTIME = 99;

// The drain function must stay positive (n above e^0.75); the least spacing that keeps it
// so, rounded up to the millimetre, is named in the message.
std::string SpacingRefusal(const Inputs &p) {
    double DE = 0.0, DW = 0.0, FN = 0.0;
    WICKDRAINGEOMETRY(p.AA, p.BB, p.PATTERNOPT, p.SS, DE, DW, FN);
    if (FN > 0.0) return std::string();
    const double factor = DE / p.SS;
    const double least = std::exp(0.75) * DW / (1000.0 * factor);
    const double shown = std::floor(least * 1000.0) / 1000.0 + 0.001;
    return "Wick drain spacing, S (m) is too small for a drain of this size: it must be at least " +
           IDoubleToString(shown, "(F0.3)") + ".";
}

std::string Refusal(const Inputs &p) {
    for (const Minimum &m : minimums)
        if (!(p.*m.value >= m.least)) return m.field;
    if (p.CONSOLTIMEMAX < 1 || p.CONSOLTIMEMAX > MAXTIME)
        return "Maximum Time (yr) must lie between 1 and 99.";
    return SpacingRefusal(p);
}

double TimeStep(int M) {
    if (M >= 10) return 0.01;
    if (M >= 5) return 0.005;
    return 0.001;
}

void Trace(const Inputs &p) {
    DebugTraceDouble("aa = ", p.AA);
    DebugTraceDouble("bb = ", p.BB);
    DebugTraceDouble("SS = ", p.SS);
    DebugTraceInteger("PatternOPT = ", p.PATTERNOPT);
    DebugTraceDouble("LayerThk = ", p.LAYERTHK);
    DebugTraceInteger("DrainOPT = ", p.DRAINOPT);
    DebugTraceDouble("CvData = ", p.CVDATA);
    DebugTraceDouble("ChData = ", p.CHDATA);
}

} // namespace

void RUNWICKDRAINDESIGNTOOL(bool TRACED) {
    WDialogSelect(IDD_WICKDRAIN);
    const Inputs p = ReadPage();
    const std::string refusal = Refusal(p);
    if (!refusal.empty()) {
        WMessageBox(MessageOk, IconExclamation, 1, refusal, "TERVOX");
        return;
    }
    double DE = 0.0, DW = 0.0, FN = 0.0;
    WICKDRAINGEOMETRY(p.AA, p.BB, p.PATTERNOPT, p.SS, DE, DW, FN);
    WDialogPutDouble(IDF_WICKDW, DW);
    WDialogPutDouble(IDF_WICKDE, DE);
    if (TRACED) Trace(p);

    const int M = p.CONSOLTIMEMAX;
    const double DLTIME = TimeStep(M);
    const int NUM = int(double(M) / DLTIME) + 1;
    WICKDRAINNUM = NUM;
    const std::size_t rows = std::size_t(NUM);
    std::vector<float> XDATA(2 * rows), YDATA(2 * rows);
    double CONSOLDEGREE = 0.0, CONSOLDEGNODRAIN = 0.0;
    for (int I = 1; I <= NUM; ++I) {
        const double CONSOLTIME = double(I - 1) * DLTIME;
        GETWICKDRAINCONSOLRATIO(p.AA, p.BB, p.PATTERNOPT, p.SS, p.LAYERTHK, p.DRAINOPT, p.CVDATA,
                                p.CHDATA, CONSOLTIME, CONSOLDEGREE, CONSOLDEGNODRAIN);
        const std::size_t at = std::size_t(I - 1);
        XDATA[at] = XDATA[rows + at] = float(CONSOLTIME);
        YDATA[at] = float(CONSOLDEGNODRAIN) * 100.0f;
        YDATA[rows + at] = float(CONSOLDEGREE) * 100.0f;
        WICKDRAINDATA(I) = CONSOLDEGREE * 100.0;
        NOWICKDRAINDATA(I) = CONSOLDEGNODRAIN * 100.0;
        CONSOLTIMEDATA(I) = CONSOLTIME;
    }

    IGrSelect(GraphicsDialogField, IDF_WICKDRAINPLOT);
    IGrArea(0.0, 0.0, 1.0, 1.0);
    GraphicsClearArea();
    PLOTCONSOLIDATIONDEGREE(XDATA.data(), YDATA.data(), NUM, 2, float(M));
    if (TRACED) DebugTraceDouble("ConsolDegree = ", CONSOLDEGREE);
}
