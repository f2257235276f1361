#pragma once
// Shows or hides the fill height, fill unit weight and excavation depth rows of page 125
// (the current dialog) for ground condition OPTION: 1 none, 2 the two fill rows, 3 the
// excavation depth row, with the fill unit weight row too when OPENING. Any other OPTION
// changes nothing.
void SETLIQUEFACTIONROWS(int OPTION, bool OPENING);
