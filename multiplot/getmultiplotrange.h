#pragma once
#include <string>

// Reads the x range from the Min and Max fields of dialog 152, which is made current, as 32-bit
// floats. A field that still shows the automatic range gives that range's own value rather than
// its four-decimal text, so the extremes stay inside the range. Returns the refusal of a field
// that holds no acceptable number, or of a changed range whose minimum is not below its
// maximum; empty when the range is read.
std::string GETMULTIPLOTRANGE(float &MINX, float &MAXX);
