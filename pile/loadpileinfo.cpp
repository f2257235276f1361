/*
 * Sets the pile modulus from section value 1, displays the section, then recalculates the
 * capacities.
 */
#include "pile/loadpileinfo.h"
#include "data/variables.h"
#include "pile/calculatepilecapacity.h"
#include "pile/displaypilesection.h"

void LOADPILEINFO() {
    PILEE = PILESECTIONDATA(1);
    DISPLAYPILESECTION();
    CALCULATEPILECAPACITY();
}
