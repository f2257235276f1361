#pragma once
// The top of a depth panel's frame, as a fraction of the field's height: TOP, or lower where the
// room above it cannot hold a title set a line above the frame, clear of the depth number at the
// frame's top. FONT(TITLESCALE) is the title's font and stays in force.
double PANELTOPMARGIN(double TOP, void (*FONT)(double), double TITLESCALE);
