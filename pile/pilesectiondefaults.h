#pragma once
// Writes the default dimensions of section TYPE (1..6) into PILESECTIONDATA; elements the
// type does not use, and every element for another type, keep their values.
void PILESECTIONDEFAULTS(int TYPE);
