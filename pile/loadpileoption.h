#pragma once
// Loads the pile options dialog, fills it from the stored options and shows it; a dialog
// already shown is refilled in place.
void LOADPILEOPTION();
