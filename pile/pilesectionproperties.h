#pragma once
// Perimeter (m) and toe area (m^2) of a pile of section type 1 to 6 from its four
// dimensions; another type leaves both as they are.
void PILESECTIONPROPERTIES(int type, double d1, double d2, double d3, double d4, double &perimeter,
                           double &area);
