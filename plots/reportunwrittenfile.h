#pragma once
#include <string>

// Tells the user that the file NAME could not be written.
void REPORTUNWRITTENFILE(const std::string &NAME);
