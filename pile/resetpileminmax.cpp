/*
 * Uses the layout fill with the Reset caption list, so reset and show share one path.
 */
#include "pile/resetpileminmax.h"
#include "pile/showpilelayout.h"

void RESETPILEMINMAX() {
    SHOWPILELAYOUT(PileCaptions::Reset);
}
