#pragma once
// Ic, Qtn and n of points first to last.
void CPTSOILBEHAVIOURINDEX(int first, int last);
