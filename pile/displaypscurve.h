#pragma once
#include "pile/calculatepscurve.h"

// Draws the head load-settlement curve just computed into dialog 144, titles the dialog with
// the pile length and fills its results table.
void DISPLAYPSCURVE(const PsCurve &CURVE);
