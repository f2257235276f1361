#pragma once
#include <vector>

// The series of single-plot CODE into X1DATA and each point's depth, or level in a level
// plot, into YDATA, for the CPTLINE points of the working set; with BLANK every point at or
// above DRILLOUTDEPTH gets 0.
void SINGLEPLOTSERIES(int CODE, bool BLANK, std::vector<float> &X1DATA, std::vector<float> &YDATA);
