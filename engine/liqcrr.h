#pragma once
// Steps 34-37 of points first to last.
void LIQCRR(int first, int last);
