#pragma once
// Reads the low and high range fields of the current layout dialog into LOW and HIGH, which
// hold the range in force. A range that is not a pair of numbers, or a new range not in order,
// is refused; the range in force may stay as it is even when its ends meet. Fields left as
// they were shown keep their exact values. Returns the refusal, or empty text.
#include "ui/dialog.h"

#include <string>

std::string GETRANGEFIELDS(const FieldLimits (&LIMITS)[2], double &LOW, double &HIGH);
