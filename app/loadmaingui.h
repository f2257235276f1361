#pragma once
// Divides the main window into its four panes when undivided, refills the results tree
// and sets the working menu bar, its Recent Files items showing the paths they open.
void LOADMAINGUI();
