#pragma once
// Writes value into a number field of the current dialog and remembers it exactly, for
// GETRANGEFIELD. The field shows its own format where that shows the value to a float's
// precision in nine significant digits or fewer, else the fewest digits, nine at most, that read
// back as the value or failing that as its float, in exponent form where that is shorter, so the
// range in force is what it shows.
void PUTRANGEFIELD(int field, double value);
