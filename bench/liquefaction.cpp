// Calculation and redraw of the cyclic liquefaction tool page (engine run, ranges, five
// panels, raster at 1366 x 768) for a 10,000-point record, as Calculate does it.
#include "app/calculatedisplaycptdata.h"
#include "app/initialisevariables.h"
#include "app/loadmaingui.h"
#include "app/putrecordlist.h"
#include "bench/benchsounding.h"
#include "data/variables.h"
#include "liquefaction/loadliquefactiontool.h"
#include "liquefaction/updateliquefactiontool.h"
#include "resources/resourceids.h"
#include "ui/displaylist.h"
#include "ui/internal.h"
#include "ui/kit.h"
#include "ui/window.h"

#include <benchmark/benchmark.h>

namespace {

void FullSounding() {
    static bool done = false;
    if (done) return;
    done = true;
    INITIALISEVARIABLES();
    KitInit();
    WindowOpen(39, 1366, 768, IDM_START, "TERVOX");
    LOADMAINGUI();
    STOREBENCHSOUNDING();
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
