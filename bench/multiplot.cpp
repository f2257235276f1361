// The multiple-record plot window with 100 records of 10,000 points: opening it (every record
// gathered, then drawn) and a repaint of its shown plot field.
#include "app/initialisevariables.h"
#include "app/loadmaingui.h"
#include "app/putrecordlist.h"
#include "data/setdefaultrecordsettings.h"
#include "data/variables.h"
#include "multiplot/loadcptmultipleplot.h"
#include "resources/resourceids.h"
#include "ui/commondialog.h"
#include "ui/displaylist.h"
#include "ui/internal.h"
#include "ui/kit.h"
#include "ui/uistate.h"
#include "ui/window.h"

#include <QWidget>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

// A full store of layered soundings, each record shifted a little, in the window on screen.
void FullStore() {
    static bool done = false;
    if (done) return;
    done = true;
    INITIALISEVARIABLES();
    KitInit();
    CommonDialogsScripted(true);
    WindowOpen(39, 1366, 768, IDM_START, "TERVOX");
    CPTFILENUM = MAXRECORDS;
    for (int k = 1; k <= MAXRECORDS; ++k) {
        CPTLINEALL(k) = MAXPOINTS;
        CPTFILENAME(k).set("CPT-" + std::to_string(k));
        SETDEFAULTRECORDSETTINGS(k);
        WATERDEPTHALL(k) = 1.5;
        for (int i = 1; i <= MAXPOINTS; ++i) {
            const double z = 0.002 * i;
            const double layer = std::sin(z / 1.7 + 0.05 * k);
            CPTDEPTHALL(i, k) = z;
            CPTQCALL(i, k) = layer > 0.0 ? (4.0 + 0.3 * z) * (1.0 + layer) : 0.6 + 0.02 * z;
            CPTFSALL(i, k) = layer > 0.0 ? 30.0 + 0.5 * z : 25.0 + 0.2 * z;
            CPTFUALL(i, k) = layer > 0.0 ? 9.81 * (z - 1.5) : 150.0 + 8.0 * z;
        }
    }
    LOADMAINGUI();
    PUTRECORDLIST(1);
}

void BM_MultiplePlotOpen(benchmark::State &state) {
    FullStore();
    for (auto _ : state) {
        LOADCPTMULTIPLEPLOT();
        benchmark::DoNotOptimize(UiGraphicsList(IDD_MULTIPLOT, IDF_MULTIPLOT)->items.size());
    }
}
BENCHMARK(BM_MultiplePlotOpen)->Unit(benchmark::kMillisecond);

void BM_MultiplePlotRepaint(benchmark::State &state) {
    FullStore();
    LOADCPTMULTIPLEPLOT();
    QWidget *field = UiFindField(IDD_MULTIPLOT, IDF_MULTIPLOT)->widget;
    for (auto _ : state)
        benchmark::DoNotOptimize(field->grab().width());
}
BENCHMARK(BM_MultiplePlotRepaint)->Unit(benchmark::kMillisecond);

} // namespace
