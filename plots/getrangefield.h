#pragma once
// Reads a number field of the current dialog with the field reader; a field that still shows
// what PUTRANGEFIELD wrote gives back the exact number written. Returns the refusal, or
// empty text.
#include "ui/dialog.h"

#include <string>

std::string GETRANGEFIELD(const FieldLimits &limits, double &value);
