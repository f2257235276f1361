#pragma once
// SBTn zone 1-9 of a point (Qtn, Fr in %), or 0 for a point inside the chart in no zone.
void CALCULATESBTN(double qtn, double fr, int &zone);
