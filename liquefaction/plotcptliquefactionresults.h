#pragma once
// Draws the cyclic page from the working set over the ranges in force, with the method in
// LIQUEANALYSISMETHOD.
void PLOTCPTLIQUEFACTIONRESULTS();
