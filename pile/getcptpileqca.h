#pragma once
// Averaged tip resistance qca(1..n) (MPa) of every point of a record with tip resistances
// qc(1..n) (MPa) at depths depth(1..n) (m), over a window of 1.5 d above and below each point,
// the window's values clipped to 0.7 to 1.3 times their mean first.
void GETCPTPILEQCA(int n, const double *qc, const double *depth, double d, double *qca);
