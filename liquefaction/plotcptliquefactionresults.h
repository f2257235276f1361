#pragma once
// Draws the cyclic page from the working set over the ranges in force, with the method chosen
// in the page's list, which it stores in LIQUEANALYSISMETHOD.
void PLOTCPTLIQUEFACTIONRESULTS();
