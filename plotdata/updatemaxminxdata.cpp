#include "plotdata/updatemaxminxdata.h"
#include "data/variables.h"
#include "plotdata/calculateuserxscale.h"

void UPDATEMAXMINXDATA(const Array1<int, 5> &TYPEID) {
    // Its own ticks, apart from the automatic range's, kept between calls.
    static Array1<float, 6> USERXC{};
    for (int s = 1; s <= 5; ++s) {
        CALCULATEUSERXSCALE(TYPEID(s), static_cast<float>(XDATAMAX(s)), USERXC);
        XDATAMIN(s) = USERXC(1);
        XDATAMAX(s) = USERXC(6);
    }
}
