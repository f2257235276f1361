#pragma once
// Drain geometry of the wick drain design: the equivalent soil cylinder diameter DE (m) of
// spacing SS (m) in pattern PATTERNOPT (1 square, else triangular), the equivalent drain
// diameter DW (mm) of a drain AA by BB (mm), and the drain function FN = ln(n) - 0.75.
void WICKDRAINGEOMETRY(double AA, double BB, int PATTERNOPT, double SS, double &DE, double &DW,
                       double &FN);
