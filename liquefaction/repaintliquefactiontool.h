#pragma once
// A paint of the cyclic plot: reruns the engine and redraws the panels from the settings in
// force, leaving the page's fields and method list unread.
void REPAINTLIQUEFACTIONTOOL();
