#pragma once
// Fills the record grid of dialog 152, which is made current, with one row per record of the
// store, each ticked as CPTPLOTSELECT holds it, and the record combo with their names, item
// chosen chosen.
void PUTMULTIPLOTRECORDS(int chosen);
