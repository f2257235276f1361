#pragma once
// Fills and shows the flow liquefaction results table (dialog 147) from the working set.
void DISPLAYSTATICLIQUEFACTIONCPTDATA();
