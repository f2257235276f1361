#pragma once
#include "data/variables.h"
// The header text of the current project file version, blank-padded to 256 characters.
Name PROJECTFILEHEADER();
