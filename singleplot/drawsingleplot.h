#pragma once
#include <vector>

// Clears the plot field of the single-parameter window and draws X1DATA against YDATA for
// single-plot CODE into it with the range, colour and thickness in force.
void DRAWSINGLEPLOT(const std::vector<float> &X1DATA, const std::vector<float> &YDATA, int CODE);
