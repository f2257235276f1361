#include "wickdrain/runwickdraindesigntool.h"
#include "resources/resourceids.h"
#include "ui/commondialog.h"
#include "ui/dialog.h"
#include "ui/numbers.h"
#include "ui/trace.h"
#include "ui/trimmedtext.h"
#include "wickdrain/drawwickdrainplot.h"
#include "wickdrain/getwickdrainconsolratio.h"
#include "wickdrain/wickdraingeometry.h"
#include "wickdrain/wickdrainlimits.h"
#include "wickdrain/wickdrainresults.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace {

struct Inputs {
    double value[WICKDRAININPUTS] = {};
    int PATTERNOPT = 1, DRAINOPT = 1, CONSOLTIMEMAX = 1;
};

// The page into p; the refusal of the first number field that is not acceptable, or nothing.
std::string ReadPage(Inputs &p) {
    for (int i = 0; i < WICKDRAININPUTS; ++i) {
        std::string refusal = WDialogReadDouble(WICKDRAINLIMITS[i], p.value[i]);
        if (!refusal.empty()) return refusal;
    }
    WDialogGetOption(IDF_WICKPATTERN, p.PATTERNOPT);
    WDialogGetOption(IDF_WICKDRAINAGE, p.DRAINOPT);
    return std::string();
}

// The drain function must stay positive (n above e^0.75). The least spacing that keeps it so
// is named in the six significant digits the spacing field shows, rounded up, and is the
// limit enforced.
std::string SpacingRefusal(const Inputs &p) {
    double DE = 0.0, DW = 0.0, FN = 0.0;
    const double AA = p.value[WICKWIDTH], BB = p.value[WICKTHICKNESS], SS = p.value[WICKSPACING];
    WICKDRAINGEOMETRY(AA, BB, p.PATTERNOPT, SS, DE, DW, FN);
    const double least = std::exp(0.75) * DW / (1000.0 * DE / SS);
    const double step = std::pow(10.0, std::floor(std::log10(least)) - 5.0);
    const double shown = std::ceil(least / step) * step;
    if (FN > 0.0 && SS >= shown) return std::string();
    const std::string text = TRIMMEDTEXT(IDoubleToString(shown, "(G14.6)"));
    return std::string(WICKDRAINLIMITS[WICKSPACING].label) + " must be at least " + text +
           " for a drain of this size.";
}

// A refused maximum time is named at once, whatever else the page holds, and the field goes
// back to the time the plot shows, so that the two never disagree.
std::string Refusal(Inputs &p) {
    WDialogGetInteger(IDF_WICKMAXTIME, p.CONSOLTIMEMAX);
    std::string refusal = FieldRefusal(WICKMAXTIMELIMITS, p.CONSOLTIMEMAX);
    if (!refusal.empty()) {
        if (WICKDRAINNUM >= 1)
            WDialogPutInteger(IDF_WICKMAXTIME, int(std::lround(CONSOLTIMEDATA(WICKDRAINNUM))));
        return refusal;
    }
    refusal = ReadPage(p);
    if (!refusal.empty()) return refusal;
    return SpacingRefusal(p);
}

double TimeStep(int M) {
    if (M >= 10) return 0.01;
    if (M >= 5) return 0.005;
    return 0.001;
}

void Trace(const Inputs &p) {
    DebugTraceDouble("aa = ", p.value[WICKWIDTH]);
    DebugTraceDouble("bb = ", p.value[WICKTHICKNESS]);
    DebugTraceDouble("SS = ", p.value[WICKSPACING]);
    DebugTraceInteger("PatternOPT = ", p.PATTERNOPT);
    DebugTraceDouble("LayerThk = ", p.value[WICKLAYER]);
    DebugTraceInteger("DrainOPT = ", p.DRAINOPT);
    DebugTraceDouble("CvData = ", p.value[WICKCV]);
    DebugTraceDouble("ChData = ", p.value[WICKCH]);
}

} // namespace

void RUNWICKDRAINDESIGNTOOL(bool TRACED) {
    WDialogSelect(IDD_WICKDRAIN);
    Inputs p;
    const std::string refusal = Refusal(p);
    if (!refusal.empty()) {
        WMessageBox(MessageOk, IconExclamation, 1, refusal, "TERVOX");
        return;
    }
    const double AA = p.value[WICKWIDTH], BB = p.value[WICKTHICKNESS], SS = p.value[WICKSPACING];
    double DE = 0.0, DW = 0.0, FN = 0.0;
    WICKDRAINGEOMETRY(AA, BB, p.PATTERNOPT, SS, DE, DW, FN);
    WDialogPutDouble(IDF_WICKDW, DW);
    WDialogPutDouble(IDF_WICKDE, DE);
    if (TRACED) Trace(p);

    const int M = p.CONSOLTIMEMAX;
    const double DLTIME = TimeStep(M);
    const int NUM = int(double(M) / DLTIME) + 1;
    WICKDRAINNUM = NUM;
    double CONSOLDEGREE = 0.0, CONSOLDEGNODRAIN = 0.0;
    for (int I = 1; I <= NUM; ++I) {
        const double CONSOLTIME = double(I - 1) * DLTIME;
        GETWICKDRAINCONSOLRATIO(AA, BB, p.PATTERNOPT, SS, p.value[WICKLAYER], p.DRAINOPT,
                                p.value[WICKCV], p.value[WICKCH], CONSOLTIME, CONSOLDEGREE,
                                CONSOLDEGNODRAIN);
        WICKDRAINDATA(I) = CONSOLDEGREE * 100.0;
        NOWICKDRAINDATA(I) = CONSOLDEGNODRAIN * 100.0;
        CONSOLTIMEDATA(I) = CONSOLTIME;
    }

    DRAWWICKDRAINPLOT();
    if (TRACED) DebugTraceDouble("ConsolDegree = ", CONSOLDEGREE);
}
