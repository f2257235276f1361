#pragma once

// Smallest and largest value of the series of plot id PLOTID over the points of the working
// set, compared as 32-bit floats (NaN never wins). With no points, low is the largest finite
// float and high its negative.
void SERIESRANGE(int PLOTID, double &low, double &high);
