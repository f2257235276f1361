#pragma once
// Fills the general results grid (grid 1004 of dialog 141) from the working set: one row
// per point, 35 columns from depth to the coefficient of consolidation.
void DISPLAYGENERALCPTDATA();
