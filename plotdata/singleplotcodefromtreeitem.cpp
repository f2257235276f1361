/*
 * Maps tree items 10002..10034 to codes 1..33 by subtracting 10001.
 */
#include "plotdata/singleplotcodefromtreeitem.h"

int SINGLEPLOTCODEFROMTREEITEM(int ITEM) {
    if (ITEM >= 10002 && ITEM <= 10034) return ITEM - 10001;
    return 0;
}
