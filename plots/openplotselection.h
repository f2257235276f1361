#pragma once
// Fills the plot layout dialog 109 for the selected main plot column FIGID.
void OPENPLOTSELECTION();
