#pragma once
#include <string>

// A whole limit in full ("1000000", not "1e+06").
std::string LIMITTEXT(double value);
