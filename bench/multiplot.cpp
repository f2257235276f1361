// The multiple-record plot window with 100 records of 10,000 points: opening it (every record
// gathered, then drawn) and a repaint of its shown plot field.
#include "app/putrecordlist.h"
#include "bench/benchwindow.h"
#include "data/setdefaultrecordsettings.h"
#include "data/variables.h"
#include "multiplot/loadcptmultipleplot.h"
#include "resources/resourceids.h"
#include "ui/commondialog.h"
#include "ui/displaylist.h"
#include "ui/internal.h"
#include "ui/uistate.h"

#include <QWidget>
#include <benchmark/benchmark.h>
#include <string>

namespace {

// A full store of layered soundings, each record shifted a little, in the window on screen.
void FullStore() {
    if (!OPENBENCHWINDOW()) return;
    CommonDialogsScripted(true);
    CPTFILENUM = MAXRECORDS;
    for (int k = 1; k <= MAXRECORDS; ++k) {
        CPTFILENAME(k).set("CPT-" + std::to_string(k));
        SETDEFAULTRECORDSETTINGS(k);
        StoreLayeredRecord(k, 0.002);
    }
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
