#pragma once
// Sets every start-up default. The first call of a run must come before anything writes the
// global data: it takes the arrays as zero, as the program starts with them; every later call
// clears them.
void INITIALISEVARIABLES();
