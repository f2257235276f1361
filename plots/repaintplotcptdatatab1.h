#pragma once
// Draws the main plot page again with the column ranges in force, as a paint or an export needs.
void REPAINTPLOTCPTDATATAB1();
