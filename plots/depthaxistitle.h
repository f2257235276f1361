#pragma once
#include <string>

// Title of a depth axis: "Level (m)" when LEVELS, else "Depth (m)".
std::string DEPTHAXISTITLE(bool LEVELS);
