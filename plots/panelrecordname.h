#pragma once
#include <string>

// The name of record RECORD without its leading and trailing blanks, as text to show (the stored
// bytes are not changed); empty outside 1..100.
std::string PANELRECORDNAME(int RECORD);
