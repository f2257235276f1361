#include "plotdata/calculatemaxminxdata.h"
#include "data/variables.h"
#include "plotdata/calculatecptplotdata.h"
#include "plotdata/calculateuserxscale.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// Largest value; NaN never wins and an empty series gives the most negative float.
float SeriesMaximum(const std::vector<float> &series) {
    float h = -std::numeric_limits<float>::max();
    for (float v : series)
        if (v > h) h = v;
    return h;
}

} // namespace

void CALCULATEMAXMINXDATA(const Array1<int, 5> &TYPEID) {
    // Shared by the columns and kept between calls: a column whose scale has no set for
    // its maximum takes the ticks last written.
    static Array1<float, 6> USERXC{};
    for (int s = 1; s <= 5; ++s) {
        const int id = TYPEID(s);
        std::vector<float> series(std::clamp(CPTLINE, 0, MAXPOINTS));
        CALCULATECPTPLOTDATA(series, CPTLINE, id);
        CALCULATEUSERXSCALE(id, SeriesMaximum(series), USERXC);
        XDATAMIN(s) = USERXC(1);
        XDATAMAX(s) = USERXC(6);
        if (id == 14) {
            XDATAMIN(s) = 0.0;
            XDATAMAX(s) = 9.0;
        }
    }
}
