#pragma once
// Reads the pile tool page, computes the pile results of every point of the working set,
// renews the automatic ranges of the five result panels and redraws them. Dimensions that
// cannot be used are reported and change nothing.
void CALCULATEPILECAPACITY();
