#pragma once
#include <span>

// Writes the series of plot id PLOTID for points 1..COUNT of the working set into
// X1DATA (element i - 1 holds point i). An id outside 1..64 writes nothing.
void CALCULATECPTPLOTDATA(std::span<float> X1DATA, int COUNT, int PLOTID);
