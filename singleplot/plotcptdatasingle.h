#pragma once
// Draws the single-parameter plot of single-plot code CODE: the series X against the depths
// or levels Y of N points over SINGLEPLOTXMIN..SINGLEPLOTXMAX, with the parameter's
// background, the drill-out band, titles, axes, the user comparison segments when they are
// displayed and the water table for u0 and Sve. The caller has selected the plot field,
// given it the whole field as area and cleared it; dialog 116 is current afterwards.
void PLOTCPTDATASINGLE(const float *X, const float *Y, int N, int CODE);
