#pragma once
// Shows the style of the record chosen in the record combo of dialog 152, which is made
// current: its colour in the swatch, its thickness in the spin field and its line type in the
// line-type list.
void SHOWMULTIPLOTRECORDSTYLE();
