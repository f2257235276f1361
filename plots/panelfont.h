#pragma once
// Arial at SCALE times a profile panel's character size.
void PANELFONT(double SCALE);
