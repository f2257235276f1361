#pragma once
// The dimension rows of the pile section panel by section type, with the values each
// accepts; a row without a label is hidden for that type.
#include "pile/pilesectionrows.h"
#include "ui/dialog.h"

extern const FieldLimits PILESECTIONLIMITS[PILESECTIONTYPES][4];
