/*
 * Maps ground conditions 1, 2 and 3 to the flat ground, embankment and excavation buttons. Callers
 * test for 0 to skip.
 */
#include "liquefaction/groundconditionbutton.h"
#include "resources/resourceids.h"

int GROUNDCONDITIONBUTTON(int OPTION) {
    switch (OPTION) {
    case 1:
        return IDF_LIQFLATGROUND;
    case 2:
        return IDF_LIQEMBANKMENT;
    case 3:
        return IDF_LIQEXCAVATION;
    default:
        return 0;
    }
}
