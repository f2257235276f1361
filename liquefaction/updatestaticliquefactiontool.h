#pragma once
// Plot Results on page 143, and every paint of its plot: reruns the engine with the project
// liquefaction settings as they stand and redraws the flow panels.
void UPDATESTATICLIQUEFACTIONTOOL();
