#include "sbtnchart/loadsbtnplot.h"
#include "data/variables.h"
#include "plots/recordtitle.h"
#include "plots/selectedrecord.h"
#include "resources/resourceids.h"
#include "sbtnchart/plotcptsbtndata.h"
#include "ui/dialog.h"
#include "ui/graphics.h"

#include <string>
#include <vector>

namespace {

// A coordinate on or beyond an end of its log axis becomes 0, which the chart never places;
// NaN fails both tests and is passed on.
float InRange(double value, float low, float high) {
    const float v = static_cast<float>(value);
    if (v <= low || v >= high) return 0.0f;
    return v;
}

} // namespace

void LOADSBTNPLOT() {
    const int NUM = SELECTEDRECORD();
    const bool named = NUM >= 1 && NUM <= CPTFILENUM;
    const int N = named ? CPTLINE : 0;
    std::vector<float> fr(static_cast<size_t>(N)), qtn(static_cast<size_t>(N));
    for (int i = 1; i <= N; ++i) {
        fr[static_cast<size_t>(i - 1)] = InRange(CPTFR(i), 0.1f, 10.0f);
        qtn[static_cast<size_t>(i - 1)] = InRange(CPTQTN(i), 1.0f, 1000.0f);
    }

    // Reloading a shown window would rebuild it while it paints.
    if (!WDialogVisible(IDD_SBTNCHART)) WDialogLoad(IDD_SBTNCHART);
    WDialogSelect(IDD_SBTNCHART);
    WDialogTitle(RECORDTITLE("Normalized CPT Soil Behaviour Type Chart - SBTn", NUM));
    IGrSelect(GraphicsDialogField, IDF_SBTNCHART);
    IGrArea(0.0, 0.0, 1.0, 1.0);
    GraphicsClearArea();
    PLOTCPTSBTNDATA(fr.data(), qtn.data(), N);
}
