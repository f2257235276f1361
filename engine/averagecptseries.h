#pragma once
// Moving average of the stored series x(1..n) by averaging choice option (1, 2 or 3 for 1, 3
// or 5 points), written to out(1..n).
void AVERAGECPTSERIES(const double *x, int n, int option, double *out);
