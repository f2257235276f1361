#pragma once
// Draws the single-parameter plot again as it stands: the range, colour, thickness and
// blanking in force; the window and its fields stay as they are.
void REPAINTCPTSINGLEPLOT();
