/*
 * Exports the pile results grid, handing LOADPILEDATA over as the filler so the table is rebuilt
 * before it is saved.
 */
#include "pile/exportpiledata.h"
#include "pile/loadpiledata.h"
#include "plots/exportresultsgrid.h"
#include "resources/resourceids.h"

void EXPORTPILEDATA() {
    EXPORTRESULTSGRID(IDD_PILERESULTS, IDF_PILERESULTSGRID, LOADPILEDATA);
}
