/*
 * Sets the x range of the flow liquefaction panels by passing the static range table to the shared
 * profile-range calculation.
 */
#include "liquefaction/calculatemaxminxstaticliquefactiondata.h"
#include "plotdata/calculateprofileranges.h"
#include "plotdata/liquefactionranges.h"

void CALCULATEMAXMINXSTATICLIQUEFACTIONDATA(const Array1<int, 5> &TYPEID) {
    CALCULATEPROFILERANGES(STATICLIQUEFACTIONRANGES, TYPEID);
}
