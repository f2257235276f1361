#pragma once
#include <string>

// The x-axis title of the single-parameter plot of plot id PLOTID; empty outside the
// catalogue.
std::string SINGLEPLOTAXISTITLE(int PLOTID);
