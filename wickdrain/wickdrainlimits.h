#pragma once
// The number fields of the wick drain page with the values each accepts.
#include "ui/dialog.h"

enum WickDrainInput {
    WICKWIDTH,
    WICKTHICKNESS,
    WICKSPACING,
    WICKLAYER,
    WICKCV,
    WICKCH,
    WICKDRAININPUTS
};

extern const FieldLimits WICKDRAINLIMITS[WICKDRAININPUTS];
