#pragma once
#include "data/variables.h"
// Reads the project file and rebuilds the record list, the record controls and the main
// window around its last record. A refused file is reported in a message box and changes
// nothing; the result is then false.
bool OPENMYCPTFILE(const PathName &INPUTFILENAME0);
