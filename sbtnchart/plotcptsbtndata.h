#pragma once
// Draws the normalised SBTn chart, zones, boundary curves, zone numbers and the N points
// (X: Fr, Y: Qtn; a coordinate of 0 is not shown) into the graphics field selected, cleared
// and given whole as drawing area by the caller. Leaves the record list page current.
void PLOTCPTSBTNDATA(const float *X, const float *Y, int N);
