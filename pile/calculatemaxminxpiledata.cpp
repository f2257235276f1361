/*
 * Runs the shared profile range calculation on the pile panels' range table PILEPLOTRANGES for the
 * given plot ids.
 */
#include "pile/calculatemaxminxpiledata.h"
#include "pile/pileplotranges.h"
#include "plotdata/calculateprofileranges.h"

void CALCULATEMAXMINXPILEDATA(const Array1<int, 5> &TYPEID) {
    CALCULATEPROFILERANGES(PILEPLOTRANGES, TYPEID);
}
