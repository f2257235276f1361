#pragma once

// Titles the plot layout dialog with item M of its list and refills the list with item M
// chosen. Dialog 109 must be current.
void SHOWLAYOUTPARAMETER(int M);
