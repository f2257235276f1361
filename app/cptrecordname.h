#pragma once
#include <string>
// The record name of an imported file: its name after the last "/" or "\", without its last
// four characters (the dot and a three-letter extension).
std::string CPTRECORDNAME(const std::string &path);
