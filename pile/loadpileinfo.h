#pragma once
// Fills the section group of the pile tool page for PILESECTIONTYPE, takes the section's
// modulus as the pile modulus, and runs the capacity calculation.
void LOADPILEINFO();
