#pragma once
// A paint of the cyclic plot: redraws the panels from the results the last calculation or
// record load left, leaving the engine unrun and the page's fields and method list unread.
void REPAINTLIQUEFACTIONTOOL();
