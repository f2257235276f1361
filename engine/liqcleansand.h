/*
 * Declares the clean-sand correction of a single point I.
 */
#pragma once
void LIQCLEANSAND(int I);
