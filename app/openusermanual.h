#pragma once
// Help > Manual: opens the user manual from the install folder in the settings store, else
// from the current folder, with the program associated with its type.
void OPENUSERMANUAL();
