#pragma once
// Draws the five pile result panels with the ranges in force.
void PLOTCPTPILERESULTS();
