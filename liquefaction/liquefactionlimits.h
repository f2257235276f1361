#pragma once
// The number fields of the cyclic tool page with the project settings they hold and the
// values each accepts.
#include "ui/dialog.h"

enum LiquefactionInput {
    LIQMAGNITUDE,
    LIQAMAX,
    LIQDEFAULTIC,
    LIQFILLHEIGHT,
    LIQFILLGAMMA,
    LIQCUTDEPTH,
    LIQUEFACTIONINPUTS
};

extern const SettingField LIQUEFACTIONLIMITS[LIQUEFACTIONINPUTS];
