#pragma once
// Fills the inputs of page 125 (left current) from the project liquefaction settings, the rows
// set as on opening; the method list is left as it is.
void DISPLAYLIQUEFACTIONINPUTS();
