/*
 * Recomputes the flow panels' x ranges from the current results before drawing, so a repaint
 * follows any new data.
 */
#include "liquefaction/repaintstaticliquefactiontool.h"
#include "data/variables.h"
#include "liquefaction/calculatemaxminxstaticliquefactiondata.h"
#include "liquefaction/plotcptstaticliquefactionresults.h"

void REPAINTSTATICLIQUEFACTIONTOOL() {
    CALCULATEMAXMINXSTATICLIQUEFACTIONDATA(STATICLIQUEFACTIONPLOTTYPE);
    PLOTCPTSTATICLIQUEFACTIONRESULTS();
}
