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
// The maximum time: the series hold 10,000 points, and 99 years at the step of 0.01 year is the
// most they take.
extern const FieldLimits WICKMAXTIMELIMITS;
