#pragma once
// Copies record K's points and settings into the working set and averages qc, fs and u2.
void LOADCPTWORKINGSET(int K);
