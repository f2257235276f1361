#pragma once
#include <string>
// Reads the whole text as one number into value; false when the text is blank or holds
// anything besides that one number.
bool WHOLENUMBER(std::string text, double &value);
