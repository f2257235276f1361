#pragma once
// Draws the main plot page keeping the stored column ranges, each snapped to its tick set.
void UPDATEPLOTCPTDATATAB1();
