#pragma once
// Steps 46-49 of points first to last.
void CPTCONSOLIDATION(int first, int last);
