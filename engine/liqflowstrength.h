/*
 * Declares the undrained strength ratios and liquefied strength of point I.
 */
#pragma once
void LIQFLOWSTRENGTH(int I);
