#pragma once
// Shows the section group for PILESECTIONTYPE: the combo, the captions and default values
// of the shown rows, and the sketch.
void DISPLAYPILESECTION();
