#pragma once
// Draws the main plot page with the column ranges recomputed from the data.
void PLOTCPTDATATAB1();
