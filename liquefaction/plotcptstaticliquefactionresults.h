#pragma once
// Draws the flow page from the working set over the ranges in force.
void PLOTCPTSTATICLIQUEFACTIONRESULTS();
