#pragma once
#include <string>
#include <vector>

// The 48 parameters offered by the list of the plot layout dialog, in list order.
const std::vector<std::string> &LAYOUTCAPTIONS();
