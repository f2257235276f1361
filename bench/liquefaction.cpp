// Calculation and redraw of the cyclic liquefaction tool page (engine run, ranges, five
// panels, raster at 1366 x 768) for a 10,000-point record, as Calculate does it.
#include "app/calculatedisplaycptdata.h"
#include "app/initialisevariables.h"
#include "app/loadmaingui.h"
#include "app/putrecordlist.h"
#include "data/variables.h"
#include "liquefaction/loadliquefactiontool.h"
#include "liquefaction/updateliquefactiontool.h"
#include "resources/resourceids.h"
#include "ui/displaylist.h"
#include "ui/internal.h"
#include "ui/kit.h"
#include "ui/window.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

// A full-size sounding: soft clay over sand with a thin clay lens, water at 2 m.
void FullSounding() {
    static bool done = false;
    if (done) return;
    done = true;
    INITIALISEVARIABLES();
    KitInit();
    WindowOpen(39, 1366, 768, IDM_START, "TERVOX");
    LOADMAINGUI();
    CPTFILENUM = 1;
    CPTLINEALL(1) = MAXPOINTS;
    CPTFILENAME(1).set("CPT-BENCH");
    for (int i = 1; i <= MAXPOINTS; ++i) {
        const double z = 0.005 * i;
        const bool sand = z > 20.0 && !(z > 35.0 && z < 37.0);
        const double qc = sand ? 12.0 + 4.0 * std::sin(z) : 0.5 + 0.04 * z;
        CPTDEPTHALL(i, 1) = z;
        CPTQCALL(i, 1) = qc;
        CPTFSALL(i, 1) = qc * (sand ? 6.0 : 40.0);
        CPTFUALL(i, 1) = std::max(0.0, z - 2.0) * 9.81 + (sand ? 0.0 : 300.0 * qc);
    }
    ARFALL(1) = 0.8;
    GAMMASOILALL(1) = 19.0;
    GAMMAWATERALL(1) = 9.81;
    WATERDEPTHALL(1) = 2.0;
    PAPRESSUREALL(1) = 100.0;
    NKTALL(1) = 14.0;
    AVERAGEOPTIONALL(1) = 1;
    DRILLOUTDEPTHALL(1) = 1.0;
    PUTRECORDLIST(1);
    CALCULATEDISPLAYCPTDATA(1);
    LOADLIQUEFACTIONTOOL();
}

void BM_CyclicToolCalculate(benchmark::State &state) {
    FullSounding();
    for (auto _ : state) {
        UPDATELIQUEFACTIONTOOL();
        const DisplayList &list = *UiGraphicsList(IDD_CYCLICTOOL, IDF_CYCLICPLOT);
        QImage image = DisplayListRender(list, QSize(1366, 768), QRectF(0, 0, 1, 1));
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(BM_CyclicToolCalculate)->Unit(benchmark::kMillisecond);

} // namespace
