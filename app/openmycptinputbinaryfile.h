#pragma once
#include "data/variables.h"

#include <string>
// Reads a project file into the record store, the record settings, the working settings and
// the project settings. Only a regular file no larger than the largest project is read. A
// file that is cut short or goes on past its counts, holds no record, more than 100 records
// or a record of more than 10,000 points, a depth that is not a number, or a setting that
// the settings panel or the tools would refuse is refused before anything changes: problem
// says why, naming the record and the setting, and the result is false.
bool OPENMYCPTINPUTBINARYFILE(const PathName &INPUTFILENAME0, std::string &problem);
