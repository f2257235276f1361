#pragma once
// The left margin of a depth panel, in x units of the current area: MARGIN, or more where it
// cannot hold the widest depth number between YLOWER and YUPPER beside the turned title, the
// numbers written with DECIMALS as ChartDecimals takes them: a count for ticks given, whose
// numbers those of the ends bound, or -1 for those the chart chooses. FONT(TITLESCALE) is the
// title's font and FONT(NUMBERSCALE) the numbers'; the latter stays in force.
double PANELLEFTMARGIN(double MARGIN, float YLOWER, float YUPPER, int DECIMALS,
                       void (*FONT)(double), double TITLESCALE, double NUMBERSCALE);
