#pragma once
// Proposes, in the plot layout dialog, the title and a range for the parameter just chosen
// in its list; stores nothing.
void CLICKPLOTSELECTIONMENU();
