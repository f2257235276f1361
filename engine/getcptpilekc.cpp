#include "engine/getcptpilekc.h"

namespace {

// kc of groups 1-7 and of every other group, per tip resistance band.
constexpr double FINE[3][2] = {{0.4, 0.5}, {0.35, 0.45}, {0.45, 0.55}};
constexpr double COARSE[3][2] = {{0.4, 0.5}, {0.4, 0.5}, {0.3, 0.4}};

} // namespace

// An Ic that is not a number is coarse; a q that is not a number is in the highest band.
void GETCPTPILEKC(int group, double ic, double q, double &kc) {
    const int column = group >= 1 && group <= 7 ? 0 : 1;
    if (ic >= 2.6) {
        kc = FINE[q <= 1.0 ? 0 : (q <= 5.0 ? 1 : 2)][column];
        return;
    }
    kc = COARSE[q <= 5.0 ? 0 : (q <= 12.0 ? 1 : 2)][column];
}
