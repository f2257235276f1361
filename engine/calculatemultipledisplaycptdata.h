#pragma once
// Loads record K into the working set like CALCULATEDISPLAYCPTDATA, leaving the results grids
// and the main plot ranges as they are.
void CALCULATEMULTIPLEDISPLAYCPTDATA(int K);
