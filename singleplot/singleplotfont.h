#pragma once
// Arial at SCALE times the single-parameter plot's character size.
void SINGLEPLOTFONT(double SCALE);
