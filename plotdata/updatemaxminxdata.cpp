/*
 * Runs the range snapping on the main plot page's ranges and tick buffers.
 */
#include "plotdata/updatemaxminxdata.h"
#include "plotdata/mainplotranges.h"
#include "plotdata/snapprofileranges.h"

void UPDATEMAXMINXDATA(const Array1<int, 5> &TYPEID) {
    SNAPPROFILERANGES(MAINPLOTRANGES, TYPEID);
}
