#pragma once
// The number fields of the pile options dialog with the settings they hold and the values
// each accepts. Shaft and base fields hold the working-load factors under the first design
// approach and the limit-state factors under the others.
#include "ui/dialog.h"

enum PileOptionInput {
    OPTFACTORSHAFT,
    OPTFACTORBASE,
    OPTFACTORTOTAL,
    OPTPHISHAFT,
    OPTPHIBASE,
    OPTUNSUPPORTEDLENGTH,
    OPTPILEHEADDEPTH,
    OPTPILEMS,
    OPTPILEKE,
    OPTPILEEB,
    OPTPILELENGTH,
    OPTPILEE,
    PILEOPTIONINPUTS
};

extern const SettingField PILEOPTIONLIMITS[PILEOPTIONINPUTS];
