#pragma once
// Puts what a graphics field shows, area a1..a2 of it, on the clipboard behind a short
// "Copying" notice.
void COPYGRAPHICSFIELD(int dialogId, int fieldId, double a1, double a2, bool keepTitle = false);
