#include "engine/calculatemultipledisplaycptdata.h"
#include "engine/calculatecptdata.h"
#include "engine/calculatedepthticks.h"
#include "engine/loadcptworkingset.h"

// The results grids and the main plot ranges keep showing the record loaded before.
void CALCULATEMULTIPLEDISPLAYCPTDATA(int K) {
    LOADCPTWORKINGSET(K);
    CALCULATECPTDATA();
    CALCULATEDEPTHTICKS();
}
