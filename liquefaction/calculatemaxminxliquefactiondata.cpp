/*
 * Hands the cyclic panels' range table and their plot ids to the shared profile-range calculation.
 */
#include "liquefaction/calculatemaxminxliquefactiondata.h"
#include "plotdata/calculateprofileranges.h"
#include "plotdata/liquefactionranges.h"

void CALCULATEMAXMINXLIQUEFACTIONDATA(const Array1<int, 5> &TYPEID) {
    CALCULATEPROFILERANGES(LIQUEFACTIONRANGES, TYPEID);
}
