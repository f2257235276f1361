/*
 * Computes the main plot page's automatic x ranges by passing its range set to the shared profile
 * calculation.
 */
#include "plotdata/calculatemaxminxdata.h"
#include "plotdata/calculateprofileranges.h"
#include "plotdata/mainplotranges.h"

void CALCULATEMAXMINXDATA(const Array1<int, 5> &TYPEID) {
    CALCULATEPROFILERANGES(MAINPLOTRANGES, TYPEID);
}
