#pragma once
#include "pile/readpilepage.h"

// Computes the pile results of every point of the working set from PAGE, as read from the pile
// tool page, renews the automatic ranges of the five result panels and redraws them. PAGE is
// kept as the page of the last run.
void CALCULATEPILERESULTS(const PilePage &PAGE);
