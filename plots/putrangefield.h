#pragma once
// Writes value into a number field of the current dialog and remembers it exactly, for
// GETRANGEFIELD.
void PUTRANGEFIELD(int field, double value);
