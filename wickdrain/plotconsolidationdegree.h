#pragma once
// Draws the degree of consolidation (%) against time (yr) into the selected graphics field:
// NCURVES curves of NPOINTS points, column j of XVALUES and YVALUES (each NPOINTS long, one
// after the other) being curve j, 1 without drains and 2 with them; the time axis runs from
// 0 to TMAX and the percentage axis downwards from 0 at the top. The caller has selected the
// field, set the whole field as the area and cleared it.
void PLOTCONSOLIDATIONDEGREE(const float *XVALUES, const float *YVALUES, int NPOINTS, int NCURVES,
                             float TMAX);
