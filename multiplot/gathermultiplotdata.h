#pragma once
#include "multiplot/multiplotdata.h"

#include <vector>

// Loads each of RECORDS in turn into the working set and copies parameter INDEX and the depths
// of its points into one column each, with the record's style and key name. Matrices of
// ROWS rows (none when negative). The record selected in the record list (else the last one
// gathered) is loaded and interpreted afterwards, so that the working set always holds what
// the main page names.
void GATHERMULTIPLOTDATA(const std::vector<int> &RECORDS, int INDEX, int ROWS, MultiPlotData &DATA);
