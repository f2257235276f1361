#pragma once
#include <string>
#include <vector>

// The catalogue captions of a selector's items 1..COUNT, item k showing plot id PLOTIDOF(k).
std::vector<std::string> PLOTCAPTIONS(int COUNT, int (*PLOTIDOF)(int));
