/*
 * Registers the pile tool window with the main program through its routes, a table of command ids
 * and their handlers, and the hook that runs when the current record changes.
 */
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
#include "pile/updatepilerecord.h"
#include "plots/copygraphicsfield.h"
#include "resources/resourceids.h"

namespace {

// The option and table commands appear twice, as a menu item and a toolbar button, and each pair
// is bound to one handler; the copy command is tied to the tool dialog and its plot field.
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

} // namespace

// With UPDATEPILERECORD as the record hook, an open pile tool recomputes whenever the record
// changes.
constinit const WindowRecord PILEWINDOW = {PILEROUTES, commands, UPDATEPILERECORD};
