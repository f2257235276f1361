#pragma once
// Writes value into a number field of the current dialog and remembers it exactly, for
// GETRANGEFIELD. The field shows its own format where that reads back as the value, else the
// fewest digits that do, so the range in force is what it shows. A value kept as a 32-bit float
// reads back as that float.
void PUTRANGEFIELD(int field, double value);
void PUTRANGEFIELD(int field, float value);
