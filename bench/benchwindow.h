#pragma once
// The main window with its layout and the benchmark sounding as record 1, water at 2 m and
// drill-out to 1 m, listed and selected; once per benchmark program.
#include "app/calculatedisplaycptdata.h"
#include "app/initialisevariables.h"
#include "app/loadmaingui.h"
#include "app/putrecordlist.h"
#include "bench/profiles.h"
#include "data/variables.h"
#include "resources/resourceids.h"
#include "ui/displaylist.h"
#include "ui/internal.h"
#include "ui/kit.h"
#include "ui/window.h"

#include <benchmark/benchmark.h>

// True on the first call only, so that a benchmark adds its own set-up once.
inline bool OPENBENCHWINDOW() {
    static bool done = false;
    if (done) return false;
    done = true;
    INITIALISEVARIABLES();
    KitInit();
    WindowOpen(39, 1366, 768, IDM_START, "TERVOX");
    LOADMAINGUI();
    StoreSoundingRecord();
    PUTRECORDLIST(1);
    return true;
}

// The benchmark sounding and a mixed profile as records 1 and 2, in the window on screen; true
// on the first call only.
inline bool OPENBENCHTWORECORDS() {
    if (!OPENBENCHWINDOW()) return false;
    StoreMixedRecord(2);
    CPTFILENUM = 2;
    CPTFILENAME(2).set("CPT-MIXED");
    PUTRECORDLIST(1);
    return true;
}

// The window with the sounding loaded under five profile columns, qc, SBTn, Ic, sigma'v and
// Rf; true on the first call only.
inline bool OPENBENCHMAINPAGE() {
    if (!OPENBENCHWINDOW()) return false;
    PLOTTYPE(1) = 1;
    PLOTTYPE(2) = 14;
    PLOTTYPE(3) = 11;
    PLOTTYPE(4) = 8;
    PLOTTYPE(5) = 5;
    CALCULATEDISPLAYCPTDATA(1);
    return true;
}

// The raster of a plot field's display list at the given size, as the screen shows it.
inline void RenderField(int dialog, int field, QSize size) {
    QImage image = DisplayListRender(*UiGraphicsList(dialog, field), size, QRectF(0, 0, 1, 1));
    benchmark::DoNotOptimize(image.bits());
}
