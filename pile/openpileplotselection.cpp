/*
 * Fills the layout dialog with the opening captions; the Apply button routes here as well.
 */
#include "pile/openpileplotselection.h"
#include "pile/showpilelayout.h"

void OPENPILEPLOTSELECTION() {
    SHOWPILELAYOUT(PileCaptions::Opening);
}
