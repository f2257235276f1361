#pragma once
// Reads a number field of the current dialog; a field that still shows what PUTRANGEFIELD
// wrote gives back the exact number written.
void GETRANGEFIELD(int field, double &value);
