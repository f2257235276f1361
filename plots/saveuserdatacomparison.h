#pragma once
// Stores the count, the display flag and the segments of the segment dialog; every top but
// the first is the bottom of the segment above.
void SAVEUSERDATACOMPARISON();
