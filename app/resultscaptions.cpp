/*
 * Builds the 33 results-tree captions on the first call and returns that same vector on every call
 * after.
 */
#include "app/resultscaptions.h"
#include "plotdata/plotcaptions.h"
#include "plotdata/plotidfromsingleplotcode.h"

const std::vector<std::string> &RESULTSCAPTIONS() {
    static const std::vector<std::string> captions = PLOTCAPTIONS(33, PLOTIDFROMSINGLEPLOTCODE);
    return captions;
}
