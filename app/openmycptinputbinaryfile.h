#pragma once
#include "data/variables.h"

#include <string>
// Reads a project file into the record store, the record settings, the working settings and
// the project settings. A file that is cut short, holds no record, more than 100 records or
// a record of more than 10,000 points is refused before anything changes: problem says why
// and the result is false.
bool OPENMYCPTINPUTBINARYFILE(const Name &INPUTFILENAME0, std::string &problem);
