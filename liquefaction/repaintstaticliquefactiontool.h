#pragma once
// A paint of the flow plot: redraws the panels from the results the last calculation or
// record load left, leaving the engine unrun.
void REPAINTSTATICLIQUEFACTIONTOOL();
