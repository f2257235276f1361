/*
 * Builds the 48 layout captions on the first call and returns that same vector on every later
 * call.
 */
#include "plots/layoutcaptions.h"
#include "plotdata/plotcaptions.h"
#include "plotdata/plotidfromlayoutindex.h"

const std::vector<std::string> &LAYOUTCAPTIONS() {
    static const std::vector<std::string> captions = PLOTCAPTIONS(48, PLOTIDFROMLAYOUTINDEX);
    return captions;
}
