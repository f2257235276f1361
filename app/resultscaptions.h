#pragma once
#include <string>
#include <vector>

// Captions of the results tree, by single-plot code 1..33.
const std::vector<std::string> &RESULTSCAPTIONS();
