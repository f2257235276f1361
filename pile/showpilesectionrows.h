#pragma once
// Fills the section combo of the pile tool page with the six types, PILESECTIONTYPE
// selected, and shows the dimension rows of that type, hiding the others.
void SHOWPILESECTIONROWS();
