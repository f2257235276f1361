#include "pile/pilewindow.h"
#include "data/variables.h"
#include "pile/calculatepilecapacity.h"
#include "pile/exportpiledata.h"
#include "pile/loadpileanalysis.h"
#include "pile/loadpiledata.h"
#include "pile/loadpileoption.h"
#include "pile/loadpscurvedialog.h"
#include "pile/pileplotranges.h"
#include "pile/pileroutes.h"
#include "plots/copygraphicsfield.h"
#include "resources/resourceids.h"

namespace {

constexpr MenuCommand commands[] = {
    {IDC_COPYPILE, COPYCOMMAND<IDD_PILETOOL, IDF_PILEPLOT, 5, 995>},
    {IDC_PILETOOL, CommandRun<LOADPILEANALYSIS>},
    {IDC_TBRUNPILE, CommandRun<CALCULATEPILECAPACITY>},
    {IDC_PILEOPTION, CommandRun<LOADPILEOPTION>},
    {IDC_TBPILEOPTION, CommandRun<LOADPILEOPTION>},
    {IDC_PILETABLE, CommandRun<LOADPILEDATA>},
    {IDC_TBPILETABLE, CommandRun<LOADPILEDATA>},
    {IDC_PILECSV, CommandRun<EXPORTPILEDATA>},
    {IDC_TBSETTLEMENT, CommandRun<LOADPSCURVEDIALOG>},
};

void Reset() {
    PILEPLOTTYPE = {1, 44, 45, 46, 51};
    PILEPLOTTICKS = {};
    PILESECTIONTYPE = 1;
    PILESECTIONDATA = {3.48e7, 0.9, 0.0, 0.0, 0.0, 0.0};
    PILECATEGORY = 1;
    PILEKCGROUP = 1;
    PHISHAFT = 0.5;
    PHIBASE = 0.5;
    FACTORSHAFT = 1.5;
    FACTORBASE = 3.0;
    FACTORTOTAL = 2.0;
    DESIGNAPPROACH = 1;
    UNSUPPORTEDLENGTH = 0.0;
    PILEHEADDEPTH = 0.0;
    PILEMS = 0.005;
    PILEKE = 0.5;
    PILEEB = 20000.0;
    PILELENGTH = 10.0;
    PILEE = 3.28e7;
    PSCURVETABLESHOWN = 0;
}

} // namespace

constinit const WindowRecord PILEWINDOW = {PILEROUTES, commands, Reset};
