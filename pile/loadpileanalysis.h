#pragma once
// Opens the pile tool window for the record selected in the record list, fills its page,
// and computes and draws the results; without a selected record it opens nothing.
void LOADPILEANALYSIS();
