#pragma once
// Draws the cyclic page from the working set over the ranges in force, with the method chosen
// in list 1121 of page 125, which becomes LIQUEANALYSISMETHOD.
void PLOTCPTLIQUEFACTIONRESULTS();
