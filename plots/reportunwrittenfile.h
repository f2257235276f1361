#pragma once
#include <string>

// Tells the user that the file NAME could not be written, and why.
void REPORTUNWRITTENFILE(const std::string &NAME, const std::string &PROBLEM);
