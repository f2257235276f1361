#pragma once
// The left margin of a depth panel, in x units of the current area: MARGIN, or more where it
// cannot hold the widest depth number between YLOWER and YUPPER beside the turned title.
// FONT(TITLESCALE) is the title's font and FONT(NUMBERSCALE) the numbers'; the latter stays in
// force.
double PANELLEFTMARGIN(double MARGIN, float YLOWER, float YUPPER, void (*FONT)(double),
                       double TITLESCALE, double NUMBERSCALE);
