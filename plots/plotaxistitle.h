#pragma once
#include <string>

// The x-axis title of a profile column showing PLOTID; empty where the id has none.
std::string PLOTAXISTITLE(int PLOTID);
