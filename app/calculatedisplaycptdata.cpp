/*
 * Loads record K, then recomputes its results, its plot ranges for PLOTTYPE and its depth ticks in
 * that order; open windows are updated last, once all of these are in place.
 */
#include "app/calculatedisplaycptdata.h"
#include "app/updateopenwindows.h"
#include "data/variables.h"
#include "engine/calculatecptdata.h"
#include "engine/calculatedepthticks.h"
#include "engine/loadcptworkingset.h"
#include "plotdata/calculatemaxminxdata.h"
#include "plots/displaygeneralcptdata.h"

void CALCULATEDISPLAYCPTDATA(int K) {
    LOADCPTWORKINGSET(K);
    CALCULATECPTDATA();
    DISPLAYGENERALCPTDATA();
    CALCULATEMAXMINXDATA(PLOTTYPE);
    CALCULATEDEPTHTICKS();
    UPDATEOPENWINDOWS();
}
