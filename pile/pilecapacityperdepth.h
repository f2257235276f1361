#pragma once
// Pile results of every point of the working set taken as the toe, for a pile of first
// dimension d1 (m, the averaging window), perimeter (m) and toe area (m^2): qca, alpha, kc,
// fs, fb and the ultimate and design capacities, from the pile category, kc group, factors,
// head depth and unsupported length of the pile tool data.
void PILECAPACITYPERDEPTH(double d1, double perimeter, double area);
