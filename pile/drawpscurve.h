#pragma once
// Draws the head load-settlement chart of N steps, LOADHEAD (kN) against DISPHEAD (m, shown
// in mm and growing downwards), with the five summary lines of the ultimate shaft and base
// resistances US and UB (MN) and the pile length L (m), into field 1181 of dialog 144.
void DRAWPSCURVE(const double *LOADHEAD, const double *DISPHEAD, int N, double US, double UB,
                 double L);
