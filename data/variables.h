#pragma once
// The global data module: every value of the program lives here for the whole run, as members
// of the state structs below, whose initialisers are the start-up defaults; the data model's
// names are references to those members.
#include "data/engineresults.h"
#include "data/framestate.h"
#include "data/liquefactionsettings.h"
#include "data/multiplotstyles.h"
#include "data/pileinputs.h"
#include "data/pileresults.h"
#include "data/plotselections.h"
#include "data/recordsettingstate.h"
#include "data/recordstore.h"
#include "data/workingset.h"

#include "data/inputpara.h"
