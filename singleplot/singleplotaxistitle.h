#pragma once
#include <string>

// The x-axis title of the single-parameter plot of single-plot CODE; empty outside 1..43.
std::string SINGLEPLOTAXISTITLE(int CODE);
