#pragma once
// Draws one profile column J (1..5) of the main plot field: the series X against the
// vertical coordinates Y (depth, or level when levels are on) for N points of plot id PLOTID.
// The caller has selected the field and cleared it.
void PLOTCPTDATA1(const float *X, const float *Y, int N, int PLOTID, int J);
