#pragma once
#include <string>
// Writes the record selected in the record list as a PLAXIS CPT input file at path. Negative
// qc, fs and u2 are written as 0; the record keeps its values. False, with the problem, when
// the file cannot be written.
bool SAVEASPLAXISCPTFILE(const std::string &path, std::string &problem);
