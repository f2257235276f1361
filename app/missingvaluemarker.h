#pragma once
// Whether a value, as read from a file before any unit factor, is one of the markers that
// soundings write for a missing value: 9999, 99999 or 999999, either sign, in any number form
// that reads as exactly that number. In a kPa column or as a depth some fall within the point
// limits, so they are told apart by what was written, not by what it converts to.
bool MISSINGVALUEMARKER(double written);
