#pragma once
// Fills and shows the cyclic liquefaction results table (dialog 111) from the working set:
// 23 columns for the first method, 14 for any other, as LIQUEANALYSISMETHOD says.
void DISPLAYLIQUEFACTIONCPTDATA();
