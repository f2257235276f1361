#pragma once
// Overburden correction iteration of points first to last.
void LIQOVERBURDEN(int first, int last);
