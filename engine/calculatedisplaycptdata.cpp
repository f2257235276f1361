/*
 * Loads record K, then computes its point results, then its depth ticks; each step reads what the
 * one before it wrote.
 */
#include "engine/calculatedisplaycptdata.h"
#include "engine/calculatecptdata.h"
#include "engine/calculatedepthticks.h"
#include "engine/loadcptworkingset.h"

void CALCULATEDISPLAYCPTDATA(int K) {
    LOADCPTWORKINGSET(K);
    CALCULATECPTDATA();
    CALCULATEDEPTHTICKS();
}
