#pragma once
// The main window with its layout and the benchmark sounding as record 1, water at 2 m and
// drill-out to 1 m, listed and selected; once per benchmark program.
#include "app/initialisevariables.h"
#include "app/loadmaingui.h"
#include "app/putrecordlist.h"
#include "bench/benchsounding.h"
#include "data/variables.h"
#include "resources/resourceids.h"
#include "ui/kit.h"
#include "ui/window.h"

// True on the first call only, so that a benchmark adds its own set-up once.
inline bool OPENBENCHWINDOW() {
    static bool done = false;
    if (done) return false;
    done = true;
    INITIALISEVARIABLES();
    KitInit();
    WindowOpen(39, 1366, 768, IDM_START, "TERVOX");
    LOADMAINGUI();
    STOREBENCHSOUNDING();
    WATERDEPTHALL(1) = 2.0;
    DRILLOUTDEPTHALL(1) = 1.0;
    PUTRECORDLIST(1);
    return true;
}
