#pragma once
#include "liquefaction/readliquefactionpage.h"

// Stores the page as read into the project liquefaction settings and sets the rows of page 125
// (left current) as a calculation does. What the ground condition does not use is cleared, for
// the engine and the project file.
void SAVELIQUEFACTIONPAGE(const LiquefactionPage &PAGE);
