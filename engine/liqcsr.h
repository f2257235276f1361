/*
 * Declares the stress reduction and cyclic stress ratio step of point I.
 */
#pragma once
void LIQCSR(int I);
