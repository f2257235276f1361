#pragma once
// Steps 39-40 of points first to last.
void LIQFOS(int first, int last);
