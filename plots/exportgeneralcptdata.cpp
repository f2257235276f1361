/*
 * Exports the general results grid, with no fill step before saving.
 */
#include "plots/exportgeneralcptdata.h"
#include "plots/exportresultsgrid.h"
#include "resources/resourceids.h"

void EXPORTGENERALCPTDATA() {
    EXPORTRESULTSGRID(IDD_GENERALRESULTS, IDF_GENERALGRID);
}
