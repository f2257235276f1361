#pragma once
// Stores the parameter and range of the plot layout dialog into the main plot column FIGID.
void CLOSEPLOTSELECTION();
