/*
 * Keeps the page as the last run's page and applies its category, group and section choices. It
 * then derives perimeter and area from the section type and four dimensions, computes capacity per
 * depth, renews the five panels' automatic ranges and replots.
 */
#include "pile/calculatepileresults.h"
#include "data/variables.h"
#include "pile/calculatemaxminxpiledata.h"
#include "pile/pilecapacityperdepth.h"
#include "pile/pilesectionproperties.h"
#include "pile/pilestate.h"
#include "pile/plotcptpileresults.h"
#include "ui/trace.h"

// A list without a selection leaves its choice as it was.
void CALCULATEPILERESULTS(const PilePage &PAGE) {
    PILERUNPAGE = PAGE;
    if (PAGE.category >= 1) PILECATEGORY = PAGE.category;
    if (PAGE.group >= 1) PILEKCGROUP = PAGE.group;
    if (PAGE.section >= 1) PILESECTIONTYPE = PAGE.section;
    const double *d = PAGE.dimension;
    double perimeter = 0.0, area = 0.0;
    // This uses PILESECTIONTYPE after the update above, so a page without a section choice uses
    // the previous type.
    PILESECTIONPROPERTIES(PILESECTIONTYPE, d[0], d[1], d[2], d[3], perimeter, area);
    DebugTraceText("run to here ------------ ");
    // The first dimension goes to the per-depth capacity step together with the derived perimeter
    // and area.
    PILECAPACITYPERDEPTH(d[0], perimeter, area);
    CALCULATEMAXMINXPILEDATA(PILEPLOTTYPE);
    PLOTCPTPILERESULTS();
}
