#include "pile/calculatepilecapacity.h"
#include "data/variables.h"
#include "pile/calculatemaxminxpiledata.h"
#include "pile/pilecapacityperdepth.h"
#include "pile/pilesectionproperties.h"
#include "pile/plotcptpileresults.h"
#include "pile/readpilepage.h"
#include "ui/commondialog.h"
#include "ui/trace.h"

// A list without a selection leaves its choice as it was.
void CALCULATEPILECAPACITY() {
    PilePage page;
    const std::string refusal = READPILEPAGE(page);
    if (!refusal.empty()) {
        WMessageBox(MessageOk, IconExclamation, 1, refusal, "TERVOX");
        return;
    }
    if (page.category >= 1) PILECATEGORY = page.category;
    if (page.group >= 1) PILEKCGROUP = page.group;
    if (page.section >= 1) PILESECTIONTYPE = page.section;
    const double *d = page.dimension;
    double perimeter = 0.0, area = 0.0;
    PILESECTIONPROPERTIES(PILESECTIONTYPE, d[0], d[1], d[2], d[3], perimeter, area);
    DebugTraceText("run to here ------------ ");
    PILECAPACITYPERDEPTH(d[0], perimeter, area);
    CALCULATEMAXMINXPILEDATA(PILEPLOTTYPE);
    PLOTCPTPILERESULTS();
}
